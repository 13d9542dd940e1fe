/*
 * Tests the COB works file writer. The Obras fixture opens a temporary database seeded through
 * DadosBalancete, and SetUp adds budget units 02.01 and 02.02 with court codes 1 and 2. obra
 * inserts one CADOBRA row of 2016 whose CODLO picks the unit. Each test then builds a
 * GenerationFixture, runs BAL_COB_TXT and checks the bytes, the log and the file state.
 */
#include "common/text_codec.h"
#include "generator/balancete/bal_cob.h"
#include "generator/file_list.h"
#include "support/generation_fixture.h"
#include "dados_balancete.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

struct Obras : ::testing::Test {
    // banco must be declared before dados, whose constructor writes its rows into banco's
    // database.
    TempDatabase banco{"obras"};
    DadosBalancete dados{banco.db()};

    void SetUp() override {
        dados.unidade("02", "01", "Secretaria de Administração", 1);
        dados.unidade("02", "02", "Secretaria de Educação", 2);
    }
    void obra(int numero, int empresa, const QString& codlo, const Value& descricao, const Value& unidade,
              const Value& quantidade, const Value& latitude, const Value& longitude, const Value& localizacao) {
        // numero is written both as NUMERO and as SEQUENCIAL.
        banco.db().execute("INSERT INTO CADOBRA (NUMERO, SEQUENCIAL, ANO, EMPRESA, CODLO, DESCRICAO, UNIDADE, QUANT, "
                           "LAT_INICIAL, LONG_INICIAL, LOCALIZACAO) VALUES (?, ?, 2016, ?, ?, ?, ?, ?, ?, ?, ?)",
                           {numero, numero, empresa, codlo, descricao, unidade, quantidade, latitude, longitude,
                            localizacao});
    }
};

}  // namespace

// Every work of the entity, every month: free texts on one line and cut to
// their fields, coordinates cut to 8 characters and the quantity to its first
// five digits.
TEST_F(Obras, WritesEveryWorkOfTheEntity) {
    // Mixes CR LF and LF breaks and runs past 100 characters, so the test covers both joining the
    // lines and cutting to the field.
    const QString descricao = QStringLiteral("Construção da escola municipal\r\nno bairro Centro,\n") +
                              QString(80, QLatin1Char('y')) + QStringLiteral("fim");
    // Quantity 12345678.40 is written as 12345; the latitude loses its leading space and keeps its
    // first 8 characters, 20270000.
    obra(1, 1, "0202001", descricao, "m2", DadosBalancete::d("12345678.40"), " 2027000099", "54370000",
         QStringLiteral("Rua A,\r\n100"));
    // With every optional column NULL, coordinates and quantity become zeros and unit and location
    // blanks.
    obra(2, 1, "0201001", "Reforma do paço", Value(), Value(), Value(), Value(), Value());
    // Entity 2's work must not appear in entity 1's file.
    obra(3, 2, "0201001", "Obra de outra entidade", "m", 1, "1", "1", "x");
    GenerationFixture f(banco.db());
    f.ctx.mes = "07";
    BAL_COB_TXT(f.ctx);
    const QString texto = TiraEnter(descricao);
    ASSERT_GT(texto.size(), 100);
    // Each record is "10", organ court code 01, unit court code (unit 02.02 has 2), work number,
    // year, then the fields. Record and trailer are both 251 characters wide.
    const QString esperado =
        "10" + QStringLiteral("01") + "02" + "0001" + "2016" + texto.left(100) + "20270000" + "54370000" +
        Ret(FieldKind::S, "m2", 10) + "12345" + Ret(FieldKind::S, "Rua A,100", 100) + seq(1) + "\r\n" +
        "10" + "01" + "01" + "0002" + "2016" + Ret(FieldKind::S, "Reforma do paço", 100) + "00000000" + "00000000" +
        QString(10, QLatin1Char(' ')) + "00000" + QString(100, QLatin1Char(' ')) + seq(2) + "\r\n" + "99" +
        QString(243, QLatin1Char(' ')) + seq(3);
    // The expected text is encoded to Windows-1252 before the byte comparison, so accented letters
    // such as in "paço" must match that encoding.
    EXPECT_EQ(f.bytes(FileSet::Balancete, "COB0716.TXT"), toWindows1252(esperado));
    EXPECT_TRUE(f.log.isEmpty());
}

TEST_F(Obras, EmptyOrganCodeNamesTheUnit) {
    // Entity 4 has an empty organ code. Its record starts with "00" in place of that code, and a
    // single log entry names unit 2.
    dados.entidade(4, "");
    obra(1, 4, "0202001", "Ponte", "m", 1, "1", "1", "x");
    GenerationFixture f(banco.db());
    f.ctx.ent = "4";
    BAL_COB_TXT(f.ctx);
    EXPECT_TRUE(f.bytes(FileSet::Balancete, "COB0316.TXT").startsWith("1000020001"));
    ASSERT_EQ(f.log.size(), 1);
    EXPECT_EQ(f.log.entry(0).arquivo, "Código do Órgão");
    EXPECT_EQ(f.log.entry(0).descricao, "O código do órgão da unidade 2 não pode ser vazio");
    EXPECT_EQ(f.log.entry(0).resolver, "SICOM > Configurações > Entidade > Campo Órgão ");
    EXPECT_EQ(f.log.entry(0).registro, 1);
}

TEST_F(Obras, EntityWithoutWorksGivesEmptyFile) {
    obra(1, 1, "0202001", "Ponte", "m", 1, "1", "1", "x");
    GenerationFixture f(banco.db());
    // Entity 3 exists but owns no work, so the file is empty.
    f.ctx.ent = "3";
    BAL_COB_TXT(f.ctx);
    EXPECT_EQ(f.bytes(FileSet::Balancete, "COB0316.TXT"), QByteArray());
    EXPECT_EQ(f.files.row(0).state, FileState::SemRegistros);
}
