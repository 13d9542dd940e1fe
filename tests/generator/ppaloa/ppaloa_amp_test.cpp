/*
 * Tests the writer of AMP2016.TXT, which lists the plan's actions with their goals and resources,
 * against the plan that planoTeste adds on top of the small municipality. Each test builds a fresh
 * PpaLoa, calls PPALOA_AMPPPA_TXT on its context, and checks the bytes, the log rows and the state
 * of the last file. The first test also checks what the writer leaves in ctx.acoesAmp, because the
 * budget writer reads those entries later. The other tests cover text and codes that are missing
 * or outside the court tables, and an organ code that is duplicated.
 */
#include "generator/ppaloa/ppaloa_amp.h"
#include "generator/ppaloa/plano_teste.h"
#include "generator/ppaloa/ppaloa_fixture.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

// Pads the text on the right with spaces to the field's width; leftJustified without truncation
// leaves longer text whole, so callers pass values that already fit.
QByteArray texto(const char* valor, int largura) { return QByteArray(valor).leftJustified(largura, ' '); }

}  // namespace

TEST(PpaLoaAmp, ActionsWithGoalsAndResourcesOfTheAmendmentsInForce) {
    PpaLoa t;
    t.executa(planoTeste());
    PPALOA_AMPPPA_TXT(t.f.ctx);
    // A record has 20 key characters, then 200, 30, 15 and 16 characters, then four values of 12,
    // which makes 329; so 327 positions lie between the two-character type and the sequence, and
    // that is the trailer's blank count.
    EXPECT_EQ(t.file("AMP2016.TXT"),
              // Administration: sphere 1; the short description is the indicator's
              // first 30 characters.
              "10" "0001" "01" "01" "04" "122" "2" "001" "1" + texto("MANUTENCAO DO GABINETE", 200) +
                  "GABINETE MANTIDO EM FUNCIONAME" + texto("UNIDADE", 15) + "0001000100010001" +
                  "000001000,00" "000001100,00" "000001200,10" "000001300,00" "000001\r\n"
                  // Health: sphere 2; actions 2 and 3 with the amendment by law 3.
                  "10" "0002" "01" "02" "10" "301" "1" "002" "2" + texto("CONSTRUCAO DE POSTO DE SAUDE", 200) +
                  texto("POSTO CONSTRUIDO", 30) + texto("METRO QUADRADO", 15) + "0160020000000000" +
                  "000000850,75" "000000600,00" "000000000,00" "000000000,00" "000002\r\n" +
                  trailer(327, "000003"));
    // An empty log goes with the Sucesso state; every logged case below ends in ComErros.
    EXPECT_TRUE(t.log().isEmpty());
    EXPECT_EQ(t.arquivo().state, FileState::Sucesso);

    // What the budget file will check against.
    const AcoesAmp::Acao* saude =
        t.f.ctx.acoesAmp.procura({"0002", "01", "2", "10", "301", "1", "002"});
    // The health action is found by the seven-part key that the budget file uses; its first
    // resource is the 850,75 of the record's first value column and its second is the 600,00.
    ASSERT_NE(saude, nullptr);
    EXPECT_EQ(saude->recursos[0], Decimal(85075, 2));
    EXPECT_EQ(saude->recursos[1], Decimal(600));
    // A key that none of the written records carries returns null.
    EXPECT_EQ(t.f.ctx.acoesAmp.procura({"0002", "01", "2", "10", "302", "1", "003"}), nullptr);
}

TEST(PpaLoaAmp, MissingDescriptionsAndCodesOutsideTheCourtTables) {
    PpaLoa t;
    t.executa(planoTeste() +
              "UPDATE TABEMPRESA SET CODAUDESP = ' ' WHERE EMPRESA = 1;"
              "UPDATE TABPROJATIV SET NOME = '  ', INDICADOR = NULL WHERE PROJATIV = '2001';"
              "UPDATE CADUNIMEDIDA SET DESCRICAO = '' WHERE SIGLA = 'UN';"
              "UPDATE PPA_ACOES SET FUNCAO = '05', SUBFUNCAO = '999' WHERE CODACAO = 1;");
    // Left from a previous run: replaced by this run's actions.
    t.f.ctx.acoesAmp.adiciona({{"9999", "01", "1", "04", "122", "2", "001"}, {}});
    // The stale entry added above is checked at the end and does not survive this run.
    PPALOA_AMPPPA_TXT(t.f.ctx);
    const QString orgao = "Código do Órgão|O código do órgão não pode ser vazio|"
                          "SICOM > Configurações > Entidade > Campo Órgão ";
    // Each record logs its own failures in turn: record 1 logs the organ code, the two
    // descriptions, the unit and the two codes outside the court table, which carry an empty hint;
    // record 2 logs only the organ again.
    EXPECT_EQ(t.log(), (QStringList{
                           "1|" + orgao,
                           "1|Descrição Ação Detalhada|A descrição da Ação Detalhada não pode ser vazio|"
                           "Módulo PPA/LDO > Tabelas Auxiliares > Proj.Ativ. > Campo Descrição",
                           "1|Descrição Ação Reduzida|A descrição da ação reduzida não pode ser vazio|"
                           "Módulo PPA/LDO > Tabelas Auxiliares > Proj.Ativ. > Campo Indicador",
                           "1|Unidade Medida|A unidade de medida não pode ser vazio|"
                           "Módulo PPA/LDO > Tabelas Auxiliares > Proj.Ativ. > Campo Unid.Medida",
                           "1|Código Função|O código 05 de Função não existe na tabela oficial do TCE|",
                           "1|Código Sub Função|O código 999 de Sub Função não existe na tabela oficial do TCE|",
                           "2|" + orgao,
                       }));
    const QList<QByteArray> linhas = t.linhas("AMP2016.TXT");
    ASSERT_EQ(linhas.size(), 3);
    // The record is written all the same, with blanks where the texts are missing.
    EXPECT_EQ(linhas[0].left(20), "10" "0001" "00" "01" "05" "999" "2" "001" "1");
    // The 245 blanks are the 200-character detailed description, the 30-character reduced one and
    // the 15-character unit, all three missing.
    EXPECT_EQ(linhas[0].mid(20, 245), QByteArray(245, ' '));
    EXPECT_EQ(t.arquivo().state, FileState::ComErros);
    EXPECT_EQ(t.f.ctx.acoesAmp.procura({"9999", "01", "1", "04", "122", "2", "001"}), nullptr);
}

// The duplicate is reported once, against record 1, and it is the only row logged.
TEST(PpaLoaAmp, DuplicatedOrganCodeIsLoggedBeforeTheActions) {
    PpaLoa t;
    t.executa(planoTeste() + "UPDATE TABEMPRESA SET CODAUDESP = '01';");
    PPALOA_AMPPPA_TXT(t.f.ctx);
    ASSERT_FALSE(t.log().isEmpty());
    EXPECT_EQ(t.log().first(), "1|Código do Órgão|Existe código de órgão Duplicado entre as Entidades.|"
                               "SICOM > Configurações > Entidade > Campo Órgão ");
    EXPECT_EQ(t.log().size(), 1);
    EXPECT_EQ(t.arquivo().state, FileState::ComErros);
}
