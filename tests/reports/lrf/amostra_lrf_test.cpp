// The LRF Simples sheets on the sample municipality, against figures summed
// here from the revenue and expenditure tables themselves.

#include "reports/lrf/catalogo_lrf.h"
#include "reports/lrf/lrf_simples_despesa.h"
#include "reports/lrf/lrf_simples_receita.h"
#include "reports/page_checks.h"
#include "reports/report_printer.h"
#include "sample_municipality.h"
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace prestador;
using namespace prestador::lrf;
using namespace prestador::test;

namespace {

class LrfAmostra : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_db = std::make_unique<TempDatabase>("amostra-lrf");
        sample::fill(s_db->db(), sample::Options{});
        const Rows cli = s_db->db().query("SELECT MEXER FROM CADCLI");
        s_ano = cli.empty() ? 2016 : cli.first().text("MEXER").toInt();
        for (const Row& r : s_db->db().query("SELECT EMPRESA FROM TABEMPRESA ORDER BY EMPRESA"))
            s_entidades.push_back(static_cast<int>(r.integer("EMPRESA")));
    }
    static void TearDownTestSuite() { s_db.reset(); }

    static CatalogoLrf catalogo(int bimestre, int entidade) {
        CatalogoLrf c(s_db->db(), s_ano);
        c.escolherBimestre(bimestre);
        if (entidade) {
            c.filtroEntidade().porEntidade();
            c.filtroEntidade().escolher(QString::number(entidade), "ENTIDADE");
        }
        return c;
    }
    // The consolidated view (0) and every entity.
    static std::vector<int> todas() {
        std::vector<int> v{0};
        v.insert(v.end(), s_entidades.begin(), s_entidades.end());
        return v;
    }
    static bool entre(const QDate& d, const QDate& a, const QDate& b) { return d.isValid() && d >= a && d <= b; }

    static std::unique_ptr<TempDatabase> s_db;
    static int s_ano;
    static std::vector<int> s_entidades;
};
std::unique_ptr<TempDatabase> LrfAmostra::s_db;
int LrfAmostra::s_ano = 0;
std::vector<int> LrfAmostra::s_entidades;

QString texto(const Value& v) {
    return v.isNull() ? QStringLiteral("-") : v.toDecimal().toString(2);
}
QString texto(const std::map<QString, Money>& m, const QString& k) {
    const auto it = m.find(k);
    return it == m.end() ? QStringLiteral("-") : it->second.toString(2);
}

}  // namespace

TEST_F(LrfAmostra, RevenueSheetOfEveryBimester) {
    Database& db = s_db->db();
    struct Ficha {
        int empresa;
        QString n6;
        Money previsao;
    };
    std::map<qint64, Ficha> fichas;
    for (const Row& r : db.query("SELECT FICHA, EMPRESA, CODRE, TOTOR FROM RECDIS WHERE EXTRA = 'N'"))
        fichas[r.integer("FICHA")] = {static_cast<int>(r.integer("EMPRESA")), r.text("CODRE").trimmed().left(10) + ".00",
                                      r.money("TOTOR")};
    const Rows receitas = db.query("SELECT FICHA, DTLAN, VAREC FROM RECEIT");
    const Rows alteracoes = db.query("SELECT FICHA, DTLAN, VALOR FROM RECALP");
    if (fichas.empty() || receitas.empty()) GTEST_SKIP() << "o município de exemplo não tem receita";

    for (int bimestre = 1; bimestre <= 6; ++bimestre) {
        const PeriodoBimestre p = PeriodoBimestre::doBimestre(s_ano, bimestre);
        for (int entidade : todas()) {
            SCOPED_TRACE(QString("bimestre %1 entidade %2").arg(bimestre).arg(entidade).toStdString());
            std::map<QString, Money> previsao, atual, anterior;
            for (const auto& [ficha, f] : fichas)
                if (entidade == 0 || f.empresa == entidade) {
                    previsao[f.n6] += f.previsao;
                    atual[f.n6];
                    anterior[f.n6];
                }
            for (const Row& r : alteracoes) {
                const auto f = fichas.find(r.integer("FICHA"));
                if (f != fichas.end() && previsao.count(f->second.n6) && (entidade == 0 || f->second.empresa == entidade) &&
                    r.date("DTLAN") <= p.fim)
                    previsao[f->second.n6] += r.money("VALOR");
            }
            for (const Row& r : receitas) {
                const auto f = fichas.find(r.integer("FICHA"));
                if (f == fichas.end() || (entidade != 0 && f->second.empresa != entidade)) continue;
                if (entre(r.date("DTLAN"), p.inicio, p.fim)) atual[f->second.n6] += r.money("VAREC");
                if (entre(r.date("DTLAN"), p.inicioAnterior, p.fimAnterior)) anterior[f->second.n6] += r.money("VAREC");
            }
            CatalogoLrf cat = catalogo(bimestre, entidade);
            const report::ReportTable d = LrfSimplesReceita::dados(cat);
            ASSERT_EQ(d.rowCount(), static_cast<int>(previsao.size()));
            for (int i = 0; i < d.rowCount(); ++i) {
                const QString n6 = d.value(i, "N6").toText();
                EXPECT_EQ(texto(d.value(i, "ORCADA_ATUAL")), texto(previsao, n6)) << n6.toStdString();
                EXPECT_EQ(texto(d.value(i, "MES_ATUAL")), texto(atual, n6)) << n6.toStdString();
                EXPECT_EQ(texto(d.value(i, "MES_ANTERIOR")), texto(anterior, n6)) << n6.toStdString();
            }
        }
    }
}

TEST_F(LrfAmostra, ExpenditureSheetOfEveryBimester) {
    Database& db = s_db->db();
    struct Linha {
        int empresa;
        QString chave;
        bool orcamentaria;
    };
    std::map<qint64, Linha> linhas;
    for (const Row& r : db.query("SELECT FICHA, EMPRESA, FUNCAO, SUBFUNCAO, CATEC, EXTRA FROM DESDIS"))
        linhas[r.integer("FICHA")] = {static_cast<int>(r.integer("EMPRESA")),
                                      r.text("FUNCAO") + "/" + r.text("SUBFUNCAO") + "/" + r.text("CATEC"),
                                      r.text("EXTRA") == "N"};
    struct Empenho {
        qint64 ficha;
        QDate data, pagamento;
        Money valor, pago;
        qint64 parcelas;
    };
    std::map<qint64, Empenho> empenhos;
    for (const Row& r : db.query("SELECT PKEMP, FICHA, DATAE, VADEM, VAPAG, DTPAG, SUBEM FROM DESPES"))
        empenhos[r.integer("PKEMP")] = {r.integer("FICHA"), r.date("DATAE"), r.date("DTPAG"), r.money("VADEM"),
                                        r.money("VAPAG"), r.integer("SUBEM")};
    const Rows parcelas = db.query("SELECT PKEMP, DTLIQ, VADEM, VAPAG, DTPAG FROM DESSUB");
    const Rows alteracoes = db.query("SELECT FICHA, DTLAN, VALOR FROM DESALD");
    if (linhas.empty() || empenhos.empty()) GTEST_SKIP() << "o município de exemplo não tem despesa";

    for (int bimestre = 1; bimestre <= 6; ++bimestre) {
        const PeriodoBimestre p = PeriodoBimestre::doBimestre(s_ano, bimestre);
        for (int entidade : todas()) {
            SCOPED_TRACE(QString("bimestre %1 entidade %2").arg(bimestre).arg(entidade).toStdString());
            auto daEntidade = [&](qint64 ficha) {
                const auto l = linhas.find(ficha);
                return l != linhas.end() && (entidade == 0 || l->second.empresa == entidade);
            };
            std::map<QString, Money> liquidado, pago, empenhado, cancelado, suplementado, anulado;
            for (const auto& [ficha, l] : linhas)
                if (l.orcamentaria && daEntidade(ficha)) {
                    liquidado[l.chave];
                    pago[l.chave];
                }
            for (const auto& [pk, e] : empenhos) {
                if (!daEntidade(e.ficha)) continue;
                const QString& k = linhas[e.ficha].chave;
                if (entre(e.data, p.inicio, p.fim) && e.valor > Money()) empenhado[k] += e.valor;
                if (entre(e.data, p.inicio, p.fim) && e.valor < Money()) cancelado[k] += e.valor;
                if (linhas[e.ficha].orcamentaria && e.parcelas == 0 && !e.pago.isZero() &&
                    entre(e.pagamento, p.inicio, p.fim))
                    pago[k] += e.pago;
            }
            for (const Row& r : parcelas) {
                const auto e = empenhos.find(r.integer("PKEMP"));
                if (e == empenhos.end() || !daEntidade(e->second.ficha) || !linhas[e->second.ficha].orcamentaria) continue;
                const QString& k = linhas[e->second.ficha].chave;
                if (entre(r.date("DTLIQ"), p.inicio, p.fim)) liquidado[k] += r.money("VADEM");
                if (!r.money("VAPAG").isZero() && entre(r.date("DTPAG"), p.inicio, p.fim)) pago[k] += r.money("VAPAG");
            }
            for (const Row& r : alteracoes) {
                if (!daEntidade(r.integer("FICHA")) || !entre(r.date("DTLAN"), p.inicio, p.fim)) continue;
                const QString& k = linhas[r.integer("FICHA")].chave;
                if (r.money("VALOR") > Money()) suplementado[k] += r.money("VALOR");
                if (r.money("VALOR") < Money()) anulado[k] += r.money("VALOR");
            }

            CatalogoLrf cat = catalogo(bimestre, entidade);
            const report::ReportTable d = LrfSimplesDespesa::dados(cat);
            ASSERT_EQ(d.rowCount(), static_cast<int>(liquidado.size()));
            for (int i = 0; i < d.rowCount(); ++i) {
                const QString k = d.value(i, "FUNCAO").toText() + "/" + d.value(i, "SUBFUNCAO").toText() + "/" +
                                  d.value(i, "CATEC").toText();
                SCOPED_TRACE(k.toStdString());
                EXPECT_EQ(texto(d.value(i, "LIQUIADO")), texto(liquidado, k));
                EXPECT_EQ(texto(d.value(i, "PAGO")), texto(pago, k));
                EXPECT_EQ(texto(d.value(i, "EMPENHADO")), texto(empenhado, k));
                EXPECT_EQ(texto(d.value(i, "CANCELAMENTO")), texto(cancelado, k));
                EXPECT_EQ(texto(d.value(i, "SUPLEMENTACAO")), texto(suplementado, k));
                EXPECT_EQ(texto(d.value(i, "ANULACAO")), texto(anulado, k));
            }
        }
    }
}

// Both sheets as printed: no text over another (long heading names, wide
// amounts, the subtitle of an entity) and every amount right-aligned.
TEST_F(LrfAmostra, SheetsPrintCleanlyForEveryBimesterAndEntity) {
    for (int bimestre = 1; bimestre <= 6; ++bimestre) {
        for (int entidade : todas()) {
            SCOPED_TRACE(QString("bimestre %1 entidade %2").arg(bimestre).arg(entidade).toStdString());
            for (int item = 0; item < 2; ++item) {
                CatalogoLrf cat = catalogo(bimestre, entidade);
                const auto pages = report::ReportPrinter::layout(*cat.executar(item));
                ASSERT_FALSE(pages.empty());
                for (const report::Page& p : pages) {
                    EXPECT_EQ(textosSobrepostos(p), QStringList()) << item;
                    EXPECT_EQ(textosForaDaCaixa(p), QStringList()) << item;
                    EXPECT_EQ(valoresNaoAlinhadosADireita(p), QStringList()) << item;
                }
            }
        }
    }
}
