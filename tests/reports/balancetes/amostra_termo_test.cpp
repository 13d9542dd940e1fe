// The cash count statement on the sample municipality, against balances
// summed here from the treasury movements themselves.

#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/termo_conferencia_caixa.h"
#include "reports/page_checks.h"
#include "reports/report_printer.h"
#include "sample_municipality.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace prestador;
using namespace prestador::balancetes;
using namespace prestador::test;

namespace {

// Builds one temporary database for the whole suite and fills it once with the sample
// municipality's default options. Both tests read from it, so the fill runs once instead of once
// per test.
class TermoAmostra : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_db = std::make_unique<TempDatabase>("amostra-termo");
        sample::fill(s_db->db(), sample::Options{});
    }
    static void TearDownTestSuite() { s_db.reset(); }
    // Shared by every test in the suite. TearDownTestSuite resets it so the database is released
    // after the last test.
    static std::unique_ptr<TempDatabase> s_db;
};
std::unique_ptr<TempDatabase> TermoAmostra::s_db;

// One treasury movement joined to its account. CREDI is stored as entrada and DEBIT as saida, so a
// balance is the sum of entrada - saida.
struct Movimento {
    int empresa;
    QString balco, grupo, codigo;
    QDate data;
    Money entrada, saida;
};

}  // namespace

TEST_F(TermoAmostra, CashBalanceOfEveryMonthAndEntity) {
    Database& db = s_db->db();
    std::vector<Movimento> movimentos;
    // Each ORDCAI movement is taken with the DESCON account it posts to. VINGRUPO and VINCODIGO
    // are trimmed so they compare equal to the group and code later passed to setGrupo and
    // setCodigo.
    for (const Row& r : db.query("SELECT D.EMPRESA, D.BALCO, D.VINGRUPO, D.VINCODIGO, O.DTLAN, O.CREDI, O.DEBIT "
                                 "FROM ORDCAI O JOIN DESCON D ON D.CONTA = O.CONTA"))
        movimentos.push_back({static_cast<int>(r.integer("EMPRESA")), r.text("BALCO"), r.text("VINGRUPO").trimmed(),
                              r.text("VINCODIGO").trimmed(), r.date("DTLAN"), r.money("CREDI"), r.money("DEBIT")});
    // Cash accounts are those whose BALCO starts with "3111". Without any, every expected balance
    // would be zero and the comparison would prove nothing, so the test skips.
    const bool temCaixa = std::any_of(movimentos.begin(), movimentos.end(),
                                      [](const Movimento& m) { return m.balco.startsWith("3111"); });
    if (!temCaixa) GTEST_SKIP() << "o município de exemplo não tem movimento de caixa";
    // The exercise year is read from MEXER in the first CADCLI row.
    const int ano = db.query("SELECT MEXER FROM CADCLI").first().text("MEXER").toInt();

    // Entity 0 means no entity filter (the consolidated figure), followed by each code in
    // TABEMPRESA in ascending order.
    std::vector<int> entidades{0};
    for (const Row& r : db.query("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA"))
        entidades.push_back(static_cast<int>(r.integer("EMPRESA")));
    // One resource link that has cash, to check the link filter as well.
    QString grupo, codigo;
    // Takes the first cash movement with a non-empty group. If there is none, grupo stays empty
    // and every porVinculo pass is skipped.
    for (const Movimento& m : movimentos)
        if (m.balco.startsWith("3111") && !m.grupo.isEmpty()) {
            grupo = m.grupo;
            codigo = m.codigo;
            break;
        }

    int conferidos = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        // Last day of the month: for 2016 and mes 2, the date 2016-03-01 minus one day gives
        // 2016-02-29.
        const QDate fim = QDate(ano, mes, 1).addMonths(1).addDays(-1);
        for (int entidade : entidades) {
            for (bool porVinculo : {false, true}) {
                if (porVinculo && grupo.isEmpty()) continue;
                Money esperado;
                // The balance is cumulative, so movements from earlier months count too. For
                // example, a credit of 1000 in January and a debit of 300 in February give 700 at
                // the end of February and of every later month with no other movement.
                for (const Movimento& m : movimentos)
                    if (m.balco.startsWith("3111") && m.data <= fim && (entidade == 0 || m.empresa == entidade) &&
                        (!porVinculo || (m.grupo == grupo && m.codigo == codigo)))
                        esperado += m.entrada - m.saida;
                // A new catalogue for each case, so no month, entity or link filter carries over
                // from the previous iteration.
                CatalogoBalancetes cat(db, ano, freshDir("amostra-termo") + "/");
                cat.escolherMes(mes);
                if (entidade) {
                    cat.filtroEntidade().porEntidade();
                    cat.filtroEntidade().escolher(QString::number(entidade), "ENTIDADE");
                }
                if (porVinculo) {
                    cat.setGrupo(grupo);
                    cat.setCodigo(codigo);
                }
                // The statement's data must come back as exactly one row, whose SALDO column is
                // the cash balance for the chosen filters.
                const report::ReportTable d = TermoConferenciaCaixa::dados(cat);
                ASSERT_EQ(d.rowCount(), 1);
                EXPECT_EQ(d.value(0, "SALDO").toDecimal(), esperado)
                    << "mês " << mes << " entidade " << entidade << (porVinculo ? " com vínculo" : "");
                ++conferidos;
            }
        }
    }
    // The loop runs at least twelve times with entity 0 alone, so a smaller count means cases were
    // skipped or the loops stopped early.
    EXPECT_GE(conferidos, 12);
}

// The statement as printed for the whole municipality and for each entity:
// no text over another, whatever the names of the signatories.
TEST_F(TermoAmostra, PrintsCleanlyForEveryEntity) {
    Database& db = s_db->db();
    const int ano = db.query("SELECT MEXER FROM CADCLI").first().text("MEXER").toInt();
    std::vector<int> entidades{0};
    for (const Row& r : db.query("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA"))
        entidades.push_back(static_cast<int>(r.integer("EMPRESA")));
    for (int entidade : entidades) {
        SCOPED_TRACE(entidade);
        CatalogoBalancetes cat(db, ano, freshDir("amostra-termo") + "/");
        // Each entity is printed for March only.
        cat.escolherMes(3);
        if (entidade) {
            cat.filtroEntidade().porEntidade();
            cat.filtroEntidade().escolher(QString::number(entidade), "ENTIDADE");
        }
        ScriptedInteraction ui;
        // The report built by montar is laid out into pages. ui collects whatever messages montar
        // shows.
        const auto pages = report::ReportPrinter::layout(*TermoConferenciaCaixa::montar(cat, ui));
        // The whole statement must fit on a single page.
        ASSERT_EQ(pages.size(), 1u);
        // An empty list means no text is drawn over another and none leaves its box.
        EXPECT_EQ(textosSobrepostos(pages[0]), QStringList());
        EXPECT_EQ(textosForaDaCaixa(pages[0]), QStringList());
    }
}
