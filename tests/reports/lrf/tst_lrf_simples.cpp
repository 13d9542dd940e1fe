/*
 * Drives the simple LRF form in a Qt test, backed by a temporary database filled with the test
 * municipality's data. A scripted interaction object records every message the form shows. The
 * form's print hook is replaced, so each report it would print is laid out and its page texts are
 * collected instead of reaching a printer. Every action is a mouse click on a row of the form's
 * list, so the checks follow the order in which a user would validate, choose a bimester, print
 * and then filter by entity.
 */
#include "reports/balancetes/grupo_filtro_entidade.h"
#include "reports/balancetes/municipio_teste.h"
#include "reports/lrf/frm_lrf_simples.h"
#include "reports/report_printer.h"
#include "support/qtest_main.h"
#include "support/scripted_interaction.h"

#include <QComboBox>
#include <QRadioButton>
#include <QTreeWidget>
#include <memory>

using namespace prestador;
using namespace prestador::lrf;
using namespace prestador::test;

// One database serves the single test slot; the form is built on the stack inside the slot, so its
// state never carries into another slot.
class TestLrfSimples : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDatabase> m_db;

    // Clicks the centre of the top-level item's visual rectangle on the viewport, because
    // QTreeWidget gives item rectangles in viewport coordinates. The rectangle is only meaningful
    // once the widget is shown and laid out.
    static void clicar(TFrmLRFSimples& w, int posicao) {
        QTreeWidget* lista = w.ListView2();
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                          lista->visualItemRect(lista->topLevelItem(posicao)).center());
    }

private slots:
    // Qt runs this once before any test slot, so the data exists before the first form reads it;
    // cleanupTestCase releases the database after the last slot.
    void initTestCase() {
        m_db = std::make_unique<TempDatabase>("lrfsimples");
        preencherMunicipioTeste(m_db->db());
    }
    void cleanupTestCase() { m_db.reset(); }

    void bothSheetsPrintForTheChosenBimester() {
        ScriptedInteraction ui;
        TFrmLRFSimples w(m_db->db(), 2016, ui);
        std::vector<QStringList> paginas;
        // Each call flattens all pages of one report into one string list, so paginas.size()
        // counts reports printed, not pages.
        w.setImpressao([&](const report::Report& r, QWidget*) {
            QStringList textos;
            for (const auto& p : report::ReportPrinter::layout(r)) textos << p.texts();
            paginas.push_back(textos);
        });
        // The window must be sized and exposed before clicking, otherwise visualItemRect returns
        // an empty rectangle and the clicks would miss.
        w.resize(800, 500);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("LRF - Simples"));
        QCOMPARE(w.ListView2()->topLevelItemCount(), 2);
        QCOMPARE(w.ListView2()->topLevelItem(1)->text(1), QString("Dados pra Digitação Despesa"));
        QCOMPARE(w.cbBimRef()->count(), 6);
        QCOMPARE(w.catalogo().filtroEntidade().CodEmp(), QString("00"));

        // With no bimester chosen, the click only raises the validation message and nothing
        // reaches the print hook.
        clicar(w, 0);
        QCOMPARE(ui.texts(), QStringList{"Informe o Bimestre de Referência"});
        QCOMPARE(ui.messages[0].caption, QString("Validação"));
        QVERIFY(paginas.empty());

        // Index 1 of the six entries is the second bimester, which the receipt sheet then names as
        // "2º Bimestre".
        w.cbBimRef()->setCurrentIndex(1);
        clicar(w, 0);
        clicar(w, 1);
        QCOMPARE(paginas.size(), size_t(2));
        QVERIFY(paginas[0].contains("RECEITA - LRF Simples - Dados para Digitação"));
        QVERIFY(paginas[0].contains("2º Bimestre"));
        QVERIFY(paginas[0].contains("730,00"));
        QVERIFY(paginas[1].contains("DESPESA - LRF Simples - Dados para Digitação"));
        QVERIFY(paginas[1].contains("1.700,00"));
        // Once both rows have been printed, each list row carries an icon.
        QVERIFY(!w.ListView2()->topLevelItem(0)->icon(0).isNull());
        QVERIFY(!w.ListView2()->topLevelItem(1)->icon(0).isNull());

        // One entity: chosen in the list, or the click stops.
        w.filtro()->RadioEntidade()->click();
        // With the single-entity option on and no entity chosen, the click stops at the message
        // and the page count stays at two.
        clicar(w, 1);
        QCOMPARE(ui.texts().last(), QString("Escolha a Entidade!"));
        QCOMPARE(paginas.size(), size_t(2));
        QComboBox* empresas = w.filtro()->ComboEmpresas();
        empresas->setCurrentIndex(empresas->findText("FUNDO MUNICIPAL DE SAÚDE"));
        clicar(w, 1);
        QCOMPARE(paginas.size(), size_t(3));
        // Filtered to one entity, the expense total falls from 1.700,00 to 700,00, so the absence
        // of the larger figure shows the filter reached the data.
        QVERIFY(paginas[2].contains("FUNDO MUNICIPAL DE SAÚDE"));
        QVERIFY(paginas[2].contains("700,00"));
        QVERIFY(!paginas[2].contains("1.700,00"));
    }
};

// The moc include that follows is needed because the Q_OBJECT class is declared in this .cpp file
// rather than in a header.
PRESTADOR_QTEST_MAIN(TestLrfSimples)
#include "tst_lrf_simples.moc"
