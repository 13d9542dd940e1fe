#include "generator/zip_archive.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

void escreve(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct Unzip {
    int status = -1;
    QString saida;
};

Unzip unzip(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral("unzip"), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput())};
}

}  // namespace

TEST(ArquivoZip, NameGetsZipUnlessItHasIt) {
    EXPECT_EQ(ArquivoZip::SetNewZipFile("PPA_LOA"), QString("PPA_LOA.zip"));
    EXPECT_EQ(ArquivoZip::SetNewZipFile("BALANCETE_03"), QString("BALANCETE_03.zip"));
    EXPECT_EQ(ArquivoZip::SetNewZipFile("ARQ.ZIP"), QString("ARQ.ZIP"));
    EXPECT_EQ(ArquivoZip::SetNewZipFile("A.B.zipado"), QString("A.B.zipado"));
    EXPECT_EQ(ArquivoZip::SetNewZipFile("A.zip.TXT"), QString("A.zip.TXT.zip"));
}

TEST(ArquivoZip, PacksTextAndDocFilesIntoAStandardArchive) {
    if (QStandardPaths::findExecutable("unzip").isEmpty()) GTEST_SKIP() << "unzip não instalado";
    const QString pasta = freshDir("zip") + "/Balancete/";
    escreve(pasta + "IDE.TXT", "10999902201603005042016000001");
    escreve(pasta + "ORGAO.TXT", QByteArray("10") + QByteArray(421, ' ') + "\r\n");
    escreve(pasta + "nota.doc", "documento");
    escreve(pasta + "antigos/REC0216.txt", "antigo");
    escreve(pasta + "LOG_ERROS.XML", "<xml/>");
    escreve(pasta + "planilha.xls", "nao");
    // An archive left by an earlier run, in the other case, is replaced.
    escreve(pasta + "BALANCETE_03.ZIP", "lixo");

    ScriptedInteraction ui;
    const QString zip = ArquivoZip::Zipar(pasta, "BALANCETE_03", ui);
    ASSERT_EQ(zip, QDir(pasta).absoluteFilePath("BALANCETE_03.zip"));
    EXPECT_FALSE(QFile::exists(pasta + "BALANCETE_03.ZIP"));
    EXPECT_TRUE(ui.questions.isEmpty());

    EXPECT_EQ(unzip({"-t", zip}).status, 0);
    const Unzip lista = unzip({"-Z1", zip});
    EXPECT_EQ(lista.saida.split('\n', Qt::SkipEmptyParts),
              (QStringList{"IDE.TXT", "ORGAO.TXT", "antigos/REC0216.txt", "nota.doc"}));
    // The packed files stay where they were: deleting them is the run's business.
    EXPECT_TRUE(QFile::exists(pasta + "IDE.TXT"));

    const QString extraido = freshDir("zip-extraido");
    EXPECT_EQ(unzip({"-q", zip, "-d", extraido}).status, 0);
    QFile ide(extraido + "/IDE.TXT");
    ASSERT_TRUE(ide.open(QIODevice::ReadOnly));
    EXPECT_EQ(ide.readAll(), QByteArray("10999902201603005042016000001"));
}

TEST(ArquivoZip, NothingToPackGivesNoArchive) {
    const QString pasta = freshDir("zip-vazio") + "/PPA_LOA/";
    escreve(pasta + "LOG_ERROS.XML", "<xml/>");
    ScriptedInteraction ui;
    EXPECT_TRUE(ArquivoZip::Zipar(pasta, "PPA_LOA", ui).isEmpty());
    EXPECT_FALSE(QFile::exists(pasta + "PPA_LOA.zip"));
}
