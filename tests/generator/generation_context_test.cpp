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
    // The writers of both sets are listed in the order of generation.
    EXPECT_EQ(balanceteGenerators().size(), 18u);
    EXPECT_EQ(balanceteGenerators().back().code, QString("CTB"));
    EXPECT_EQ(ppaLoaGenerators().size(), 9u);
}
