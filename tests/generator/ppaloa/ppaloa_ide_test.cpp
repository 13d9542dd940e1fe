/*
 * Tests the writer of IDE.TXT, a single 32-character identification record with no CR LF and no
 * trailer. The record is built from ctx.codMunic, the CADCLI exercise, the plan law's first and
 * last years and the run's clock date. The cases show what is written, logged and set as state
 * when each of these is missing.
 */
#include "generator/ppaloa/ppaloa_ide.h"
#include "generator/ppaloa/ppaloa_fixture.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

TEST(PpaLoaIde, OneRecordOf32CharactersWithoutLineBreak) {
    PpaLoa t;
    PPALOA_IDE_TXT(t.f.ctx);
    // 2 + 4 + 4 + 4 + 4 + 8 + 6 characters, which is 32; 05042016 is the fixture's clock as day,
    // month and year.
    EXPECT_EQ(t.file("IDE.TXT"), QByteArray("40" "9999" "2016" "2014" "2017" "05042016" "000001"));
    EXPECT_TRUE(t.log().isEmpty());
    EXPECT_EQ(t.arquivo().arquivo, QString("IDE.TXT"));
    EXPECT_EQ(t.arquivo().tipoArquivo, QString("PPA/LOA"));
    EXPECT_EQ(t.arquivo().linhas, QString("1"));
    EXPECT_EQ(t.arquivo().state, FileState::Sucesso);
}

TEST(PpaLoaIde, MissingMunicipalityExerciseOrPlan) {
    const QString municipio = "1|Código do Municipio|O código do municipio não pode ser vazio|"
                              "SICOM > Configurações > Municipio > Campo Municipio";
    const QString exercicio = "1|Ano Referência LOA|O ano de referência LOA não pode ser vazio|"
                              "Módulo Orçamento > Parâmetros > Orçamentário";
    // Each case pairs an SQL change and a municipality code with the bytes, log and state it
    // should produce.
    const struct {
        const char* sql;
        const char* codMunic;
        const char* esperado;
        QStringList log;
        FileState estado;
    } casos[] = {
        // The file is written all the same, with zeros.
        {"", "", "40" "0000" "2016" "2014" "2017" "05042016" "000001", {municipio}, FileState::ComErros},
        // Without the plan law its years are zeros; the court checks them itself.
        {"DELETE FROM PPA_CADASTRO", "9999", "40" "9999" "2016" "0000" "0000" "05042016" "000001", {},
         FileState::Sucesso},
        {"UPDATE CADCLI SET MEXER = '    '", "9999", "40" "9999" "0000" "2014" "2017" "05042016" "000001", {exercicio},
         FileState::ComErros},
        // Without a client record the file has no records.
        {"DELETE FROM CADCLI", "", "40" "0000" "0000" "0000" "0000" "05042016" "000001", {municipio, exercicio},
         FileState::SemRegistros},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        PpaLoa t;
        // An empty sql leaves the municipality as the fixture inserted it.
        if (*c.sql) t.executa(QString::fromLatin1(c.sql));
        // The municipality code is taken from the context, not from CADCLI, so each case sets it.
        t.f.ctx.codMunic = QString::fromLatin1(c.codMunic);
        PPALOA_IDE_TXT(t.f.ctx);
        EXPECT_EQ(t.file("IDE.TXT"), QByteArray(c.esperado));
        EXPECT_EQ(t.log(), c.log);
        EXPECT_EQ(t.arquivo().state, c.estado);
        // The status reads "COM ERROS!" exactly when something was logged; the missing plan law
        // logs nothing.
        EXPECT_EQ(t.arquivo().status, c.log.isEmpty() ? QString() : QString("COM ERROS!"));
    }
}
