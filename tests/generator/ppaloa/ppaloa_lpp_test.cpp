/*
 * Tests the writer of LPP2016.TXT. It writes one record for each plan law (module PPA, launch type
 * NV), each holding its number, date and publication date followed by those of the amendment
 * (module ALT, type AL) with the highest number, and then a trailer. Dates are checked against the
 * fixture's clock of 05/04/2016. A missing number or date is written as zeros and logged, except
 * for the amendment's publication date.
 */
#include "generator/ppaloa/ppaloa_lpp.h"
#include "generator/ppaloa/ppaloa_fixture.h"

#include <gtest/gtest.h>
#include <algorithm>

using namespace prestador;
using namespace prestador::test;

namespace {

// Only law 1262, the higher of the two AL amendments, reaches the records; rows 5 and 6 are never
// written, either as a plan law or as an amendment.
const char* const kAlteracoes =
    "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, DTPUBL, DTINIALT) "
    "VALUES (3, 'ALT', 'AL', '1262', '2016-06-15', NULL, '2016-07-01');"
    "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, DTPUBL, DTINIALT) "
    "VALUES (4, 'ALT', 'AL', '1236', '2015-11-20', '2015-11-23', '2016-01-01');"
    // Neither an amendment of the plan nor a plan law.
    "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, DTPUBL) "
    "VALUES (5, 'ALT', 'NV', '1300', '2016-02-01', '2016-02-02');"
    "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, DTPUBL) "
    "VALUES (6, 'PPA', 'AL', '1301', '2016-02-01', '2016-02-02');";

}  // namespace

TEST(PpaLoaLpp, PlanLawWithoutAmendment) {
    PpaLoa t;
    PPALOA_LEISPPA_TXT(t.f.ctx);
    // With no amendment, its fields are zeros. The record is 46 characters, so the trailer has 44
    // blanks.
    EXPECT_EQ(t.file("LPP2016.TXT"), QByteArray("10" "001050" "30082013" "02092013" "000000" "00000000" "00000000"
                                                "000001\r\n") +
                                         trailer(44, "000002"));
    EXPECT_TRUE(t.log().isEmpty());
    EXPECT_EQ(t.arquivo().state, FileState::Sucesso);
}

TEST(PpaLoaLpp, EveryPlanLawRepeatsTheAmendmentOfTheHighestNumber) {
    PpaLoa t;
    t.executa(QString::fromLatin1(kAlteracoes) +
              "INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, LEI, DTLEI, DTPUBL, ANOINI, ANOFIM) "
              "VALUES (7, 'PPA', 'NV', '12345678', '2013-10-01', '2013-10-03', 2014, 2017);");
    PPALOA_LEISPPA_TXT(t.f.ctx);
    // Law 1262 has no publication date yet: zeros, and nothing to log.
    const QByteArray alteracao = "001262" "15062016" "00000000";
    const QList<QByteArray> linhas = t.linhas("LPP2016.TXT");
    ASSERT_EQ(linhas.size(), 3);
    // The plan laws come in the database's order.
    EXPECT_TRUE(linhas[0].endsWith("000001") && linhas[1].endsWith("000002"));
    // Dropping the six-digit sequence and sorting makes the comparison independent of the order in
    // which the database returns the laws.
    QList<QByteArray> registros{linhas[0].chopped(6), linhas[1].chopped(6)};
    std::sort(registros.begin(), registros.end());
    EXPECT_EQ(registros, (QList<QByteArray>{"10" "001050" "30082013" "02092013" + alteracao,
                                            // A plan law's number keeps its first six characters.
                                            "10" "123456" "01102013" "03102013" + alteracao}));
    EXPECT_EQ(linhas[2], trailer(44, "000003"));
    EXPECT_TRUE(t.log().isEmpty());
}

// Each case changes one field of law 1050 (CODLEI 1) and checks the record and the rows logged.
TEST(PpaLoaLpp, MissingNumberAndDatesAndAPublicationStillToCome) {
    const QString data = "1|Data Lei PPA|A data da Lei do PPA não pode ser vazio|"
                         "Módulo PPA/LDO > Lei do PPA > Campo Data da Lei";
    const QString publicacao = "1|Data Lei Publicação PPA|A data de publicação da Lei do PPA não pode ser maior que a "
                               "data atual ou vazia|Módulo PPA/LDO > Lei do PPA > Campo Data de Publicação";
    const QString numero = "1|Número Lei PPA|O número da Lei do PPA não pode ser vazio|"
                           "Módulo PPA/LDO > Lei do PPA > Campo Lei";
    // set is the SET clause applied to law 1050; campos are the number, date and publication date
    // expected in the record.
    const struct {
        const char* set;
        const char* campos;  // number, date and publication date of the record
        QStringList log;
    } casos[] = {
        // The run's clock says 05/04/2016 10:00.
        {"DTPUBL = '2016-04-05'", "001050" "30082013" "05042016", {}},
        {"DTPUBL = '2016-04-06'", "001050" "30082013" "00000000", {publicacao}},
        {"DTPUBL = '2017-01-10'", "001050" "30082013" "00000000", {publicacao}},
        {"DTPUBL = NULL", "001050" "30082013" "00000000", {publicacao}},
        {"DTLEI = NULL", "001050" "00000000" "02092013", {data}},
        {"LEI = ''", "000000" "30082013" "02092013", {numero}},
        {"LEI = NULL, DTLEI = NULL, DTPUBL = NULL", "000000" "00000000" "00000000", {numero, data, publicacao}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.set);
        PpaLoa t;
        // A publication date equal to the clock's day is kept, while a later or null one becomes
        // zeros and is logged.
        t.executa(QString("UPDATE PPA_CADASTRO SET ") + c.set + " WHERE CODLEI = 1");
        PPALOA_LEISPPA_TXT(t.f.ctx);
        const QList<QByteArray> linhas = t.linhas("LPP2016.TXT");
        ASSERT_EQ(linhas.size(), 2);
        // No amendment exists here, so its fields stay zeros.
        EXPECT_EQ(linhas[0], QByteArray("10") + c.campos + "000000" "00000000" "00000000" "000001");
        EXPECT_EQ(linhas[1], trailer(44, "000002"));
        EXPECT_EQ(t.log(), c.log);
        EXPECT_EQ(t.arquivo().state, c.log.isEmpty() ? FileState::Sucesso : FileState::ComErros);
    }
}

// Removing law 1 leaves only kAlteracoes, which contains no NV plan law, so the amendments alone
// write no record.
TEST(PpaLoaLpp, NoPlanLawGivesAnEmptyFile) {
    PpaLoa t;
    t.executa(QString::fromLatin1(kAlteracoes) + "DELETE FROM PPA_CADASTRO WHERE CODLEI = 1;");
    PPALOA_LEISPPA_TXT(t.f.ctx);
    // The file is still created, and it is empty.
    EXPECT_TRUE(t.f.exists(FileSet::PpaLoa, "LPP2016.TXT"));
    EXPECT_TRUE(t.file("LPP2016.TXT").isEmpty());
    EXPECT_TRUE(t.log().isEmpty());
    EXPECT_EQ(t.arquivo().state, FileState::SemRegistros);
}
