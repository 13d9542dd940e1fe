#include "generator/ppaloa/ppaloa_uoc.h"
#include "generator/ppaloa/ppaloa_fixture.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

// Amendments of the plan in force from the first day of the exercise (law 3)
// and from July (law 4).
const QString kAlteracoes = QStringLiteral(
    "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, DTPUBL, DTINIALT) "
    "VALUES (3, 'ALT', 'AL', '1236', '2015-11-20', '2015-11-23', '2016-01-01');"
    "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, DTPUBL, DTINIALT) "
    "VALUES (4, 'ALT', 'AL', '1262', '2016-06-15', '2016-06-17', '2016-07-01');");

QString unidade(const char* poder, const char* orgao, const char* nome, const char* codigo) {
    return QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME, CODAUDESP) VALUES ('%1', '%2', %3, %4);")
        .arg(poder, orgao, nome, codigo);
}

QString acao(int codigo, int empresa, const char* poder, const char* orgao, const char* tipo, int lei) {
    return QStringLiteral("INSERT INTO PPA_ACOES (CODACAO, CODPROG, EMPRESA, PODER, ORGAO, PROJATIV, TIPO_LANC, CODLEI) "
                          "VALUES (%1, 1, %2, '%3', '%4', '2001', '%5', %6);")
        .arg(codigo)
        .arg(empresa)
        .arg(poder, orgao, tipo)
        .arg(lei);
}

}  // namespace

TEST(PpaLoaUoc, UnitsOfThePlanAndOfTheAmendmentsInForce) {
    PpaLoa t;
    t.executa(kAlteracoes + unidade("02", "01", "'  GABINETE DO PREFEITO'", "1") +
              unidade("02", "02", "'SECRETARIA MUNICIPAL DE AGRICULTURA PECUARIA E ABASTECIMENTO'", "2") +
              unidade("02", "03", "'SECRETARIA DE EDUCACAO'", "3") + unidade("02", "04", "'SECRETARIA DE OBRAS'", "4") +
              unidade("02", "05", "'SECRETARIA SEM ACAO'", "5") + unidade("01", "01", "'CAMARA MUNICIPAL'", "1") +
              // Two actions of one unit give one record.
              acao(1, 1, "02", "01", "NV", 1) + acao(2, 1, "02", "01", "NV", 1) + acao(3, 1, "02", "02", "NV", 1) +
              acao(4, 1, "02", "03", "IN", 3) +
              // Included by the amendment of July, or neither in the plan nor included.
              acao(5, 1, "02", "04", "IN", 4) + acao(6, 1, "02", "05", "AL", 3) +
              // The câmara's unit, under its own organ code.
              acao(7, 2, "01", "01", "NV", 1));
    PPALOA_UNIORCAM_TXT(t.f.ctx);
    auto registro = [](const char* codigos, const QByteArray& nome, const char* seq) {
        return QByteArray("10") + codigos + nome.leftJustified(50, ' ') + seq + "\r\n";
    };
    EXPECT_EQ(t.file("UOC2016.TXT"), registro("0101", "GABINETE DO PREFEITO", "000001") +
                                         registro("0102", "SECRETARIA MUNICIPAL DE AGRICULTURA PECUARIA E ABA", "000002") +
                                         registro("0103", "SECRETARIA DE EDUCACAO", "000003") +
                                         registro("0201", "CAMARA MUNICIPAL", "000004") + trailer(54, "000005"));
    EXPECT_TRUE(t.log().isEmpty());
    EXPECT_EQ(t.arquivo().state, FileState::Sucesso);
    EXPECT_EQ(t.f.ui.progressCalls.back(), std::make_pair(4, 4));
}

TEST(PpaLoaUoc, MissingOrZeroCodesAndMissingNames) {
    PpaLoa t;
    t.executa("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2;" + unidade("01", "01", "'CAMARA'", "1") +
              unidade("02", "05", "'SECRETARIA DE SAUDE'", "0") + unidade("02", "06", "'FUNDO DE PREVIDENCIA'", "NULL") +
              unidade("02", "07", "NULL", "7") + acao(1, 2, "01", "01", "NV", 1) + acao(2, 1, "02", "05", "NV", 1) +
              acao(3, 1, "02", "06", "NV", 1) + acao(4, 1, "02", "07", "NV", 1));
    PPALOA_UNIORCAM_TXT(t.f.ctx);
    EXPECT_EQ(t.log(),
              (QStringList{
                  "1|Código do Órgão|O código do órgão da unidade CAMARA não pode ser vazio|"
                  "SICOM > Configurações > Entidade > Campo Órgão ",
                  "2|Código da Unidade|O código da unidade FUNDO DE PREVIDENCIA não pode ser vazio|",
                  "3|Código da Unidade|O código da unidade não pode ser igual a zero. |"
                  "Corrigir o cadastro: Ações e Metas do PPA do Órgão: 01, Unidade: SECRETARIA DE SAUDE",
                  "4|Nome da Unidade|O nome da unidade 7 não pode ser vazio|",
              }));
    const QList<QByteArray> linhas = t.linhas("UOC2016.TXT");
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[0], "10" "0001" + QByteArray("CAMARA").leftJustified(50, ' ') + "000001");
    EXPECT_EQ(linhas[2], "10" "0100" + QByteArray("SECRETARIA DE SAUDE").leftJustified(50, ' ') + "000003");
    EXPECT_EQ(linhas[3], "10" "0107" + QByteArray(50, ' ') + "000004");
    EXPECT_EQ(t.arquivo().state, FileState::ComErros);
}

TEST(PpaLoaUoc, DuplicatedOrganCodeIsLoggedEvenWithoutUnits) {
    PpaLoa t;
    t.executa("UPDATE TABEMPRESA SET CODAUDESP = '01'");
    PPALOA_UNIORCAM_TXT(t.f.ctx);
    EXPECT_TRUE(t.file("UOC2016.TXT").isEmpty());
    EXPECT_EQ(t.log(), QStringList{"1|Código do Órgão|Existe código de órgão Duplicado entre as Entidades.|"
                                   "SICOM > Configurações > Entidade > Campo Órgão "});
    EXPECT_EQ(t.arquivo().status, QString("COM ERROS!"));
    EXPECT_EQ(t.arquivo().state, FileState::SemRegistros);
}
