#include "app/application.h"
#include "app/main_window.h"
#include "data/data_module.h"
#include "common/resources.h"
#include "common/runtime_env.h"
#include "data/installation.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

int main(int argc, char** argv) {
    prestador::prepareProcessEnvironment();
    prestador::Application app(argc, argv);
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

    prestador::TFrmPrincipalMS8_Sicom window(app.interaction());
    app.interaction().setOwner(&window);
    if (parser.isSet(capture)) {
        // The picture of a usual desktop, whatever the screen (the offscreen
        // platform's is small).
        window.resize(1280, 720);
        window.show();
    } else {
        window.showMaximized();
    }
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
