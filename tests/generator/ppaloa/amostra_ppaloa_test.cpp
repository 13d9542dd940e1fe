// The PPA/LOA set of the sample municipality, byte for byte, as a run of March
// for the prefeitura writes it.

#include "generator/court_layouts.h"
#include "generator/generation_context.h"
#include "sample_municipality.h"
#include "support/generation_fixture.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

TEST(AmostraPpaLoa, MarchOfEntityOneMatchesTheGoldenFiles) {
    TempDatabase banco("amostra-ppaloa");
    sample::fill(banco.db(), sample::Options{});
    const QString tabelas = freshDir("amostra-ppaloa-tabdef");
    sample::writeCourtTables(tabelas);

    GenerationFixture f(banco.db(), tabelas);
    f.ctx.codMunic = banco.db().query("SELECT COD_MUNIC FROM CADCLI").first().text("COD_MUNIC").trimmed();
    int escritos = 0;
    for (const CourtFileGenerator& a : ppaLoaGenerators()) {
        a.write(f.ctx);
        const QString nome = CourtLayouts::get(FileSet::PpaLoa, a.code).baseName("2016", "03") + ".TXT";
        EXPECT_TRUE(matchesGolden(f.bytes(FileSet::PpaLoa, nome), "generator/ppaloa/amostra/" + nome));
        EXPECT_EQ(f.files.row(escritos++).state, FileState::Sucesso) << nome.toStdString();
    }
    // The sample's plan and budget laws pass every check of these files.
    for (const LogEntry& e : f.log.entries())
        ADD_FAILURE() << e.tipoArquivo.toStdString() << " " << e.registro << ": " << e.descricao.toStdString();
}
