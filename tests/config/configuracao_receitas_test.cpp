#include "config/configuracao_receitas.h"
#include "config/pesquisa_receitas_tce.h"
#include "generator/court_table_check.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using prestador::test::ScriptedInteraction;

namespace {

class ConfiguracaoReceitasTest : public ::testing::Test {
protected:
    test::TempDatabase tmp{"receitas"};
    Database& db = tmp.db();
    ScriptedInteraction ui;
    ConfiguracaoReceitas config{db, ui, test::fixture("tabdef")};

    void SetUp() override {
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')");
        struct {
            int ficha;
            const char* codre;
            const char* nome;
            const char* extra;
        } fichas[] = {
            {1, "1112.02.00.00", "IPTU", "N"},
            {2, "1113.05.00.00", "ISSQN", "N"},
            {3, "1999.99.00.00", "OUTRAS RECEITAS", "N"},
            {4, "1721.01.02.00", "FPM", "N"},
            {5, "1112.02.00.00", "IPTU", "S"},
        };
        for (const auto& f : fichas) {
            db.execute("UPDATE OR INSERT INTO RECTAB (CODRE, NOMRE) VALUES (?, ?) MATCHING (CODRE)", {f.codre, f.nome});
            db.execute("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (?, 1, ?, ?)",
                       {f.ficha, f.codre, f.extra});
        }
    }

    int linha(int ficha) { return config.fichas().locate({"FICHA"}, {QString::number(ficha)}); }
    QString rubrica(int ficha) {
        return db.query("SELECT COD_MS FROM RECDIS WHERE FICHA = ?", {ficha}).first().text("COD_MS");
    }
};

}  // namespace

TEST_F(ConfiguracaoReceitasTest, WithoutAnyRubricEveryFichaFoundInTheCourtsTableGetsAProposal) {
    EXPECT_EQ(config.abrir(), 3);
    EXPECT_EQ(config.fichas().rowCount(), 4);  // budget fichas only
    EXPECT_EQ(config.fichas().text(linha(1), u"NOMRE"), QString("IPTU"));
    EXPECT_EQ(config.fichas().text(linha(1), u"COD_MS"), QString("11120200"));
    EXPECT_EQ(config.fichas().text(linha(2), u"COD_MS"), QString("11130500"));
    EXPECT_TRUE(config.fichas().text(linha(3), u"COD_MS").isEmpty());
    EXPECT_EQ(config.fichas().text(linha(4), u"COD_MS"), QString("17210102"));
    // Proposals are pending: nothing is stored before "Confirmar".
    EXPECT_TRUE(rubrica(1).isEmpty());

    EXPECT_TRUE(config.confirmar());
    EXPECT_EQ(ui.texts(), QStringList{"Salvo com sucesso!"});
    EXPECT_EQ(rubrica(1), QString("11120200"));
    EXPECT_EQ(rubrica(5), QString());  // the extra-budgetary ficha is left alone
    // The codes stored pass the generator's check of revenue accounts.
    CourtTableCheck check(test::fixture("tabdef"));
    for (int f : {1, 2, 4}) EXPECT_TRUE(check.Valida_Campos_Arquivos(rubrica(f), "R")) << f;
}

TEST_F(ConfiguracaoReceitasTest, OneMappedFichaIsEnoughToProposeNothing) {
    db.execute("UPDATE RECDIS SET COD_MS = '11130500' WHERE FICHA = 2");
    EXPECT_EQ(config.abrir(), 0);
    EXPECT_FALSE(config.fichas().hasChanges());
    EXPECT_TRUE(config.fichas().text(linha(1), u"COD_MS").isEmpty());
}

TEST_F(ConfiguracaoReceitasTest, TheSearchMatchesCodeOrDescriptionAnywhereInAnyCase) {
    config.abrir();
    PesquisaReceitasTCE pesquisa(config);
    pesquisa.carregar();
    auto codigos = [&] {
        QStringList out;
        for (int r : pesquisa.linhas()) out << pesquisa.tabela().text(r, u"CODIGO");
        return out;
    };
    EXPECT_EQ(pesquisa.linhas().size(), static_cast<size_t>(pesquisa.tabela().rowCount()));
    pesquisa.filtrar("serviços");
    EXPECT_EQ(codigos(), QStringList{"1.1.1.3.05.00"});
    pesquisa.filtrar("fundeb");
    EXPECT_EQ(codigos(), (QStringList{"1.7.2.4.01.00", "95.1.1.2.02.00", "97.1.7.2.1.01.02"}));
    pesquisa.filtrar("2.02");
    EXPECT_EQ(codigos(), (QStringList{"1.1.1.2.02.00", "95.1.1.2.02.00"}));
    pesquisa.filtrar("%' OR 1=1");
    EXPECT_TRUE(codigos().isEmpty());
    pesquisa.filtrar("");
    EXPECT_EQ(codigos().size(), pesquisa.tabela().rowCount());
}

TEST_F(ConfiguracaoReceitasTest, TransferDeleteAndRefusalOfSyntheticAccounts) {
    db.execute("UPDATE RECDIS SET COD_MS = '11130500' WHERE FICHA = 2");
    config.abrir();
    PesquisaReceitasTCE pesquisa(config);
    pesquisa.carregar();

    pesquisa.filtrar("RECEITAS CORRENTES");
    ASSERT_EQ(pesquisa.linhas().size(), 1u);
    EXPECT_FALSE(pesquisa.transferir(0, linha(3)));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, QString("ATENÇÃO"));
    EXPECT_EQ(ui.messages[0].icon, Interaction::Icon::Information);
    EXPECT_EQ(ui.messages[0].text,
              QString("A Conta de Receita 1.0.0.0.00.00 é uma conta sintética e não pode ser utilizada."));
    EXPECT_FALSE(config.fichas().hasChanges());

    pesquisa.filtrar("Cota-Parte do Fundo");
    EXPECT_TRUE(pesquisa.transferir(0, linha(4)));
    EXPECT_EQ(config.fichas().text(linha(4), u"COD_MS"), QString("17210102"));

    // Delete erases a rubric; on a ficha without one it does nothing.
    config.apagarRubrica(linha(2));
    EXPECT_TRUE(config.fichas().isNull(linha(2), u"COD_MS"));
    config.apagarRubrica(linha(1));
    EXPECT_EQ(config.fichas().rowState(linha(1)), BufferedTable::RowState::Unchanged);

    EXPECT_TRUE(config.confirmar());
    EXPECT_EQ(rubrica(4), QString("17210102"));
    EXPECT_TRUE(rubrica(2).isEmpty());
    // The run's check still finds fichas without a rubric.
    EXPECT_EQ(db.query("select A.ficha from recdis a where (A.cod_ms is null or A.COD_MS = '') and a.extra = 'N' ")
                  .size(),
              3);
}

TEST_F(ConfiguracaoReceitasTest, CodesReservedOrSyntheticCannotBeUsed) {
    EXPECT_TRUE(ConfiguracaoReceitas::podeUsar("1.1.1.2.02.00", "A"));
    EXPECT_TRUE(ConfiguracaoReceitas::podeUsar("1112.02.00", "Analítica"));
    EXPECT_FALSE(ConfiguracaoReceitas::podeUsar("1100.00.00", "Sintética"));
    EXPECT_FALSE(ConfiguracaoReceitas::podeUsar("90000.00.00", "Analítica"));
    EXPECT_FALSE(ConfiguracaoReceitas::podeUsar(" 91722.01.00 ", "Analítica"));
}

TEST_F(ConfiguracaoReceitasTest, ARefusedConfirmationKeepsThePendingRubrics) {
    config.abrir();
    db.execute("INSERT INTO CADCLI (CLNT1, BLOQBANCO) VALUES ('X', 'S')");
    EXPECT_FALSE(config.confirmar());
    EXPECT_EQ(ui.texts(), QStringList{"Erro ao Gravar o Registro!"});
    EXPECT_TRUE(config.fichas().hasChanges());
    EXPECT_TRUE(rubrica(1).isEmpty());
}
