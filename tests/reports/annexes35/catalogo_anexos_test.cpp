/*
 * Google Test fixture for CatalogoAnexos, the 2016 annex catalogue. SetUp() seeds a municipality
 * with its own signatories in CADCLI and two entities. pessoa() adds people to the responsible
 * register, and catalogo() builds a catalogue with a chosen month and optional entity, already
 * clicked at position 38. The tests cover how signatories are chosen, read failures, the report
 * header, the printed frame, the state each click leaves, contract selection for annex XVI, and
 * the fixed table of 39 entries.
 */
#include "reports/annexes35/catalogo_anexos.h"
#include "reports/annexes35/entradas_anexos35.h"
#include "reports/page_checks.h"
#include "reports/report_printer.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::anexos35;
using prestador::test::ScriptedInteraction;

namespace {

class CatalogoAnexosTest : public ::testing::Test {
protected:
    test::TempDatabase tmp{"catalogo-anexos"};
    // Initialised from tmp, which works because members are initialised in declaration order and
    // tmp is declared first.
    Database& db = tmp.db();
    ScriptedInteraction ui;

    void SetUp() override {
        // The municipality's signatories (PREN/PRE, CONN/CON, TESN/TES, DFIN/DFI) are used when
        // the register has nobody for a role.
        db.execute("INSERT INTO CADCLI (CLNT1, ENDERE, CGC, MEXER, EMPRESA, PREN, PRE, CPFPRE, CONN, CON, CPFCON, "
                   "TESN, TES, DFIN, DFI) VALUES ('MUNICÍPIO DE SÃO JOSÉ', 'PRAÇA', '1', '2016', 1, 'PREFEITO DO "
                   "MUNICÍPIO', 'Prefeito', '1', 'CONTADOR DO MUNICÍPIO', 'Contador', '2', 'TESOUREIRO DO "
                   "MUNICÍPIO', 'Tesoureiro', 'DIRETOR DE FINANÇAS', 'Diretor')");
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, MNOME) VALUES (1, 'PREFEITURA', 'F')");
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, MNOME) VALUES (2, 'CÂMARA MUNICIPAL', 'T')");
    }
    // The CARGO column gets the first word of the name, so "BIA DEZEMBRO" has the position "BIA".
    // CRC and state default to null.
    void pessoa(int codigo, int empresa, const char* tipo, const char* nome, const char* fim, const Value& crc = Value(),
                const Value& uf = Value()) {
        db.execute("INSERT INTO RESPONSAVEIS (EMPRESA, CODIGO, NOME, CARGO, TIPO_RELAT, DATA_FIM, CRC, UF_CRC) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                   {empresa, codigo, nome, QString(nome).section(' ', 0, 0), tipo, QDate::fromString(fim, "yyyy-MM-dd"),
                    crc, uf});
    }
    // Applies the entity filter only for a positive entity, with "X" as the name passed. Entity 0
    // leaves the catalogue consolidated.
    CatalogoAnexos catalogo(int mes, int entidade = 0) {
        CatalogoAnexos c(db, 2016);
        c.escolherMes(mes);
        if (entidade > 0) {
            c.filtroEntidade().porEntidade();
            c.filtroEntidade().escolher(QString::number(entidade), "X");
        }
        c.clicar(38, ui);  // sets the period of the month
        // Position 38 shows its own notice, which is cleared so the caller sees only the messages
        // its own calls raise.
        ui.messages.clear();
        return c;
    }
};

}  // namespace

TEST_F(CatalogoAnexosTest, SignatoriesComeFromTheRegistryByEntityRoleAndEndOfTerm) {
    // The accountant whose term ended in February is passed over in March,
    // while one that ended in December of the year before is taken: only
    // the month of the end counts.
    pessoa(1, 1, "CONTADOR", "ANA FEVEREIRO", "2016-02-29", "MS-1", "MS");
    pessoa(2, 1, "CONTADOR", "BIA DEZEMBRO", "2015-12-31", "MS-2", "MS");
    // Of two authorities the earliest end first.
    pessoa(3, 1, "AUTORIDADE", "CAIO MAIO", "2016-05-31");
    pessoa(4, 1, "AUTORIDADE", "DUDA ABRIL", "2016-04-30");
    // The câmara's accountant has a CRC without state; its finance officer no name.
    pessoa(5, 2, "CONTADOR", "EVA CÂMARA", "2016-12-31", "MS-5");
    pessoa(6, 2, "FINANÇAS", "  ", "2016-12-31");
    pessoa(7, 2, "AUTORIDADE", "FABIO SEM CRC", "2016-12-31", "MS-7");

    struct Caso {
        int mes;
        int entidade;  // 0: consolidated (the municipality's default entity 1)
        const char* cargo;
        const char* nome;
        const char* posicao;
    };
    const Caso casos[] = {
        {3, 0, "CONTADOR", "BIA DEZEMBRO", "BIA - CRC: MS-2/MS"},
        {12, 0, "CONTADOR", "BIA DEZEMBRO", "BIA - CRC: MS-2/MS"},
        {3, 0, "AUTORIDADE", "DUDA ABRIL", "DUDA"},
        {5, 1, "AUTORIDADE", "CAIO MAIO", "CAIO"},
        // Nobody of the role: the municipality's own signatory.
        {6, 1, "AUTORIDADE", "PREFEITO DO MUNICÍPIO", "Prefeito"},
        {3, 0, "FINANÇAS", "DIRETOR DE FINANÇAS", "Diretor"},
        {3, 0, "TESOUREIRO", "TESOUREIRO DO MUNICÍPIO", "Tesoureiro"},
        {3, 2, "CONTADOR", "EVA CÂMARA", "EVA - CRC: MS-5"},
        // A blank name counts as nobody.
        {3, 2, "FINANÇAS", "DIRETOR DE FINANÇAS", "Diretor"},
        // Only the accountant's position carries the CRC.
        {3, 2, "AUTORIDADE", "FABIO SEM CRC", "FABIO"},
        // A role the municipality has no signatory for.
        {3, 2, "GESTOR", "", ""},
    };
    // SCOPED_TRACE labels a failure with role, month and entity, for example "CONTADOR 3/0". Each
    // case builds a new catalogue.
    for (const Caso& k : casos) {
        SCOPED_TRACE(std::string(k.cargo) + " " + std::to_string(k.mes) + "/" + std::to_string(k.entidade));
        CatalogoAnexos c = catalogo(k.mes, k.entidade);
        EXPECT_EQ(c.Retorna_Cargo(k.cargo, "NOME", ui), QString(k.nome));
        EXPECT_EQ(c.Retorna_Cargo(k.cargo, "CARGO", ui), QString(k.posicao));
    }
    EXPECT_TRUE(ui.messages.empty());

    // An accountant without CRC prints the bare position.
    db.execute("UPDATE RESPONSAVEIS SET CRC = NULL WHERE CODIGO = 2");
    EXPECT_EQ(catalogo(3).Retorna_Cargo("CONTADOR", "CARGO", ui), QString("BIA"));
}

TEST_F(CatalogoAnexosTest, ASignatoryThatCannotBeReadIsToldAndLeftEmpty) {
    // With TIPO_RELAT dropped, the signatory query fails. The lookup must then return empty and
    // show one error message.
    db.executeImmediate("ALTER TABLE RESPONSAVEIS DROP TIPO_RELAT");
    CatalogoAnexos c = catalogo(3);
    EXPECT_EQ(c.Retorna_Cargo("CONTADOR", "NOME", ui), QString());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].text.startsWith("O seguinte erro ocorreu!\rErro: "));
}

// Entity 2 prints under its own name, while consolidated and entity 1 print under CLNT1. The
// description lines are uppercased.
TEST_F(CatalogoAnexosTest, TheHeaderNamesTheEntityTheAnnexAndTheMonth) {
    CatalogoAnexos c = catalogo(3, 2);
    c.setDataImpressao(true);
    const CabecalhoAnexo cab = c.cabecalho("VII", "Demonstrativo analítico das contribuições", "ao RPPS");
    EXPECT_EQ(cab.titulo1, QString("TCE-MS - SUBANEXO VII"));
    EXPECT_EQ(cab.titulo2, QString("CÂMARA MUNICIPAL"));  // prints under its own name
    EXPECT_EQ(cab.titulo3, QString("DEMONSTRATIVO ANALÍTICO DAS CONTRIBUIÇÕES"));
    EXPECT_EQ(cab.titulo4, QString("AO RPPS"));
    EXPECT_EQ(cab.mesAno, QString("MÊS/ANO: MARÇO DE 2016"));
    EXPECT_TRUE(cab.dataImpressao);
    EXPECT_EQ(catalogo(12).cabecalho("I", "x").titulo2, QString("MUNICÍPIO DE SÃO JOSÉ"));
    EXPECT_EQ(catalogo(12, 1).cabecalho("I", "x").titulo2, QString("MUNICÍPIO DE SÃO JOSÉ"));
}

// Lays out an A4 landscape report with a 24 header band, summary, signatures and a 6 footer band,
// once without and once with the print date. It must fit one page with no overlapping text and no
// text outside its box.
TEST_F(CatalogoAnexosTest, TheFramePrintsHeaderSignaturesAndFooterWithoutOverlaps) {
    pessoa(1, 1, "CONTADOR", "MARIA APARECIDA DOS SANTOS FERREIRA DE ALBUQUERQUE E SILVA", "2016-12-31", "MS-009876/O",
           "MS");
    CatalogoAnexos c = catalogo(3);
    for (bool comData : {false, true}) {
        SCOPED_TRACE(comData);
        c.setDataImpressao(comData);
        const CabecalhoAnexo cab = c.cabecalho("XXXII", "Demonstrativo analítico da utilização dos recursos");
        report::Report r(report::PageSetup::a4().landscape());
        MolduraAnexo::cabecalho(r.pageHeader(24), cab, r.width());
        r.summary(30);
        MolduraAnexo::assinaturas(r.summary(), 16, c.assinaturas(ui), r.width());
        MolduraAnexo::rodape(r.pageFooter(6), cab, r.width());
        const auto pages = report::ReportPrinter::layout(r);
        ASSERT_EQ(pages.size(), 1u);
        const QStringList textos = pages[0].texts();
        for (const char* t : {"TCE-MS - SUBANEXO XXXII", "MUNICÍPIO DE SÃO JOSÉ", "MÊS/ANO: MARÇO DE 2016",
                              "DEMONSTRATIVO ANALÍTICO DA UTILIZAÇÃO DOS RECURSOS", "PREFEITO DO MUNICÍPIO",
                              "DIRETOR DE FINANÇAS", "Página 1 de 1"})
            EXPECT_TRUE(textos.contains(t)) << t;
        // The long name wraps inside its third of the line, above the position.
        EXPECT_FALSE(textos.contains("MARIA APARECIDA DOS SANTOS FERREIRA DE ALBUQUERQUE E SILVA"));
        EXPECT_TRUE(textos.contains("MARIA - CRC: MS-009876/O/MS"));
        EXPECT_EQ(test::textosSobrepostos(pages[0]), QStringList());
        EXPECT_EQ(test::textosForaDaCaixa(pages[0]), QStringList());
        // The print date is recognised as dd/MM/yyyy hh:mm and must appear only when it was
        // switched on.
        const bool comDataImpressa =
            !textos.filter(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d$")).isEmpty();
        EXPECT_EQ(comDataImpressa, comData);
    }
}

// A new catalogue starts in January, with positions 10 and 38 not produced and position 0 in state
// Nenhum. Each case clicks a position and checks the entry returned, the single "Atenção" message
// if there is one, the balancete options and the new state.
TEST_F(CatalogoAnexosTest, AClickChecksRunsTheEntryAndMarksIt) {
    using E = CatalogoAnexos::Estado;
    CatalogoAnexos c(db, 2016);
    EXPECT_EQ(c.mes(), 1);  // January comes chosen
    EXPECT_EQ(c.estado(10), E::NaoProduzido);
    EXPECT_EQ(c.estado(38), E::NaoProduzido);
    EXPECT_EQ(c.estado(0), E::Nenhum);

    struct Caso {
        int posicao;
        const char* mensagem;  // the start of the one message shown; nullptr: none
        E estado;
        bool opcoesBalancete;
    };
    const Caso casos[] = {
        {10, "Este Relatório esta disponivel no Sistema Integrado de Pessoal (SIP)!\rImpressão Cancelada!",
         E::NaoProduzido, false},
        {37, "Este Relatório esta disponivel no Sistema Integrado de Pessoal (SIP)!", E::NaoProduzido, false},
        {38, "Este Relatório esta disponivel no Módulo LC 101.\rAcesse modulo LC 101 > S.T.N. >> RREO 407 >>> Anexo I",
         E::Iniciado, false},
        {1, nullptr, E::Impresso, true},
        {6, "O ANEXO VII (Demonstrativo Analítico das Ocorrências Mensais Relativas às Contrib.", E::Iniciado, false},
        {14, "O ANEXO XVI (", E::Iniciado, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.posicao);
        ui.messages.clear();
        const CatalogoAnexos::Execucao x = c.clicar(k.posicao, ui);
        EXPECT_EQ(x.entrada, entradaAnexo35(k.posicao));
        EXPECT_FALSE(x.relatorio.has_value());
        EXPECT_EQ(x.mostrarOpcoesBalancete, k.opcoesBalancete);
        if (k.mensagem) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_TRUE(ui.messages[0].text.startsWith(k.mensagem)) << ui.messages[0].text.toStdString();
            EXPECT_EQ(ui.messages[0].caption, QString("Atenção"));
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
        EXPECT_EQ(c.estado(k.posicao), k.estado);
    }

    // The period is the month of the click; "Gerar" keeps it when the month
    // changes without a new click.
    c.escolherMes(12);
    c.clicar(2, ui);
    EXPECT_EQ(c.DataIni(), QDate(2016, 12, 1));
    EXPECT_EQ(c.DataFim(), QDate(2016, 12, 31));
    c.escolherMes(2);
    ui.messages.clear();
    const auto g = c.gerar(2, ui);
    EXPECT_EQ(g.entrada, entradaAnexo35(2));
    EXPECT_EQ(c.DataIni(), QDate(2016, 12, 1));
    EXPECT_TRUE(ui.texts().value(0).contains("ainda não está disponível"));
    // Only positions 2 and 3 generate, so position 5 returns no entry.
    EXPECT_EQ(c.gerar(5, ui).entrada, nullptr);  // not annex II or III

    // The checks before a click.
    c.escolherMes(0);
    ui.messages.clear();
    EXPECT_FALSE(c.validar(ui));
    c.escolherMes(2);
    c.filtroEntidade().porEntidade();
    EXPECT_FALSE(c.validar(ui));
    EXPECT_EQ(ui.texts(), (QStringList{"Escolha o Mês de Referência !", "Escolha a Entidade!"}));
}

// Position 14 asks for contracts. An empty selection stops without a message, a selection is kept,
// and a throwing selector marks the entry Falhou with a warning that quotes the exception text.
TEST_F(CatalogoAnexosTest, AnnexXviAsksForTheContractsFirstAndAFailureMarksIt) {
    CatalogoAnexos c(db, 2016);
    c.setSelecionarContratos([] { return std::optional<SelecaoContratos>(); });
    c.clicar(14, ui);
    EXPECT_TRUE(ui.messages.empty());  // cancelled: nothing more

    c.setSelecionarContratos([] { return std::optional<SelecaoContratos>(SelecaoContratos{"0001/16", "0009/16", true}); });
    c.clicar(14, ui);
    EXPECT_EQ(c.selecaoContratos().contratoDe, QString("0001/16"));
    EXPECT_TRUE(c.selecaoContratos().vigencia);

    ui.messages.clear();
    c.setSelecionarContratos([]() -> std::optional<SelecaoContratos> { throw std::runtime_error("sem conexão"); });
    c.clicar(14, ui);
    EXPECT_EQ(c.estado(14), CatalogoAnexos::Estado::Falhou);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, Interaction::Icon::Warning);
    EXPECT_EQ(ui.messages[0].text, QString("Ocorreu algum Problema ao carregar o Relatório!\r\rDescrição do erro: "
                                           "\"sem conexão\" \r\rImpressão Cancelada!"));
}

// The table has 39 entries, each posicao equal to its index. Only the listed positions carry a
// message of their own.
TEST(EntradasAnexos35, ThirtyNineEntriesInTheCourtsOrder) {
    const auto& e = entradasAnexos35();
    ASSERT_EQ(e.size(), 39u);
    for (size_t i = 0; i < e.size(); ++i) EXPECT_EQ(e[i].posicao, static_cast<int>(i));
    EXPECT_EQ(e[13].anexo, QString("ANEXO XV"));
    EXPECT_EQ(e[21].anexo, QString("ANEXO XXIV"));
    EXPECT_EQ(e[38].anexo, QString("ANEXO 12 - LEI 4320/64"));
    QList<int> mensagens;
    for (const EntradaAnexo& x : e)
        if (x.mensagem()) mensagens << x.posicao;
    EXPECT_EQ(mensagens, (QList<int>{10, 11, 12, 13, 32, 33, 34, 35, 36, 37, 38}));
}
