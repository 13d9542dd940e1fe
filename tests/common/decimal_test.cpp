#include "common/decimal.h"

#include <gtest/gtest.h>

using prestador::Decimal;

TEST(Decimal, RoundsHalfAwayFromZero) {
    struct Case {
        const char* in;
        int scale;
        const char* out;
    };
    const Case cases[] = {
        {"2.345", 2, "2.35"}, {"-2.345", 2, "-2.35"}, {"2.344", 2, "2.34"}, {"0.005", 2, "0.01"},
        {"-0.005", 2, "-0.01"}, {"0.5", 0, "1"}, {"-0.5", 0, "-1"}, {"1.5", 0, "2"}, {"2.5", 0, "3"},
        {"12", 2, "12.00"}, {"0.125", 2, "0.13"}, {"999.995", 2, "1000.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Decimal::parse(c.in).rounded(c.scale).toString(), QString(c.out)) << c.in;
}

TEST(Decimal, ParsesBothSeparatorsAndRejectsGarbage) {
    EXPECT_EQ(Decimal::parse("1.234,56", ',').toString(), QString("1234.56"));
    EXPECT_EQ(Decimal::parse(" -0,5 ", ',').toString(), QString("-0.5"));
    EXPECT_EQ(Decimal::parse("1,234.56").toString(), QString("1234.56"));
    Decimal d;
    for (const char* bad : {"", "abc", "1.2.3", "-", "1e5", "12a"})
        EXPECT_FALSE(Decimal::tryParse(bad, &d)) << bad;
}

TEST(Decimal, ArithmeticIsExactWhereDoublesDrift) {
    Decimal sum;
    for (int i = 0; i < 10; ++i) sum += Decimal::parse("0.1");
    EXPECT_EQ(sum, Decimal(1));
    EXPECT_EQ((Decimal::parse("19.99") * Decimal(3)).toString(), QString("59.97"));
    EXPECT_EQ(Decimal::parse("100").dividedBy(Decimal(3), 2).toString(), QString("33.33"));
    EXPECT_EQ(Decimal::parse("-2").dividedBy(Decimal(3), 2).toString(), QString("-0.67"));
    EXPECT_THROW(Decimal(1).dividedBy(Decimal(), 2), std::domain_error);
    EXPECT_THROW(Decimal(std::numeric_limits<qint64>::max(), 0) + Decimal(1), prestador::DecimalOverflow);
    EXPECT_LT(Decimal::parse("-0.01"), Decimal());
    EXPECT_EQ(Decimal::parse("1.50"), Decimal::parse("1.5"));
}

TEST(Decimal, FormatsTheBrazilianWay) {
    EXPECT_EQ(Decimal::parse("1234567.891").toBrazilian(), QString("1.234.567,89"));
    EXPECT_EQ(Decimal::parse("-1234.5").toBrazilian(), QString("-1.234,50"));
    EXPECT_EQ(Decimal::parse("0").toBrazilian(), QString("0,00"));
    EXPECT_EQ(Decimal::parse("-0.004").toBrazilian(), QString("0,00"));
    EXPECT_EQ(Decimal::fromDouble(0.1 + 0.2, 2).toString(), QString("0.30"));
    EXPECT_EQ(Decimal::fromDouble(2.675, 2).toString(), QString("2.68"));
}
