#include "reports/display_format.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::report;

TEST(DisplayFormat, PatternsOfTheLayouts) {
    struct Case {
        const char* pattern;
        Value value;
        const char* expected;
    };
    const Case cases[] = {
        {"#,0.00;-#,0.00", Decimal(123456, 2), "1.234,56"},
        {"#,0.00;-#,0.00", Decimal(-123456, 2), "-1.234,56"},
        {"#,0.00;-#,0.00", Decimal(0), "0,00"},
        {"#,0.00;-#,0.00", Decimal(5, 3), "0,01"},           // half away from zero
        {"#,0.00;-#,0.00", Decimal(-5, 3), "-0,01"},
        {"#,0.00;-#,0.00", Decimal(123456789012345, 2), "1.234.567.890.123,45"},
        {"#,0.00;-#,0.00", Value(1234.5), "1.234,50"},       // DOUBLE PRECISION columns
        {"#,0.00;-#,0.00", Value(), "0,00"},
        {",0.00", Decimal(100000000, 2), "1.000.000,00"},
        {"#,#00.00", Decimal(5), "05,00"},
        {"###,###,##0.00", Decimal(98765, 1), "9.876,50"},
        {"##########", Value(1234), "1234"},
        {"##########", Value(0), ""},
        {"0", Value(42), "42"},
        {"0.00", Decimal(3333, 4), "0,33"},
        {"R$,0.00", Decimal(150075, 2), "R$1.500,75"},
        {"#,0.00;(#,0.00);", Decimal(-250), "(250,00)"},
        {"#,0.00;(#,0.00);", Decimal(0), ""},
        {"#,0.00", QStringLiteral("não é número"), "não é número"},
        {"#,0.00", QStringLiteral("1234.5"), "1.234,50"},
        {"dd/mm/yyyy", QDate(2024, 2, 9), "09/02/2024"},
        {"dd/MM/yyyy", QDateTime(QDate(2024, 12, 31), QTime(8, 5)), "31/12/2024"},
        {"dd/mm/yyyy", Value(), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DisplayFormat::pattern(QString::fromUtf8(c.pattern)).format(c.value), QString::fromUtf8(c.expected))
            << c.pattern << " " << c.value.toText().toStdString();
    }
}

TEST(DisplayFormat, BlankWhenZeroAndSpreadsheetFormats) {
    DisplayFormat m = DisplayFormat::money();
    m.blankWhenZero();
    EXPECT_EQ(m.format(Decimal(0)), QString());
    EXPECT_EQ(m.format(Value()), QString());
    EXPECT_EQ(m.format(Decimal(1, 2)), QStringLiteral("0,01"));
    EXPECT_EQ(DisplayFormat::money().spreadsheetFormat(), QStringLiteral("#,##0.00"));
    EXPECT_EQ(DisplayFormat::pattern(QStringLiteral("#,#00.00")).spreadsheetFormat(), QStringLiteral("#,#00.00"));
    EXPECT_EQ(DisplayFormat::integer().spreadsheetFormat(), QStringLiteral("0"));
    EXPECT_EQ(DisplayFormat::date().spreadsheetFormat(), QStringLiteral("dd/mm/yyyy"));
    // Plain format: exact decimals with a decimal comma, texts as they are.
    EXPECT_EQ(DisplayFormat().format(Decimal(-12345, 3)), QStringLiteral("-12,345"));
    EXPECT_EQ(DisplayFormat().format(QStringLiteral("3111")), QStringLiteral("3111"));
}
