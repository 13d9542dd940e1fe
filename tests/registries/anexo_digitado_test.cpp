#include "config/consulta_teste.h"
#include "registries/anexo_digitado.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::cadastros;
using prestador::test::ScriptedInteraction;

namespace {

class AnexoDigitadoTest : public ::testing::Test {
protected:
    test::TempDatabase tmp{"anexos-digitados"};
    Database& db = tmp.db();
    ScriptedInteraction ui;

    void SetUp() override {
        db.execute("INSERT INTO CADCLI (CLNT1, MEXER, EMPRESA) VALUES ('PREFEITURA', '2016', 1)");
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')");
    }
    AnexoDigitado anexo(const char* numero) { return AnexoDigitado(*definicaoAnexo(numero), db, ui); }
    // Every field of the annex empty but those given.
    static TextosFormulario textos(const DefinicaoAnexo& d, std::initializer_list<std::pair<const char*, const char*>> v) {
        TextosFormulario t;
        for (const CampoFormulario& c : d.campos) t[c.coluna] = QString();
        for (const auto& [coluna, texto] : v) t[QString::fromUtf8(coluna)] = QString::fromUtf8(texto);
        return t;
    }
};

}  // namespace

TEST(DefinicoesAnexos, TheTenAnnexesAndTheirColumnsExistInTheDatabase) {
    test::TempDatabase tmp("anexos-definicoes");
    const QStringList esperados{"VII", "VIII", "XXIV", "XXV", "XXIX", "XXX", "XXXI", "XXXII", "XXXIII", "XXXIV"};
    QStringList anexos;
    for (const DefinicaoAnexo& d : definicoesAnexos()) {
        anexos << d.anexo;
        const Rows r = tmp.db().query(d.consulta);
        ASSERT_NE(r.columns(), nullptr) << d.anexo.toStdString();
        for (const CampoFormulario& c : d.campos)
            EXPECT_GE(r.columns()->indexOf(c.coluna), 0) << d.anexo.toStdString() << " " << c.coluna.toStdString();
        for (const auto& [coluna, titulo] : d.grade)
            EXPECT_GE(r.columns()->indexOf(coluna), 0) << d.anexo.toStdString() << " " << coluna.toStdString();
        EXPECT_NE(d.campo(d.primeiroCampo), nullptr);
    }
    EXPECT_EQ(anexos, esperados);
    EXPECT_EQ(definicaoAnexo("VII")->campos.size(), 34u);
}

TEST_F(AnexoDigitadoTest, ConfirmarChecksTheMandatoryFieldsInTheAnnexsOrder) {
    struct Caso {
        const char* anexo;
        std::initializer_list<std::pair<const char*, const char*>> textos;
        const char* campo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"VII", {{"ENTIDADE", "1"}}, "MES", "Campo Mês Obrigatório!"},
        {"VII", {{"MES", "3"}}, "ENTIDADE", "Campo Entidade Obrigatório!"},
        {"XXIV", {{"LEI", "12"}}, "ENTIDADE", "Campo Entidade Obrigatório!"},
        {"XXIV", {{"ENTIDADE", "1"}, {"DATA", "02/03/2016"}}, "LEI", "Campo Item Obrigatório!"},
        {"XXIV", {{"ENTIDADE", "1"}, {"LEI", "12"}, {"DATA", "02/03/2016"}, {"VIGENCIA", "31/12/2016"},
                  {"SEGMENTO", "X"}, {"VALOR", "  "}}, "VALOR", "Campo Valor Obrigatório!"},
        {"XXV", {{"ENTIDADE", "1"}, {"LEI", "12"}, {"DATA", "02/03/2016"}, {"VIGENCIA", "31/12/2016"}}, "EMPRESA",
         "Campo Entidade Obrigatório!"},
        {"XXIX", {{"ENTIDADE", "1"}, {"PROCESSO", "P1"}}, "DATA", "Campo Data Obrigatório!"},
        {"XXIX", {{"ENTIDADE", "1"}, {"DATA", "14/03/2016"}, {"PROCESSO", "P1"}, {"RESPONSAVEL", "R"}}, "MOTIVO",
         "Campo Motivo Obrigatório!"},
        {"XXX", {{"MES", "3"}, {"ENTIDADE", "1"}, {"PROCESSO", "P"}, {"PERIODO", "2015"}, {"RESPONSAVEL", "R"}},
         "CPF", "Campo CPF do Responsável Obrigatório!"},
        {"XXXIV", {{"ENTIDADE", "1"}}, "MES", "Campo Mês Obrigatório!"},
        // A value its column cannot take names the field.
        {"XXXI", {{"MES", "3"}, {"ENTIDADE", "1"}, {"VALOR_TOTAL", "1234.56"}}, "VALOR_TOTAL", nullptr},
        {"XXIX", {{"ENTIDADE", "1"}, {"DATA", "30/02/2016"}}, "DATA", nullptr},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.anexo) + " " + k.campo);
        ui.messages.clear();
        AnexoDigitado a = anexo(k.anexo);
        a.abrir();
        a.incluir();
        const auto r = a.confirmar(textos(a.definicao(), k.textos));
        EXPECT_FALSE(r.gravado);
        EXPECT_EQ(r.campo, QString(k.campo));
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].caption, QString("Atenção"));
        EXPECT_EQ(ui.messages[0].icon, Interaction::Icon::Warning);
        if (k.mensagem) EXPECT_EQ(ui.messages[0].text, QString(k.mensagem));
        EXPECT_TRUE(a.editando());
    }
    EXPECT_EQ(test::valor(db, "SELECT COUNT(*) FROM TCEMT_ANX_XXIV"), QString("0"));
}

TEST_F(AnexoDigitadoTest, AMonthlyRowIsStoredWithTwoDigitMonthAndTheExerciseYear) {
    db.execute("INSERT INTO TCEMT_ANX_XXXII (CODIGO, ENTIDADE, MES, ANO, VL_PROV) VALUES (40, 1, '12', '2015', 1)");
    AnexoDigitado a = anexo("XXXII");
    a.abrir();
    a.incluir();
    auto r = a.confirmar(textos(a.definicao(), {{"MES", "3"}, {"ENTIDADE", "1"}, {"VL_PROV", "1.234,56"},
                                                {"VL_DADM", "-7,5"}}));
    ASSERT_TRUE(r.gravado);
    EXPECT_FALSE(a.editando());
    // The database numbered the row (it arrived with code 0).
    EXPECT_EQ(test::linhas(db, "SELECT ENTIDADE, MES, ANO, VL_PROV, VL_OUTR, VL_DADM FROM TCEMT_ANX_XXXII "
                               "WHERE CODIGO <> 40"),
              QStringList{"1|03|2016|1234.56|null|-7.50"});
    EXPECT_NE(test::valor(db, "SELECT CODIGO FROM TCEMT_ANX_XXXII WHERE CODIGO <> 40"), QString("0"));

    // Changing a row of another year gives it the exercise's year; 13 is a month as typed.
    const int linha = a.tabela().locate({"CODIGO"}, {"40"});
    ASSERT_TRUE(a.alterar(linha));
    TextosFormulario t = a.textos(linha);
    EXPECT_EQ(t["VL_PROV"], QString("1,00"));
    t["MES"] = "13";
    ASSERT_TRUE(a.confirmar(t).gravado);
    EXPECT_EQ(test::linhas(db, "SELECT MES, ANO FROM TCEMT_ANX_XXXII WHERE CODIGO = 40"), QStringList{"13|2016"});

    // A confirmation without changes commits and goes back to viewing.
    ASSERT_TRUE(a.alterar(linha));
    EXPECT_TRUE(a.confirmar(a.textos(linha)).gravado);
    EXPECT_FALSE(db.inTransaction());
}

TEST_F(AnexoDigitadoTest, AnnexXxxiNumbersItsRowsWithTheHighestCodePlusOne) {
    const TextosFormulario linha = textos(*definicaoAnexo("XXXI"), {{"MES", "03"}, {"ENTIDADE", "1"}});
    {
        AnexoDigitado a = anexo("XXXI");
        a.abrir();
        const int nova = a.incluir();
        EXPECT_EQ(a.tabela().text(nova, u"CODIGO"), QString("1"));  // empty table
        ASSERT_TRUE(a.confirmar(linha).gravado);
    }
    // Codes stored out of order: the next is the highest plus one, also when
    // another station stored one after "Incluir".
    db.execute("INSERT INTO TCEMS_ANX_XXXI (CODIGO, ENTIDADE, MES, ANO) VALUES (9, 1, '01', '2016')");
    db.execute("INSERT INTO TCEMS_ANX_XXXI (CODIGO, ENTIDADE, MES, ANO) VALUES (4, 1, '02', '2016')");
    AnexoDigitado a = anexo("XXXI");
    a.abrir();
    const int nova = a.incluir();
    EXPECT_EQ(a.tabela().text(nova, u"CODIGO"), QString("10"));
    db.execute("INSERT INTO TCEMS_ANX_XXXI (CODIGO, ENTIDADE, MES, ANO) VALUES (10, 1, '04', '2016')");
    ASSERT_TRUE(a.confirmar(linha).gravado);
    EXPECT_EQ(test::linhas(db, "SELECT CODIGO FROM TCEMS_ANX_XXXI ORDER BY CODIGO"),
              (QStringList{"1", "4", "9", "10", "11"}));
}

TEST_F(AnexoDigitadoTest, ASaveThatFailsLeavesTheTableAsItWasAndKeepsEditing) {
    db.execute("INSERT INTO TCEMT_ANX_XXV (CODIGO, ENTIDADE, LEI, DATA, VIGENCIA, EMPRESA) "
               "VALUES (1, 1, '10/2016', '2016-03-02', '2016-12-31', 'LATICÍNIOS')");
    AnexoDigitado a = anexo("XXV");
    a.abrir();
    ASSERT_TRUE(a.alterar(0));
    TextosFormulario t = a.textos(0);
    t["EMPRESA"] = "FRIGORÍFICO";
    db.execute("UPDATE CADCLI SET BLOQBANCO = 'S'");
    const auto r = a.confirmar(t);
    EXPECT_FALSE(r.gravado);
    EXPECT_EQ(ui.texts(), QStringList{"Erro ao Gravar o Registro!"});
    EXPECT_EQ(ui.messages[0].caption, QString("Erro"));
    EXPECT_TRUE(a.editando());
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(test::valor(db, "SELECT EMPRESA FROM TCEMT_ANX_XXV"), QString("LATICÍNIOS"));

    db.execute("UPDATE CADCLI SET BLOQBANCO = 'N'");
    EXPECT_TRUE(a.confirmar(t).gravado);
    EXPECT_EQ(test::valor(db, "SELECT EMPRESA FROM TCEMT_ANX_XXV"), QString("FRIGORÍFICO"));
}

TEST_F(AnexoDigitadoTest, CancelDropsTheNewRowAndDeleteAsksFirst) {
    db.execute("INSERT INTO TCEMT_ANX_XXXIII (CODIGO, ENTIDADE, MES, ANO, VL_PREF) VALUES (1, 1, '03', '2016', 10)");
    AnexoDigitado a = anexo("XXXIII");
    a.abrir();
    a.incluir();
    EXPECT_EQ(a.tabela().rowCount(), 2);
    a.cancelar();
    EXPECT_EQ(a.tabela().rowCount(), 1);
    EXPECT_FALSE(a.tabela().hasChanges());

    EXPECT_FALSE(a.excluir(0));  // answered No
    EXPECT_EQ(ui.questions, QStringList{"Deseja realmente Excluir o Registro?"});
    EXPECT_EQ(test::valor(db, "SELECT COUNT(*) FROM TCEMT_ANX_XXXIII"), QString("1"));

    db.execute("UPDATE CADCLI SET BLOQBANCO = 'S'");
    ui.answers = {true};
    EXPECT_FALSE(a.excluir(0));
    EXPECT_EQ(ui.texts(), QStringList{"Erro ao Excluir o Registro!"});
    EXPECT_EQ(a.tabela().rowCount(), 1);
    db.execute("UPDATE CADCLI SET BLOQBANCO = 'N'");
    ui.answers = {true};
    EXPECT_TRUE(a.excluir(0));
    EXPECT_EQ(test::valor(db, "SELECT COUNT(*) FROM TCEMT_ANX_XXXIII"), QString("0"));

    ui.messages.clear();
    EXPECT_FALSE(a.alterar(0));
    EXPECT_FALSE(a.excluir(0));
    EXPECT_EQ(ui.texts(), (QStringList{"Não há Registros para Alterar!", "Não há Registros para Excluir!"}));
}

TEST_F(AnexoDigitadoTest, TheCpfOfAnnexXxxIsCheckedWhenItsBoxIsLeft) {
    AnexoDigitado a = anexo("XXX");
    const std::pair<const char*, bool> casos[] = {
        {"", true},           {"___.___.___-__", true}, {"529.982.247-25", true}, {"52998224725", true},
        {"529.982.247-24", false}, {"111.111.111-11", false}, {"529.982.247", false},   {"529x982.247-25", false},
    };
    for (const auto& [cpf, valido] : casos) {
        SCOPED_TRACE(cpf);
        ui.messages.clear();
        EXPECT_EQ(a.verificarCpf(cpf), valido);
        EXPECT_EQ(ui.texts(), valido ? QStringList() : QStringList{"CPF do responsável Inválido!"});
    }
}

TEST_F(AnexoDigitadoTest, TheAutomaticFillComputesTheMonthAndEditsItsRow) {
    db.execute("INSERT INTO TCEMT_ANX_VIII (CODIGO, ENTIDADE, MES, ANO) VALUES (1, 1, '01', '2016')");
    AnexoDigitado a = anexo("VIII");
    a.abrir();
    QStringList chamadas;
    auto preencher = [&](const QString& anexo, const QString& entidade, const QString& mes) {
        chamadas << anexo + "|" + entidade + "|" + mes;
        db.execute("INSERT INTO TCEMT_ANX_VIII (CODIGO, ENTIDADE, MES, ANO, ED_VALOR2) VALUES (2, 1, '03', '2016', 5)");
    };

    // Without the month: the message, and a new row.
    EXPECT_EQ(a.preencherAutomaticamente("", "1", preencher), 1);
    EXPECT_EQ(ui.texts(), QStringList{"É Necessário informar Empresa e Periodo antes de Prosseguir!"});
    EXPECT_TRUE(a.editando());
    EXPECT_TRUE(chamadas.isEmpty());

    // With both: the pending row is dropped, the month filled and its row edited.
    const int linha = a.preencherAutomaticamente("3", "1", preencher);
    EXPECT_EQ(chamadas, QStringList{"VIII|1|3"});
    EXPECT_EQ(a.tabela().rowCount(), 2);
    ASSERT_EQ(linha, a.linha());
    EXPECT_EQ(a.textos(linha)["ED_VALOR2"], QString("5,00"));

    // A failing fill is told and leaves the table as it was read.
    ui.messages.clear();
    EXPECT_EQ(a.preencherAutomaticamente("3", "1", [](const QString&, const QString&, const QString&) {
        throw DbError("lock conflict", 335544345, -901, {335544345});
    }), -1);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith("Não foi possível preencher os valores automaticamente: "));
    EXPECT_FALSE(a.editando());
}

TEST(CampoFormulario, TypedTextsBecomeTheColumnsValues) {
    using T = CampoFormulario::Tipo;
    struct Caso {
        T tipo;
        const char* texto;
        const char* valor;  // nullptr: refused
    };
    const Caso casos[] = {
        {T::Valor, "1.234,56", "1234.56"}, {T::Valor, "1234,5", "1234.50"}, {T::Valor, "-0,07", "-0.07"},
        {T::Valor, "12", "12.00"},         {T::Valor, "1234.56", nullptr},  {T::Valor, "1,234", nullptr},
        {T::Valor, "12a", nullptr},        {T::Valor, "  ", ""},            {T::Mes, "3", "03"},
        {T::Mes, "13", "13"},              {T::Mes, "x", nullptr},          {T::Data, "29/02/2016", "29/02/2016"},
        {T::Data, "29/02/2015", nullptr},  {T::Inteiro, "12", "12"},        {T::Inteiro, "1'", nullptr},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.texto);
        const CampoFormulario c{"X", "Campo", k.tipo, 0};
        if (!k.valor) {
            EXPECT_THROW(c.valor(k.texto), CampoInvalido);
            continue;
        }
        EXPECT_EQ(c.valor(k.texto).toText(), QString(k.valor));
    }
    const CampoFormulario valor{"X", "Valor", T::Valor, 0};
    EXPECT_EQ(valor.texto(Value(Decimal(123456789, 2))), QString("1.234.567,89"));
    const CampoFormulario curto{"X", "Lei", T::Texto, 4};
    EXPECT_THROW(curto.valor("12345"), CampoInvalido);
}
