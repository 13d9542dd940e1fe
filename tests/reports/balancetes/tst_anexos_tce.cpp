#include "app/window_catalogue.h"
#include "data/data_module.h"
#include "reports/balancetes/frm_anexos_tce.h"
#include "reports/balancetes/grupo_filtro_entidade.h"
#include "reports/balancetes/municipio_teste.h"
#include "reports/lrf/frm_lrf_simples.h"
#include "reports/report_printer.h"
#include "support/qtest_main.h"
#include "support/scripted_interaction.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRadioButton>
#include <QTreeWidget>
#include <memory>

using namespace prestador;
using namespace prestador::balancetes;
using namespace prestador::test;

class TestAnexosTce : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDatabase> m_db;
    QString m_pasta;
    ScriptedInteraction m_ui;
    std::vector<report::ReportTable> m_impressos;

    std::unique_ptr<TFrmAnexosTCE> janela() {
        auto w = std::make_unique<TFrmAnexosTCE>(m_db->db(), 2016, m_pasta, m_ui);
        w->setImpressao([this](const report::Report& r, QWidget*) { m_impressos.push_back(r.data()); });
        w->resize(1000, 700);
        w->show();
        return w;
    }

    static void clicar(TFrmAnexosTCE& w, int posicao) {
        QTreeWidget* lista = w.ListView1();
        QTreeWidgetItem* it = lista->topLevelItem(posicao);
        lista->scrollToItem(it);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualItemRect(it).center());
    }

private slots:
    void initTestCase() {
        m_db = std::make_unique<TempDatabase>("anexostce");
        preencherMunicipioTeste(m_db->db());
        m_pasta = freshDir("anexostce") + "/";
    }
    void cleanupTestCase() { m_db.reset(); }
    void init() {
        m_ui = ScriptedInteraction();
        m_impressos.clear();
    }

    void theListAndTheMonths() {
        auto w = janela();
        QCOMPARE(w->windowTitle(), QString("Balancetes Mensais"));
        QCOMPARE(w->ListView1()->topLevelItemCount(), 19);
        QCOMPARE(w->ListView1()->headerItem()->text(0), QString("ANEXOS"));
        QCOMPARE(w->ListView1()->headerItem()->text(1), QString("DEMONSTRATIVO"));
        QCOMPARE(w->ListView1()->topLevelItem(9)->text(1), QString("Termo de conferência de Caixa"));
        QCOMPARE(w->cbMesRef()->count(), 12);
        QCOMPARE(w->cbMesRef()->currentIndex(), -1);
        QCOMPARE(w->cbMesRef()->placeholderText(), QString("<Escolha o Mês>"));
        QVERIFY(w->filtro()->RadioConsolidado()->isChecked());
        QVERIFY(!w->filtro()->ComboEmpresas()->isEnabled());
    }

    void withoutAMonthNothingPrints() {
        auto w = janela();
        clicar(*w, 9);
        QCOMPARE(m_ui.texts(), QStringList{"Escolha o Mês de Referência !"});
        QVERIFY(m_impressos.empty());
        QVERIFY(w->ListView1()->topLevelItem(9)->icon(0).isNull());
    }

    void cashStatementPrintsAndIsMarked() {
        auto w = janela();
        w->cbMesRef()->setCurrentIndex(2);  // March
        QCOMPARE(w->catalogo().MesGeral(), QString("03"));
        clicar(*w, 9);
        QVERIFY(m_ui.messages.empty());
        QCOMPARE(m_impressos.size(), size_t(1));
        QCOMPARE(m_impressos[0].value(0, "SALDO").toDecimal(), Money::parse("1824.95"));
        QCOMPARE(m_impressos[0].value(0, "TIT2").toText(), QString("TERMO DE CONFERÊNCIA DE CAIXA DE MARÇO DE 2016"));
        QVERIFY(!w->ListView1()->topLevelItem(9)->icon(0).isNull());
        QVERIFY(w->ListView1()->topLevelItem(0)->icon(0).isNull());
    }

    void oneEntityMustBeChosen() {
        auto w = janela();
        w->cbMesRef()->setCurrentIndex(2);
        w->filtro()->RadioEntidade()->click();
        QComboBox* empresas = w->filtro()->ComboEmpresas();
        QVERIFY(empresas->isEnabled());
        QCOMPARE(empresas->count(), 3);
        QCOMPARE(empresas->itemText(0), QString("CÂMARA MUNICIPAL DE SÃO JOSÉ"));  // by name
        QCOMPARE(empresas->currentIndex(), -1);
        clicar(*w, 9);
        QCOMPARE(m_ui.texts(), QStringList{"Escolha a Entidade!"});
        QVERIFY(m_impressos.empty());

        empresas->setCurrentIndex(empresas->findText("CÂMARA MUNICIPAL DE SÃO JOSÉ"));
        QCOMPARE(w->catalogo().CodEmp(), QString("2"));
        clicar(*w, 9);
        QCOMPARE(m_impressos.size(), size_t(1));
        QCOMPARE(m_impressos[0].value(0, "SALDO").toDecimal(), Money::parse("345.10"));
        QCOMPARE(m_impressos[0].value(0, "NOME_ENTIDADE").toText(), QString("CÂMARA MUNICIPAL DE SÃO JOSÉ"));

        w->filtro()->RadioConsolidado()->click();
        QCOMPARE(w->catalogo().CodEmp(), QString());
        QVERIFY(!empresas->isEnabled());
    }

    void resourceLinkFieldsAndTheirSearch() {
        auto w = janela();
        int pesquisas = 0;
        w->setPesquisaVinculo([&](QWidget*, Database&) -> std::optional<CatalogoBalancetes::Vinculo> {
            ++pesquisas;
            return CatalogoBalancetes::Vinculo{"002", "100", "SAÚDE", "ATENÇÃO BÁSICA"};
        });
        w->edVingrupo()->setText("001");
        w->sairGrupo();
        QCOMPARE(w->LGRUPO()->text(), QString("RECURSOS ORDINÁRIOS"));
        QCOMPARE(pesquisas, 0);

        w->edVingrupo()->setText("9");
        w->sairGrupo();
        QCOMPARE(m_ui.texts(), QStringList{"Não existem vinculos iniciando com 9"});
        QCOMPARE(pesquisas, 1);  // the search window opened at once
        QCOMPARE(w->edVingrupo()->text(), QString("002"));
        QCOMPARE(w->edVinCodigo()->text(), QString("100"));
        QCOMPARE(w->LCODIGO()->text(), QString("ATENÇÃO BÁSICA"));
        QCOMPARE(w->catalogo().RETORNA_FILTRO("D").sql, QString(" AND D.VINGRUPO = ? AND D.VINCODIGO = ?"));

        w->cbMesRef()->setCurrentIndex(2);
        clicar(*w, 9);
        QCOMPARE(m_impressos.size(), size_t(1));
        QCOMPARE(m_impressos[0].value(0, "SALDO").toDecimal(), Money::parse("379.60"));

        // Only digits, three at most.
        QLineEdit* grupo = w->edVingrupo();
        grupo->clear();
        grupo->setFocus();
        QTest::keyClicks(grupo, "1a2%34");
        QCOMPARE(grupo->text(), QString("123"));
    }

    void bankReconciliationOnlyShowsWhereItIsPrinted() {
        auto w = janela();
        w->cbMesRef()->setCurrentIndex(0);
        clicar(*w, 1);
        QCOMPARE(m_ui.texts(), QStringList{"Para imprimir a Conciliação Bancária acesse o módulo CONTAS. Vá em "
                                           "CONTAS CORRENTES - Conciliação Bancária"});
        QVERIFY(m_impressos.empty());
        QVERIFY(!w->ListView1()->topLevelItem(1)->icon(0).isNull());
    }

    void layoutMenuOnlyOnTheCashStatement() {
        auto w = janela();
        w->ListView1()->setCurrentItem(w->ListView1()->topLevelItem(9));
        QVERIFY(w->popupLigado());
        const auto acoes = w->PopupMenu1()->actions();
        QCOMPARE(acoes.size(), 3);
        QCOMPARE(acoes[0]->text(), QString("&Alterar Layout"));
        QVERIFY(acoes[1]->isSeparator());
        QCOMPARE(acoes[2]->text(), QString("&Restaurar Layout Padrão"));
        w->ListView1()->setCurrentItem(w->ListView1()->topLevelItem(8));
        QVERIFY(!w->popupLigado());
    }

    void theMainWindowOpensBothCatalogues() {
        DM().useDatabase(m_db->db(), "2016");
        int abertas = 0;
        for (const WindowEntry& e : windowCatalogue()) {
            if (e.button != "Balancete Mensal" && e.button != "LRF Simples") continue;
            QVERIFY(e.create);
            std::unique_ptr<QWidget> w(e.create(nullptr));
            if (e.button == "Balancete Mensal") {
                auto* c = qobject_cast<TFrmAnexosTCE*>(w.get());
                QVERIFY(c);
                QCOMPARE(c->catalogo().ano(), 2016);
                QCOMPARE(c->windowTitle(), QString("Balancetes Mensais"));
            } else {
                QVERIFY(qobject_cast<lrf::TFrmLRFSimples*>(w.get()));
                QCOMPARE(w->windowTitle(), QString("LRF - Simples"));
            }
            ++abertas;
        }
        QCOMPARE(abertas, 2);
        DM().useDatabase(Database(), QString());
    }

    void restoringTheLayoutClosesTheCatalogue() {
        QMdiArea area;
        auto* w = new TFrmAnexosTCE(m_db->db(), 2016, m_pasta, m_ui);
        QMdiSubWindow* sub = area.addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        QPointer<QMdiSubWindow> vivo(sub);
        area.show();
        sub->show();
        {
            QFile f(m_pasta + "TERMO.LAY");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{}");
        }
        m_ui.answers = {true};
        w->ListView1()->setCurrentItem(w->ListView1()->topLevelItem(9));
        w->PopupMenu1()->actions()[2]->trigger();
        QVERIFY(!QFile::exists(m_pasta + "TERMO.LAY"));
        QCOMPARE(m_ui.texts(), QStringList{"Layout Padrão Restaurado!"});
        QTRY_VERIFY(vivo.isNull());
    }
};

PRESTADOR_QTEST_MAIN(TestAnexosTce)
#include "tst_anexos_tce.moc"
