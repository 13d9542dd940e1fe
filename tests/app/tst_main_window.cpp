#include "app/group_bar.h"
#include "app/main_window.h"
#include "data/data_module.h"
#include "support/qtest_main.h"
#include "support/scripted_interaction.h"

#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QToolButton>
#include <memory>

using namespace prestador;
using namespace prestador::test;

class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDatabase> m_db;

    void setExercise(const QString& mexer) {
        Database& db = m_db->db();
        db.execute("DELETE FROM CADCLI");
        db.execute("INSERT INTO CADCLI (CLNT1, MEXER) VALUES (?, ?)",
                   {"PREFEITURA MUNICIPAL DE CORUMBÁ", mexer});
    }

    // A window whose first display uses the test database.
    std::unique_ptr<TFrmPrincipalMS8_Sicom> makeWindow(ScriptedInteraction& ui) {
        auto w = std::make_unique<TFrmPrincipalMS8_Sicom>(ui);
        w->setConnector([this] { DM().useDatabase(m_db->db(), "2016"); });
        return w;
    }

private slots:
    void init() {
        m_db = std::make_unique<TempDatabase>("mainwindow");
        setExercise("2016");
    }
    void cleanup() {
        DM().useDatabase(Database(), QString());
        m_db.reset();
    }

    void statusPanesComeFromTheClientRecord() {
        ScriptedInteraction ui;
        auto w = makeWindow(ui);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->clientText(), QString("PREFEITURA MUNICIPAL DE CORUMBÁ"));
        QCOMPARE(w->exerciseText(), QString("2016"));
        QVERIFY(w->versionText().startsWith("Vrs."));
        for (int g = 0; g < w->groupBar()->count(); ++g) QVERIFY(!w->groupBar()->isOpen(g));
        QVERIFY(ui.messages.empty());
    }

    void failedConnectionIsReportedAndTheWindowStays() {
        ScriptedInteraction ui;
        TFrmPrincipalMS8_Sicom w(ui);
        w.setConnector([] { throw DbError("I/O error", 335544344, -902, {335544344}); });
        DM().useDatabase(Database(), QString());
        bool escaped = false;
        try {
            w.firstDisplay();
        } catch (const std::exception&) {
            escaped = true;  // the query that follows fails: the global handler explains it
        }
        QVERIFY(escaped);
        QCOMPARE(ui.texts(), QStringList{"Não foi possível efetuar a conexão com a base de dados"});
    }

    void groupsAreExclusiveAndHoldTheirButtons() {
        ScriptedInteraction ui;
        auto w = makeWindow(ui);
        w->show();
        GroupBar* bar = w->groupBar();
        QCOMPARE(bar->count(), 4);
        QCOMPARE(bar->header(0)->text(), QString("SICOM"));
        QCOMPARE(bar->header(3)->text(), QString("Relatórios"));
        bar->header(1)->click();
        QVERIFY(bar->isOpen(1));
        bar->header(3)->click();
        QVERIFY(bar->isOpen(3) && !bar->isOpen(1));
        bar->header(3)->click();
        QVERIFY(!bar->isOpen(3));
        for (const char* b : {"Analisador Web", "Gerador TXT", "Gerador XML", "Categoria Econômica", "Municipio",
                              "Entidade", "Config. Receitas", "Tipo de Ficha", "Config. Unidade", "Cadastros",
                              "Anexos", "Balancete Mensal", "LRF Simples"})
            QVERIFY2(w->button(b), b);
        QStringList items;
        for (QAction* a : w->cadastrosMenu()->actions()) items << a->text();
        QCOMPARE(items, (QStringList{"Responsáveis", "Anexo VII", "Anexo VIII", "Anexo XXIV", "Anexo XXV", "Anexo XXIX",
                                     "Anexo XXX", "Anexo XXXI", "Anexo XXXII", "Anexo XXXIII", "Anexo XXXIV"}));
    }

    void sairClosesTheChildBeforeAsking() {
        ScriptedInteraction ui;
        auto w = makeWindow(ui);
        w->show();
        w->openChild([](QWidget*) { return new QLabel("Balancetes Mensais"); }, false);
        QCOMPARE(w->mdiArea()->subWindowList().size(), 1);

        w->sair();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(ui.questions.isEmpty());
        QCOMPARE(w->mdiArea()->subWindowList().size(), 0);
        QVERIFY(w->isVisible());

        ui.answers = {false};
        w->sair();
        QCOMPARE(ui.questions, QStringList{"Deseja Finalizar o Módulo SICOM?"});
        QVERIFY(w->isVisible());

        ui.answers = {true};
        w->sair();
        QVERIFY(!w->isVisible());
    }

    void openingAChildClosesThePreviousOne() {
        ScriptedInteraction ui;
        auto w = makeWindow(ui);
        w->show();
        QPointer<QWidget> first = nullptr;
        w->openChild([&](QWidget*) { return first = new QLabel("Balancetes Mensais"); }, false);
        w->openChild([](QWidget*) { return new QLabel("Gerador"); }, true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(w->mdiArea()->subWindowList().size(), 1);
        QVERIFY(first.isNull());
        QVERIFY(w->mdiArea()->subWindowList().first()->isMaximized());
    }

    void geradorXmlIsChosenByTheExerciseYear() {
        const struct {
            const char* mexer;
            const char* program;
        } cases[] = {{"2008", "geraxml2009.exe"}, {"2009", "geraxml2009.exe"}, {"2010", "geraxml2010.exe"},
                     {"2016", "geraxml2010.exe"}};
        for (const auto& c : cases) {
            setExercise(c.mexer);
            ScriptedInteraction ui;
            auto w = makeWindow(ui);
            w->show();
            QString launched;
            w->setLauncher([&](const QString& cmd) {
                launched = cmd;
                return false;  // a program that cannot start shows nothing
            });
            w->button("Gerador XML")->click();
            QVERIFY2(launched.endsWith(QString(c.program) + "\""), qPrintable(launched));
            QVERIFY(ui.messages.empty());
        }
    }

    void analisadorWebOpensTheCourtPage() {
        ScriptedInteraction ui;
        auto w = makeWindow(ui);
        QString opened;
        w->setUrlOpener([&](const QString& url) { opened = url; });
        w->analisadorWeb();
        QVERIFY(opened.endsWith("/saepc/principal.jsp"));
    }

    void captionNamesTheProgramFile() {
        const QString empty = freshDir("caption");
        QCOMPARE(TFrmPrincipalMS8_Sicom::captionFor(empty), QString("SICOM - 2012"));
        QFile f(empty + "/PRESTADOR.exe");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const QString caption = TFrmPrincipalMS8_Sicom::captionFor(empty);
        QVERIFY2(caption.startsWith("ZUNA 8.0 - MÓDULO TCE/MS (SICOM) - Atualizado dia "), qPrintable(caption));
        QVERIFY(caption.contains(" - Versão : "));
    }
};

PRESTADOR_QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
