/*
 * Tests the writer of DSP2016.TXT and its check of each action's budget against the resources that
 * the AMP writer left in ctx.acoesAmp, which is why most tests run PPALOA_AMPPPA_TXT first. The
 * budget is entered as DESORC rows through alocacao. The file has a type 10 record per action and
 * element, holding the element's total, and a type 11 record per source below it. Log rows come
 * from PpaLoa::log, and kIntegridade and kConferencia are the fixed parts of the cross-file
 * message.
 */
#include "generator/ppaloa/ppaloa_amp.h"
#include "generator/ppaloa/ppaloa_dsp.h"
#include "generator/ppaloa/plano_teste.h"
#include "generator/ppaloa/ppaloa_fixture.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

// Builds one DESORC insert for entity 1 with power '02'; fonte and dotacao go in unquoted, so
// dotacao is an SQL decimal with a point.
QString alocacao(const char* programa, const char* orgao, const char* funcao, const char* subfuncao,
                 const char* projativ, const char* elemento, int fonte, const char* dotacao) {
    // The six-digit element is split into its one-, one-, two- and two-character columns; "339039"
    // gives '3', '3', '90' and '39'. The nine-argument arg fills %1 to %9, and the next two single
    // calls fill %10 and %11, the lowest placeholders left.
    const QString e = QString::fromLatin1(elemento);
    return QStringLiteral("INSERT INTO DESORC (EMPRESA, PROGRAMA, PODER, ORGAO, FUNCAO, SUBFUNCAO, PROJATIV, CATEGORIA, "
                          "GRUPO, MODALIDADE, ELEMENTO, FONGRUPO, DOTAC) VALUES (1, '%1', '02', '%2', '%3', '%4', "
                          "'%5', '%6', '%7', '%8', '%9', %10, %11);")
        .arg(programa, orgao, funcao, subfuncao, projativ, e.mid(0, 1), e.mid(1, 1), e.mid(2, 2), e.mid(4, 2))
        .arg(fonte)
        .arg(dotacao);
}

// The budget of the gabinete's activity (1200,10 in two elements, the first
// with two sources) equals its resources of 2016, the plan's third year.
QString orcamentoDoGabinete() {
    // The two sources of 339039 give 700.10 + 400 = 1100,10, and 449052 adds 100, so the total is
    // 1200,10.
    return alocacao("0001", "01", "04", "122", "2001", "339039", 0, "700.10") +
           alocacao("0001", "01", "04", "122", "2001", "339039", 1, "400") +
           alocacao("0001", "01", "04", "122", "2001", "449052", 0, "100");
}

const QString kIntegridade = QStringLiteral("|Integridade entre os arquivos AMP e DSP|");
const QString kConferencia = QStringLiteral("|Efetuar conferência no sistema entre Orçamento e PPA.");

// Joins the pieces and adds CR LF; meio holds the value column and the source in the order that
// record type uses.
QByteArray registro(const char* tipo, const char* acao, const char* elemento, const char* meio, const char* seq) {
    return QByteArray(tipo) + acao + elemento + meio + seq + "\r\n";
}

}  // namespace

TEST(PpaLoaDsp, AllocationsBySourceCheckedAgainstTheActions) {
    PpaLoa t;
    t.executa(planoTeste() + orcamentoDoGabinete() +
              // The health project has no resources in 2016.
              alocacao("0002", "02", "10", "301", "1002", "339030", 2, "500") +
              // A program without action in the plan.
              alocacao("0003", "01", "04", "122", "2001", "319011", 0, "50"));
    PPALOA_AMPPPA_TXT(t.f.ctx);
    // AMP runs first so that the DSP check finds the actions in ctx.acoesAmp.
    PPALOA_DESPORCAM_TXT(t.f.ctx);
    // Each key has 4 + 2 + 2 + 2 + 3 + 1 + 3 = 17 characters.
    const char* gabinete = "0001" "01" "01" "04" "122" "2" "001";
    const char* saude = "0002" "01" "02" "10" "301" "1" "002";
    const char* semAcao = "0003" "01" "01" "04" "122" "2" "001";
    // Type 10 carries the element's total followed by two blanks, and type 11 carries the source
    // first and then its value. The trailer's 37 blanks are the 17 key characters, the 6 of the
    // element and the 14 of that middle column.
    EXPECT_EQ(t.file("DSP2016.TXT"),
              registro("10", gabinete, "339039", "000001100,10  ", "000001") +
                  registro("11", gabinete, "339039", "00" "000000700,10", "000002") +
                  registro("11", gabinete, "339039", "01" "000000400,00", "000003") +
                  registro("10", gabinete, "449052", "000000100,00  ", "000004") +
                  registro("11", gabinete, "449052", "00" "000000100,00", "000005") +
                  registro("10", saude, "339030", "000000500,00  ", "000006") +
                  registro("11", saude, "339030", "02" "000000500,00", "000007") +
                  registro("10", semAcao, "319011", "000000050,00  ", "000008") +
                  registro("11", semAcao, "319011", "00" "000000050,00", "000009") + trailer(37, "000010"));
    // The allocation without action: the missing key only, not a difference.
    EXPECT_EQ(t.log(),
              (QStringList{
                  "6" + kIntegridade +
                      "O somatório dos Totais dos Recursos do DSP é diferente do Valor dos Recursos do 1º ano no AMP.  "
                      "Empresa: 1 , PROGRAMA: 0002 , ÓRGÃO NO TCE: 01 , UNIDADE: 2 , FUNÇÃO: 10 , SUB FUNÇÃO: 301 , "
                      "NATUREZA AÇÃO: 1 , PROJ. ATIV.: 002. Valor no arquivo AMP: 0 e no arquivo DSP: 500." +
                      kConferencia,
                  "8" + kIntegridade +
                      "Empresa: 1 , PROGRAMA: 0003 , ÓRGÃO NO TCE: 01 , UNIDADE: 1 , FUNÇÃO: 04 , SUB FUNÇÃO: 122 , "
                      "NATUREZA AÇÃO: 2 , PROJ. ATIV.: 001 .A chave formada pelos campos PROGRAMA,ÓRGÃO,FUNÇÃO,"
                      "SUB FUNÇÃO,NATUREZA AÇÃO E PROJETO ATIVIDADE  não existe dentro do arquivo de Ações e Metas do "
                      "PPA." +
                      kConferencia,
              }));
    // The gabinete's totals add up to its 1200,10, so only the health and no-action records are
    // logged.
    EXPECT_EQ(t.arquivo().state, FileState::ComErros);
}

TEST(PpaLoaDsp, BudgetMatchingTheActionsIsClean) {
    PpaLoa t;
    t.executa(planoTeste() + orcamentoDoGabinete());
    PPALOA_AMPPPA_TXT(t.f.ctx);
    PPALOA_DESPORCAM_TXT(t.f.ctx);
    EXPECT_TRUE(t.log().isEmpty());
    EXPECT_EQ(t.arquivo().state, FileState::Sucesso);
    // Five records and the trailer.
    EXPECT_EQ(t.linhas("DSP2016.TXT").size(), 6);
}

// The resources compared are those of the plan's year that the exercise is;
// beyond the plan's fourth year the action has none.
TEST(PpaLoaDsp, YearOfThePlanAndSourcesOutsideTheCourtTable) {
    // anoInicial is the plan's first year; noAmp is the AMP value that the message is expected to
    // show.
    struct Caso {
        int anoInicial;
        const char* noAmp;
    };
    // A plan starting in 2013 makes 2016 its fourth year, whose resource is 1300; a plan starting
    // in 2010 puts 2016 beyond the fourth year, so the value is 0. Either value differs from the
    // DSP's 1200,1.
    for (const Caso& caso : {Caso{2013, "1300"}, Caso{2010, "0"}}) {
        PpaLoa t;
        t.executa(planoTeste() + orcamentoDoGabinete() +
                  QStringLiteral("UPDATE PPA_CADASTRO SET ANOINI = %1 WHERE MODULO = 'PPA';"
                                 "UPDATE DESORC SET FONGRUPO = 77 WHERE ELEMENTO = '52';")
                      .arg(caso.anoInicial));
        PPALOA_AMPPPA_TXT(t.f.ctx);
        PPALOA_DESPORCAM_TXT(t.f.ctx);
        const QString diferenca =
            kIntegridade +
            "O somatório dos Totais dos Recursos do DSP é diferente do Valor dos Recursos do 1º ano no AMP.  "
            "Empresa: 1 , PROGRAMA: 0001 , ÓRGÃO NO TCE: 01 , UNIDADE: 1 , FUNÇÃO: 04 , SUB FUNÇÃO: 122 , "
            "NATUREZA AÇÃO: 2 , PROJ. ATIV.: 001. Valor no arquivo AMP: " +
            caso.noAmp + " e no arquivo DSP: 1200,1." + kConferencia;
        // Both type 10 records of the gabinete, 1 and 4, repeat the action-wide comparison; record
        // 5, the source-77 sub-record of 449052, logs the unknown source with an empty hint.
        EXPECT_EQ(t.log(), (QStringList{"1" + diferenca, "4" + diferenca,
                                        "5|Código Fonte Recursos|O código 77 da fonte de recursos não existe na "
                                        "tabela oficial do TCE|"}))
            << caso.anoInicial;
        // The unknown source is still written as given.
        EXPECT_EQ(t.linhas("DSP2016.TXT")[4], QByteArray("11" "0001" "01" "01" "04" "122" "2" "001" "449052" "77"
                                                         "000000100,00" "000005"));
    }
}

// AMP is not run here, so ctx.acoesAmp holds no action and the allocation's key is reported as
// missing.
TEST(PpaLoaDsp, EmptyOrganCodeOfTheEntity) {
    PpaLoa t;
    t.executa(planoTeste() + alocacao("0001", "01", "04", "122", "2001", "339039", 0, "1200.10") +
              "UPDATE TABEMPRESA SET CODAUDESP = '' WHERE EMPRESA = 1;");
    PPALOA_DESPORCAM_TXT(t.f.ctx);
    const QStringList log = t.log();
    const QString daEntidade = "Código do Órgão|O código do órgão da entidade PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL "
                               "não pode ser vazio|SICOM > Configurações > Entidade > Campo Órgão ";
    // Record 1 logs the entity's blank organ, then the missing key with a blank organ in the
    // message, then the generic organ message; record 2 logs the entity message again.
    ASSERT_EQ(log.size(), 4);
    EXPECT_EQ(log[0], "1|" + daEntidade);
    EXPECT_TRUE(log[1].startsWith("1" + kIntegridade + "Empresa: 1 , PROGRAMA: 0001 , ÓRGÃO NO TCE:  , UNIDADE: 1"));
    EXPECT_EQ(log[2], "1|Código do Órgão|O código do órgão não pode ser vazio|"
                      "SICOM > Configurações > Entidade > Campo Órgão ");
    EXPECT_EQ(log[3], "2|" + daEntidade);
    // Type 11, program 0001, and the blank organ written as "00".
    EXPECT_EQ(t.linhas("DSP2016.TXT")[1].left(8), "11000100");
}
