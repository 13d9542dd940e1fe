#include "support/generation_fixture.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

TEST(GenerationContext, MonthPeriodAndSqlMemo) {
    TempDatabase db("context");
    GenerationFixture f(db.db());
    f.ctx.mes = "02";
    EXPECT_EQ(f.ctx.inicio(), QDate(2016, 2, 1));
    EXPECT_EQ(f.ctx.fim(), QDate(2016, 2, 29));
    f.ctx.registraSql("REC", "10", "SELECT 1 FROM RDB$DATABASE");
    EXPECT_EQ(f.ctx.sqlMemo, (QStringList{" ", "-- ### REC - Registro 10 ###", "SELECT 1 FROM RDB$DATABASE"}));
    // The writers of both sets are listed in the order of generation, each
    // with its function.
    QStringList balancete;
    for (const CourtFileGenerator& g : balanceteGenerators()) {
        EXPECT_TRUE(g.write) << g.code.toStdString();
        balancete << g.code;
    }
    EXPECT_EQ(balancete, (QStringList{"IDE", "ORGAO", "REC", "ARC", "DSP", "AOC", "COB", "EMP", "ANL", "LQD", "ALQ",
                                      "EXT", "OPS", "AOP", "RSP", "CON", "NTF", "CTB"}));
    EXPECT_EQ(ppaLoaGenerators().size(), 9u);
    for (const CourtFileGenerator& g : ppaLoaGenerators()) EXPECT_TRUE(g.write) << g.code.toStdString();
}
