// The registries on the sample municipality: the first filling from its
// entities, the automatic fill of annex VIII against sums made here from the
// liquidations themselves, and the contract search over its register.

#include "config/consulta_teste.h"
#include "registries/anexo_digitado.h"
#include "registries/cadastro_responsaveis.h"
#include "registries/pesquisa_contratos.h"
#include "reports/annexes35/monta_dados_anexos.h"
#include "sample_municipality.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <memory>

using namespace prestador;
using namespace prestador::cadastros;
using namespace prestador::test;

namespace {

class CadastrosAmostra : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_db = std::make_unique<TempDatabase>("amostra-cadastros");
        sample::fill(s_db->db(), sample::Options{});
    }
    static void TearDownTestSuite() { s_db.reset(); }
    static std::unique_ptr<TempDatabase> s_db;
    Database& db() { return s_db->db(); }
    ScriptedInteraction ui;
};
std::unique_ptr<TempDatabase> CadastrosAmostra::s_db;

// One liquidation with what the annex's filters look at.
struct Liquidacao {
    int empresa;
    bool temFuncao;
    QString funcao, tipo, extra, categoria;
    QDate data;
    Money liquidado, pago;
};

}  // namespace

TEST_F(CadastrosAmostra, TheRegistryIsFilledFromTheSignatoriesOfEveryEntity) {
    // The persons the entities name, in the order of the filling.
    const char* sufixos[] = {"CONT", "TESOU", "ORDENA", "FINAN", "AUTORID", "GESTOR"};
    const char* papeis[] = {"CONTADOR", "TESOUREIRO", "ORDENADOR", "FINANÇAS", "AUTORIDADE", "AUTORIDADE"};
    QStringList esperados;
    for (const Row& e : db().query("SELECT * FROM TABEMPRESA ORDER BY EMPRESA"))
        for (int i = 0; i < 6; ++i) {
            const QString nome = e.text(QString("NOME_") + sufixos[i]).trimmed();
            if (!nome.isEmpty()) esperados << e.text("EMPRESA") + "|" + nome + "|" + papeis[i];
        }
    ASSERT_FALSE(esperados.isEmpty());

    db().execute("DELETE FROM RESPONSAVEIS");
    CadastroResponsaveis c(db(), ui);
    EXPECT_EQ(c.FazImportacaoTabEmpresa(), esperados.size());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(test::linhas(db(), "SELECT EMPRESA, NOME, TIPO_RELAT FROM RESPONSAVEIS ORDER BY CODIGO"), esperados);
    // The terms typed on the entities became dates.
    EXPECT_EQ(test::valor(db(), "SELECT COUNT(*) FROM RESPONSAVEIS WHERE DATA_INICIO IS NULL OR DATA_FIM IS NULL"),
              QString("0"));
}

TEST_F(CadastrosAmostra, AnnexViiiOfMarchMatchesTheLiquidationsOfTheMonth) {
    const int ano = db().query("SELECT MEXER FROM CADCLI").first().text("MEXER").toInt();
    std::vector<Liquidacao> liquidacoes;
    for (const Row& r : db().query("SELECT D.EMPRESA, D.FUNCAO, D.TIPO, D.EXTRA, E.CATEC, E.CATEC_ANT, S.DTLIQ, "
                                   "S.VADEM, S.VAPAG FROM DESSUB S JOIN DESPES E ON E.PKEMP = S.PKEMP "
                                   "JOIN DESDIS D ON D.FICHA = E.FICHA"))
        liquidacoes.push_back({static_cast<int>(r.integer("EMPRESA")), !r.isNull("FUNCAO"), r.text("FUNCAO"),
                               r.text("TIPO").toUpper(), r.text("EXTRA").trimmed(),
                               r.isNull("CATEC") ? r.text("CATEC_ANT") : r.text("CATEC"), r.date("DTLIQ"),
                               r.money("VADEM"), r.money("VAPAG")});
    auto naArea = [](const Liquidacao& l, int area) {
        if (!l.temFuncao) return false;
        const bool educacao = l.funcao.contains("12"), saude = l.funcao.contains("10");
        switch (area) {
        case 0: return educacao && (l.tipo.contains("EI") || l.tipo.contains("EF"));
        case 1: return saude && l.tipo.contains("SD");
        case 2: return educacao && l.tipo.contains("FM");
        default: return !educacao && !saude;
        }
    };
    const QString codigo = "3.1.90.13";
    auto daParcela = [&](const Liquidacao& l, bool servidores) {
        return servidores ? l.categoria.contains(codigo) && l.extra == "S" : l.categoria.startsWith(codigo);
    };

    anexos35::MontaDadosAnexos(db(), "VIII", "1", "3", ui);

    const Rows linhas = db().query("SELECT * FROM TCEMT_ANX_VIII WHERE ENTIDADE = 1 AND MES = '03' AND ANO = ?",
                                   {QString::number(ano)});
    ASSERT_EQ(linhas.size(), 1);  // the sample's own row, brought up to date
    const Row gravado = linhas.first();
    const char* prefixos[] = {"ED", "SA", "FU", "DE"};
    Money total;
    for (int area = 0; area < 4; ++area)
        for (bool servidores : {false, true}) {
            Money antes, liquidado, pago;
            for (const Liquidacao& l : liquidacoes) {
                if (l.empresa != 1 || !naArea(l, area) || !daParcela(l, servidores)) continue;
                if (l.data.year() == ano && l.data.month() == 2) antes += l.liquidado - l.pago;
                if (l.data.year() == ano && l.data.month() == 3) {
                    liquidado += l.liquidado;
                    pago += l.pago;
                }
            }
            // February has no stored row in the sample: nothing else is carried.
            const int primeiro = servidores ? 5 : 1;
            const QString p = QString(prefixos[area]) + "_VALOR";
            SCOPED_TRACE(p.toStdString() + QString::number(primeiro).toStdString());
            EXPECT_EQ(gravado.money(p + QString::number(primeiro)), antes);
            EXPECT_EQ(gravado.money(p + QString::number(primeiro + 1)), liquidado);
            EXPECT_EQ(gravado.money(p + QString::number(primeiro + 2)), pago);
            EXPECT_EQ(gravado.money(p + QString::number(primeiro + 3)), liquidado - pago + antes);
            total += liquidado;
        }
    EXPECT_FALSE(total.isZero()) << "o mês não tem contribuições liquidadas";

    // The window's table reads it back for correction.
    AnexoDigitado anexo(*definicaoAnexo("VIII"), db(), ui);
    anexo.abrir();
    EXPECT_GE(anexo.tabela().locate({"ENTIDADE", "MES", "ANO"}, {"1", "03", QString::number(ano)}), 0);
}

TEST_F(CadastrosAmostra, TheContractSearchListsTheRegisterAndNarrowsIt) {
    PesquisaContratos p(db(), ui);
    ASSERT_TRUE(p.pesquisar(CriteriosContrato()));
    const int todos = db().query("SELECT COUNT(*) AS N FROM CONTRATOS").first().integer("N");
    ASSERT_GT(todos, 0);
    EXPECT_EQ(p.contratos().rowCount(), todos);

    const QString codigo = p.contratos().text(0, u"CODIGO").trimmed();
    CriteriosContrato k;
    k.codigo = PesquisaContratos::normalizar(PesquisaContratos::Codigo::Contrato, codigo.left(4), 2016);
    ASSERT_TRUE(p.pesquisar(k));
    EXPECT_GE(p.contratos().rowCount(), 1);
    for (int r = 0; r < p.contratos().rowCount(); ++r)
        EXPECT_TRUE(p.contratos().text(r, u"CODIGO").startsWith(codigo.left(4)));
}
