/*
 * Tests the extra-budgetary account setup and the register of court sub-types against a temporary
 * database that the fixture fills. Each test builds its own ConfiguracaoFichasExtra,
 * CadastroSubTipo or PesquisaSubTipo over the same Database and a ScriptedInteraction. The
 * interaction records the messages and questions shown and hands back the queued answers. The
 * screens are driven in the order a user would follow: abrir first, then choose or edit, then
 * confirmar. Results are read both from the screen's buffered table and straight from the tables
 * with SQL.
 */
#include "config/cadastro_sub_tipo.h"
#include "config/configuracao_fichas_extra.h"
#include "config/consulta_teste.h"
#include "config/pesquisa_sub_tipo.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using prestador::test::ScriptedInteraction;

namespace {

class FichasExtraTest : public ::testing::Test {
protected:
    test::TempDatabase tmp{"extra"};
    // Declared after tmp because members are initialised in declaration order. Moving it above tmp
    // would bind to a database that is not yet constructed.
    Database& db = tmp.db();
    // Each test clears ui.messages before the step it checks, so texts() only holds what that step
    // showed.
    ScriptedInteraction ui;

    void SetUp() override {
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (1, 'PREFEITURA', '01')");
        // Account 1 has no type, and each test sets it.
        db.execute("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, DESCRICAO) VALUES (1, 1, '211101', 'INSS')");
        // BALCO starting with 3211 marks a restos a pagar account, so the configuration list and
        // the final completeness check both leave it out.
        db.execute("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, DESCRICAO) VALUES (2, 1, '321101', 'RESTOS')");
        // Already typed 1/2, so the completeness check at the end of the first test passes for it
        // without any edits.
        db.execute("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, DESCRICAO, TIPO_TCE, SUBTIPO_TCE) "
                   "VALUES (3, 1, '218801', 'ISS', 1, 2)");
        // Type 1 has codes 1 to 4 and type 4 has codes 1, 2, 3 and 5, with 4 left free. The
        // code-checking cases depend on that gap.
        struct {
            int tipo, sub;
            const char* nome;
        } subs[] = {{1, 1, "INSS"}, {1, 2, "ISS"}, {1, 3, "IRRF"}, {1, 4, "OUTRAS CONSIGNAÇÕES"},
                    {4, 1, "REPASSE"}, {4, 2, "DEVOLUÇÃO"}, {4, 3, "IRRF DE TERCEIROS"}, {4, 5, "APORTE"}};
        for (const auto& s : subs)
            db.execute("INSERT INTO TCEMS_TIPOEXTRA (CODTIPO, CODSUBTIPO, DESCSUBTIPO) VALUES (?, ?, ?)",
                       {s.tipo, s.sub, s.nome});
    }
};

}  // namespace

TEST_F(FichasExtraTest, TheTypeDecidesTheSubType) {
    ConfiguracaoFichasExtra config(db, ui);
    config.abrir();
    BufferedTable& contas = config.contas();
    // Accounts 1 and 3 are listed, and account 2 (BALCO 3211…) is not.
    ASSERT_EQ(contas.rowCount(), 2);  // restos a pagar accounts are not listed
    const int l = contas.locate({"EXTRA"}, {"1"});
    // Any type other than 4, including the unknown 99, stores sub-type 0 rather than null and
    // offers no sub-type list.
    for (int tipo : {2, 3, 99}) {
        config.escolherTipo(l, tipo);
        EXPECT_EQ(contas.value(l, u"SUBTIPO_TCE").toInt(), 0);
        EXPECT_FALSE(contas.isNull(l, u"SUBTIPO_TCE"));
        EXPECT_FALSE(config.subTipos(l).has_value()) << "F4 does nothing for type " << tipo;
    }
    // Type 4 clears the sub-type to null until one is picked.
    config.escolherTipo(l, 4);
    EXPECT_TRUE(contas.isNull(l, u"SUBTIPO_TCE"));
    const auto subs = config.subTipos(l);
    ASSERT_TRUE(subs.has_value());
    // The four type-4 sub-types come in code order 1, 2, 3, 5, so index 3 is APORTE.
    ASSERT_EQ(subs->size(), 4u);
    EXPECT_EQ((*subs)[0].codigo, 1);
    EXPECT_EQ((*subs)[3].descricao, QString("APORTE"));
    // The argument is the sub-type code: the saved result below is 4|3, not APORTE's code 5.
    config.escolherSubTipo(l, 3);

    // Choosing only edits the buffer, and the row in the database stays untouched until confirmar.
    EXPECT_TRUE(test::linhas(db, "SELECT TIPO_TCE FROM EXTRA WHERE EXTRA = 1") == QStringList{"null"});
    EXPECT_TRUE(config.confirmar());
    EXPECT_EQ(ui.texts(), QStringList{"Salvo com sucesso!"});
    // What the extra-budgetary file groups by, and the analysis finds nothing missing.
    EXPECT_EQ(test::linhas(db, "SELECT C.TIPO_TCE AS TIPOLANC, COALESCE(C.SUBTIPO_TCE,'000') AS SUBTIPOLANC FROM EXTRA C "
                     "WHERE C.EXTRA = 1"),
              QStringList{"4|3"});
    // Every non-restos account of company 1 must now have both fields filled. Account 3 was seeded
    // typed and account 1 was just saved.
    for (const Row& r : db.query("SELECT * FROM EXTRA WHERE BALCO NOT LIKE '3211%' AND EMPRESA = 1")) {
        EXPECT_FALSE(r.text("TIPO_TCE").trimmed().isEmpty());
        EXPECT_FALSE(r.text("SUBTIPO_TCE").trimmed().isEmpty());
    }
}

TEST_F(FichasExtraTest, NewSubTypeCodesAvoidTheCourtsOwnAndTheOnesUsed) {
    CadastroSubTipo cadastro(db, ui);
    cadastro.abrir();
    // Worked cases: type 4 code 4 fills the gap and is accepted. Code 4 of type 1 and code 3 of
    // type 4 are refused as reserved, with codes above 4 required. Type 4 code 5 is taken, so the
    // box is cleared and 6 is suggested. Type 1 code 5 is free.
    struct {
        int tipo;
        const char* codigo;
        bool aceito;
        bool limpar;
        const char* mensagem;
    } casos[] = {
        {4, "4", true, false, nullptr},
        {1, "4", false, false,
         "Este código já é utilizado por um item já cadastrado de forma obrigatória!\rDeve ser incluído um número "
         "código acima de 4"},
        {4, "3", false, false,
         "Este código já é utilizado por um item já cadastrado de forma obrigatória!\rDeve ser incluído um número "
         "código acima de 4"},
        {4, "5", false, true, "Este código já foi utilizado!\rCódigo indicado para utilização 6"},
        {1, "5", true, false, nullptr},
    };
    for (const auto& c : casos) {
        ui.messages.clear();
        const auto v = cadastro.verificarCodigo(c.tipo, c.codigo);
        EXPECT_EQ(v.aceito, c.aceito) << c.tipo << "/" << c.codigo;
        EXPECT_EQ(v.limpar, c.limpar) << c.tipo << "/" << c.codigo;
        EXPECT_EQ(ui.texts(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
    }
}

TEST_F(FichasExtraTest, TheRegisterIncludesAltersAndDeletesRowByRow) {
    CadastroSubTipo cadastro(db, ui);
    cadastro.abrir();
    // incluir switches the register to insertion mode, and confirmar returns it to Consulta only
    // on success.
    cadastro.incluir();
    EXPECT_EQ(cadastro.modo(), CadastroSubTipo::Modo::Inclusao);

    // A missing type, a blank code and a reserved code are each refused, and nothing is inserted.
    EXPECT_FALSE(cadastro.confirmar(QString(), "6", "X"));
    EXPECT_FALSE(cadastro.confirmar(CadastroSubTipo::itensTipo()[0], " ", "X"));
    // A reserved code is refused here too, even when the box was never left.
    EXPECT_FALSE(cadastro.confirmar(CadastroSubTipo::itensTipo()[0], "2", "X"));
    EXPECT_EQ(ui.texts().mid(0, 2), (QStringList{"Selecione o Tipo de Lançamento!!!", "Informe o Código do SubTipo!!!"}));
    // The first warning is shown with no caption.
    EXPECT_EQ(ui.messages[0].caption, QString());
    EXPECT_EQ(test::linhas(db, "SELECT COUNT(*) FROM TCEMS_TIPOEXTRA"), QStringList{"8"});

    ui.messages.clear();
    // itensTipo()[0] is type 1, where code 5 is unused.
    EXPECT_TRUE(cadastro.confirmar(CadastroSubTipo::itensTipo()[0], "5", "PENSÃO ALIMENTÍCIA"));
    EXPECT_EQ(ui.texts(), QStringList{"Salvo com sucesso!"});
    EXPECT_EQ(cadastro.modo(), CadastroSubTipo::Modo::Consulta);
    EXPECT_EQ(test::linhas(db, "SELECT DESCSUBTIPO FROM TCEMS_TIPOEXTRA WHERE CODTIPO = 1 AND CODSUBTIPO = 5"),
              QStringList{"PENSÃO ALIMENTÍCIA"});

    // Altering changes the description of the row found by the search.
    PesquisaSubTipo pesquisa(db);
    pesquisa.abrir();
    pesquisa.pesquisar("IRRF");
    // "IRRF" matches both IRRF (type 1) and IRRF DE TERCEIROS (type 4).
    ASSERT_EQ(pesquisa.lista().rowCount(), 2);
    const auto escolha = pesquisa.escolha(pesquisa.lista().locate({"CODTIPO"}, {"4"}));
    EXPECT_EQ(escolha.codTipo, 4);
    // Maps the search choice back to the register's own row index.
    const int l = cadastro.localizar(escolha.codTipo, escolha.codSubTipo);
    ASSERT_GE(l, 0);
    EXPECT_EQ(cadastro.subTipos().text(l, u"DESCSUBTIPO"), QString("IRRF DE TERCEIROS"));
    // itemDoTipo(4) is the second type item, so the items run type 1 then type 4.
    EXPECT_EQ(CadastroSubTipo::itemDoTipo(escolha.codTipo), CadastroSubTipo::itensTipo()[1]);
    EXPECT_TRUE(cadastro.alterar(l));
    EXPECT_TRUE(cadastro.confirmar(CadastroSubTipo::itemDoTipo(4), "3", "IRRF RETIDO DE TERCEIROS"));
    EXPECT_EQ(test::linhas(db, "SELECT DESCSUBTIPO FROM TCEMS_TIPOEXTRA WHERE CODTIPO = 4 AND CODSUBTIPO = 3"),
              QStringList{"IRRF RETIDO DE TERCEIROS"});
    // The type-1 row with the same code 3 keeps its description, so only the located row changes.
    EXPECT_EQ(test::linhas(db, "SELECT DESCSUBTIPO FROM TCEMS_TIPOEXTRA WHERE CODTIPO = 1 AND CODSUBTIPO = 3"),
              QStringList{"IRRF"});

    // Deleting asks first.
    ui.messages.clear();
    const int aporte = cadastro.localizar(4, 5);
    // A "no" answer leaves the row in place.
    ui.answers = {false};
    EXPECT_FALSE(cadastro.excluir(aporte));
    EXPECT_EQ(ui.questions.back(), QString("Deseja realmente Excluir o Registro?"));
    // With this CADCLI row present the deletion fails and the error message is shown. Removing the
    // row lets the next attempt succeed.
    db.execute("INSERT INTO CADCLI (CLNT1, BLOQBANCO) VALUES ('X', 'S')");
    ui.answers = {true};
    EXPECT_FALSE(cadastro.excluir(aporte));
    EXPECT_EQ(ui.texts(), QStringList{"Erro ao Excluir o Regitro!!!"});
    db.execute("DELETE FROM CADCLI");
    ui.answers = {true};
    ui.messages.clear();
    // The row is located again before the successful deletion.
    EXPECT_TRUE(cadastro.excluir(cadastro.localizar(4, 5)));
    EXPECT_EQ(ui.texts(), QStringList{"Registro Excluído com Sucesso!!!"});
    EXPECT_TRUE(test::linhas(db, "SELECT 1 FROM TCEMS_TIPOEXTRA WHERE CODTIPO = 4 AND CODSUBTIPO = 5").isEmpty());
}

TEST_F(FichasExtraTest, AnEmptyRegisterHasNothingToAlterOrDelete) {
    db.execute("DELETE FROM TCEMS_TIPOEXTRA");
    CadastroSubTipo cadastro(db, ui);
    cadastro.abrir();
    // With no rows, both actions refuse with an information message and ask nothing. Row 0 does
    // not exist here.
    EXPECT_FALSE(cadastro.alterar(0));
    EXPECT_FALSE(cadastro.excluir(0));
    EXPECT_EQ(ui.texts(), (QStringList{"Não existem registros para alterar!!!", "Não existem registros para excluir!!!"}));
    EXPECT_EQ(ui.messages[0].caption, QString("Informação"));
    EXPECT_TRUE(ui.questions.isEmpty());
}
