/*
 * Tests the writer of LOC2016.TXT, one record that joins the guidelines law (PPA_CADASTRO, module
 * LDO) with the budget law and its percentage (PARAMORC), followed by a trailer. Any law or field
 * that is missing is written as zeros and logged with the kLdo or kLoa row.
 */
#include "generator/ppaloa/ppaloa_loc.h"
#include "generator/ppaloa/ppaloa_fixture.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

const QString kLdo = "1|Número LDO|O número da LDO não pode ser vazio|Módulo PPA/LDO > LDO > Lei LDO  ";
const QString kLoa = "1|Número LOA|O número da LOA não pode ser vazio|Módulo Orçamento > Parâmetros > Orçamentário";

}  // namespace

TEST(PpaLoaLoc, GuidelinesAndBudgetLawsInOneRecord) {
    PpaLoa t;
    // 1134 followed by 15 from its 2015 law date gives "113415", and PERCE 25.5 gives "025,50".
    // The record is 64 characters, so the trailer has 62 blanks after its type.
    PPALOA_LEISORCAM_TXT(t.f.ctx);
    // The budget law's number is followed by the last two digits of its year.
    EXPECT_EQ(t.file("LOC2016.TXT"), QByteArray("10" "001120" "10072015" "13072015" "113415" "15122015" "16122015"
                                                "025,50" "000,00" "000,00" "000001\r\n") +
                                         trailer(62, "000002"));
    EXPECT_TRUE(t.log().isEmpty());
    // The record and the trailer.
    EXPECT_EQ(t.arquivo().linhas, QString("2"));
    EXPECT_EQ(t.arquivo().state, FileState::Sucesso);
}

TEST(PpaLoaLoc, LawsMissing) {
    // trailer says whether a trailer follows the record.
    const struct {
        const char* sql;
        const char* registro;
        bool trailer;
        QStringList log;
    } casos[] = {
        // Neither law: the record of zeros alone, without trailer.
        {"DELETE FROM PPA_CADASTRO; DELETE FROM PARAMORC",
         "10" "000000" "00000000" "00000000" "000000" "00000000" "00000000" "000,00" "000,00" "000,00" "000001",
         false, {kLdo, kLoa}},
        {"DELETE FROM PARAMORC",
         "10" "001120" "10072015" "13072015" "000000" "00000000" "00000000" "000,00" "000,00" "000,00" "000001", true,
         {kLoa}},
        {"DELETE FROM PPA_CADASTRO WHERE MODULO = 'LDO'",
         "10" "000000" "00000000" "00000000" "113415" "15122015" "16122015" "025,50" "000,00" "000,00" "000001", true,
         {kLdo}},
        // Registered without number, dates or percentage.
        {"UPDATE PPA_CADASTRO SET LEI = '', DTLEI = NULL, DTPUBL = NULL WHERE MODULO = 'LDO';"
         "UPDATE PARAMORC SET LEI = NULL, DTLEI = NULL, DTPUBLICACAO = NULL, PERCE = NULL",
         "10" "000000" "00000000" "00000000" "000000" "00000000" "00000000" "000,00" "000,00" "000,00" "000001", true,
         {kLdo, kLoa}},
        // Without its number, the budget law still gives its year.
        {"UPDATE PARAMORC SET LEI = ''",
         "10" "001120" "10072015" "13072015" "000015" "15122015" "16122015" "025,50" "000,00" "000,00" "000001", true,
         {kLoa}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        PpaLoa t;
        t.executa(QString::fromLatin1(c.sql));
        PPALOA_LEISORCAM_TXT(t.f.ctx);
        // The record is always written, ending in CR LF.
        const QByteArray registro = QByteArray(c.registro) + "\r\n";
        EXPECT_EQ(t.file("LOC2016.TXT"), c.trailer ? registro + trailer(62, "000002") : registro);
        EXPECT_EQ(t.log(), c.log);
        // Every case logs something, so the status is always "COM ERROS!".
        EXPECT_EQ(t.arquivo().status, QString("COM ERROS!"));
        // With neither law the state is SemRegistros and there is no trailer, although the record
        // of zeros is still written.
        EXPECT_EQ(t.arquivo().state, c.trailer ? FileState::ComErros : FileState::SemRegistros);
    }
}
