#include "common/funcoes.h"

#include <gtest/gtest.h>

using namespace prestador;

TEST(Funcoes, ZerosAndDigits) {
    struct Caso {
        QString obtido, esperado;
    };
    const Caso casos[] = {
        {StrZero("12.345-6", 5), "23456"},
        {StrZero("12.345-6", 9), "000123456"},
        {StrZero("1.2.3", 3), "123"},
        {StrZero("", 3), "000"},
        {StrZero("abc", 0), ""},
        {IntZero(7, 3), "007"},
        {IntZero(-5, 3), "0-5"},
        {IntZero(123456, 4), "3456"},
        {IntZero(0, 1), "0"},
        {Replic(3, '*'), "***"},
        {Replic(0, '*'), ""},
        {Replic(-2, '*'), ""},
        {Right("ABCDEF", 2), "EF"},
        {Right("AB", 5), "AB"},
        {OnlyDigit("R$ 1.234,56-x9"), "1234569"},
        {Peganumero("CNPJ: 11.222.333/0001-81"), "11222333000181"},
        {AllTrim(" a b "), "ab"},
        {Upper("São Gabriel d'Oeste"), "SãO GABRIEL D'OESTE"},
        {IifStr(true, "S", "N"), "S"},
        {IifStr(false, "S", "N"), "N"},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.obtido, c.esperado);

    EXPECT_TRUE(IsDigit("7"));
    EXPECT_TRUE(IsDigit("345"));  // a piece of "0123456789"
    EXPECT_FALSE(IsDigit("35"));
    EXPECT_FALSE(IsDigit("a"));
    EXPECT_FALSE(IsDigit(""));
    EXPECT_TRUE(Empty(""));
    EXPECT_TRUE(Empty("   "));
    EXPECT_FALSE(Empty(" x "));
    EXPECT_EQ(VarToFloat(QVariant()), 0.0);
    EXPECT_EQ(VarToFloat(QVariant(2.5)), 2.5);
    EXPECT_EQ(VarToFloat(QVariant(QStringLiteral("3"))), 3.0);
}

TEST(Funcoes, DocumentMasks) {
    const std::pair<QString, QString> casos[] = {
        {"11222333000181", "11.222.333/0001-81"},
        {"11.222.333/0001-81", "11.222.333/0001-81"},
        {"123456789012", "12.345.67890-12"},
        {"12345678901", "123.456.789-01"},
        {"123.456.789-01", "123.456.789-01"},
        {"1234567890123", "1234567890123"},  // 13 digits: bare
        {"12-3", "123"},
        {"", ""},
    };
    for (const auto& [entrada, esperado] : casos) EXPECT_EQ(MascaraCnpjCpfCei(entrada), esperado) << entrada.toStdString();
}

TEST(Funcoes, LastDayOfMonth) {
    struct Caso {
        const char* mes;
        const char* ano;
        const char* dia;
    };
    const Caso casos[] = {
        {"2", "2016", "29"},  {"02", "1900", "28"}, {"02", "2000", "29"}, {"02", "2015", "28"},
        {"1", "2015", "31"},  {"04", "2015", "30"}, {"12", "2015", "31"}, {"11", "2015", "30"},
        {"13", "2015", ""},   {"0", "2015", ""},    {" 7 ", "2015", "31"},
    };
    for (const Caso& c : casos) EXPECT_EQ(PegaDia(c.mes, c.ano), QString(c.dia)) << c.mes << "/" << c.ano;
    EXPECT_THROW(PegaDia("xx", "2015"), std::invalid_argument);
    EXPECT_THROW(PegaDia("02", "20a5"), std::invalid_argument);

    EXPECT_TRUE(AnoBiSexto(2016));
    EXPECT_TRUE(AnoBiSexto(2000));
    EXPECT_FALSE(AnoBiSexto(1900));
    EXPECT_FALSE(AnoBiSexto(2015));

    const int ultimo[][3] = {{2, 2016, 29}, {2, 2015, 28}, {12, 2015, 31}, {13, 2015, 31},
                             {0, 2015, 31}, {4, 2015, 30}, {1, 2015, 31}, {9, 2016, 30}};
    for (const auto& c : ultimo) EXPECT_EQ(retorna_ultimo_dia_mes(c[0], c[1]), c[2]) << c[0] << "/" << c[1];
}

TEST(Funcoes, PeriodsMovedBack) {
    struct Caso {
        const char* periodo;
        int meses;
        const char* esperado;
    };
    const Caso casos[] = {
        {"01/2016", 1, "12/2015"}, {"1601", 13, "1412"},    {"03/16", 2, "01/16"},   {"201603", 3, "201512"},
        {"12/2016", 0, "12/2016"}, {"0001", 1, "9912"},     {"01/00", 1, "12/99"},   {"05/2016", 24, "05/2014"},
        {"1/2016", 1, "12/2015"},  {"11/2016", -2, "01/2017"},
    };
    for (const Caso& c : casos) EXPECT_EQ(DecPeri(c.periodo, c.meses), QString(c.esperado)) << c.periodo;
}

TEST(Funcoes, NumbersByPicture) {
    struct Caso {
        const char* forma;
        const char* valor;
        const char* esperado;
    };
    const Caso casos[] = {
        {"###.##0,00", "-1234.5", " -1.234,50"},
        {"###.##0,00", "1234.5", "  1.234,50"},
        {"###.##0,00", "-123.45", "   -123,45"},  // no "-." left behind
        {"###.###.##0,00", "1234567.891", "  1.234.567,89"},
        {"###.###.##0,00", "0.005", "          0,01"},  // half away from zero
        {"###.###.##0,00", "-0.005", "         -0,01"},
        {"###.##0,00", "1234567.5", "1234.567,50"},   // longer than the picture: no blanks, marks only where it has them
        {"###.###", "1234", "  1.234"},
        {"##0,0000", "3.14159", "  3,1416"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Formatar(c.forma, Decimal::parse(c.valor)), QString(c.esperado)) << c.forma << " " << c.valor;
    EXPECT_EQ(Formatar("###.##0,00", Decimal::parse("-1234.5")).size(), 10);
}
