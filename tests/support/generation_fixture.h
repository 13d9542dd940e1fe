#pragma once

#include "generator/court_file_writer.h"
#include "generator/court_layouts.h"
#include "generator/court_table_check.h"
#include "generator/file_list.h"
#include "generator/generation_context.h"
#include "generator/generation_log.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <QByteArray>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <memory>
#include <zip.h>

namespace prestador::test {

// Everything a court file writer needs, around a test database: an output
// folder, the file list, the log, the court tables of tests/fixtures/tabdef
// (or another folder) and a fixed clock.
struct GenerationFixture {
    explicit GenerationFixture(Database& db, const QString& tableFolder = fixture(QStringLiteral("tabdef")))
        : output(freshDir(QStringLiteral("generation"))),
          out(files, log),
          check(tableFolder),
          ctx(db, out, check, ui, tableFolder) {
        out.setOutputFolder(output + QLatin1Char('/'));
        out.setClock([] { return QDateTime(QDate(2016, 4, 5), QTime(10, 0)); });
        out.criarPasta(FileSet::PpaLoa);
        out.criarPasta(FileSet::Balancete);
        ctx.exerc = QStringLiteral("2016");
        ctx.mes = QStringLiteral("03");
        ctx.ent = QStringLiteral("1");
    }

    // Bytes of a file the writer produced in the set's folder.
    QByteArray bytes(FileSet set, const QString& fileName) const {
        QFile f(out.setFolder(set) + fileName);
        if (!f.open(QIODevice::ReadOnly)) return QByteArray();
        return f.readAll();
    }
    bool exists(FileSet set, const QString& fileName) const { return QFile::exists(out.setFolder(set) + fileName); }

    QString output;
    FileList files;
    GenerationLog log;
    CourtFileWriter out;
    CourtTableCheck check;
    ScriptedInteraction ui;
    GenerationContext ctx;
};

// The names of the files of a set that its writers produce for the exercise
// and month, sorted.
inline QStringList arquivosDoConjunto(FileSet set, const QString& exercicio, const QString& mes) {
    QStringList nomes;
    for (const CourtFileGenerator& g : set == FileSet::PpaLoa ? ppaLoaGenerators() : balanceteGenerators())
        nomes << CourtLayouts::get(set, g.code).baseName(exercicio, mes) + ".TXT";
    nomes.sort();
    return nomes;
}
inline QStringList arquivosDoBalancete(const QString& exercicio, const QString& mes) {
    return arquivosDoConjunto(FileSet::Balancete, exercicio, mes);
}
inline QStringList arquivosDoPpaLoa(const QString& exercicio) {
    return arquivosDoConjunto(FileSet::PpaLoa, exercicio, QString());
}

// The names in a ZIP archive, sorted; none when it cannot be opened.
inline QStringList nomesNoZip(const QString& caminho) {
    QStringList nomes;
    int erro = 0;
    zip_t* z = zip_open(QFile::encodeName(caminho).constData(), ZIP_RDONLY, &erro);
    if (!z) return nomes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) nomes << QString::fromUtf8(zip_get_name(z, i, 0));
    zip_close(z);
    nomes.sort();
    return nomes;
}

// Compares bytes with a golden file under tests/fixtures; with
// PRESTADOR_UPDATE_GOLDEN=1 in the environment it writes the golden file instead.
inline ::testing::AssertionResult matchesGolden(const QByteArray& actual, const QString& goldenRelative) {
    const QString path = fixture(goldenRelative);
    if (qEnvironmentVariableIntValue("PRESTADOR_UPDATE_GOLDEN") == 1) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) return ::testing::AssertionFailure() << "cannot write " << path.toStdString();
        f.write(actual);
        return ::testing::AssertionSuccess();
    }
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << "golden file missing: " << path.toStdString();
    const QByteArray expected = f.readAll();
    if (expected == actual) return ::testing::AssertionSuccess();
    // Show the first differing line.
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), e.size()); ++i) {
        const QByteArray la = i < a.size() ? a[i] : QByteArray("<none>");
        const QByteArray le = i < e.size() ? e[i] : QByteArray("<none>");
        if (la != le)
            return ::testing::AssertionFailure() << path.toStdString() << " line " << (i + 1) << "\n  expected: "
                                                 << le.toStdString() << "\n  actual:   " << la.toStdString();
    }
    return ::testing::AssertionFailure() << path.toStdString() << " differs";
}

}  // namespace prestador::test
