/*
 * Tests the responsible-persons registry against a temporary database. The fixture gives each test
 * one client row and two entities. The tests cover the one-time import of signatories from the
 * entity table into RESPONSAVEIS and its rollback on failure. They also cover the shared code
 * sequence, ok()'s checks and saving, writes the database refuses, and searching and walking the
 * list. ScriptedInteraction records every message and question the registry raises, so the tests
 * assert on the user-facing text as well as on the stored rows.
 */
#include "config/consulta_teste.h"
#include "registries/cadastro_responsaveis.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::cadastros;
using prestador::test::ScriptedInteraction;

namespace {

// Lists every RESPONSAVEIS column in a fixed order, sorted by code, so test::linhas can compare
// whole rows as pipe-joined strings in which an empty column reads as null.
const char* kColunas =
    "SELECT EMPRESA, CODIGO, NOME, CARGO, TIPO_RELAT, RG, ORGAO_EXP, CPF, ENDERECO, NUMERO, BAIRRO, MUNICIPIO, ESTADO, "
    "CEP, DDDFONE, FONE, FILIACAO, DATA_INICIO, DATA_FIM, EMAIL, CRC, UF_CRC, MATRICULA, COMPLEMENTO, ATIVO "
    "FROM RESPONSAVEIS ORDER BY CODIGO";

class CadastroResponsaveisTest : public ::testing::Test {
protected:
    test::TempDatabase tmp{"responsaveis"};
    // Member initializers run in declaration order, so tmp must stay declared before db, which
    // binds to its database.
    Database& db = tmp.db();
    ScriptedInteraction ui;

    void SetUp() override {
        db.execute("INSERT INTO CADCLI (CLNT1, MEXER, EMPRESA) VALUES ('PREFEITURA', '2016', 1)");
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')");
        // Entities 1 and 2 exist by name so nomeEntidadeAtual has something to read back when the
        // list is walked.
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CÂMARA MUNICIPAL')");
    }

    // A person as the window would type it.
    TextosFormulario pessoa(const QString& empresa, const QString& nome, const QString& tipo) {
        TextosFormulario t;
        // Every form column starts as an empty string so ok() receives the full field set the
        // window would send, not only the three filled below.
        for (const CampoFormulario& c : CadastroResponsaveis::campos()) t[c.coluna] = QString();
        t["EMPRESA"] = empresa;
        t["NOME"] = nome;
        t["TIPO_RELAT"] = tipo;
        return t;
    }
    // With BLOQBANCO set to 'S' the database refuses writes to RESPONSAVEIS, which the save and
    // delete test relies on; destravar lifts it again.
    void travar() { db.execute("UPDATE CADCLI SET BLOQBANCO = 'S'"); }
    void destravar() { db.execute("UPDATE CADCLI SET BLOQBANCO = 'N'"); }
};

}  // namespace

TEST_F(CadastroResponsaveisTest, FirstFillingTakesEverySignatoryOfTheEntitiesOnce) {
    // Entity 1: accountant (with CRC), treasurer, authority and manager; the
    // treasurer's term was typed wrong; the manager's only in the older
    // columns. Entity 2: the finance officer only.
    db.execute(
        "UPDATE TABEMPRESA SET NOME_CONT = 'ANA CONTADORA', CARGO_CONTADOR = 'Contadora', CPF_CONT = '529.982.247-25', "
        "RG_CONT = '123456', RG_EMISSOR_CONT = 'SSP/MS', END_CONT = 'Rua 7 de Setembro, 1234', BAIRRO_CONT = 'Centro', "
        "CIDADE_CONT = 'Campo Grande', UF_CONT = 'MS', CEP_CONT = '79000000', FONE_CONT = '(67) 3321-4455', "
        "FILIACAO_CONT = 'JOSÉ E MARIA', EMAIL_CONT = 'ana@x.br', CRC_CONT = 'MS-009876/O', UF_CRC_CONT = 'MS', "
        "INIMANDATO_CONT = '01/01/2013', FIMMANDATO_CONT = '31/12/2016', "
        "INIMANDATO_CONTADOR = '01/01/2009', FIMMANDATO_CONTADOR = '31/12/2012', "
        "NOME_TESOU = 'TIAGO TESOUREIRO', CARGO_TESOU = 'Tesoureiro', END_TESOU = 'Avenida Brasil', "
        "FONE_TESOU = '3321', INIMANDATO_TESOU = '31/13/2016', FIMMANDATO_TESOU = 'dezembro', "
        "NOME_AUTORID = 'PAULO PREFEITO', CARGO_AUTORID = 'Prefeito', INIMANDATO_AUTORID = '01/01/2013', "
        "NOME_GESTOR = 'GIL GESTOR', CARGO_GESTOR = 'Gestor do Fundo', INIMANDATO_GESTOR = '2015-02-01', "
        "FIMMANDATO_GESTOR = '30.06.2016' WHERE EMPRESA = 1");
    db.execute("UPDATE TABEMPRESA SET NOME_FINAN = 'FÁTIMA FINANÇAS', CARGO_FINAN = 'Secretária', "
               "FIMMANDATO_FINANCAS = '31/12/2016' WHERE EMPRESA = 2");

    CadastroResponsaveis c(db, ui);
    // Five people come out: four from entity 1 and one from entity 2, coded 1 to 5 in one sequence
    // across entities, and no message is raised.
    EXPECT_EQ(c.FazImportacaoTabEmpresa(), 5);
    EXPECT_TRUE(ui.messages.empty());
    // The rows show how columns are read. A phone with area code splits into 67 and 33214455,
    // while a bare 3321 splits into 33 and 21. The house number is taken from the address.
    // Impossible or non-date mandate values become null, and the manager's differently written
    // dates are rewritten as dd/MM/yyyy.
    EXPECT_EQ(test::linhas(db, kColunas),
              (QStringList{
                  "1|1|ANA CONTADORA|Contadora|CONTADOR|123456|SSP/MS|529.982.247-25|Rua 7 de Setembro, 1234|1234|"
                  "Centro|Campo Grande|MS|79000000|67|33214455|JOSÉ E MARIA|01/01/2013|31/12/2016|ana@x.br|"
                  "MS-009876/O|MS|null|null|null",
                  "1|2|TIAGO TESOUREIRO|Tesoureiro|TESOUREIRO|null|null|null|Avenida Brasil|null|null|null|null|null|"
                  "33|21|null|null|null|null|null|null|null|null|null",
                  "1|3|PAULO PREFEITO|Prefeito|AUTORIDADE|null|null|null|null|null|null|null|null|null|null|null|null|"
                  "01/01/2013|null|null|null|null|null|null|null",
                  "1|4|GIL GESTOR|Gestor do Fundo|AUTORIDADE|null|null|null|null|null|null|null|null|null|null|null|"
                  "null|01/02/2015|30/06/2016|null|null|null|null|null|null",
                  "2|5|FÁTIMA FINANÇAS|Secretária|FINANÇAS|null|null|null|null|null|null|null|null|null|null|null|"
                  "null|null|31/12/2016|null|null|null|null|null|null",
              }));

    // Once the registry has a person, opening again fills nothing, even for a
    // new entity.
    db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_CONT) VALUES (3, 'FUNDO', 'OUTRO CONTADOR')");
    CadastroResponsaveis outra(db, ui);
    outra.abrir();
    // The registry already had five people, so opening imports nothing and entity 3's accountant
    // is not taken.
    EXPECT_EQ(test::valor(db, "SELECT COUNT(*) FROM RESPONSAVEIS"), QString("5"));
    EXPECT_EQ(outra.contador(), QString(".: 5 Registros encontrados."));
}

TEST_F(CadastroResponsaveisTest, AFillingThatFailsStoresNobodyAndIsTriedAgain) {
    db.execute("UPDATE TABEMPRESA SET NOME_CONT = 'ANA', NOME_AUTORID = 'PAULO' WHERE EMPRESA = 1");
    // The second person is refused: no person of the first entity stays.
    db.execute("UPDATE TABEMPRESA SET NOME_FINAN = 'FÁTIMA', CARGO_FINAN = ? WHERE EMPRESA = 2",
               {QString(50, QChar('X'))});
    // The constraint refuses a position of 50 characters, so entity 2's person fails after entity
    // 1's two were inserted. This checks that the whole import rolls back.
    db.executeImmediate("ALTER TABLE RESPONSAVEIS ADD CONSTRAINT CK_TESTE_CARGO CHECK (CHAR_LENGTH(CARGO) < 50)");
    CadastroResponsaveis c(db, ui);
    // A failed import returns 0, raises one message and leaves no open transaction.
    EXPECT_EQ(c.FazImportacaoTabEmpresa(), 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith("Não foi possível trazer os responsáveis do cadastro de entidades: "));
    EXPECT_EQ(test::valor(db, "SELECT COUNT(*) FROM RESPONSAVEIS"), QString("0"));
    EXPECT_FALSE(db.inTransaction());

    db.execute("UPDATE TABEMPRESA SET CARGO_FINAN = 'Secretária' WHERE EMPRESA = 2");
    // Because nothing was stored, the import is tried again once the data is corrected, and all
    // three people arrive.
    EXPECT_EQ(c.FazImportacaoTabEmpresa(), 3);
}

TEST_F(CadastroResponsaveisTest, TheNextCodeFollowsTheHighestOfAnyEntity) {
    CadastroResponsaveis c(db, ui);
    // On an empty registry the next code is 1.
    EXPECT_EQ(c.AchaProxRegistro(), 1);
    for (const auto& [empresa, codigo] : {std::pair{1, 1}, std::pair{2, 2}, std::pair{1, 7}})
        db.execute("INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, NOME) VALUES (?, ?, 'X')", {empresa, codigo});
    // Codes form one sequence over all entities: the highest is 7 in entity 1, so the next is 8
    // even though entity 2 only reaches 2.
    EXPECT_EQ(c.AchaProxRegistro(), 8);
}

TEST_F(CadastroResponsaveisTest, OkChecksInOrderThenStoresThePersonWithTheCodeFreeAtThatMoment) {
    db.execute("INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, NOME, TIPO_RELAT) VALUES (1, 1, 'JÁ EXISTE', 'GESTOR')");
    CadastroResponsaveis c(db, ui);
    c.abrir();
    c.inserir();
    // inserir proposes the next free code, 2 after the existing 1.
    EXPECT_EQ(c.textos().at("CODIGO"), QString("2"));

    struct Caso {
        const char* nome;
        const char* empresa;
        const char* cpf;
        const char* tipo;
        const char* campo;
        const char* mensagem;
    };
    // Each case fails at a different check, and its field is returned so the window can focus it.
    // An empty entity is caught before the CPF is looked at. A wrong check digit and a CPF of
    // all-equal digits are both refused. A missing position type comes next, and then an
    // impossible date, whose message is not fixed here.
    const Caso casos[] = {
        {"sem entidade", "", "529.982.247-25", "", "EMPRESA", "Código da Empresa do Responsável precisa ser Informado!"},
        {"CPF com dígito errado", "1", "529.982.247-24", "", "CPF", "CPF do Responsável Inválido!"},
        {"CPF de dígitos iguais", "1", "111.111.111-11", "CONTADOR", "CPF", "CPF do Responsável Inválido!"},
        {"sem tipo de cargo", "1", "", "", "TIPO_RELAT", "Tipo de Cargo necessário informar!"},
        {"data que não é data", "1", "", "CONTADOR", "DATA_FIM", nullptr},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        ui.messages.clear();
        TextosFormulario t = pessoa(k.empresa, "NOVA PESSOA", k.tipo);
        t["CPF"] = k.cpf;
        // Only the date case sets an impossible date; every other case leaves DATA_FIM empty,
        // which passes.
        if (QString(k.nome).startsWith("data")) t["DATA_FIM"] = "31/02/2016";
        const auto r = c.ok(t);
        EXPECT_FALSE(r.gravado);
        EXPECT_EQ(r.campo, QString(k.campo));
        ASSERT_EQ(ui.messages.size(), 1u);
        if (k.mensagem) EXPECT_EQ(ui.messages[0].text, QString(k.mensagem));
        // A refused ok keeps the form in editing mode so the user can correct it.
        EXPECT_TRUE(c.editando());
    }
    EXPECT_EQ(test::valor(db, "SELECT COUNT(*) FROM RESPONSAVEIS"), QString("1"));

    // Another station stores code 2 meanwhile: this person takes 3.
    db.execute("INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, NOME) VALUES (2, 2, 'DE OUTRA ESTAÇÃO')");
    ui.messages.clear();
    TextosFormulario t = pessoa("1", "NOVA PESSOA", "CONTADOR");
    t["CPF"] = "";  // an empty CPF is accepted
    t["DATA_FIM"] = "31/12/2016";
    t["CRC"] = "MS-1";
    const auto r = c.ok(t);
    EXPECT_TRUE(r.gravado);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(c.editando());
    EXPECT_EQ(c.textos().at("CODIGO"), QString("3"));
    // The empty CPF is stored as null, not as an empty string.
    EXPECT_EQ(test::linhas(db, "SELECT CODIGO, NOME, CPF, DATA_FIM, CRC FROM RESPONSAVEIS WHERE CODIGO = 3"),
              QStringList{"3|NOVA PESSOA|null|31/12/2016|MS-1"});
    EXPECT_EQ(c.lista().rowCount(), 3);  // the list is read again
}

TEST_F(CadastroResponsaveisTest, ASaveOrDeleteRefusedByTheDatabaseChangesNothing) {
    db.execute("INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, NOME, TIPO_RELAT) VALUES (1, 1, 'ANA', 'CONTADOR')");
    CadastroResponsaveis c(db, ui);
    c.abrir();
    // Load the only row and enter edit mode, so ok() updates it instead of inserting.
    ASSERT_TRUE(c.carregarDaLista(0));
    ASSERT_TRUE(c.alterar());
    TextosFormulario t = c.textos();
    t["NOME"] = "ANA MARIA";
    travar();
    const auto r = c.ok(t);
    EXPECT_FALSE(r.gravado);
    // A database refusal names no field, shows an error-icon warning and keeps editing. It leaves
    // no open transaction and the stored name unchanged.
    EXPECT_TRUE(r.campo.isEmpty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, QString("Atenção"));
    EXPECT_EQ(ui.messages[0].icon, Interaction::Icon::Error);
    EXPECT_TRUE(ui.messages[0].text.startsWith("ERRO ao Salvar o Registro: "));
    EXPECT_TRUE(c.editando());
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(test::valor(db, "SELECT NOME FROM RESPONSAVEIS"), QString("ANA"));

    // cancelar restores the values loaded from the list.
    c.cancelar();
    EXPECT_EQ(c.textos().at("NOME"), QString("ANA"));
    ui.messages.clear();
    // A refused delete reports the error and keeps the record loaded.
    EXPECT_FALSE(c.excluir());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith("ERRO ao Excluir o Registro: "));
    EXPECT_TRUE(c.carregado());
    EXPECT_EQ(test::valor(db, "SELECT COUNT(*) FROM RESPONSAVEIS"), QString("1"));

    // Deleting asks nothing.
    destravar();
    ui.messages.clear();
    // Once unlocked, the delete goes ahead without any confirmation question, reports success and
    // empties the list.
    EXPECT_TRUE(c.excluir());
    EXPECT_TRUE(ui.questions.isEmpty());
    EXPECT_EQ(ui.texts(), QStringList{"Responsável excluido com Sucesso!"});
    EXPECT_EQ(test::valor(db, "SELECT COUNT(*) FROM RESPONSAVEIS"), QString("0"));
    EXPECT_EQ(c.lista().rowCount(), 0);
}

TEST_F(CadastroResponsaveisTest, TheListIsSearchedByCodeOrByAPieceOfTheNameAndWalked) {
    // A name with an apostrophe checks that the name search copes with quotes in the typed text.
    const char* nomes[] = {"ANA D'ÁVILA", "BRUNO SOUZA", "CARLA SOUZA"};
    for (int i = 0; i < 3; ++i)
        db.execute("INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, NOME) VALUES (?, ?, ?)", {i == 2 ? 2 : 1, i + 1, nomes[i]});
    CadastroResponsaveis c(db, ui);
    c.abrir();
    EXPECT_EQ(c.contador(), QString(".: 3 Registros encontrados."));

    struct Caso {
        CadastroResponsaveis::Pesquisa tipo;
        const char* texto;
        int linhas;
    };
    // Descricao matches a piece of the name, and empty text lists everyone; Codigo matches one
    // exact code, so an unknown code finds none.
    const Caso casos[] = {{CadastroResponsaveis::Pesquisa::Descricao, "SOUZA", 2},
                          {CadastroResponsaveis::Pesquisa::Descricao, "D'ÁVILA", 1},
                          {CadastroResponsaveis::Pesquisa::Descricao, "", 3},
                          {CadastroResponsaveis::Pesquisa::Codigo, "2", 1},
                          {CadastroResponsaveis::Pesquisa::Codigo, "9", 0}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto);
        EXPECT_TRUE(c.pesquisar(k.tipo, k.texto));
        EXPECT_EQ(c.lista().rowCount(), k.linhas);
    }
    // A code that is not a number: told, and the list stays.
    EXPECT_FALSE(c.pesquisar(CadastroResponsaveis::Pesquisa::Codigo, "1 OR 1=1"));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(c.lista().rowCount(), 0);

    // Reloads the full list before walking it.
    c.FazSQLResponsavel();
    using D = CadastroResponsaveis::Direcao;
    ASSERT_TRUE(c.navegar(D::Primeiro));
    EXPECT_EQ(c.textos().at("NOME"), QString("ANA D'ÁVILA"));
    EXPECT_EQ(c.nomeEntidadeAtual(), QString("PREFEITURA MUNICIPAL"));
    c.navegar(D::Proximo);
    EXPECT_EQ(c.textos().at("NOME"), QString("BRUNO SOUZA"));
    c.navegar(D::Ultimo);
    EXPECT_EQ(c.textos().at("NOME"), QString("CARLA SOUZA"));
    EXPECT_EQ(c.nomeEntidadeAtual(), QString("CÂMARA MUNICIPAL"));
    // Proximo on the last row stays there rather than wrapping around.
    c.navegar(D::Proximo);
    EXPECT_EQ(c.textos().at("NOME"), QString("CARLA SOUZA"));
    c.navegar(D::Anterior);
    EXPECT_EQ(c.textos().at("NOME"), QString("BRUNO SOUZA"));

    // An unknown entity code and a code containing a quote both give no name.
    EXPECT_FALSE(c.nomeEntidade("99").has_value());
    EXPECT_FALSE(c.nomeEntidade("1'").has_value());
}
