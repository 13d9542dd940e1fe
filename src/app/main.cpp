#include "app/main_window.h"
#include "data/data_module.h"
#include "common/resources.h"
#include "common/runtime_env.h"
#include "data/installation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>

namespace {

// Message boxes for the main program (replaced by the shared one when it lands).
class BoxInteraction : public prestador::Interaction {
public:
    void message(Icon icon, const QString& caption, const QString& text) override {
        QMessageBox box(icon == Icon::Error ? QMessageBox::Critical
                        : icon == Icon::Warning ? QMessageBox::Warning
                                                : QMessageBox::Information,
                        caption, QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        box.exec();
    }
    bool ask(const QString& caption, const QString& text, Answer def) override {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("Sim"));
        box.button(QMessageBox::No)->setText(QStringLiteral("Não"));
        box.setDefaultButton(def == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
    int choose(const QString& caption, const QString& text, const QStringList& buttons) override {
        QMessageBox box(QMessageBox::Question, caption, text);
        QList<QAbstractButton*> list;
        for (const QString& b : buttons) list << box.addButton(b, QMessageBox::ActionRole);
        box.exec();
        return static_cast<int>(list.indexOf(box.clickedButton()));
    }
    void progress(int, int, int) override { QCoreApplication::processEvents(); }
};

}  // namespace

int main(int argc, char** argv) {
    prestador::prepareProcessEnvironment();
    QApplication app(argc, argv);
    prestador::initResources();
    QApplication::setApplicationName(QStringLiteral("prestador"));
    QApplication::setApplicationDisplayName(QStringLiteral("TCE/MS - SICOM"));

    QTranslator qtTranslator;
    if (qtTranslator.load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTranslator);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prestação de contas ao TCE/MS (SICOM)"));
    parser.addHelpOption();
    QCommandLineOption ini(QStringLiteral("ini"), QStringLiteral("Arquivo de configuração (ZUNA.INI)."),
                           QStringLiteral("arquivo"));
    parser.addOption(ini);
    QCommandLineOption capture(QStringLiteral("captura"),
                               QStringLiteral("Grava uma imagem da janela principal em ARQUIVO e termina."),
                               QStringLiteral("arquivo"));
    parser.addOption(capture);
    parser.process(app);
    if (parser.isSet(ini)) prestador::Installation::setConfigFile(parser.value(ini));

    BoxInteraction ui;
    prestador::TFrmPrincipalMS8_Sicom window(ui);
    window.showMaximized();
    if (parser.isSet(capture)) {
        const QString file = parser.value(capture);
        QTimer::singleShot(1500, &window, [&window, file] {
            window.grab().save(file);
            QApplication::exit(0);
        });
    }
    const int rc = QApplication::exec();
    prestador::DM().disconnect();  // before the client library shuts down at exit
    return rc;
}
