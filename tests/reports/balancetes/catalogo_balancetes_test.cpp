/*
 * Tests the trial balance catalogue and its helpers. PeriodoMes turns a year and month into the
 * dates and quoted strings used in queries. CatalogoBalancetes keeps the chosen month, entity
 * filter and resource link. It validates a click on an entry, builds SQL conditions with bound
 * parameters, runs entries and marks them printed, and restores the TERMO layout file. All user
 * dialogue goes through a ScriptedInteraction, which records messages and questions and returns
 * the answers queued in answers.
 */
#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/entradas_balancetes.h"
#include "reports/balancetes/municipio_teste.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::balancetes;
using namespace prestador::test;

namespace {

// Joins the text of each bound parameter with '|'. For example, group "002" and code "100" become
// "002|100", and a condition with no parameters gives an empty string.
QString params(const CondicaoPesquisa& c) {
    QStringList out;
    for (const Value& v : c.params) out << v.toText();
    return out.join(QLatin1Char('|'));
}

}  // namespace

TEST(PeriodoMes, DatesOfEachKindOfMonth) {
    struct Caso {
        int ano, mes;
        QDate dtIni, dtFim;
        const char* sDtIni;
        const char* sDtFim;
        const char* mesGeral;
    };
    // The February rows check leap years: 2016 ends on the 29th and 2015 on the 28th. MesGeral is
    // always two digits.
    const Caso casos[] = {
        // January starts on the 2nd for DtIni only (the opening balances are dated the 1st).
        {2016, 1, QDate(2016, 1, 2), QDate(2016, 1, 31), "'01.01.2016'", "'31.01.2016'", "01"},
        {2016, 2, QDate(2016, 2, 1), QDate(2016, 2, 29), "'01.02.2016'", "'29.02.2016'", "02"},
        {2015, 2, QDate(2015, 2, 1), QDate(2015, 2, 28), "'01.02.2015'", "'28.02.2015'", "02"},
        {2016, 4, QDate(2016, 4, 1), QDate(2016, 4, 30), "'01.04.2016'", "'30.04.2016'", "04"},
        {2016, 12, QDate(2016, 12, 1), QDate(2016, 12, 31), "'01.12.2016'", "'31.12.2016'", "12"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        const PeriodoMes p = PeriodoMes::doMes(c.ano, c.mes);
        EXPECT_EQ(p.DtIni, c.dtIni);
        EXPECT_EQ(p.DtFim, c.dtFim);
        // inicio is the first of the month in every case, including January, where DtIni is the
        // 2nd.
        EXPECT_EQ(p.inicio, QDate(c.ano, c.mes, 1));
        EXPECT_EQ(p.sDtIni, QString(c.sDtIni));
        EXPECT_EQ(p.sDtFim, QString(c.sDtFim));
        EXPECT_EQ(p.MesGeral, QString(c.mesGeral));
    }
    // A month outside the calendar is rejected by throwing, not clamped.
    EXPECT_THROW(PeriodoMes::doMes(2016, 13), std::invalid_argument);
}

TEST(PeriodoMes, MonthListAndNames) {
    ASSERT_EQ(mesesReferencia().size(), 12);
    EXPECT_EQ(mesesReferencia().first(), QString("01 - Janeiro"));
    EXPECT_EQ(mesesReferencia().at(2), QString("03 - Março"));
    EXPECT_EQ(nomeMes(3), QString("Março"));
    EXPECT_EQ(nomeMes(12), QString("Dezembro"));
    // Month 0 gives an empty name rather than throwing, unlike PeriodoMes::doMes.
    EXPECT_EQ(nomeMes(0), QString());
}

TEST(CatalogoBalancetes, ClickChecksByEntry) {
    TempDatabase t;
    struct Caso {
        int posicao;
        int mes;
        bool porEntidade;
        const char* codEmp;
        const char* mensagem;  // nullptr: the click goes on
    };
    // Entry 9 needs a month and, in entity mode, a non-blank code; two spaces count as blank.
    // Entries 1 and 16 need only the month, and entries 17 and 18 pass with neither.
    const Caso casos[] = {
        {9, 0, false, "", "Escolha o Mês de Referência !"},
        {9, 3, false, "", nullptr},
        {9, 3, true, "", "Escolha a Entidade!"},
        {9, 3, true, "  ", "Escolha a Entidade!"},
        {9, 3, true, "2", nullptr},
        {9, 0, true, "", "Escolha o Mês de Referência !"},  // the month is checked first
        {16, 0, false, "", "Escolha o Mês de Referência !"},
        {17, 0, false, "", nullptr},  // the two dialogs choose their own month and entity
        {18, 0, true, "", nullptr},
        {1, 0, false, "", "Escolha o Mês de Referência !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("entrada %1 mês %2 entidade %3 '%4'").arg(c.posicao).arg(c.mes).arg(c.porEntidade).arg(c.codEmp).toStdString());
        CatalogoBalancetes cat(t.db(), 2016, QString());
        cat.escolherMes(c.mes);
        if (c.porEntidade) {
            cat.filtroEntidade().porEntidade();
            cat.filtroEntidade().escolher(c.codEmp, "X");
        }
        ScriptedInteraction ui;
        // validar returns true exactly when no warning is expected, and a refused click shows one
        // message only.
        EXPECT_EQ(cat.validar(c.posicao, ui), c.mensagem == nullptr);
        if (c.mensagem) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].text, QString(c.mensagem));
            EXPECT_EQ(ui.messages[0].caption, QString("Atenção"));
            EXPECT_EQ(ui.messages[0].icon, Interaction::Icon::Information);
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
    }
}

TEST(CatalogoBalancetes, ResourceLinkAndEntityConditionsAreBoundNeverPasted) {
    TempDatabase t;
    struct Caso {
        const char* grupo;
        const char* codigo;
        bool porEntidade;
        const char* sql;
        const char* valores;
    };
    // Blank or space-only group and code add nothing. Each non-blank value adds one clause on the
    // given table, and its value is bound in the order group, code, entity. For example, "002",
    // "100" and entity 3 give three placeholders and "002|100|3".
    const Caso casos[] = {
        {"", "", false, "", ""},
        {"  ", " ", false, "", ""},
        {"001", "", false, " AND DESCON.VINGRUPO = ?", "001"},
        {"", "100", false, " AND DESCON.VINCODIGO = ?", "100"},
        {"002", "100", false, " AND DESCON.VINGRUPO = ? AND DESCON.VINCODIGO = ?", "002|100"},
        {"002", "100", true, " AND DESCON.VINGRUPO = ? AND DESCON.VINCODIGO = ? AND DESCON.EMPRESA = ?", "002|100|3"},
        {"", "", true, " AND DESCON.EMPRESA = ?", "3"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QString("%1/%2 %3").arg(c.grupo, c.codigo).arg(c.porEntidade).toStdString());
        CatalogoBalancetes cat(t.db(), 2016, QString());
        cat.setGrupo(c.grupo);
        cat.setCodigo(c.codigo);
        if (c.porEntidade) {
            cat.filtroEntidade().porEntidade();
            cat.filtroEntidade().escolher("3", "FUNDO");
        }
        const CondicaoPesquisa f = cat.filtros("DESCON");
        EXPECT_EQ(f.sql, QString(c.sql));
        EXPECT_EQ(params(f), QString(c.valores));
        // RETORNA_FILTRO never carries the entity clause, even when an entity is chosen.
        EXPECT_EQ(cat.RETORNA_FILTRO("X").sql.contains("EMPRESA"), false);
    }
}

TEST(CatalogoBalancetes, EntityChoiceFollowsTheRadioButtons) {
    // A new filter starts consolidated, with no entity chosen and entity code 0.
    FiltroEntidade f;
    EXPECT_FALSE(f.entidadeSelecionada());
    EXPECT_EQ(f.entidade(), 0);
    f.porEntidade();
    EXPECT_TRUE(f.faltaEntidade());
    f.escolher("3", "FUNDO MUNICIPAL DE SAÚDE");
    EXPECT_EQ(f.CodEmp(), QString("3"));
    EXPECT_EQ(f.entidade(), 3);
    EXPECT_EQ(f.nome(), QString("FUNDO MUNICIPAL DE SAÚDE"));
    f.porEntidade();  // choosing "Entidade" again clears the list's choice
    EXPECT_TRUE(f.faltaEntidade());
    f.escolher("2", "CÂMARA");
    // Going back to consolidated clears the chosen code, so the condition adds no SQL even after
    // an entity was picked.
    f.consolidado();
    EXPECT_FALSE(f.faltaEntidade());
    EXPECT_EQ(f.CodEmp(), QString());
    EXPECT_TRUE(f.condicao("A").sql.isEmpty());
}

TEST(CatalogoBalancetes, LeavingTheResourceLinkFields) {
    TempDatabase t;
    preencherMunicipioTeste(t.db());
    CatalogoBalancetes cat(t.db(), 2016, QString());
    ScriptedInteraction ui;

    // sairGrupo and sairCodigo return false when the typed prefix matches a link and fill in its
    // names. They return true when nothing matches and the search window has to open.
    cat.setGrupo("00");  // a prefix: the first group that starts with it
    EXPECT_FALSE(cat.sairGrupo(ui));
    EXPECT_EQ(cat.vinculo().nomeGrupo, QString("RECURSOS ORDINÁRIOS"));
    cat.setGrupo("002");
    cat.setCodigo("10");
    EXPECT_FALSE(cat.sairGrupo(ui));
    EXPECT_FALSE(cat.sairCodigo(ui));
    EXPECT_EQ(cat.vinculo().nomeGrupo, QString("SAÚDE"));
    EXPECT_EQ(cat.vinculo().nomeCodigo, QString("ATENÇÃO BÁSICA"));
    EXPECT_TRUE(ui.messages.empty());

    // Group 002 has no code starting with "9", so a single warning quotes both prefixes.
    cat.setCodigo("9");
    EXPECT_TRUE(cat.sairCodigo(ui));  // the search window must open
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              QString("Não existem vinculos iniciando com grupo \"002\" and subgrupo iniciando com \"9\""));

    cat.setGrupo("7");
    EXPECT_TRUE(cat.sairGrupo(ui));
    EXPECT_EQ(ui.messages.back().text, QString("Não existem vinculos iniciando com 7"));
    EXPECT_EQ(ui.messages.back().caption, QString("Atenção"));

    // A prefix is matched as typed, never as a pattern.
    cat.setGrupo("%");
    // "%" matches no group because it is compared literally, so the search window opens.
    EXPECT_TRUE(cat.sairGrupo(ui));

    cat.setGrupo("");  // leaving the group empty clears everything
    EXPECT_FALSE(cat.sairGrupo(ui));
    EXPECT_EQ(cat.vinculo().codigo, QString());
    EXPECT_EQ(cat.vinculo().nomeGrupo, QString());
    EXPECT_EQ(cat.vinculo().nomeCodigo, QString());
}

TEST(CatalogoBalancetes, TheNineteenEntries) {
    const auto& e = entradasBalancetes();
    // Exactly 19 entries, each with posicao equal to its index. entradaBalancete therefore accepts
    // 0 to 18 and returns nullptr outside that range.
    ASSERT_EQ(e.size(), 19u);
    for (size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i].posicao, static_cast<int>(i));
    EXPECT_EQ(e[0].anexo, QString("ANEXO I"));
    EXPECT_EQ(e[9].anexo, QString("TERMO"));
    EXPECT_EQ(e[9].demonstrativo, QString("Termo de conferência de Caixa"));
    EXPECT_EQ(e[12].demonstrativo, QString("Aplicação do FUNDEF/FUNDEB - Lei 11.494/97"));
    EXPECT_EQ(e[17].demonstrativo, QString("Balancete Financeiro ZUNA"));
    EXPECT_EQ(e[1].acao, EntradaBalancete::Acao::Mensagem);
    // Entries 16 to 18 open their own dialog instead of building a report, and entry 1 only shows
    // a message.
    for (int dialogo : {16, 17, 18}) EXPECT_EQ(e[dialogo].acao, EntradaBalancete::Acao::Dialogo);
    EXPECT_TRUE(e[9].construida());
    EXPECT_EQ(entradaBalancete(19), nullptr);
    EXPECT_EQ(entradaBalancete(-1), nullptr);
}

TEST(CatalogoBalancetes, PrintedMarks) {
    TempDatabase t;
    preencherMunicipioTeste(t.db());
    CatalogoBalancetes cat(t.db(), 2016, freshDir("marcas") + "/");
    cat.escolherMes(3);
    ScriptedInteraction ui;

    // Entry 1 only shows where the bank reconciliation is printed, and is marked.
    ASSERT_TRUE(cat.validar(1, ui));
    const auto x = cat.executar(1, ui);
    EXPECT_FALSE(x.relatorio.has_value());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QString("Para imprimir a Conciliação Bancária acesse o módulo CONTAS. Vá em "
                                           "CONTAS CORRENTES - Conciliação Bancária"));
    EXPECT_EQ(ui.messages[0].caption, QString("Atenção"));
    cat.concluir(1);
    EXPECT_TRUE(cat.impresso(1));

    // Entry 9 builds a report, and concluir then marks it as printed.
    EXPECT_TRUE(cat.executar(9, ui).relatorio.has_value());
    cat.concluir(9);
    EXPECT_TRUE(cat.impresso(9));

    // Entry 15 never gets the mark; an entry still to be built says so and gets none.
    cat.concluir(15);
    EXPECT_FALSE(cat.impresso(15));
    // Each entry not yet built returns neither a report nor a dialog, shows exactly one notice
    // naming its demonstrativo, and is not marked by concluir.
    for (const EntradaBalancete& e : entradasBalancetes()) {
        if (e.construida()) continue;
        ScriptedInteraction aviso;
        const auto x = cat.executar(e.posicao, aviso);
        EXPECT_FALSE(x.relatorio.has_value());
        EXPECT_FALSE(x.abrirDialogo);
        ASSERT_EQ(aviso.messages.size(), 1u) << e.posicao;
        EXPECT_EQ(aviso.messages[0].text, "O relatório \"" + e.demonstrativo + "\" ainda não está disponível.");
        cat.concluir(e.posicao);
        EXPECT_FALSE(cat.impresso(e.posicao));
    }
}

TEST(CatalogoBalancetes, RestoringTheBuiltInLayout) {
    TempDatabase t;
    const QString pasta = freshDir("restaura") + "/";
    // The layout file is the folder passed to the constructor plus "TERMO.LAY".
    CatalogoBalancetes cat(t.db(), 2016, pasta);
    EXPECT_EQ(cat.arquivoTermo(), pasta + "TERMO.LAY");
    auto grava = [&] {
        QFile f(cat.arquivoTermo());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{}");
    };
    grava();

    ScriptedInteraction nao;
    nao.answers = {false};
    // Answering no keeps the file, returns false and shows no message after the question.
    EXPECT_FALSE(cat.restaurarLayoutPadrao(nao));
    EXPECT_TRUE(QFile::exists(cat.arquivoTermo()));
    ASSERT_EQ(nao.questions.size(), 1);
    EXPECT_EQ(nao.questions[0],
              QString("Todas as alterações efetuadas no layout serão desfeitas! Deseja realmente restaurar o Layout Padrão ?"));
    EXPECT_TRUE(nao.messages.empty());

    ScriptedInteraction sim;
    sim.answers = {true};
    // Answering yes deletes the file and confirms with the caption "ATENÇÃO" in capitals, unlike
    // the "Atenção" used by the other warnings.
    EXPECT_TRUE(cat.restaurarLayoutPadrao(sim));
    EXPECT_FALSE(QFile::exists(cat.arquivoTermo()));
    ASSERT_EQ(sim.messages.size(), 1u);
    EXPECT_EQ(sim.messages[0].text, QString("Layout Padrão Restaurado!"));
    EXPECT_EQ(sim.messages[0].caption, QString("ATENÇÃO"));

    // Without a file the confirmation is the same.
    ScriptedInteraction denovo;
    denovo.answers = {true};
    EXPECT_TRUE(cat.restaurarLayoutPadrao(denovo));
    EXPECT_TRUE(denovo.saw("Layout Padrão Restaurado!"));

    // A layout that cannot be deleted is not reported as restored, and the
    // window stays open (here TERMO.LAY is a folder with a file in it).
    ASSERT_TRUE(QDir().mkpath(cat.arquivoTermo()));
    QFile dentro(cat.arquivoTermo() + "/x");
    ASSERT_TRUE(dentro.open(QIODevice::WriteOnly));
    dentro.close();
    ScriptedInteraction falha;
    falha.answers = {true};
    // When deletion fails, the method returns false and shows one error naming the full path
    // instead of the confirmation.
    EXPECT_FALSE(cat.restaurarLayoutPadrao(falha));
    EXPECT_FALSE(falha.saw("Layout Padrão Restaurado!"));
    ASSERT_EQ(falha.messages.size(), 1u);
    EXPECT_EQ(falha.messages[0].icon, Interaction::Icon::Error);
    EXPECT_EQ(falha.messages[0].text, "Não foi possível excluir o arquivo " + cat.arquivoTermo() + ".");
}
