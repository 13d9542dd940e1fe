/*
 * Tests the contract search. Each CriteriosContrato field narrows the list through a bound value.
 * The active date is remembered in static state until a search runs with that field empty.
 * Unreadable criteria are refused with one message while the previous list stays. A chosen row
 * shows its joined and full fields, and normalizar pads typed codes. The fixture seeds two
 * suppliers, four contracts with varied null columns and two amendments whose closing dates widen
 * the term filters.
 */
#include "registries/campo_formulario.h"
#include "registries/pesquisa_contratos.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::cadastros;
using prestador::test::ScriptedInteraction;

namespace {

// Four contracts of two suppliers, two of them amended.
class PesquisaContratosTest : public ::testing::Test {
protected:
    test::TempDatabase tmp{"pesquisa-contratos"};
    Database& db = tmp.db();
    ScriptedInteraction ui;

    void SetUp() override {
        // The remembered active date is static and outlives each PesquisaContratos, so it is
        // cleared here and before each case; otherwise an earlier date would silently filter later
        // searches.
        PesquisaContratos::esquecerDataEmpenho();
        db.execute("INSERT INTO CADCLI (CLNT1, MEXER, EMPRESA) VALUES ('PREFEITURA', '2015', 1)");
        db.execute("INSERT INTO DESFOR (CODIF, NOME) VALUES (1, 'CONSTRUTORA ALFA LTDA')");
        db.execute("INSERT INTO DESFOR (CODIF, NOME) VALUES (2, 'PAPELARIA D''OESTE')");
        const char* sql =
            "INSERT INTO CONTRATOS (CODIGO, ANO, CODIF, CONTRATONUM, DTASSI, DTPUBL, VIGENF, OBJETO, NPROLI, MODALI, "
            "PROCLIC, NUMLICMOD, TIPO_CONTRATO, VALCON, EMPENHADO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
        // Turns a yyyy-MM-dd text into a date value, and a null pointer into a null Value.
        auto d = [](const char* t) { return t ? Value(QDate::fromString(t, "yyyy-MM-dd")) : Value(); };
        db.execute(sql, {"0012/14", 2014, 1, "CT-12-2014", d("2014-02-10"), d("2014-02-15"), d("2015-02-28"),
                         "REFORMA DA ESCOLA MUNICIPAL", "PA-100", "OBRA TOMADA", "000037/14", "0005/14", "P",
                         150000.5, Decimal(1200000, 2)});
        db.execute(sql, {"0012/15", 2015, 2, "CT-12-2015", d("2015-03-01"), d("2015-03-05"), d("2015-12-31"),
                         "MATERIAL DE EXPEDIENTE", "PA-200", "PREGÃO PRESENCIAL", "000037/15", "0007/15", "R", 800.0,
                         Value()});
        // The last two contracts leave most columns null, so every criterion must skip them
        // without error; the fourth also has type X.
        db.execute(sql, {"0003/15", 2015, 1, Value(), d("2015-01-05"), Value(), d("2015-03-10"),
                         "PAVIMENTAÇÃO DE RUAS", Value(), Value(), Value(), Value(), Value(), 10.0, Value()});
        db.execute(sql, {"0020/15", 2015, 2, Value(), Value(), Value(), d("2015-06-30"), "TONER", Value(), Value(),
                         Value(), Value(), "X", 10.0, Value()});
        // Amendments extend 0003/15 and 0012/14, which is why those two pass term filters that
        // their own final date would fail.
        db.execute("INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DATAENCERRAMENTO) "
                   "VALUES ('0003/15', '00001/15', '2015-09-30')");
        db.execute("INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DATAENCERRAMENTO) "
                   "VALUES ('0012/14', '00002/15', '2015-04-30')");
        db.execute("UPDATE CONTRATOS SET OBJETO_COMPLETO = 'REFORMA COMPLETA DA ESCOLA, COM TELHADO' "
                   "WHERE CODIGO = '0012/14'");
    }

    QStringList codigos(PesquisaContratos& p) {
        QStringList out;
        // Collects the trimmed codes in list order, so each expected list also checks the sort
        // order.
        for (int r = 0; r < p.contratos().rowCount(); ++r) out << p.contratos().text(r, u"CODIGO").trimmed();
        return out;
    }
};

}  // namespace

TEST_F(PesquisaContratosTest, EveryCriterionNarrowsTheListThroughABoundValue) {
    struct Caso {
        const char* nome;
        CriteriosContrato criterios;
        QStringList esperados;
    };
    // Builds a criteria value by running a filler on a default one, keeping each case to one line.
    auto c = [](auto&& preencher) {
        CriteriosContrato k;
        preencher(k);
        return k;
    };
    // A code ending in a slash matches that number in any year, and a lone slash matches all.
    // Semicolon-separated words must all appear, in any case. A name containing quotes is matched
    // as literal text, so the injected text finds nobody and raises no message.
    const Caso casos[] = {
        {"nenhum critério", c([](auto&) {}), {"0020/15", "0012/15", "0003/15", "0012/14"}},
        {"código de todos os anos", c([](auto& k) { k.codigo = "0012/"; }), {"0012/15", "0012/14"}},
        {"máscara vazia", c([](auto& k) { k.codigo = "/"; }), {"0020/15", "0012/15", "0003/15", "0012/14"}},
        {"assinatura", c([](auto& k) { k.dataAssinatura = "01/03/2015"; }), {"0012/15"}},
        {"publicação", c([](auto& k) { k.dataPublicacao = "15/02/2014"; }), {"0012/14"}},
        {"objeto em duas palavras", c([](auto& k) { k.objeto = "reforma; escola"; }), {"0012/14"}},
        {"processo administrativo", c([](auto& k) { k.processo = "PA-100"; }), {"0012/14"}},
        {"fornecedor", c([](auto& k) { k.fornecedor = "2"; }), {"0020/15", "0012/15"}},
        {"contrato detalhado", c([](auto& k) { k.contratoDetalhado = "CT-12-2014"; }), {"0012/14"}},
        {"nome com apóstrofo", c([](auto& k) { k.nomeFornecedor = "papelaria d'oeste"; }), {"0020/15", "0012/15"}},
        {"modalidade", c([](auto& k) { k.modalidade = "PREGÃO PRESENCIAL"; }), {"0012/15"}},
        {"licitação", c([](auto& k) { k.licitacao = "000037/14"; }), {"0012/14"}},
        {"número na modalidade", c([](auto& k) { k.numeroModalidade = "07"; }), {"0012/15"}},
        {"termo aditivo", c([](auto& k) { k.termo = "00001/15"; }), {"0003/15"}},
        // Active on a date: the term, or an amendment, ends on it or later.
        {"ativo em", c([](auto& k) { k.ativoEm = "01/07/2015"; }), {"0012/15", "0003/15"}},
        // Only "Até": the final date, or an amendment's closing, on or before it.
        {"vigência até", c([](auto& k) { k.fimAte = "31/03/2015"; }), {"0003/15", "0012/14"}},
        {"vigência entre", c([](auto& k) {
             // Between two dates: 0020/15 by its own final date and 0012/14 by its amendment's
             // closing date.
             k.fimDe = "01/04/2015";
             k.fimAte = "30/06/2015";
         }),
         {"0020/15", "0012/14"}},
        {"todos, ignorando a vigência", c([](auto& k) {
             k.todos = true;
             k.ativoEm = "01/07/2015";
             k.fimAte = "31/03/2015";
         }),
         {"0020/15", "0012/15", "0003/15", "0012/14"}},
        {"dois critérios", c([](auto& k) {
             k.fornecedor = "1";
             k.codigo = "0003";
         }),
         {"0003/15"}},
        {"texto que tenta mudar o SQL", c([](auto& k) { k.nomeFornecedor = "X' OR '1'='1"; }), {}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        PesquisaContratos::esquecerDataEmpenho();
        PesquisaContratos p(db, ui);
        // Builds the statement without running it, so its SQL text can be inspected.
        const auto q = p.consulta(k.criterios);
        // No typed text reaches the statement itself.
        for (const QString& t : {k.criterios.codigo, k.criterios.objeto, k.criterios.processo, k.criterios.nomeFornecedor,
                                 k.criterios.modalidade, k.criterios.licitacao, k.criterios.termo})
            if (t.trimmed().size() > 1) EXPECT_FALSE(q.sql.contains(t.trimmed(), Qt::CaseInsensitive)) << t.toStdString();
        ASSERT_TRUE(p.pesquisar(k.criterios));
        EXPECT_EQ(codigos(p), k.esperados);
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(PesquisaContratosTest, TheActiveDateIsRememberedUntilTheFieldIsEmptied) {
    {
        PesquisaContratos p(db, ui);
        CriteriosContrato k;
        k.ativoEm = "01/07/2015";
        ASSERT_TRUE(p.pesquisar(k));
    }
    // The date survives the destroyed search instance.
    EXPECT_EQ(PesquisaContratos::dataEmpenho(), QDate(2015, 7, 1));
    PesquisaContratos p(db, ui);
    CriteriosContrato todos;
    todos.todos = true;
    ASSERT_TRUE(p.pesquisar(todos));
    EXPECT_EQ(codigos(p).size(), 4);
    EXPECT_EQ(PesquisaContratos::dataEmpenho(), QDate(2015, 7, 1));  // not touched while showing all
    ASSERT_TRUE(p.pesquisar(CriteriosContrato()));                    // searched with the field emptied
    EXPECT_EQ(codigos(p).size(), 4);
    // Only a search with the active-date field emptied clears the remembered date.
    EXPECT_FALSE(PesquisaContratos::dataEmpenho().isValid());
}

TEST_F(PesquisaContratosTest, WhatCannotBeReadIsToldAndTheListStays) {
    PesquisaContratos p(db, ui);
    // With no row chosen, -1 shows zero of zero; row indexes start at 0 but are shown from 1.
    EXPECT_EQ(p.situacao(-1), QString(" Registro 0 de 0"));
    CriteriosContrato k;
    k.fornecedor = "2";
    ASSERT_TRUE(p.pesquisar(k));
    EXPECT_EQ(p.situacao(0), QString(" Registro 1 de 2"));

    // An impossible date, a supplier that is not a number and an incomplete date are each refused
    // with one message, and the two-contract result stays.
    for (auto estraga : std::initializer_list<void (*)(CriteriosContrato&)>{
             [](CriteriosContrato& c) { c.fimDe = "31/02/2015"; }, [](CriteriosContrato& c) { c.fornecedor = "2 OR 1=1"; },
             [](CriteriosContrato& c) { c.dataAssinatura = "2015"; }}) {
        ui.messages.clear();
        CriteriosContrato ruim;
        estraga(ruim);
        EXPECT_FALSE(p.pesquisar(ruim));
        EXPECT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(codigos(p), (QStringList{"0020/15", "0012/15"}));
    }
}

TEST_F(PesquisaContratosTest, TheChosenContractShowsItsFiguresAndFullObject) {
    PesquisaContratos p(db, ui);
    ASSERT_TRUE(p.pesquisar(CriteriosContrato()));
    const int linha = p.contratos().locate({"CODIGO"}, {"0012/14"});
    EXPECT_EQ(p.objetoCompleto(linha), QString("REFORMA COMPLETA DA ESCOLA, COM TELHADO"));
    // The value is shown with two decimals, and the supplier name comes from DESFOR through CODIF.
    EXPECT_EQ(p.contratos().text(linha, u"VALCON"), QString("150000.50"));
    EXPECT_EQ(p.contratos().text(linha, u"NOME"), QString("CONSTRUTORA ALFA LTDA"));
    // DTADITAMENTO carries the amendment's closing date.
    EXPECT_EQ(p.contratos().value(linha, u"DTADITAMENTO").toDate(), QDate(2015, 4, 30));

    using F = PesquisaContratos::Figuras;
    // P maps to Despesa and R to Receita; an empty type and any other type map to Indefinido.
    const std::pair<const char*, F> tipos[] = {{"P", F::Despesa}, {"R", F::Receita}, {"", F::Indefinido}, {"X", F::Indefinido}};
    for (const auto& [tipo, figuras] : tipos) EXPECT_EQ(PesquisaContratos::figuras(tipo), figuras) << tipo;
}

TEST(PesquisaContratosCodigos, CodeFieldsAreWrittenOutWhenLeft) {
    using C = PesquisaContratos::Codigo;
    struct Caso {
        C tipo;
        const char* texto;
        const char* escrito;
    };
    // Contract numbers pad to four digits and the year to two, and a longer number keeps its first
    // four digits, so 123456 gives 1234/. A contract with no year gets none. Termo pads to five
    // digits and Licitacao to six, and both take the given year when it is absent, so 37 becomes
    // 000037/15. Empty text and a lone slash are left as they are.
    const Caso casos[] = {
        {C::Contrato, "12", "0012/"},        {C::Contrato, "12/5", "0012/05"},   {C::Contrato, "0012/15", "0012/15"},
        {C::Contrato, "123456", "1234/"},    {C::Contrato, "", ""},              {C::Contrato, "/", "/"},
        {C::Termo, "3/15", "00003/15"},      {C::Licitacao, "37", "000037/15"}, {C::Licitacao, "37/14", "000037/14"},
    };
    for (const Caso& k : casos) EXPECT_EQ(PesquisaContratos::normalizar(k.tipo, k.texto, 2015), QString(k.escrito)) << k.texto;
    // A year with no number cannot be written out and throws CampoInvalido.
    EXPECT_THROW(PesquisaContratos::normalizar(C::Contrato, "/15", 2015), CampoInvalido);
}
