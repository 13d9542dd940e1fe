#include "config/configuracao_entidade.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using prestador::test::ScriptedInteraction;

namespace {

class ConfiguracaoEntidadeTest : public ::testing::Test {
protected:
    test::TempDatabase tmp{"entidade"};
    Database& db = tmp.db();
    ScriptedInteraction ui;
    ConfiguracaoEntidade config{db, ui, test::fixture("tabdef")};

    void SetUp() override {
        db.execute("INSERT INTO CADCLI (CLNT1, MEXER, COD_MUNIC) VALUES ('PREFEITURA', '2016', 9999)");
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')");
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO_TCE) VALUES (2, 'CÂMARA', '02', '2')");
        config.abrir();
    }

    // Row of the entity in the list.
    int linha(int empresa) { return config.entidades().locate({"EMPRESA"}, {QString::number(empresa)}); }

    void enderecoDaAutoridade(int l) {
        BufferedTable& t = config.entidades();
        t.setValue(l, u"BAIRRO_AUTORID", "CENTRO");
        t.setValue(l, u"CEP_AUTORID", "79000000");
        t.setValue(l, u"CIDADE_AUTORID", "MUNICÍPIO MODELO");
        t.setValue(l, u"UF_AUTORID", "MS");
    }
};

const QString kPrefeitura = "01 - Prefeitura Municipal de Município Modelo";

}  // namespace

TEST_F(ConfiguracaoEntidadeTest, TheSelectorOffersTheOrgansOfTheDatabasesMunicipality) {
    const auto semCodigo = config.seletorOrgaos(linha(1));
    EXPECT_EQ(semCodigo.itens, (QStringList{kPrefeitura, "02 - Câmara Municipal de Município Modelo",
                                            "03 - Fundo Municipal de Saúde"}));
    EXPECT_EQ(semCodigo.selecionado, -1);  // an entity without a code opens with no organ chosen

    const auto camara = config.seletorOrgaos(linha(2));
    EXPECT_EQ(camara.selecionado, 1);
    EXPECT_EQ(camara.tipo, QString("2 - Câmara"));
}

TEST_F(ConfiguracaoEntidadeTest, AMunicipalityWithoutOrgansGivesAnEmptySelectorAndTheOrganMessage) {
    db.execute("UPDATE CADCLI SET COD_MUNIC = 1234");
    const int l = linha(1);
    EXPECT_TRUE(config.seletorOrgaos(l).itens.isEmpty());
    enderecoDaAutoridade(l);
    const auto c = config.confirmar(l, QString());
    EXPECT_FALSE(c.gravado);
    EXPECT_EQ(c.campo, QString("ORGAO"));
    EXPECT_EQ(ui.texts(), QStringList{"O campo Orgão da Entidade é de preenchimento obrigatório para validação dos "
                                      "arquivos SICOM"});
}

TEST_F(ConfiguracaoEntidadeTest, TheAuthoritysAddressIsCheckedFieldByFieldInOrder) {
    const int l = linha(1);
    config.seletorOrgaos(l);
    struct {
        const char16_t* campo;
        const char* valor;
        const char* mensagem;
    } passos[] = {
        {u"BAIRRO_AUTORID", "CENTRO", "O campo Bairro da Autoridade é de preenchimento obrigatório para validação dos arquivos SICOM"},
        {u"CEP_AUTORID", "79000000", "O campo CEP da Autoridade é de preenchimento obrigatório para validação dos arquivos SICOM"},
        {u"CIDADE_AUTORID", "MODELO", "O campo Cidade da Autoridade é de preenchimento obrigatório para validação dos arquivos SICOM"},
        {u"UF_AUTORID", "MS", "O campo UF da Autoridade é de preenchimento obrigatório para validação dos arquivos SICOM"},
    };
    for (const auto& p : passos) {
        ui.messages.clear();
        config.entidades().setValue(l, p.campo, "   ");  // blanks only count as empty
        const auto c = config.confirmar(l, kPrefeitura);
        EXPECT_FALSE(c.gravado);
        EXPECT_EQ(c.campo, QString::fromUtf16(p.campo));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].caption, QString("Erro"));
        EXPECT_EQ(ui.messages[0].text, QString::fromUtf8(p.mensagem));
        config.entidades().setValue(l, p.campo, QString::fromUtf8(p.valor));
    }
    EXPECT_TRUE(db.query("SELECT 1 FROM TABEMPRESA WHERE EMPRESA = 1 AND CODAUDESP IS NOT NULL").empty());
}

TEST_F(ConfiguracaoEntidadeTest, AnOrganHeldByAnotherEntityIsRefusedItsOwnIsAccepted) {
    const int camara = linha(2);
    config.seletorOrgaos(camara);
    enderecoDaAutoridade(camara);
    EXPECT_TRUE(config.confirmar(camara, "02 - Câmara Municipal de Município Modelo").gravado);

    const int l = linha(1);
    config.seletorOrgaos(l);
    enderecoDaAutoridade(l);
    EXPECT_EQ(config.escolherOrgao(l, "02 - Câmara Municipal de Município Modelo"), QString("2 - Câmara"));
    const auto c = config.confirmar(l, "02 - Câmara Municipal de Município Modelo");
    EXPECT_FALSE(c.gravado);
    EXPECT_EQ(c.campo, QString("ORGAO"));
    EXPECT_EQ(ui.texts(), QStringList{"Este Código de Orgão ja esta sendo utilizado por outra Entidade. Escolha Outro!"});
    EXPECT_TRUE(db.query("SELECT 1 FROM TABEMPRESA WHERE EMPRESA = 1 AND CODAUDESP IS NOT NULL").empty());
}

TEST_F(ConfiguracaoEntidadeTest, AnOrganAlreadySharedByTwoEntitiesIsStillRefused) {
    // Two entities holding one code (left by an earlier version): the entity
    // found first is no longer taken for the only holder.
    db.execute("UPDATE TABEMPRESA SET CODAUDESP = '02' WHERE EMPRESA = 1");
    config.abrir();
    const int l = linha(1);
    config.seletorOrgaos(l);
    enderecoDaAutoridade(l);
    EXPECT_FALSE(config.confirmar(l, "02 - Câmara Municipal de Município Modelo").gravado);
}

TEST_F(ConfiguracaoEntidadeTest, TheSavedOrganIsWhatTheOrganFileReads) {
    const int l = linha(1);
    config.seletorOrgaos(l);
    enderecoDaAutoridade(l);
    config.entidades().setValue(l, u"CPF_AUTORID", "529.982.247-25");
    config.escolherOrgao(l, kPrefeitura);
    const auto c = config.confirmar(l, kPrefeitura);
    EXPECT_TRUE(c.gravado);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(config.entidades().hasChanges());
    const Rows orgaos = db.query("SELECT   A.CODAUDESP AS CODORGAO,   A.cpf_autorid AS CPFGESTOR,   A.TIPO_TCE AS "
                                 "TIPOORGAO,   A.nome  FROM   TABEMPRESA A  ORDER BY   A.CodAudesp ");
    ASSERT_EQ(orgaos.size(), 2);
    EXPECT_EQ(orgaos[0].text("CODORGAO"), QString("01"));
    EXPECT_EQ(orgaos[0].text("TIPOORGAO"), QString("1"));
    EXPECT_EQ(orgaos[0].text("CPFGESTOR"), QString("529.982.247-25"));
    // The run's check finds no entity without a code left.
    EXPECT_TRUE(db.query("select a.codaudesp from TabEmpresa a where a.codaudesp is null").empty());
}

TEST_F(ConfiguracaoEntidadeTest, ACodeOutsideTheListIsReplacedByTheOrganShown) {
    db.execute("UPDATE TABEMPRESA SET CODAUDESP = '07' WHERE EMPRESA = 1");
    config.abrir();
    const int l = linha(1);
    const auto s = config.seletorOrgaos(l);
    EXPECT_EQ(s.selecionado, 0);
    enderecoDaAutoridade(l);
    EXPECT_TRUE(config.confirmar(l, s.itens[s.selecionado]).gravado);
    EXPECT_EQ(db.query("SELECT CODAUDESP, TIPO_TCE FROM TABEMPRESA WHERE EMPRESA = 1").first().text("CODAUDESP"),
              QString("01"));
}

TEST_F(ConfiguracaoEntidadeTest, ARefusedSaveKeepsTheEditsAndTheDatabase) {
    const int l = linha(1);
    config.seletorOrgaos(l);
    enderecoDaAutoridade(l);
    db.execute("UPDATE CADCLI SET BLOQBANCO = 'S'");
    const auto c = config.confirmar(l, kPrefeitura);
    EXPECT_FALSE(c.gravado);
    EXPECT_TRUE(c.campo.isEmpty());
    EXPECT_EQ(ui.texts(), QStringList{"Erro ao Gravar o Registro!"});
    EXPECT_TRUE(config.entidades().hasChanges());
    EXPECT_TRUE(db.query("SELECT 1 FROM TABEMPRESA WHERE BAIRRO_AUTORID IS NOT NULL").empty());

    config.cancelar(l);
    EXPECT_FALSE(config.entidades().hasChanges());
    EXPECT_TRUE(config.entidades().isNull(l, u"BAIRRO_AUTORID"));
}

TEST_F(ConfiguracaoEntidadeTest, AnInvalidCpfOnlyWarns) {
    struct {
        const char* campo;
        const char* cpf;
        const char* aviso;  // null: no warning
    } casos[] = {
        {"CPF_AUTORID", "", nullptr},
        {"CPF_CONT", "529.982.247-25", nullptr},
        {"CPF_AUTORID", "111.111.111-11", "Campo CPF DA AUTORIDADE Inválido!"},
        {"CPF_CONT", "123", "Campo CPF DO CONTADOR Inválido!"},
        {"CPF_TESOU", "52998224724", "Campo CPF DO TESOUREIRO Inválido!"},
        {"CPF_ORDENA", "x", "Campo CPF DO AUTORIZADOR DE DESPESA Inválido!"},
        {"CPF_FINAN", "000.000.000-00", "Campo CPF DO SECRETÁRIO DE FINANÇAS Inválido!"},
    };
    for (const auto& c : casos) {
        ui.messages.clear();
        EXPECT_EQ(config.verificarCpf(c.campo, QString::fromUtf8(c.cpf)), c.aviso == nullptr) << c.campo;
        if (!c.aviso) {
            EXPECT_TRUE(ui.messages.empty());
            continue;
        }
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].caption, QString("Atenção"));
        EXPECT_EQ(ui.messages[0].icon, Interaction::Icon::Warning);
        EXPECT_EQ(ui.messages[0].text, QString::fromUtf8(c.aviso));
    }
}
