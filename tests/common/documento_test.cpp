#include "common/documento.h"
#include "common/extenso.h"

#include <gtest/gtest.h>

using namespace prestador;

TEST(Documento, CpfCheckDigits) {
    // Numbers published as examples of the register's rule, punctuated and bare.
    for (const char* valido : {"529.982.247-25", "52998224725", "111.444.777-35", "11144477735", "390.533.447-05"})
        EXPECT_TRUE(CpfValido(valido)) << valido;
    for (const char* invalido : {
             "529.982.247-24",  // second check digit wrong
             "529.982.247-15",  // first check digit wrong
             "111.111.111-11",  // all the same, though the digits add up
             "000.000.000-00",
             "5299822472",      // ten digits
             "529982247250",    // twelve digits
             "529.982.247-2x",  // stray character
             "",
         })
        EXPECT_FALSE(CpfValido(invalido)) << invalido;
}

TEST(Documento, CnpjCheckDigits) {
    for (const char* valido : {"11.222.333/0001-81", "11222333000181", "00.000.000/0001-91", "33.000.167/0001-01"})
        EXPECT_TRUE(CnpjValido(valido)) << valido;
    for (const char* invalido : {
             "11.222.333/0001-82",
             "11.222.333/0001-71",
             "00.000.000/0000-00",
             "11.111.111/1111-11",
             "1122233300018",    // thirteen digits
             "529.982.247-25",   // a CPF
             "11.222.333/0001-8A",
         })
        EXPECT_FALSE(CnpjValido(invalido)) << invalido;
}

TEST(Extenso, AmountsInWords) {
    const std::pair<const char*, const char*> casos[] = {
        {"1234.56", "mil duzentos e trinta e quatro reais e cinquenta e seis centavos"},
        {"1", "um real"},
        {"2", "dois reais"},
        {"0.01", "um centavo"},
        {"0.5", "cinquenta centavos"},
        {"1.01", "um real e um centavo"},
        {"0", "zero reais"},
        {"100", "cem reais"},
        {"101", "cento e um reais"},
        {"115", "cento e quinze reais"},
        {"1000", "mil reais"},
        {"1001", "mil e um reais"},
        {"1100", "mil e cem reais"},
        {"1200", "mil e duzentos reais"},
        {"2345", "dois mil trezentos e quarenta e cinco reais"},
        {"21000", "vinte e um mil reais"},
        {"101000", "cento e um mil reais"},
        {"1000000", "um milhão de reais"},
        {"2000000", "dois milhões de reais"},
        {"3000000000", "três bilhões de reais"},
        {"1000001", "um milhão e um reais"},
        {"1200000", "um milhão e duzentos mil reais"},
        {"1234567.89", "um milhão duzentos e trinta e quatro mil quinhentos e sessenta e sete reais e oitenta e nove "
                       "centavos"},
        {"2030000.10", "dois milhões e trinta mil reais e dez centavos"},
        {"19.19", "dezenove reais e dezenove centavos"},
        {"14", "quatorze reais"},
        {"0.995", "um real"},  // rounded half away from zero to centavos
        {"-12.3", "menos doze reais e trinta centavos"},
    };
    for (const auto& [valor, texto] : casos) EXPECT_EQ(ValorExtenso(Money::parse(valor)), QString::fromUtf8(texto)) << valor;
}
