#include "data/court_table.h"
#include "generator/court_table_check.h"
#include "support/test_env.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace prestador;

TEST(CourtTableCheck, ChecksEachKindAgainstItsTablesReadingEachFileOncePerRun) {
    CourtTableCheck check(test::fixture(QStringLiteral("tabdef")));
    struct {
        const char* valor;
        const char* tipo;
        bool expected;
    } cases[] = {
        {"10", "FC", true},
        {"10 ", "FC", false},  // blanks count
        {"05", "FC", false},
        {"122", "SF", true},
        {"999", "SF", false},
        {"02", "F", true},   // MS_Fontes_Recursos.xml
        {"41", "F", true},   // MS_fonte_recursos_indireta_fundos.xml
        {"99", "F", false},
        {"1.1.1.2.02.00", "R", true},
        {"11120200", "R", true},
        {"9.1.1.2.02.00", "R", true},    // against 95.1.1.2.02.00 less its second character
        {"95.1.1.2.02.00", "R", false},
        {"9.1.7.2.1.01.02", "R", true},  // against 97.1.7.2.1.01.02
        {"1.1.1.2.02", "R", false},
        {"10", "X", false},              // unknown kind
        {"10", "fc", false},
    };
    for (int pass = 0; pass < 3; ++pass) {
        for (const auto& c : cases) {
            EXPECT_EQ(check.Valida_Campos_Arquivos(QString::fromUtf8(c.valor), QString::fromUtf8(c.tipo)), c.expected)
                << c.tipo << " " << c.valor;
        }
    }
    // Five files, each read once however many checks the run makes.
    EXPECT_EQ(check.loadCount(), 5);
}

TEST(CourtTableCheck, AMissingTableStopsTheCheck) {
    const QString dir = test::freshDir(QStringLiteral("tabdef-sem-fontes"));
    QFile::copy(test::fixture("tabdef/MS_Fontes_Recursos.xml"), dir + "/MS_Fontes_Recursos.xml");
    CourtTableCheck check(dir);
    // The second table of the sources is read as well, even when the first one has the code.
    EXPECT_THROW(check.Valida_Campos_Arquivos("02", "F"), CourtTableError);
    EXPECT_THROW(check.Valida_Campos_Arquivos("10", "FC"), CourtTableError);
}
