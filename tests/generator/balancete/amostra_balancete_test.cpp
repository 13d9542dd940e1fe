// The balance set of the sample municipality, March, entity 1, byte for byte;
// and every record type of its files in some month of the sample exercise.

#include "generator/court_layouts.h"
#include "generator/generation_context.h"
#include "sample_municipality.h"
#include "support/generation_fixture.h"

#include <QSet>
#include <gtest/gtest.h>
#include <memory>

using namespace prestador;
using namespace prestador::test;

namespace {

// The writers of the balance set, in the order a run calls them.
const std::vector<CourtFileGenerator>& escritores() { return balanceteGenerators(); }

class AmostraBalancete : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_banco = std::make_unique<TempDatabase>("amostra-balancete");
        sample::fill(s_banco->db(), sample::Options{});
        s_tabelas = freshDir("amostra-balancete-tabdef");
        sample::writeCourtTables(s_tabelas);
    }
    static void TearDownTestSuite() { s_banco.reset(); }

    static std::unique_ptr<TempDatabase> s_banco;
    static QString s_tabelas;
};
std::unique_ptr<TempDatabase> AmostraBalancete::s_banco;
QString AmostraBalancete::s_tabelas;

}  // namespace

TEST_F(AmostraBalancete, MarchOfEntityOneMatchesTheGoldenFiles) {
    GenerationFixture f(s_banco->db(), s_tabelas);
    f.ctx.codMunic = s_banco->db().query("SELECT COD_MUNIC FROM CADCLI").first().text("COD_MUNIC").trimmed();
    for (const CourtFileGenerator& a : escritores()) {
        a.write(f.ctx);
        const QString nome = CourtLayouts::get(FileSet::Balancete, a.code).baseName("2016", "03") + ".TXT";
        EXPECT_TRUE(matchesGolden(f.bytes(FileSet::Balancete, nome), "generator/balancete/amostra/" + nome));
    }
    // The sample's March passes every check of these files.
    for (const LogEntry& e : f.log.entries())
        ADD_FAILURE() << e.tipoArquivo.toStdString() << " " << e.registro << ": " << e.descricao.toStdString();
}

// Each record type of these files shows up in at least one month of the
// sample exercise (entity 1), so that the golden files and the sample's users
// see every kind of record.
TEST_F(AmostraBalancete, EveryRecordTypeAppearsInSomeMonth) {
    QSet<QString> faltam;
    for (const CourtFileGenerator& a : escritores())
        for (const RecordLayout& r : CourtLayouts::get(FileSet::Balancete, a.code).records)
            faltam.insert(a.code + ' ' + r.type);
    for (int mes = 1; mes <= 12 && !faltam.isEmpty(); ++mes) {
        GenerationFixture f(s_banco->db(), s_tabelas);
        f.ctx.mes = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
        for (const CourtFileGenerator& a : escritores()) {
            a.write(f.ctx);
            const QString nome = CourtLayouts::get(FileSet::Balancete, a.code).baseName("2016", f.ctx.mes) + ".TXT";
            for (const QByteArray& linha : f.bytes(FileSet::Balancete, nome).split('\n'))
                faltam.remove(a.code + ' ' + QString::fromLatin1(linha.left(2)));
        }
    }
    QStringList lista = faltam.values();
    lista.sort();
    EXPECT_TRUE(lista.isEmpty()) << lista.join(", ").toStdString();
}
