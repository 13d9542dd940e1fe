/*
 * Tests the generator of the balancete IDE file. Each test loads entity rows into a temporary
 * database and fixes the context to March 2011, municipality 9999 and a frozen clock. It then runs
 * BAL_IDE_TXT and checks the written bytes, the file list row and the log.
 */
#include "generator/balancete/bal_ide.h"
#include "support/generation_fixture.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

struct Ide {
    // f is built from db.db(), so db must stay declared before f.
    explicit Ide(const char* empresas) : db("bal_ide"), f(db.db()) {
        db.db().executeScript(QString::fromUtf8(empresas));
        f.ctx.exerc = "2011";
        f.ctx.mes = "03";
        f.ctx.ent = "1";
        f.ctx.codMunic = "9999";
        // Freezing the clock on 5 April 2011 makes the generation date field always "05042011".
        f.out.setClock([] { return QDateTime(QDate(2011, 4, 5), QTime(9, 0)); });
    }
    QByteArray file() { return f.bytes(FileSet::Balancete, "IDE.TXT"); }
    TempDatabase db;
    GenerationFixture f;
};

}  // namespace

TEST(BalIde, OneRecordWithoutLineBreakOrTrailer) {
    Ide t("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO_TCE) VALUES (1, 'PREFEITURA', '2');");
    BAL_IDE_TXT(t.f.ctx);
    // The 29 bytes are: type 10, municipality 9999, organ type 02 taken from TIPO_TCE '2', year,
    // month, "0", generation date and sequence 000001.
    EXPECT_EQ(t.file(), QByteArray("10" "9999" "02" "2011" "03" "0" "05042011" "000001"));
    EXPECT_EQ(t.file().size(), 29);
    EXPECT_TRUE(t.f.log.isEmpty());
    ASSERT_EQ(t.f.files.size(), 1);
    EXPECT_EQ(t.f.files.row(0).arquivo, QString("IDE.TXT"));
    EXPECT_EQ(t.f.files.row(0).state, FileState::Sucesso);
    EXPECT_EQ(t.f.files.row(0).linhas, QString("1"));
}

TEST(BalIde, UnknownEntityAndMissingMunicipalityCode) {
    Ide t("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO_TCE) VALUES (2, 'CAMARA', '1');");
    // An empty municipality code is written as "0000" and logged once against record 1.
    t.f.ctx.codMunic = "";
    BAL_IDE_TXT(t.f.ctx);
    // The organ type of an entity that does not exist is "00"; the file has no records.
    EXPECT_EQ(t.file(), QByteArray("10" "0000" "00" "2011" "03" "0" "05042011" "000001"));
    ASSERT_EQ(t.f.log.size(), 1);
    const LogEntry& e = t.f.log.entry(0);
    EXPECT_EQ(e.tipoArquivo, QString("IDE.TXT"));
    EXPECT_EQ(e.arquivo, QString("Código do Municipio"));
    EXPECT_EQ(e.descricao, QString("O código do municipio não pode ser vazio"));
    EXPECT_EQ(e.resolver, QString("SICOM > Gerador TXT > Campo Tipo de Balancete"));
    EXPECT_EQ(e.registro, 1);
    EXPECT_EQ(t.f.files.row(0).status, QString("COM ERROS!"));
    EXPECT_EQ(t.f.files.row(0).state, FileState::SemRegistros);
    EXPECT_EQ(t.f.out.Erro(), 1);
}
