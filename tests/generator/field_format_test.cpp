#include "generator/field_format.h"
#include "support/test_env.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace prestador;

namespace {

struct RetCase {
    const char* tipo;
    const char* valor;
    int tamanho;
    const char* expected;  // nullptr: the value cannot be read (conversion error)
};

// The formatter's examples and edge cases, kind by kind.
const RetCase kRetCases[] = {
    // S: blanks on the right, leading blanks kept, cut on the right, CR LF pairs out
    {"S", "ABC", 5, "ABC  "},
    {"S", "", 15, "               "},
    {"S", "  A", 4, "  A "},
    {"S", "PREFEITURA MUNICIPAL", 10, "PREFEITURA"},
    {"S", "LINHA\r\nDOIS", 10, "LINHADOIS "},
    {"S", "LONE\rCR", 8, "LONE\rCR "},
    {"S", "São João", 10, "São João  "},
    // N: "." and "," out, zeros on the left, never cut
    {"N", "7", 2, "07"},
    {"N", "12345", 4, "12345"},
    {"N", "1 ", 3, "001 "},
    {"N", "1.234,00", 8, "00123400"},
    {"N", "", 2, "00"},
    {"N", " 1", 4, "00 1"},
    // V: decimal comma, two decimals half away from zero, sign in the first position
    {"V", "1234,5", 13, "0000001234,50"},
    {"V", "-5", 13, "-000000005,00"},
    {"V", "0", 13, "0000000000,00"},
    {"V", "2,345", 13, "0000000002,35"},
    {"V", "-2,345", 10, "-000002,35"},
    {"V", "123456,78", 5, "12345,00"},
    {"V", " 15,5 ", 12, "000000015,50"},
    {"V", ",5", 6, "000,50"},
    {"V", "2,34495", 13, "0000000002,35"},  // to four decimals first (2,3450), then to two
    {"V", "-0,001", 6, "000,00"},   // rounds to zero: no sign
    {"V", "9999999999,99", 13, "9999999999,99"},
    {"V", "-999999999,99", 13, "-999999999,99"},
    {"V", "-9999999999,9", 14, "-9999999999,90"},
    {"V", "-999", 4, "-999,00"},  // fills the width: the sign goes in front, no digit lost
    {"V", "", 13, nullptr},
    {"V", "abc", 13, nullptr},
    {"V", "1.234,56", 13, nullptr},  // no thousands separator in the number reader
    {"V", "12.5", 13, nullptr},
    // D and DSBarra: the value as a day/month/year date
    {"DSBarra", "05/03/2016", 8, "05032016"},
    {"DSBarra", "5/3/2016", 8, "05032016"},
    {"DSBarra", "29/02/2012 10:15:00", 8, "29022012"},
    {"D", "05/03/2016", 8, "05/03/2016"},
    {"DSBarra", "", 8, nullptr},
    {"DSBarra", "00000000", 8, nullptr},
    {"DSBarra", "31/02/2016", 8, nullptr},
    {"D", "2016-03-05", 10, nullptr},
    // CPFSemPontos: ".", "-", "/" and "," out, zeros on the left, never cut
    {"CPFSemPontos", "123.456.789-01", 11, "12345678901"},
    {"CPFSemPontos", "12.345.678/0001-90", 14, "12345678000190"},
    {"CPFSemPontos", "1.234.567-8", 11, "00012345678"},
    {"CPFSemPontos", "12.345.678/0001-90", 11, "12345678000190"},
    // a kind not named: the value without CR LF pairs, cut to the width
    {"X", "ABC\r\nDEF", 4, "ABCD"},
    {"s", "abc", 5, "abc"},  // kinds are compared exactly
};

}  // namespace

TEST(FieldFormat, RetFormatsEveryKindAsTheCourtExpects) {
    for (const RetCase& c : kRetCases) {
        SCOPED_TRACE(QStringLiteral("%1 de '%2' (%3)").arg(c.tipo, c.valor).arg(c.tamanho).toStdString());
        const QString tipo = QString::fromUtf8(c.tipo);
        const QString valor = QString::fromUtf8(c.valor);
        if (c.expected) {
            EXPECT_EQ(Ret(tipo, valor, c.tamanho).toStdString(), std::string(c.expected));
        } else {
            EXPECT_THROW(Ret(tipo, valor, c.tamanho), ConversionError);
        }
    }
}

TEST(FieldFormat, AmountsAndDatesFromExactValues) {
    EXPECT_EQ(RetValor(Decimal::parse("1234.5"), 13), QString("0000001234,50"));
    EXPECT_EQ(RetValor(Decimal::parse("-2.345"), 10), QString("-000002,35"));
    EXPECT_EQ(RetValor(Decimal::parse("2.345"), 4), QString("2,35"));
    // Exact: a double would turn 1.005 into 1.00
    EXPECT_EQ(RetValor(Decimal::parse("1.005"), 4), QString("1,01"));
    EXPECT_EQ(RetValor(Decimal::parse("99999999999.99"), 13), QString("99999999999,99"));
    EXPECT_EQ(RetData(FieldKind::DSBarra, QDate(2011, 4, 5)), QString("05042011"));
    EXPECT_EQ(RetData(FieldKind::D, QDate(2011, 4, 5)), QString("05/04/2011"));
    EXPECT_THROW(RetData(FieldKind::DSBarra, QDate()), ConversionError);
}

TEST(FieldFormat, TiraEnterRemovesEveryLineBreak) {
    EXPECT_EQ(TiraEnter("Aquisição de\r\nmaterial\rde\nconsumo"), QString("Aquisição dematerialdeconsumo"));
    EXPECT_EQ(TiraEnter("sem quebra"), QString("sem quebra"));
}

TEST(FieldFormat, QuantasLinCountsTheLinesAfterTheFirst) {
    const QString dir = test::freshDir("quantaslin");
    struct {
        QByteArray content;
        int expected;
    } cases[] = {
        {"", 0},
        {"10AAAA000001", 0},                              // one record without line break (IDE)
        {"10A000001\r\n10B000002\r\n99 000003", 2},        // two records and the trailer
        {"10A000001\r\n10B000002\r\n", 1},                // records without trailer
        {"10A\n10B\r10C\r\n99", 3},                         // LF, CR and CR LF all end a line
    };
    int i = 0;
    for (const auto& c : cases) {
        const QString path = dir + QStringLiteral("/f%1.TXT").arg(i++);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.content);
        f.close();
        EXPECT_EQ(QuantasLin(path), c.expected) << c.content.toStdString();
    }
    EXPECT_EQ(QuantasLin(dir + "/inexistente.TXT"), 0);
}
