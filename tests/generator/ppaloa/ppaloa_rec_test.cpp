#include "generator/ppaloa/ppaloa_rec.h"
#include "generator/ppaloa/ppaloa_fixture.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

QString receita(int ficha, int empresa, const char* codre, const char* rubrica, const char* previsto) {
    return QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_MS, TOTOR, EXTRA) "
                          "VALUES (%1, %2, '%3', '%4', %5, 'N');"
                          "INSERT INTO RECORC (EMPRESA, FICHA, CODRE, TOTOR) VALUES (%2, %1, '%3', %5);")
        .arg(ficha)
        .arg(empresa)
        .arg(codre, rubrica, previsto);
}

QByteArray registro(const char* chave, const QString& descricao, const char* valor, const char* seq) {
    return QByteArray("10") + chave + descricao.toLatin1().leftJustified(100, ' ') + valor + seq + "\r\n";
}

}  // namespace

TEST(PpaLoaRec, ForecastByOrganAndRubricWithTheOfficialDescription) {
    PpaLoa t;
    t.executa("INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112.02.00.00', 'IPTU');"
              "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1113.05.00.00', 'ISS');"
              "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1999.99.00.00', 'OUTRAS');" +
              // Rubrics as the test court table has them without points. Two fichas
              // of one rubric add up; a negative forecast is written
              // positive; a rubric the court's table lacks has no description,
              // also after one that has.
              receita(1, 1, "1112.02.00.00", "11120200", "1000.50") +
              receita(2, 1, "1112.02.00.00", "11120200", "2000") +
              receita(3, 1, "1113.05.00.00", "11130500", "-300.25") +
              receita(4, 1, "1999.99.00.00", "199999000", "10") +
              receita(5, 2, "1112.02.00.00", "11120200", "5"));
    PPALOA_RECORCAM_TXT(t.f.ctx);
    const QString iptu = QStringLiteral("Imposto sobre a Propriedade Predial e Territorial Urbana");
    EXPECT_EQ(t.file("REC2016.TXT"),
              registro("01" "011120200", iptu, "000003000,50", "000001") +
                  registro("01" "011130500", QStringLiteral("Imposto sobre Serviços de Qualquer Natureza"),
                           "000000300,25", "000002") +
                  registro("01" "199999000", QString(), "000000010,00", "000003") +
                  registro("02" "011120200", iptu, "000000005,00", "000004") + trailer(123, "000005"));
    EXPECT_TRUE(t.log().isEmpty());
    EXPECT_EQ(t.arquivo().state, FileState::Sucesso);
}

TEST(PpaLoaRec, EmptyOrganCode) {
    PpaLoa t;
    t.executa("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2;"
              "INSERT INTO RECTAB (CODRE, NOMRE) VALUES ('1112.02.00.00', 'IPTU');" +
              receita(5, 2, "1112.02.00.00", "111202000", "5"));
    PPALOA_RECORCAM_TXT(t.f.ctx);
    EXPECT_EQ(t.log(), QStringList{"1|Código do Órgão|O código do órgão não pode ser vazio|"
                                   "SICOM > Configurações > Entidade > Campo Órgão "});
    EXPECT_EQ(t.linhas("REC2016.TXT")[0].left(13), "10" "00" "111202000");
    EXPECT_EQ(t.arquivo().state, FileState::ComErros);
}
