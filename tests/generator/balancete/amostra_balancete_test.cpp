// The revenue, expenditure budget, amendment and works files of the sample
// municipality, March, entity 1, byte for byte; and every record type of these
// files in some month of the sample exercise.

#include "generator/balancete/bal_aoc.h"
#include "generator/balancete/bal_arc.h"
#include "generator/balancete/bal_cob.h"
#include "generator/balancete/bal_dsp.h"
#include "generator/balancete/bal_rec.h"
#include "generator/court_layouts.h"
#include "sample_municipality.h"
#include "support/generation_fixture.h"

#include <QSet>
#include <gtest/gtest.h>
#include <memory>

using namespace prestador;
using namespace prestador::test;

namespace {

struct Arquivo {
    const char* codigo;
    void (*escreve)(GenerationContext&);
};
const Arquivo kArquivos[] = {
    {"REC", BAL_REC_TXT}, {"ARC", BAL_ARC_TXT}, {"DSP", BAL_DSP_TXT}, {"AOC", BAL_AOC_TXT}, {"COB", BAL_COB_TXT},
};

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
    for (const Arquivo& a : kArquivos) {
        a.escreve(f.ctx);
        const QString nome = QString::fromLatin1(a.codigo) + "0316.TXT";
        EXPECT_TRUE(matchesGolden(f.bytes(FileSet::Balancete, nome), "generator/balancete/" + nome));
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
    for (const Arquivo& a : kArquivos)
        for (const RecordLayout& r : CourtLayouts::get(FileSet::Balancete, a.codigo).records)
            faltam.insert(QString::fromLatin1(a.codigo) + ' ' + r.type);
    for (int mes = 1; mes <= 12 && !faltam.isEmpty(); ++mes) {
        GenerationFixture f(s_banco->db(), s_tabelas);
        f.ctx.mes = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
        for (const Arquivo& a : kArquivos) {
            a.escreve(f.ctx);
            const QString nome = QString::fromLatin1(a.codigo) + f.ctx.mes + "16.TXT";
            for (const QByteArray& linha : f.bytes(FileSet::Balancete, nome).split('\n'))
                faltam.remove(QString::fromLatin1(a.codigo) + ' ' + QString::fromLatin1(linha.left(2)));
        }
    }
    QStringList lista = faltam.values();
    lista.sort();
    EXPECT_TRUE(lista.isEmpty()) << lista.join(", ").toStdString();
}
