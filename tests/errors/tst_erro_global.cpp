// The global error handler in the running program: errors that escape an event
// handler are explained and the event loop goes on; the message boxes speak
// the system's Portuguese.
#include "app/application.h"
#include "data/data_module.h"
#include "data/database.h"
#include "errors/app_exception.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <QEventLoop>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace prestador;

namespace {

// A box that the test answers as soon as it opens.
template <class F>
void quandoAbrir(F f) {
    QTimer::singleShot(0, [f] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        f(box);
    });
}

QPushButton* botao(QMessageBox* box, const QString& texto) {
    for (QAbstractButton* b : box->buttons())
        if (b->text() == texto) return qobject_cast<QPushButton*>(b);
    return nullptr;
}

}  // namespace

class ErroGlobal : public QObject {
    Q_OBJECT

private slots:
    void init() {
        handler = TfrmAppException::instance();
        QVERIFY(handler);
        ui = ScriptedInteractionPtr(new test::ScriptedInteraction);
        handler->setInteraction(ui.get());
    }
    void cleanup() { handler->setInteraction(&static_cast<Application*>(qApp)->interaction()); }

    void handlerIsThereFromTheStart() {
        // Created with the application, before any reading of the configuration.
        cleanup();
        QCOMPARE(TfrmAppException::instance()->interaction(),
                 static_cast<MessageBoxInteraction*>(&static_cast<Application*>(qApp)->interaction()));
    }

    void errorsEscapingEventHandlersAreExplained() {
        QWidget janela;
        QPushButton excluir("Excluir", &janela);
        QPushButton gravar("Gravar", &janela);
        QPushButton contar("Contar", &janela);
        int cliques = 0;
        connect(&excluir, &QPushButton::clicked, [] {
            throw DbError("violation of FOREIGN KEY constraint \"FK_EMPENHO_1\" on table \"EMPENHO\"", 335544466, -530,
                          {335544466, 335544838});
        });
        connect(&gravar, &QPushButton::clicked, [] { Decimal::parse("12,3x"); });
        connect(&contar, &QPushButton::clicked, [&] { ++cliques; });
        janela.show();

        QTest::mouseClick(&excluir, Qt::LeftButton);
        QCOMPARE(ui->messages.size(), size_t(1));
        QCOMPARE(ui->messages[0].caption, QString("Atenção"));
        QCOMPARE(ui->messages[0].text, QString("Este registro não pode ser excluído porque\rExistem outros que dependem "
                                               "dele e que não foram excluídos"));

        QTest::mouseClick(&gravar, Qt::LeftButton);
        QCOMPARE(ui->messages.size(), size_t(2));
        QVERIFY(ui->messages[1].text.startsWith("Data ou Número Inválido.\r"));

        // The program goes on.
        QTest::mouseClick(&contar, Qt::LeftButton);
        QCOMPARE(cliques, 1);
    }

    void eventLoopGoesOnAfterAnError() {
        QEventLoop loop;
        bool depois = false;
        QTimer::singleShot(0, [] { throw std::runtime_error("falha inesperada"); });
        QTimer::singleShot(10, [&] {
            depois = true;
            loop.quit();
        });
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        QVERIFY(depois);
        QCOMPARE(ui->messages.size(), size_t(1));
        QCOMPARE(ui->messages[0].text, QString("O seguinte erro ocorreu...\rErro:falha inesperada"));
    }

    void lostConnectionReopensTheDataModuleConnection() {
        test::TempDatabase base("reconexao");
        DM().useDatabase(base.db(), "2016");
        const auto conexao = [] {
            return DM().Conexao().query("SELECT CURRENT_CONNECTION AS ID FROM RDB$DATABASE").first().integer("ID");
        };
        const qint64 antes = conexao();
        QEventLoop loop;
        QTimer::singleShot(0, [&] {
            ConnectionSettings servidor = base.settings();
            servidor.database = "127.0.0.1/1:" + base.path();  // nothing listens there
            Database::open(servidor);
        });
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
        QCOMPARE(ui->messages.size(), size_t(1));
        QVERIFY(ui->messages[0].text.contains("Unable to complete network request"));
        QVERIFY(conexao() != antes);
        DM().disconnect();
    }

    void questionBoxSpeaksPortuguese() {
        MessageBoxInteraction caixas;
        QString sim, nao, padrao;
        quandoAbrir([&](QMessageBox* box) {
            sim = botao(box, "Sim") ? "Sim" : "";
            nao = botao(box, "Não") ? "Não" : "";
            padrao = box->defaultButton() ? box->defaultButton()->text() : "";
            botao(box, "Sim")->click();
        });
        QVERIFY(caixas.ask("Confirmação", "Deseja realmente Excluir o Registro?"));
        QCOMPARE(sim, QString("Sim"));
        QCOMPARE(nao, QString("Não"));
        QCOMPARE(padrao, QString("Não"));

        quandoAbrir([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
        QVERIFY(!caixas.ask("Confirmação", "Deseja sair?", Interaction::Answer::Yes));
    }

    void messageBoxShowsTheTextAsWritten() {
        MessageBoxInteraction caixas;
        QString texto, titulo;
        QMessageBox::Icon icone = QMessageBox::NoIcon;
        Qt::TextFormat formato = Qt::AutoText;
        quandoAbrir([&](QMessageBox* box) {
            texto = box->text();
            titulo = box->windowTitle();
            icone = box->icon();
            formato = box->textFormat();
            box->button(QMessageBox::Ok)->click();
        });
        caixas.message(Interaction::Icon::Error, "Erro", "O Valor Informado de: <150%> é Inválido!!\rVerifique.");
        QCOMPARE(texto, QString("O Valor Informado de: <150%> é Inválido!!\nVerifique."));
        QCOMPARE(titulo, QString("Erro"));
        QCOMPARE(icone, QMessageBox::Critical);
        QCOMPARE(formato, Qt::PlainText);

        quandoAbrir([](QMessageBox* box) { botao(box, "Balancete")->click(); });
        QCOMPARE(caixas.choose("Gerar", "Qual conjunto?", {"PPA/LOA", "Balancete"}), 1);
    }

private:
    using ScriptedInteractionPtr = std::unique_ptr<test::ScriptedInteraction>;
    TfrmAppException* handler = nullptr;
    ScriptedInteractionPtr ui;
};

int main(int argc, char** argv) {
    test::prepareEnvironment();
    Application app(argc, argv);
    ErroGlobal t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_erro_global.moc"
