#include "config/configuracao_municipio.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using prestador::test::ScriptedInteraction;

namespace {

class ConfiguracaoMunicipioTest : public ::testing::Test {
protected:
    test::TempDatabase tmp{"municipio"};
    Database& db = tmp.db();
    ScriptedInteraction ui;
    ConfiguracaoMunicipio config{db, ui, test::fixture("tabdef")};

    void cliente(const Value& codMunic) {
        db.execute("INSERT INTO CADCLI (CLNT1, MEXER, COD_MUNIC) VALUES ('PREFEITURA', '2016', ?)", {codMunic});
    }
    QString gravado() { return db.query("SELECT COD_MUNIC FROM CADCLI").first().text("COD_MUNIC"); }
};

}  // namespace

TEST_F(ConfiguracaoMunicipioTest, OneItemPerMunicipalityWithTheStoredOneSelected) {
    cliente(9998);
    config.abrir();
    // The three organs of 9999 give one item.
    EXPECT_EQ(config.itens(), (QStringList{"9999 - Município Modelo", "9998 - São João d'Oeste"}));
    EXPECT_EQ(config.selecionado(), 1);
}

TEST_F(ConfiguracaoMunicipioTest, ConfirmingStoresTheCodeTheRunReads) {
    cliente(Value());
    config.abrir();
    EXPECT_EQ(config.selecionado(), 0);
    EXPECT_TRUE(config.confirmar(config.itens()[1]));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QString("Salvo com sucesso!"));
    EXPECT_EQ(ui.messages[0].caption, QString());
    EXPECT_EQ(ui.messages[0].icon, Interaction::Icon::Information);
    // The identification files read it as the run's municipality code.
    EXPECT_EQ(db.query("select z.cod_munic as codmunicipio, z.mexer as anoreferencialoa from cadcli z")
                  .first()
                  .text("CODMUNICIPIO"),
              QString("9998"));
}

TEST_F(ConfiguracaoMunicipioTest, AStoredCodeOutsideTheListSelectsTheFirstAndConfirmingStoresIt) {
    cliente(1234);
    config.abrir();
    EXPECT_EQ(config.selecionado(), 0);
    EXPECT_TRUE(config.confirmar(config.itens()[config.selecionado()]));
    EXPECT_EQ(gravado(), QString("9999"));
    // Confirming again without a change reports success as well.
    config.abrir();
    EXPECT_TRUE(config.confirmar(config.itens()[config.selecionado()]));
    EXPECT_EQ(ui.texts(), (QStringList{"Salvo com sucesso!", "Salvo com sucesso!"}));
    EXPECT_EQ(gravado(), QString("9999"));
}

TEST_F(ConfiguracaoMunicipioTest, ARefusedSaveIsReportedAndNothingChanges) {
    cliente(9999);
    db.executeImmediate("CREATE EXCEPTION TESTE_RECUSA 'recusado'");
    db.executeImmediate("CREATE TRIGGER CADCLI_RECUSA FOR CADCLI BEFORE UPDATE AS BEGIN "
                        "IF (NEW.COD_MUNIC <> OLD.COD_MUNIC) THEN EXCEPTION TESTE_RECUSA; END");
    config.abrir();
    EXPECT_FALSE(config.confirmar(config.itens()[1]));
    EXPECT_EQ(ui.texts(), QStringList{"Erro ao Gravar o Registro!"});
    EXPECT_EQ(gravado(), QString("9999"));
    EXPECT_FALSE(db.inTransaction());
}
