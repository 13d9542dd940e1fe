#include "reports/balancetes/municipio_teste.h"
#include "reports/lrf/catalogo_lrf.h"
#include "reports/lrf/lrf_simples_despesa.h"
#include "reports/lrf/lrf_simples_receita.h"
#include "reports/report_printer.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::lrf;
using namespace prestador::test;

namespace {

CatalogoLrf catalogo(Database& db, int bimestre, int entidade = 0) {
    CatalogoLrf c(db, 2016);
    c.escolherBimestre(bimestre);
    if (entidade) {
        c.filtroEntidade().porEntidade();
        c.filtroEntidade().escolher(QString::number(entidade), "ENTIDADE");
    }
    return c;
}

// A money cell as text ("" for null), for comparing whole rows.
QString m(const report::ReportTable& t, int row, const char* col) {
    const Value& v = t.value(row, col);
    return v.isNull() ? QString() : v.toDecimal().toString(2);
}

}  // namespace

TEST(PeriodoBimestre, DatesOfTheBimesters) {
    struct Caso {
        int ano, bimestre;
        QDate inicio, fim, inicioAnterior, fimAnterior;
    };
    const Caso casos[] = {
        {2016, 1, QDate(2016, 1, 1), QDate(2016, 2, 29), QDate(2015, 11, 1), QDate(2015, 12, 31)},
        {2015, 1, QDate(2015, 1, 1), QDate(2015, 2, 28), QDate(2014, 11, 1), QDate(2014, 12, 31)},
        {2016, 2, QDate(2016, 3, 1), QDate(2016, 4, 30), QDate(2016, 1, 1), QDate(2016, 2, 29)},
        {2016, 4, QDate(2016, 7, 1), QDate(2016, 8, 31), QDate(2016, 5, 1), QDate(2016, 6, 30)},
        {2016, 6, QDate(2016, 11, 1), QDate(2016, 12, 31), QDate(2016, 9, 1), QDate(2016, 10, 31)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bimestre);
        const PeriodoBimestre p = PeriodoBimestre::doBimestre(c.ano, c.bimestre);
        EXPECT_EQ(p.inicio, c.inicio);
        EXPECT_EQ(p.fim, c.fim);
        EXPECT_EQ(p.inicioAnterior, c.inicioAnterior);
        EXPECT_EQ(p.fimAnterior, c.fimAnterior);
    }
    EXPECT_THROW(PeriodoBimestre::doBimestre(2016, 7), std::invalid_argument);
    EXPECT_EQ(bimestresReferencia().at(2), QString("3º Bimestre"));
}

TEST(CatalogoLrf, ClickChecks) {
    TempDatabase t;
    CatalogoLrf c(t.db(), 2016);
    EXPECT_EQ(c.filtroEntidade().CodEmp(), QString("00"));
    EXPECT_EQ(c.filtroEntidade().entidade(), 0);

    ScriptedInteraction ui;
    EXPECT_FALSE(c.validar(ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QString("Informe o Bimestre de Referência"));
    EXPECT_EQ(ui.messages[0].caption, QString("Validação"));
    EXPECT_EQ(ui.messages[0].icon, Interaction::Icon::Warning);

    c.escolherBimestre(3);
    EXPECT_TRUE(c.validar(ui));
    EXPECT_EQ(c.textoBimestre(), QString("3º Bimestre"));
    c.filtroEntidade().porEntidade();
    EXPECT_FALSE(c.validar(ui));
    EXPECT_EQ(ui.messages.back().text, QString("Escolha a Entidade!"));
    c.filtroEntidade().escolher("1", "PREFEITURA");
    EXPECT_TRUE(c.validar(ui));

    ASSERT_EQ(entradasLrf().size(), 2u);
    EXPECT_EQ(entradasLrf()[0].tipo, QString("Dados para Digitação Receita"));
    EXPECT_EQ(entradasLrf()[1].tipo, QString("Dados pra Digitação Despesa"));
}

TEST(LrfSimplesReceita, ForecastAndCollectionsPerHeading) {
    TempDatabase t;
    preencherMunicipioTeste(t.db());
    struct Linha {
        const char* n6;
        const char* nome;
        const char* orcada;
        const char* anterior;
        const char* atual;
    };
    struct Caso {
        int bimestre;
        int entidade;
        std::vector<Linha> linhas;
    };
    // From the fixture's revenue (the extra-budgetary ficha 4 never counts).
    const Caso casos[] = {
        {2, 0, {{"1112.02.00.00", "IPTU", "12500.00", "370.00", "730.00"},
                {"1113.05.01.00", "ISS", "5000.00", "10.00", "20.00"}}},
        // One entity: every column covers that entity only, the previous bimester too.
        {2, 1, {{"1112.02.00.00", "IPTU", "10500.00", "300.00", "650.00"},
                {"1113.05.01.00", "ISS", "5000.00", "10.00", "20.00"}}},
        {2, 3, {{"1112.02.00.00", "IPTU", "2000.00", "70.00", "80.00"}}},
        // First bimester: the bimester before it is in the previous exercise, empty here.
        {1, 0, {{"1112.02.00.00", "IPTU", "12000.00", "0.00", "370.00"},
                {"1113.05.01.00", "ISS", "5000.00", "0.00", "10.00"}}},
        {3, 0, {{"1112.02.00.00", "IPTU", "12500.00", "730.00", "0.00"},
                {"1113.05.01.00", "ISS", "4800.00", "20.00", "0.00"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("bimestre %1 entidade %2").arg(c.bimestre).arg(c.entidade).toStdString());
        CatalogoLrf cat = catalogo(t.db(), c.bimestre, c.entidade);
        const report::ReportTable d = LrfSimplesReceita::dados(cat);
        ASSERT_EQ(d.rowCount(), static_cast<int>(c.linhas.size()));
        for (int i = 0; i < d.rowCount(); ++i) {
            const Linha& l = c.linhas[static_cast<size_t>(i)];
            EXPECT_EQ(d.value(i, "N6").toText(), QString(l.n6));
            EXPECT_EQ(d.value(i, "NOME6").toText(), QString(l.nome));
            EXPECT_EQ(m(d, i, "ORCADA_ATUAL"), QString(l.orcada));
            EXPECT_EQ(m(d, i, "MES_ANTERIOR"), QString(l.anterior));
            EXPECT_EQ(m(d, i, "MES_ATUAL"), QString(l.atual));
        }
    }
}

TEST(LrfSimplesDespesa, AmountsPerFunctionSubFunctionAndElement) {
    TempDatabase t;
    preencherMunicipioTeste(t.db());
    struct Linha {
        const char* chave;  // function/sub-function/element
        const char* sup;
        const char* anul;
        const char* emp;
        const char* liq;
        const char* pago;
        const char* canc;
    };
    struct Caso {
        int entidade;
        std::vector<Linha> linhas;
    };
    // The second bimester, worked out in the fixture ("" where the classification has none).
    const Caso casos[] = {
        {0,
         {{"04/122/3.1.90.11.00", "", "", "500.00", "500.00", "0.00", ""},
          {"04/122/3.3.90.39.00", "2000.00", "-300.00", "1700.00", "600.00", "1300.00", "-200.00"},
          {"04/123/3.3.90.39.00", "", "", "", "400.00", "400.00", ""},
          {"10/301/3.3.90.30.00", "150.00", "", "300.00", "300.00", "100.00", ""}}},
        {1,
         {{"04/122/3.1.90.11.00", "", "", "500.00", "500.00", "0.00", ""},
          {"04/122/3.3.90.39.00", "2000.00", "-300.00", "1000.00", "600.00", "600.00", "-200.00"},
          {"04/123/3.3.90.39.00", "", "", "", "400.00", "400.00", ""}}},
        {3,
         {{"04/122/3.3.90.39.00", "", "", "700.00", "0.00", "700.00", ""},
          {"10/301/3.3.90.30.00", "150.00", "", "300.00", "300.00", "100.00", ""}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entidade);
        CatalogoLrf cat = catalogo(t.db(), 2, c.entidade);
        const report::ReportTable d = LrfSimplesDespesa::dados(cat);
        ASSERT_EQ(d.rowCount(), static_cast<int>(c.linhas.size()));
        for (int i = 0; i < d.rowCount(); ++i) {
            const Linha& l = c.linhas[static_cast<size_t>(i)];
            SCOPED_TRACE(l.chave);
            EXPECT_EQ(d.value(i, "FUNCAO").toText() + "/" + d.value(i, "SUBFUNCAO").toText() + "/" +
                          d.value(i, "CATEC").toText(),
                      QString(l.chave));
            EXPECT_EQ(m(d, i, "SUPLEMENTACAO"), QString(l.sup));
            EXPECT_EQ(m(d, i, "ANULACAO"), QString(l.anul));
            EXPECT_EQ(m(d, i, "EMPENHADO"), QString(l.emp));
            EXPECT_EQ(m(d, i, "LIQUIADO"), QString(l.liq));
            EXPECT_EQ(m(d, i, "PAGO"), QString(l.pago));
            EXPECT_EQ(m(d, i, "CANCELAMENTO"), QString(l.canc));
        }
    }
}

TEST(LrfSimplesDespesa, SheetGroupsAndTotals) {
    TempDatabase t;
    preencherMunicipioTeste(t.db());
    CatalogoLrf cat = catalogo(t.db(), 2);
    const auto pages = report::ReportPrinter::layout(LrfSimplesDespesa::montar(cat));
    ASSERT_EQ(pages.size(), 1u);
    const QStringList txt = pages[0].texts();
    const QString t0 = txt.join(" | ");
    EXPECT_TRUE(txt.contains("DESPESA - LRF Simples - Dados para Digitação"));
    EXPECT_TRUE(txt.contains("PREFEITURA MUNICIPAL DE SÃO JOSÉ"));
    EXPECT_TRUE(txt.contains("2º Bimestre"));
    EXPECT_EQ(txt.count("Função:"), 2) << t0.toStdString();
    EXPECT_EQ(txt.count("Subfunção:"), 3);
    // Sub-function 04/122: supplementation 2000, committed 2200; function 04: liquidated 1500;
    // report: committed 2500, liquidated 1800, cancelled -200.
    EXPECT_TRUE(txt.contains("2.200,00"));
    EXPECT_TRUE(txt.contains("1.500,00"));
    EXPECT_TRUE(txt.contains("2.500,00"));
    EXPECT_TRUE(txt.contains("1.800,00"));
    EXPECT_TRUE(txt.contains("-200,00"));
    EXPECT_TRUE(txt.contains("Total Geral"));
    EXPECT_FALSE(t0.contains("1.300,00")) << "the paid amount is fetched, not printed";
}

TEST(LrfSimplesReceita, SheetWithEntitySubtitle) {
    TempDatabase t;
    preencherMunicipioTeste(t.db());
    CatalogoLrf cat = catalogo(t.db(), 2, 1);  // prints under the municipality: the entity is named below
    const report::Report r = LrfSimplesReceita::montar(cat);
    EXPECT_EQ(r.page().paper(), QPageSize::Letter);
    const auto pages = report::ReportPrinter::layout(r);
    ASSERT_EQ(pages.size(), 1u);
    const QStringList txt = pages[0].texts();
    EXPECT_TRUE(txt.contains("RECEITA - LRF Simples - Dados para Digitação"));
    EXPECT_TRUE(txt.contains("ENTIDADE"));
    // Both "Realizado no Mês" captions break before their last word.
    EXPECT_EQ(txt.count("Realizado no Mês"), 2);
    EXPECT_TRUE(txt.contains("Anterior") && txt.contains("Atual"));
    EXPECT_TRUE(txt.contains("15.500,00"));  // forecast total
    EXPECT_TRUE(txt.contains("670,00"));     // collected in the bimester
}
