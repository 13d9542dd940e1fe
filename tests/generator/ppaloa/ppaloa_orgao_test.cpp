/*
 * Tests the writer of ORGAO.TXT, which writes one record per entity, in the order of the organ
 * codes, followed by a trailer. Each record holds the organ code, the authority's CPF as bare
 * digits and TIPO_TCE. A duplicated organ code is logged once before the records, and a missing
 * code or CPF is logged and written as zeros.
 */
#include "generator/ppaloa/ppaloa_orgao.h"
#include "generator/ppaloa/ppaloa_fixture.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

TEST(PpaLoaOrgao, OneRecordPerEntityInTheOrderOfTheOrganCodes) {
    PpaLoa t;
    // Inserted before the others, listed by its organ code.
    t.executa("UPDATE TABEMPRESA SET CODAUDESP = '03' WHERE EMPRESA = 1");
    PPALOA_ORGAO_TXT(t.f.ctx);
    // The CPF is written without its punctuation. The record is 17 characters, so the trailer has
    // 15 blanks.
    EXPECT_EQ(t.file("ORGAO.TXT"), QByteArray("10" "02" "11122233344" "01" "000001\r\n"
                                              "10" "03" "12345678901" "02" "000002\r\n") +
                                       trailer(15, "000003"));
    EXPECT_TRUE(t.log().isEmpty());
    EXPECT_EQ(t.arquivo().linhas, QString("3"));
    EXPECT_EQ(t.arquivo().state, FileState::Sucesso);
    // The last progress report is 2 of 2 entities.
    EXPECT_EQ(t.f.ui.progressCalls.back(), std::make_pair(2, 2));
}

TEST(PpaLoaOrgao, DuplicatedOrganCodeIsLoggedOnceBeforeTheRecords) {
    // Only the entities are inserted, with no CADCLI row.
    PpaLoa t(entidadesTeste());
    // Entity 1 becomes 3 and entity 2 becomes 5, and both get organ '01'.
    t.executa("UPDATE TABEMPRESA SET EMPRESA = EMPRESA * 2 + 1, CODAUDESP = '01'");  // entities 3 and 5
    PPALOA_ORGAO_TXT(t.f.ctx);
    EXPECT_EQ(t.log(), QStringList{"1|Código do Órgão|Existe código de órgão Duplicado entre as Entidades.|"
                                   "SICOM > Configurações > Entidade > Campo Órgão "});
    const QList<QByteArray> linhas = t.linhas("ORGAO.TXT");
    ASSERT_EQ(linhas.size(), 3);
    // Both records carry organ 01.
    EXPECT_TRUE(linhas[0].startsWith("1001")) << linhas[0].constData();
    EXPECT_TRUE(linhas[1].startsWith("1001")) << linhas[1].constData();
    EXPECT_EQ(linhas[2], trailer(15, "000003"));
    EXPECT_EQ(t.arquivo().state, FileState::ComErros);
}

TEST(PpaLoaOrgao, MissingCodesAndCpfAreLoggedAndWrittenAsZeros) {
    PpaLoa t;
    t.executa("UPDATE TABEMPRESA SET CODAUDESP = NULL, CPF_AUTORID = NULL WHERE EMPRESA = 2;"
              "UPDATE TABEMPRESA SET TIPO_TCE = '' WHERE EMPRESA = 1;");
    PPALOA_ORGAO_TXT(t.f.ctx);
    const QString orgao = "|Código do Órgão|O código do órgão da entidade ";
    const QString hint = " não pode ser vazio|SICOM > Configurações > Entidade > Campo Órgão ";
    // The câmara has no code and sorts first, so it is record 1, which logs its organ and its CPF;
    // record 2, the prefeitura, logs the organ message for its blank TIPO_TCE. Below, the NULL
    // code and CPF become zeros and the blank TIPO_TCE becomes "00".
    EXPECT_EQ(t.log(), (QStringList{
                           "1" + orgao + "CÂMARA MUNICIPAL DE SÃO JOSÉ DO SUL" + hint,
                           "1|CPF do Gestor|O número do CPF do gestor da entidade CÂMARA MUNICIPAL DE SÃO JOSÉ DO SUL "
                           "não pode ser vazio|SICOM > Configurações > Entidade > Aba Autoridade > Campo CPF ",
                           "2" + orgao + "PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL" + hint,
                       }));
    // An entity without a code comes first.
    EXPECT_EQ(t.linhas("ORGAO.TXT").mid(0, 2), (QList<QByteArray>{"10" "00" "00000000000" "01" "000001",
                                                                 "10" "01" "12345678901" "00" "000002"}));
    EXPECT_EQ(t.arquivo().status, QString("COM ERROS!"));
}

TEST(PpaLoaOrgao, NoEntityGivesAnEmptyFile) {
    // The empty script is skipped, so no entity exists, yet the file is still created.
    PpaLoa t("");
    PPALOA_ORGAO_TXT(t.f.ctx);
    EXPECT_TRUE(t.f.exists(FileSet::PpaLoa, "ORGAO.TXT"));
    EXPECT_TRUE(t.file("ORGAO.TXT").isEmpty());
    EXPECT_TRUE(t.log().isEmpty());
    EXPECT_EQ(t.arquivo().state, FileState::SemRegistros);
}
