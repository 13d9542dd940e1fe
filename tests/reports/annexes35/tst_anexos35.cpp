/*
 * Qt Test suite for the monthly annex catalogue window, run on one temporary database created for
 * the whole class and a scripted interaction that is replaced before every test. Each test builds
 * a fresh window through janela, then either reads its initial state, clicks list entries through
 * clicar and checks the messages the scripted interaction recorded and the catalogue's state, or
 * walks the application's window catalogue to see what each registry button creates.
 * cleanupTestCase points the data module at an empty Database before the temporary one is
 * released.
 */
#include "app/window_catalogue.h"
#include "data/data_module.h"
#include "registries/cad_responsavel_window.h"
#include "registries/dig_anexo_window.h"
#include "reports/annexes35/anexos35_window.h"
#include "reports/balancetes/grupo_filtro_entidade.h"
#include "support/qtest_main.h"
#include "support/scripted_interaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <memory>

using namespace prestador;
using namespace prestador::anexos35;
using namespace prestador::test;

class TestAnexos35 : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDatabase> m_db;
    // Records the messages shown and the answers given; init replaces it with a default one so
    // messages of one test never reach the next.
    ScriptedInteraction m_ui;

    // Shown and sized before use, so the column widths, item rectangles and the grab taken later
    // come from a laid-out widget; the year is always 2016, matching MEXER in CADCLI.
    std::unique_ptr<TFrmAnexos35> janela() {
        auto w = std::make_unique<TFrmAnexos35>(m_db->db(), 2016, m_ui);
        w->resize(1000, 700);
        w->show();
        return w;
    }

    // The item is scrolled into view first, because visualItemRect of an item outside the viewport
    // gives a point the click would miss; the click goes to the viewport, which receives the
    // list's mouse events.
    static void clicar(TFrmAnexos35& w, int posicao) {
        QTreeWidget* lista = w.ListView1();
        QTreeWidgetItem* it = lista->topLevelItem(posicao);
        lista->scrollToItem(it);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(it).center());
    }

private slots:
    // Only entity 1 is inserted, so index 0 of the entity combo selects it, as the click test
    // later checks through CodEmp.
    void initTestCase() {
        m_db = std::make_unique<TempDatabase>("anexos35");
        m_db->db().execute("INSERT INTO CADCLI (CLNT1, MEXER, EMPRESA) VALUES ('PREFEITURA', '2016', 1)");
        m_db->db().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')");
    }
    // The data module is pointed at an empty Database before the temporary database is destroyed.
    void cleanupTestCase() {
        DM().useDatabase(Database(), QString());
        m_db.reset();
    }
    // A default interaction clears the recorded messages and any scripted answers.
    void init() { m_ui = ScriptedInteraction(); }

    void theWindowOpensOnJanuaryWithItsThirtyNineAnnexes() {
        auto w = janela();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(w->windowTitle(), QString("Prestação de Contas Mensal - Instrução Normativa 035/2011"));
        QCOMPARE(w->ListView1()->topLevelItemCount(), 39);
        QCOMPARE(w->ListView1()->headerItem()->text(0), QString("ANEXOS"));
        QVERIFY(w->ListView1()->columnWidth(0) >= 170);
        QCOMPARE(w->CbMesRef()->currentText(), QString("01 - Janeiro"));
        QVERIFY(w->filtro()->RadioConsolidado()->isChecked());
        QVERIFY(!w->CheckData()->isChecked());
        QVERIFY(w->CheckAnalitico()->isChecked());
        QVERIFY(w->grupoBalancete()->isHidden());
        // The annexes of other modules carry their mark from the start.
        QCOMPARE(w->catalogo().estado(10), CatalogoAnexos::Estado::NaoProduzido);
        QCOMPARE(w->catalogo().estado(38), CatalogoAnexos::Estado::NaoProduzido);
        QCOMPARE(w->catalogo().estado(0), CatalogoAnexos::Estado::Nenhum);
        // Every name fits its column beside its mark.
        const QFontMetrics fm(w->ListView1()->font());
        // 24 pixels are kept beside each name for its mark.
        for (int i = 0; i < 39; ++i)
            QVERIFY(fm.horizontalAdvance(w->ListView1()->topLevelItem(i)->text(0)) + 24 <= w->ListView1()->columnWidth(0));
        // The window, widened to 1024 pixels, is saved as an image in a telas folder under the
        // test work directory, which mkpath creates when absent.
        const QString pasta = QStringLiteral(PRESTADOR_TEST_WORKDIR) + "/telas";
        QDir().mkpath(pasta);
        w->resize(1024, 700);
        w->grab().save(pasta + "/anexos35.png");
    }

    void clicksShowMessagesTheTrialBalanceChoiceAndMarks() {
        auto w = janela();
        // January preselected: a click runs without touching the month.
        clicar(*w, 1);
        QVERIFY(m_ui.messages.empty());
        QVERIFY(w->grupoBalancete()->isVisible());
        QCOMPARE(w->catalogo().DataIni(), QDate(2016, 1, 1));
        QCOMPARE(w->catalogo().estado(1), CatalogoAnexos::Estado::Impresso);
        w->CheckSintetico()->setChecked(true);
        QVERIFY(!w->catalogo().analitico());
        // The month is changed only after the click, so confirming shows annex II's message but
        // leaves DataIni at January.
        w->CbMesRef()->setCurrentIndex(2);
        QTest::mouseClick(w->BtnConfirma(), Qt::LeftButton);
        QCOMPARE(m_ui.messages.size(), 1u);
        QVERIFY(m_ui.messages[0].text.startsWith("O ANEXO II ("));
        QCOMPARE(w->catalogo().DataIni(), QDate(2016, 1, 1));  // the period of the last click

        // Another entry hides the choice; a personnel annex only says where it is.
        m_ui.messages.clear();
        clicar(*w, 12);
        QVERIFY(w->grupoBalancete()->isHidden());
        QCOMPARE(m_ui.texts(), QStringList{"Este Relatório esta disponivel no Sistema Integrado de Pessoal (SIP)!\r"
                                           "Impressão Cancelada!"});

        // Annex XVI asks for the contracts first.
        m_ui.messages.clear();
        int selecoes = 0;
        // The selector counts its calls and answers only when given the window itself as parent,
        // so one call plus the stored upper contract proves the window passed itself and kept the
        // answer.
        w->setSelecaoDeContratos([&](QWidget* pai) -> std::optional<SelecaoContratos> {
            ++selecoes;
            if (pai != w.get()) return std::nullopt;
            return SelecaoContratos{"0001/16", "0002/16", false};
        });
        clicar(*w, 14);
        QCOMPARE(selecoes, 1);
        QCOMPARE(w->catalogo().selecaoContratos().contratoAte, QString("0002/16"));
        QCOMPARE(m_ui.messages.size(), 1u);
        QVERIFY(m_ui.messages[0].text.contains("ainda não está disponível"));

        // One entity must be chosen when "Entidade" is.
        m_ui.messages.clear();
        w->filtro()->RadioEntidade()->setChecked(true);
        clicar(*w, 0);
        QCOMPARE(m_ui.texts(), QStringList{"Escolha a Entidade!"});
        // Choosing the entity and the date check after the refusal shows both reach the catalogue.
        w->filtro()->ComboEmpresas()->setCurrentIndex(0);
        w->CheckData()->setChecked(true);
        QVERIFY(w->catalogo().dataImpressao());
        QCOMPARE(w->catalogo().CodEmp(), QString("1"));
    }

    void theMainWindowOpensTheCatalogueAndTheRegistries() {
        // e.create receives only a parent, so the data module is pointed at the test database with
        // exercise "2016" first.
        DM().useDatabase(m_db->db(), "2016");
        for (const WindowEntry& e : windowCatalogue()) {
            // Only the registries group and the Anexos button are checked; every other entry is
            // skipped.
            if (e.group != QLatin1String("Cadastros") && e.button != QLatin1String("Anexos")) continue;
            QVERIFY2(e.create, qPrintable(e.button));
            // Built with no parent and owned here, so each window is destroyed at the end of its
            // iteration.
            std::unique_ptr<QWidget> w(e.create(nullptr));
            QVERIFY(w);
            if (e.button == QLatin1String("Anexos")) {
                QVERIFY(qobject_cast<TFrmAnexos35*>(w.get()));
                QCOMPARE(e.how, WindowEntry::How::Child);
            } else if (e.button == QStringLiteral("Responsáveis")) {
                QVERIFY(qobject_cast<cadastros::TFrmCadResponsavel*>(w.get()));
                QCOMPARE(e.how, WindowEntry::How::Modal);
            } else {
                auto* d = qobject_cast<cadastros::TFrmDigAnexo*>(w.get());
                QVERIFY(d);
                // Each remaining registry button must read "Anexo " followed by the annex its
                // digitizing window defines.
                QCOMPARE("Anexo " + d->logica().definicao().anexo, e.button);
                QCOMPARE(e.how, WindowEntry::How::Modal);
            }
        }
    }
};

// Supplies main for this QObject suite; the moc include is needed because the class is declared in
// this source file.
PRESTADOR_QTEST_MAIN(TestAnexos35)
#include "tst_anexos35.moc"
