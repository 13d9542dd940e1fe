// The analytic trial balance on the sample municipality, against balances
// summed here from the journal rows themselves, for every month and view.

#include "reports/balancetes/balancete_analitico.h"
#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/encerramento_simulado.h"
#include "reports/page_checks.h"
#include "reports/report_printer.h"
#include "sample_municipality.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <tuple>

using namespace prestador;
using namespace prestador::balancetes;
using namespace prestador::test;

namespace {

// One journal row of CONDIA as cached in memory; ie is the entry type that the filters below
// compare with 34, 35 and 36, and balco is stored trimmed so comparisons with printed codes match.
struct Lancamento {
    QString balco;
    QDate data;
    int ie;
    int empresa;
    Money debito, credito;
};

class AnaliticoAmostra : public ::testing::Test {
protected:
    // One sample database serves every test of the suite, and every journal row is read into
    // memory once, so each expected figure is summed here in C++ and never by the code under test;
    // s_ano is the exercise year from CADCLI's MEXER.
    static void SetUpTestSuite() {
        s_db = std::make_unique<TempDatabase>("amostra-analitico");
        sample::fill(s_db->db(), sample::Options{});
        for (const Row& r : s_db->db().query("SELECT BALCO, DATAE, IE, EMPRESA, DEBIT, CREDI FROM CONDIA"))
            s_diario.push_back({r.text("BALCO").trimmed(), r.date("DATAE"), static_cast<int>(r.integer("IE")),
                                static_cast<int>(r.integer("EMPRESA")), r.money("DEBIT"), r.money("CREDI")});
        s_ano = s_db->db().query("SELECT MEXER FROM CADCLI").first().text("MEXER").toInt();
    }
    static void TearDownTestSuite() { s_db.reset(); }

    // Debits - credits of the rows that `aceita`.
    template <class F>
    static Money devedor(F aceita) {
        // A default Money starts at zero, so a filter that accepts no row yields zero.
        Money m;
        for (const Lancamento& l : s_diario)
            if (aceita(l)) m += l.debito - l.credito;
        return m;
    }
    // Entity 0 stands for the consolidated view and accepts every row.
    static bool daVisao(const Lancamento& l, int entidade) { return entidade == 0 || l.empresa == entidade; }
    // The figures of the result transfer, straight from the rows.
    static EncerramentoSimulado::DadosTransferencia transferencia(int mes, int entidade) {
        const QDate jan1(s_ano, 1, 1);
        // The month's last day: for March 2016, March 1 plus one month is April 1, and one day
        // back gives March 31.
        const QDate fim = QDate(s_ano, mes, 1).addMonths(1).addDays(-1);
        // soPrimeiro limits the sum to rows dated January 1, the opening balance; otherwise every
        // row up to fim counts.
        auto em = [&](const char* conta, bool soPrimeiro) {
            return devedor([&](const Lancamento& l) {
                return l.balco == QLatin1String(conta) && l.ie != 35 && daVisao(l, entidade) &&
                       (soPrimeiro ? l.data == jan1 : l.data <= fim);
            });
        };
        // 351101 and 361101 are taken from January 1 rows only, with 361101 negated so its credit
        // balance becomes positive, and 491101 from every row up to the month's end; rows of type
        // 35 are excluded from all three.
        return {em("351101", true), -em("361101", true), em("491101", false)};
    }

    static std::unique_ptr<TempDatabase> s_db;
    static std::vector<Lancamento> s_diario;
    static int s_ano;
};
std::unique_ptr<TempDatabase> AnaliticoAmostra::s_db;
std::vector<Lancamento> AnaliticoAmostra::s_diario;
int AnaliticoAmostra::s_ano = 0;

// Whether a journal account falls under a printed code: a one-character code matches only that
// digit followed by five zeros ("3" matches "300000" only), a six-character code matches exactly,
// and any other length matches by prefix ("32" matches "321102").
bool casa(const QString& codigo, const QString& balco) {
    if (codigo.size() == 1) return balco == codigo + "00000";
    if (codigo.size() == 6) return balco == codigo;
    return balco.startsWith(codigo);
}

}  // namespace

TEST_F(AnaliticoAmostra, BalancesOfEveryMonthAndViewMatchTheJournal) {
    Database& db = s_db->db();
    // Twelve months by five views, where view 0 is consolidated and 1 to 4 are single entities.
    for (int mes = 1; mes <= 12; ++mes) {
        const PeriodoMes p = PeriodoMes::doMes(s_ano, mes);
        for (int entidade = 0; entidade <= 4; ++entidade) {
            SCOPED_TRACE(QString("mês %1 entidade %2").arg(mes).arg(entidade).toStdString());
            const std::optional<int> filtro = entidade ? std::optional(entidade) : std::nullopt;
            const BalanceteAnalitico::Resultado res = BalanceteAnalitico::calcular(db, p.DtIni, p.DtFim, filtro);

            // The transfer follows the rules from the figures of the rows.
            EncerramentoSimulado esperado(p.DtFim);
            esperado.transferirResultado(transferencia(mes, entidade));
            const auto& simulados = res.simulados;
            // The simulated entries may be longer than the expected transfer, because December
            // adds closing entries after it; in other months the two counts must match exactly.
            ASSERT_GE(simulados.size(), esperado.lancamentos().size());
            for (size_t i = 0; i < esperado.lancamentos().size(); ++i) {
                EXPECT_EQ(simulados[i].balco, esperado.lancamentos()[i].balco);
                EXPECT_EQ(simulados[i].debit, esperado.lancamentos()[i].debit);
                EXPECT_EQ(simulados[i].credi, esperado.lancamentos()[i].credi);
            }
            if (mes != 12) EXPECT_EQ(simulados.size(), esperado.lancamentos().size());

            // Every printed row: the rows of the journal under its code (the
            // real closing entries left out as the month requires) plus the
            // simulated ones.
            const bool dezembro = mes == 12;
            // Rows of type 35 never count, and in December rows of types 34 and 36 are dropped
            // because the report adds its own simulated closing entries in their place.
            auto conta = [&](const Lancamento& l) {
                return daVisao(l, entidade) && l.ie != 35 && l.data <= p.DtFim &&
                       !(dezembro && (l.ie == 34 || l.ie == 36));
            };
            std::map<QString, Money> totais;
            // Journal rows dated before DtIni make up the balance brought forward (pd, pc), the
            // others the month's movement (md, mc).
            for (const auto& linha : res.linhas) {
                Money pd, pc, md, mc;
                for (const Lancamento& l : s_diario) {
                    if (!conta(l) || !casa(linha.balco, l.balco)) continue;
                    (l.data < p.DtIni ? pd : md) += l.debito;
                    (l.data < p.DtIni ? pc : mc) += l.credito;
                }
                // Simulated entries all fall in the month, so they add only to the movement;
                // header entries are skipped.
                for (const LancamentoSimulado& l : simulados)
                    if (!l.cabecalho() && casa(linha.balco, l.balco)) {
                        md += l.debit;
                        mc += l.credi;
                    }
                SCOPED_TRACE(linha.balco.toStdString());
                EXPECT_EQ(linha.devmov, md);
                EXPECT_EQ(linha.cremov, mc);
                // A debit-nature row keeps both balances on the debit side and zero on the credit
                // side, and the reverse for credit rows; for example pd 100, pc 30, md 20, mc 5
                // gives devant 70 and devsal 85.
                if (linha.dc == "D") {
                    EXPECT_EQ(linha.devant, pd - pc);
                    EXPECT_EQ(linha.devsal, pd - pc + md - mc);
                    EXPECT_TRUE(linha.creant.isZero() && linha.cresal.isZero());
                } else {
                    EXPECT_EQ(linha.creant, pc - pd);
                    EXPECT_EQ(linha.cresal, pc - pd + mc - md);
                    EXPECT_TRUE(linha.devant.isZero() && linha.devsal.isZero());
                }
                // Two-character codes are the second-level rows, whose movements are summed per
                // system, keyed by ordem.
                if (linha.balco.size() == 2) totais[linha.ordem] += md;
            }
            // The system totals of the report add up the second-level rows.
            const report::ReportTable t = BalanceteAnalitico::tabela(res);
            std::map<QString, Money> doRelatorio;
            for (int i = 0; i < t.rowCount(); ++i)
                doRelatorio[t.value(i, "ORDEM").toText()] += t.value(i, "TOT_DEVMOV").toDecimal();
            // A system present in the report but absent from totais is looked up through
            // operator[], which gives a zero total, so any nonzero report figure for it fails.
            for (auto& [sistema, total] : doRelatorio) EXPECT_EQ(total, totais[sistema]) << sistema.toStdString();

            // No account with a balance or movement is left out: each one is
            // under a printed analytic row.
            if (mes == 3 || mes == 12) {
                std::set<QString> impressas;
                for (const auto& linha : res.linhas)
                    if (linha.balco.size() == 6) impressas.insert(linha.balco);
                std::map<QString, std::pair<Money, Money>> porConta;  // balance before, movement
                for (const Lancamento& l : s_diario)
                    if (conta(l)) {
                        // The balance before the month is signed, while the movement adds absolute
                        // debits and credits, so a debit of 50 and a credit of 50 in the month
                        // still count as movement.
                        if (l.data < p.DtIni) porConta[l.balco].first += l.debito - l.credito;
                        else porConta[l.balco].second += l.debito.abs() + l.credito.abs();
                    }
                for (const auto& [balco, v] : porConta)
                    if (!v.first.isZero() || !v.second.isZero()) EXPECT_TRUE(impressas.count(balco)) << balco.toStdString();
            }
        }
    }
}

// The sample makes every rule of the result transfer fire in some month and
// view, and the December closing post on every account it closes.
TEST_F(AnaliticoAmostra, SampleExercisesEveryRule) {
    std::set<int> regras;
    for (int mes = 1; mes <= 12; ++mes)
        for (int entidade = 0; entidade <= 4; ++entidade) {
            const auto d = transferencia(mes, entidade);
            const Money zero;
            // M is split into its positive part P and the size of its negative part N; M = -30
            // gives P 0 and N 30, and M = 0 gives neither, so that view records no rule.
            const Money P = d.M > zero ? d.M : zero, N = d.M < zero ? -d.M : zero;
            // The first rule of the table that fits.
            if (N != zero) {
                if (d.Q > zero) regras.insert(1);
                else if (d.S != zero && N < d.S) regras.insert(2);
                else if (d.S != zero && N > d.S) regras.insert(3);
                else if (d.Q + d.S == zero) regras.insert(8);
            }
            if (P != zero) {
                if (d.Q > zero && d.Q > P) regras.insert(4);
                else if (d.Q > zero && d.Q < P) regras.insert(5);
                else if (d.S != zero) regras.insert(6);
                else if (d.Q + d.S == zero) regras.insert(7);
            }
        }
    // Each of the eight rules must fire in at least one month and view.
    for (int regra = 1; regra <= 8; ++regra) EXPECT_TRUE(regras.count(regra)) << regra;

    Database& db = s_db->db();
    const PeriodoMes dez = PeriodoMes::doMes(s_ano, 12);
    std::set<QString> contas;
    // December's simulated entries of type 36, headers excluded, are gathered over all five views;
    // each listed account must appear among them.
    for (int entidade = 0; entidade <= 4; ++entidade) {
        const auto res = BalanceteAnalitico::calcular(db, dez.DtIni, dez.DtFim,
                                                      entidade ? std::optional(entidade) : std::nullopt);
        for (const auto& l : res.simulados)
            if (l.ie == 36 && !l.cabecalho()) contas.insert(l.balco);
    }
    for (const char* c : {"161101", "151101", "163101", "153101", "142101", "132101", "325101", "321102", "321104",
                          "242101", "241101"})
        EXPECT_TRUE(contas.count(c)) << c;
}

// The December closing credits what the commitments of the exercise leave to
// pay, per pass of economic category and budget type, worked out here from the
// commitments and the payments view.
TEST_F(AnaliticoAmostra, DecemberClosingCreditsWhatIsLeftToPay) {
    Database& db = s_db->db();
    const PeriodoMes dez = PeriodoMes::doMes(s_ano, 12);
    struct Linha {
        int passo = 0;  // 0: no category, no pass
        QString tipo;
        int empresa = 0;          // DESDIS, the view's filter
        QString empresaVinculo;   // of the line's resource link, part of the key
        bool extra = false;
        bool temVinculo = false;
    };
    std::map<QString, QString> vinculos;  // group/code -> entity
    // A link with a null entity is kept under "-", so it still counts as a link and forms a key of
    // its own.
    for (const Row& r : db.query("SELECT VINGRUPO, VINCODIGO, EMPRESA FROM VINCODIGO"))
        vinculos[r.text("VINGRUPO") + "/" + r.text("VINCODIGO")] = r.isNull("EMPRESA") ? "-" : r.text("EMPRESA");
    std::map<int, Linha> linhas;
    for (const Row& r : db.query("SELECT FICHA, CATEC, TIPOORC, EMPRESA, EXTRA, VINGRUPO, VINCODIGO FROM DESDIS")) {
        Linha l;
        const QString catec = r.text("CATEC");
        if (!r.isNull("CATEC")) l.passo = !catec.startsWith("3.1") ? 1 : catec.startsWith("3.1.90.13") ? 3 : 2;
        l.tipo = r.text("TIPOORC");
        l.empresa = static_cast<int>(r.integer("EMPRESA"));
        l.extra = r.text("EXTRA") == "S";
        const auto v = vinculos.find(r.text("VINGRUPO") + "/" + r.text("VINCODIGO"));
        // A line has a link only when its group and code are found in VINCODIGO.
        l.temVinculo = v != vinculos.end();
        if (l.temVinculo) l.empresaVinculo = v->second;
        linhas[static_cast<int>(r.integer("FICHA"))] = l;
    }
    struct Empenho {
        int ficha;
        bool doExercicio;
        Money vadem;
    };
    std::map<qint64, Empenho> empenhos;
    // A commitment belongs to the exercise only when its date falls in s_ano up to December 31; a
    // null date never does.
    for (const Row& r : db.query("SELECT PKEMP, FICHA, DATAE, VADEM FROM DESPES"))
        empenhos[r.integer("PKEMP")] = {static_cast<int>(r.integer("FICHA")),
                                        !r.isNull("DATAE") && r.date("DATAE").year() == s_ano &&
                                            r.date("DATAE") <= dez.DtFim,
                                        r.money("VADEM")};
    const Rows pagamentos = db.query("SELECT PKEMP, DTPAG, VAPAG FROM VIEWVAPAG");
    const char* const contas[] = {"321102", "321104", "321105"};

    for (int entidade = 0; entidade <= 4; ++entidade) {
        SCOPED_TRACE(QString("entidade %1").arg(entidade).toStdString());
        // Left to pay per pass, budget type and entity of the link.
        std::map<std::tuple<int, QString, QString>, Money> resto;
        // Extra-budget lines, lines with no known link and lines with no pass are dropped; in an
        // entity view only lines whose DESDIS entity matches stay.
        auto conta = [&](int ficha) -> const Linha* {
            const auto it = linhas.find(ficha);
            if (it == linhas.end() || it->second.extra || !it->second.temVinculo || it->second.passo == 0) return nullptr;
            if (entidade && it->second.empresa != entidade) return nullptr;
            return &it->second;
        };
        // Every commitment of the exercise on a kept line adds its full amount to its key.
        for (const auto& [pkemp, e] : empenhos)
            if (const Linha* l = conta(e.ficha); l && e.doExercicio)
                resto[{l->passo, l->tipo, l->empresaVinculo}] += e.vadem;
        for (const Row& r : pagamentos) {
            // at() throws std::out_of_range when a payment names a commitment missing from DESPES.
            const Empenho& e = empenhos.at(r.integer("PKEMP"));
            if (const Linha* l = conta(e.ficha); l && e.doExercicio && r.date("DTPAG") <= dez.DtFim)
                resto[{l->passo, l->tipo, l->empresaVinculo}] -= r.money("VAPAG");
        }
        std::map<std::pair<QString, QString>, Money> esperado;  // account, type
        // Pass p goes to contas[p - 1], so 1 to 321102, 2 to 321104 and 3 to 321105; the link's
        // entity is summed away here, leaving account and budget type.
        for (const auto& [chave, valor] : resto)
            esperado[{contas[std::get<0>(chave) - 1], std::get<1>(chave)}] += valor;

        const auto res = BalanceteAnalitico::calcular(db, dez.DtIni, dez.DtFim,
                                                      entidade ? std::optional(entidade) : std::nullopt);
        std::map<std::pair<QString, QString>, Money> lancado;
        bool fechou = false;  // 325101 closed (its balance is not zero)
        for (const auto& l : res.simulados) {
            if (l.ie != 36) continue;
            if (l.balco == "325101") fechou = true;
            // Only the 3211 accounts of the simulated December closing (type 36) are compared,
            // credits summed per account and type.
            if (l.balco.startsWith("3211")) lancado[{l.balco, l.tipo}] += l.credi;
        }
        if (!fechou) {  // nothing owed to creditors: no passes
            EXPECT_NE(entidade, 0);
            EXPECT_TRUE(lancado.empty());
            continue;
        }
        // Zero remainders are removed because the report posts nothing for them and lancado only
        // holds accounts actually credited.
        for (auto it = esperado.begin(); it != esperado.end();)
            it = it->second.isZero() ? esperado.erase(it) : std::next(it);
        EXPECT_EQ(lancado, esperado);
    }
}

// The printed pages: no text over another or outside its box, amounts at the
// right, for the consolidated view and one entity, in a month and in December.
TEST_F(AnaliticoAmostra, PrintsCleanly) {
    Database& db = s_db->db();
    for (int mes : {3, 12})
        for (int entidade : {0, 2}) {
            SCOPED_TRACE(QString("mês %1 entidade %2").arg(mes).arg(entidade).toStdString());
            CatalogoBalancetes cat(db, s_ano, freshDir("amostra-analitico") + "/");
            cat.escolherMes(mes);
            if (entidade) {
                cat.filtroEntidade().porEntidade();
                // Entity 2 is given the name CÂMARA MUNICIPAL, which the page header must then
                // show.
                cat.filtroEntidade().escolher(QString::number(entidade), "CÂMARA MUNICIPAL");
            }
            ScriptedInteraction ui;
            const auto r = BalanceteAnalitico::montar(cat, ui);
            ASSERT_TRUE(r.has_value());
            const auto pages = report::ReportPrinter::layout(*r);
            ASSERT_FALSE(pages.empty());
            QStringList textos;
            for (const auto& p : pages) {
                // Each check returns the offending texts; joining them against an empty string
                // lists them all in the failure message.
                EXPECT_EQ(textosSobrepostos(p).join('\n').toStdString(), "");
                EXPECT_EQ(textosForaDaCaixa(p).join('\n').toStdString(), "");
                EXPECT_EQ(valoresNaoAlinhadosADireita(p).join('\n').toStdString(), "");
                textos << p.texts();
            }
            const QString tudo = textos.join('\n');
            EXPECT_TRUE(tudo.contains(mes == 3 ? "DEMONSTRATIVO ANALÍTICO DO MÊS DE MARÇO DE 2016"
                                               : "DEMONSTRATIVO ANALÍTICO DO MÊS DE DEZEMBRO DE 2016"));
            EXPECT_TRUE(tudo.contains(entidade ? "ENTIDADE: CÂMARA MUNICIPAL" : "CONSOLIDADO"));
            EXPECT_TRUE(tudo.contains("TOTAL DO SISTEMA"));
            EXPECT_TRUE(tudo.contains("TCE MS"));
        }
}
