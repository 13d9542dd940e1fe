#include "config/configuracao_unidades.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using prestador::test::ScriptedInteraction;

namespace {

class ConfiguracaoUnidadesTest : public ::testing::Test {
protected:
    test::TempDatabase tmp{"unidades"};
    Database& db = tmp.db();
    ScriptedInteraction ui;
    QStringList explicados;
    ConfiguracaoUnidades config{db, ui};

    void SetUp() override {
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', '01')");
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (2, 'FUNDO', '03')");
        for (const char* u : {"0201", "0202", "0203"})
            db.execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES (?, ?, ?)",
                       {QString(u).left(2), QString(u).mid(2), QString("UNIDADE ") + u});
        db.execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('01', '01', 'CÂMARA', 5)");
        db.execute("INSERT INTO PPA_ACOES (CODACAO, EMPRESA, PODER, ORGAO) VALUES (1, 1, '02', '01')");
        db.execute("INSERT INTO DESORC (EMPRESA, PODER, ORGAO, DOTAC) VALUES (1, '02', '02', 10)");
        db.execute("INSERT INTO DESORC (EMPRESA, PODER, ORGAO, DOTAC) VALUES (2, '02', '02', 10)");
        db.execute("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, EXTRA) VALUES (1, 1, '01', '01', 'N')");
        config.setExplicacaoErro([this](const QString& m) { explicados << m; });
    }

    int linha(const char* poder, const char* orgao) {
        return config.unidades().locate({"PODER", "ORGAO"}, {poder, orgao});
    }
    QString codigo(const char* poder, const char* orgao) {
        return db.query("SELECT CODAUDESP FROM TABORGAO WHERE PODER = ? AND ORGAO = ?", {poder, orgao})
            .first()
            .text("CODAUDESP");
    }
};

}  // namespace

TEST_F(ConfiguracaoUnidadesTest, UnitsWithoutCodeGetTheirOrganNumberProposed) {
    EXPECT_EQ(config.abrir(), 2);
    BufferedTable& u = config.unidades();
    EXPECT_EQ(u.rowCount(), 3);  // 02/03 is used by nothing
    EXPECT_LT(linha("02", "03"), 0);
    EXPECT_EQ(u.value(linha("02", "01"), u"CODAUDESP").toInt(), 1);
    EXPECT_EQ(u.value(linha("02", "02"), u"CODAUDESP").toInt(), 2);
    EXPECT_EQ(u.value(linha("01", "01"), u"CODAUDESP").toInt(), 5);
    EXPECT_TRUE(config.alterando());
    // The court organ of an entity that uses the unit: one of the two.
    EXPECT_EQ(u.text(linha("02", "01"), u"ENTIDADE"), QString("01"));
    EXPECT_TRUE(QStringList({"01", "03"}).contains(u.text(linha("02", "02"), u"ENTIDADE")));
    EXPECT_TRUE(codigo("02", "01").isEmpty());  // nothing stored before "Salvar"

    u.setValue(linha("02", "02"), u"CODAUDESP", "12");
    EXPECT_TRUE(config.salvar());
    EXPECT_EQ(ui.texts(), QStringList{"Salvo com sucesso!"});
    EXPECT_FALSE(config.alterando());
    EXPECT_EQ(codigo("02", "01"), QString("1"));
    EXPECT_EQ(codigo("02", "02"), QString("12"));
    // The run's check finds every used unit with its code.
    EXPECT_TRUE(db.query("select a.codaudesp from TABORGAO a where (a.orgao in (select v.orgao from ppa_acoes v "
                         "where v.poder = a.poder and v.orgao = a.orgao) or a.orgao in (select v.orgao from Desorc "
                         "v where v.poder = a.poder and v.orgao = a.orgao) or a.orgao in (select v.orgao from "
                         "Desdis v where v.poder = a.poder and v.orgao = a.orgao)) and a.codaudesp is null")
                    .empty());

    // Opened again: nothing to propose, and saving without changes still says so.
    EXPECT_EQ(config.abrir(), 0);
    EXPECT_FALSE(config.alterando());
    EXPECT_TRUE(config.salvar());
    EXPECT_EQ(ui.texts().size(), 2);
}

TEST_F(ConfiguracaoUnidadesTest, ARefusedRowIsExplainedAndNothingIsStored) {
    config.abrir();
    db.execute("INSERT INTO CADCLI (CLNT1, BLOQBANCO) VALUES ('X', 'S')");
    EXPECT_FALSE(config.salvar());
    EXPECT_EQ(ui.texts(), QStringList{"Erro ao Gravar o Registro!"});
    ASSERT_EQ(explicados.size(), 1);
    EXPECT_TRUE(explicados[0].contains("BANCO_BLOQUEADO"));
    EXPECT_TRUE(config.alterando());
    EXPECT_TRUE(codigo("02", "01").isEmpty());
}
