// The monthly listing and comparison reports on the sample municipality:
// their totals against sums taken here from the base tables, and their
// printed pages.

#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/entradas_balancetes.h"
#include "reports/page_checks.h"
#include "reports/report_printer.h"
#include "sample_municipality.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <memory>

using namespace prestador;
using namespace prestador::balancetes;
using namespace prestador::test;

namespace {

class RelatoriosAmostra : public ::testing::Test {
protected:
    // One sample database serves every test; s_ano is the exercise year from CADCLI's MEXER.
    static void SetUpTestSuite() {
        s_db = std::make_unique<TempDatabase>("amostra-mensais");
        sample::fill(s_db->db(), sample::Options{});
        s_ano = s_db->db().query("SELECT MEXER FROM CADCLI").first().text("MEXER").toInt();
    }
    static void TearDownTestSuite() { s_db.reset(); }

    // The query must name its single column V; an empty result or a NULL, as SUM gives over no
    // rows, counts as zero.
    static Money soma(const QString& sql, const Params& params) {
        const Rows r = s_db->db().query(sql, params);
        return r.empty() || r.first().isNull("V") ? Money() : r.first().money("V");
    }
    // The report of an entry for a month and view, with the extra payments.
    static report::Report relatorio(int entrada, int mes, int entidade) {
        // A new catalogue per call, so the month and entity filter chosen never carry over between
        // reports.
        CatalogoBalancetes cat(s_db->db(), s_ano, freshDir("amostra-mensais") + "/");
        cat.escolherMes(mes);
        if (entidade) {
            cat.filtroEntidade().porEntidade();
            cat.filtroEntidade().escolher(QString::number(entidade), "ENTIDADE");
        }
        ScriptedInteraction ui;
        // A single yes is scripted, so an entry that asks whether to take the extra payments gets
        // that answer.
        ui.answers = {true};
        auto x = cat.executar(entrada, ui);
        EXPECT_TRUE(x.relatorio.has_value()) << entrada;
        return std::move(*x.relatorio);
    }
    // Sums a column over every row of the report table, starting from zero.
    static Money total(const report::ReportTable& t, const char* coluna) {
        Money m;
        for (int i = 0; i < t.rowCount(); ++i) m += t.value(i, coluna).toDecimal();
        return m;
    }

    static std::unique_ptr<TempDatabase> s_db;
    static int s_ano;
};
std::unique_ptr<TempDatabase> RelatoriosAmostra::s_db;
int RelatoriosAmostra::s_ano = 0;

}  // namespace

TEST_F(RelatoriosAmostra, TotalsMatchTheBaseTables) {
    // Consolidated and two single entities, in March and in December.
    for (int entidade : {0, 1, 3}) {
        for (int mes : {3, 12}) {
            SCOPED_TRACE(QString("mês %1 entidade %2").arg(mes).arg(entidade).toStdString());
            const QDate ini(s_ano, mes, 1);
            const QDate fim = ini.addMonths(1).addDays(-1);
            // Budget lines of the view, as a condition on a FICHA column.
            const QString fichas = entidade ? QString(" IN (SELECT FICHA FROM DESDIS WHERE EXTRA = 'N' AND EMPRESA = %1)").arg(entidade)
                                            : QString(" IN (SELECT FICHA FROM DESDIS WHERE EXTRA = 'N')");
            const QString receitas = entidade ? QString(" IN (SELECT FICHA FROM RECDIS WHERE EXTRA = 'N' AND EMPRESA = %1)").arg(entidade)
                                              : QString(" IN (SELECT FICHA FROM RECDIS WHERE EXTRA = 'N')");

            // Entry 4 lists the commitments issued in the month.
            const Money emitidos = soma("SELECT SUM(VADEM) AS V FROM DESPES WHERE DATAE BETWEEN ? AND ? AND FICHA" + fichas, {ini, fim});
            EXPECT_EQ(total(relatorio(4, mes, entidade).data(), "VADEM"), emitidos);

            // Payments come from two places: the payments of sub-commitments in DESSUB, and
            // payments kept on DESPES itself for commitments with SUBEM null or zero.
            const Money pagos = soma("SELECT SUM(S.VAPAG) AS V FROM DESSUB S JOIN DESPES E ON E.PKEMP = S.PKEMP "
                                     "WHERE S.DTPAG BETWEEN ? AND ? AND E.FICHA" + fichas, {ini, fim}) +
                                soma("SELECT SUM(VAPAG) AS V FROM DESPES WHERE COALESCE(SUBEM, 0) = 0 AND "
                                     "DTPAG BETWEEN ? AND ? AND FICHA" + fichas, {ini, fim});
            const report::Report pagamentos = relatorio(5, mes, entidade);
            EXPECT_EQ(total(pagamentos.data(), "VAPAG"), pagos);
            // Entry 5 must print a single section.
            ASSERT_EQ(pagamentos.sections().size(), 1u);

            const Money empenhado = soma("SELECT SUM(VADEM) AS V FROM DESPES WHERE DATAE <= ? AND FICHA" + fichas, {fim});
            const Money pagoAteFim = soma("SELECT SUM(S.VAPAG) AS V FROM DESSUB S JOIN DESPES E ON E.PKEMP = S.PKEMP "
                                          "WHERE S.DTPAG <= ? AND E.FICHA" + fichas, {fim}) +
                                     soma("SELECT SUM(VAPAG) AS V FROM DESPES WHERE COALESCE(SUBEM, 0) = 0 AND "
                                          "DTPAG <= ? AND FICHA" + fichas, {fim});
            // Entry 6 totals what is left to pay at the month's end: all commitments up to fim
            // minus all payments up to fim from both sources.
            EXPECT_EQ(total(relatorio(6, mes, entidade).data(), "APAGAR"), empenhado - pagoAteFim);

            const report::ReportTable alteracoes = relatorio(7, mes, entidade).data();
            // Positive changes are supplementary credits on lines with an initial appropriation
            // (DOTAC nonzero) and special credits on lines without one; negative changes with IE
            // below 5 are cancellations, sign reversed to compare with the report.
            EXPECT_EQ(total(alteracoes, "SUPLEMENTACAO"),
                      soma("SELECT SUM(D.VALOR) AS V FROM DESALD D JOIN DESDIS F ON F.FICHA = D.FICHA WHERE D.VALOR > 0 "
                           "AND F.DOTAC <> 0 AND D.DTLAN BETWEEN ? AND ? AND D.FICHA" + fichas, {ini, fim}));
            EXPECT_EQ(total(alteracoes, "ESPECIAL"),
                      soma("SELECT SUM(D.VALOR) AS V FROM DESALD D JOIN DESDIS F ON F.FICHA = D.FICHA WHERE D.VALOR > 0 "
                           "AND F.DOTAC = 0 AND D.DTLAN BETWEEN ? AND ? AND D.FICHA" + fichas, {ini, fim}));
            EXPECT_EQ(total(alteracoes, "CANCELAMENTO"),
                      -soma("SELECT SUM(VALOR) AS V FROM DESALD WHERE VALOR < 0 AND IE < 5 AND DTLAN BETWEEN ? AND ? "
                            "AND FICHA" + fichas, {ini, fim}));

            const report::ReportTable receita = relatorio(2, mes, entidade).data();
            EXPECT_EQ(total(receita, "MES"),
                      soma("SELECT SUM(VAREC) AS V FROM RECEIT WHERE DTLAN BETWEEN ? AND ? AND FICHA" + receitas, {ini, fim}));
            // The current revenue estimate is the initial TOTOR plus the changes in RECALP dated
            // up to the month's end.
            EXPECT_EQ(total(receita, "ORCADA_ATUAL"),
                      soma("SELECT SUM(TOTOR) AS V FROM RECDIS WHERE FICHA" + receitas, {}) +
                          soma("SELECT SUM(VALOR) AS V FROM RECALP WHERE DTLAN <= ? AND FICHA" + receitas, {fim}));
            // Entry 8's current total may not exceed entry 2's.
            EXPECT_LE(total(relatorio(8, mes, entidade).data(), "ATUAL"), total(receita, "ATUAL"));

            const report::ReportTable despesa = relatorio(3, mes, entidade).data();
            EXPECT_EQ(total(despesa, "REALIZADA"), empenhado);
            // The updated appropriation is the initial DOTAC plus every change in DESALD up to the
            // month's end.
            EXPECT_EQ(total(despesa, "TOTAL"), soma("SELECT SUM(DOTAC) AS V FROM DESDIS WHERE FICHA" + fichas, {}) +
                                                   soma("SELECT SUM(VALOR) AS V FROM DESALD WHERE DTLAN <= ? AND FICHA" +
                                                            fichas, {fim}));
            EXPECT_EQ(total(despesa, "MES"),
                      soma("SELECT SUM(VADEM) AS V FROM DESPES WHERE DATAE BETWEEN ? AND ? AND FICHA" + fichas, {ini, fim}));

            // Unlike fichas, this view takes extra-budget lines too, as entry 14 counts every
            // commitment.
            const QString todas = entidade ? QString(" IN (SELECT FICHA FROM DESDIS WHERE EMPRESA = %1)").arg(entidade)
                                           : QString(" IN (SELECT FICHA FROM DESDIS)");
            EXPECT_EQ(total(relatorio(14, mes, entidade).data(), "VEMP"),
                      soma("SELECT SUM(VADEM) AS V FROM DESPES WHERE DATAE <= ? AND FICHA" + todas, {fim}));

            const report::ReportTable disponivel = relatorio(15, mes, entidade).data();
            // Entry 15 filters the bank accounts by their DESCON entity and keeps only those whose
            // link exists in VINCODIGO; the balance is credits minus debits in ORDCAI up to the
            // month's end.
            const QString contas = entidade ? QString(" AND D.EMPRESA = %1").arg(entidade) : QString();
            EXPECT_EQ(total(disponivel, "SALDO"),
                      soma("SELECT SUM(O.CREDI - O.DEBIT) AS V FROM ORDCAI O JOIN DESCON D ON D.CONTA = O.CONTA "
                           "WHERE O.DTLAN <= ? AND EXISTS (SELECT 1 FROM VINCODIGO V WHERE V.VINGRUPO = D.VINGRUPO "
                           "AND V.VINCODIGO = D.VINCODIGO)" + contas, {fim}));
            EXPECT_EQ(total(disponivel, "EMP"),
                      soma("SELECT SUM(E.VADEM) AS V FROM DESPES E WHERE E.DATAE <= ? AND E.FICHA" + fichas +
                           " AND EXISTS (SELECT 1 FROM VINCODIGO V WHERE V.VINGRUPO = E.VINGRUPO AND V.VINCODIGO = E.VINCODIGO)",
                           {fim}));

            // Entry 10 is always taken consolidated, whatever the loop's view; its group 2 rows
            // must add up to the month's liquidations on budget lines of function 10.
            const report::ReportTable saude = relatorio(10, mes, 0).data();
            Money liquidadoSaude;
            for (int i = 0; i < saude.rowCount(); ++i)
                if (saude.value(i, "GRUPO").toInt() == 2) liquidadoSaude += saude.value(i, "ATUAL").toDecimal();
            EXPECT_EQ(liquidadoSaude,
                      soma("SELECT SUM(L.VADEM) AS V FROM DESSUB L JOIN DESPES E ON E.PKEMP = L.PKEMP JOIN DESDIS D "
                           "ON D.FICHA = E.FICHA WHERE D.EXTRA = 'N' AND D.FUNCAO = '10' AND L.DTLIQ BETWEEN ? AND ?",
                           {ini, fim}));
        }
    }
}

// Every report of the catalogue prints without texts over one another or
// outside their boxes, with the amounts at the right.
TEST_F(RelatoriosAmostra, PrintsCleanly) {
    for (const EntradaBalancete& e : entradasBalancetes()) {
        // Entries that are not reports, entries with no builder and position 13 are skipped.
        if (e.acao != EntradaBalancete::Acao::Relatorio || !e.montar || e.posicao == 13) continue;
        for (int entidade : {0, 3}) {
            SCOPED_TRACE(QString("%1 entidade %2").arg(e.demonstrativo).arg(entidade).toStdString());
            // Every report is built for March, consolidated and for entity 3.
            const report::Report r = relatorio(e.posicao, 3, entidade);
            const auto pages = report::ReportPrinter::layout(r);
            ASSERT_FALSE(pages.empty());
            for (const auto& p : pages) {
                EXPECT_EQ(textosSobrepostos(p).join('\n').toStdString(), "");
                EXPECT_EQ(textosForaDaCaixa(p).join('\n').toStdString(), "");
                EXPECT_EQ(valoresNaoAlinhadosADireita(p).join('\n').toStdString(), "");
            }
        }
    }
}
