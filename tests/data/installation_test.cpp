#include "common/ini_file.h"
#include "data/installation.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

TEST(CaminhoDB, FolderOfEveryKindAndConfiguration) {
    struct Case {
        const char* what;
        FolderKeys keys;
        const char* tipo;
        const char* expected;
    };
    FolderKeys local;
    local.caminhoBaseDados = "C:\\x\\zuna_8\\dados\\";
    local.ano = "2016";
    FolderKeys server;
    server.servidor = "srvcontab";
    server.caminhoBaseDados = "/dados/zuna_8/";
    server.diretorioServidor = "Z:\\zuna_8\\";
    server.ano = "2016";
    FolderKeys linuxServer = server;
    linuxServer.soServidor = "LINUX";
    FolderKeys tabdef = server;
    tabdef.diretorioServidorTabdef = "T:\\Sistemas\\Zuna_8\\Dados";
    FolderKeys noMarker = local;
    noMarker.caminhoBaseDados = "C:\\contab\\";
    FolderKeys blankTabdef = server;
    blankTabdef.diretorioServidorTabdef = "   ";

    const Case cases[] = {
        {"local D", local, "D", "C:\\x\\zuna_8\\dados\\ARQ2016\\"},
        {"local B same as D", local, "b", "C:\\x\\zuna_8\\dados\\ARQ2016\\"},
        {"local AP", local, "AP", "C:\\x\\zuna_8\\dados\\"},
        {"local TD cut at ZUNA_8", local, "TD", "C:\\x\\ZUNA_8\\TABDEF\\"},
        {"local unknown kind gives TD", local, "X", "C:\\x\\ZUNA_8\\TABDEF\\"},
        {"local without ZUNA_8 keeps the path", noMarker, "td", "C:\\contab\\TABDEF\\"},
        {"server D is the workstation's share", server, "D", "Z:\\zuna_8\\ARQ2016\\"},
        {"server B is host:server path", server, "B", "srvcontab:/dados/zuna_8/ARQ2016\\"},
        {"LINUX changes only the last separator", linuxServer, "B", "srvcontab:/dados/zuna_8/ARQ2016/"},
        {"LINUX leaves D alone", linuxServer, "D", "Z:\\zuna_8\\ARQ2016\\"},
        {"server AP", server, "AP", "Z:\\zuna_8\\"},
        {"server TD from Diretorio_Servidor", server, "TD", "Z:\\ZUNA_8\\TABDEF\\"},
        {"server TD from its own key", tabdef, "TD", "T:\\Sistemas\\ZUNA_8\\TABDEF\\"},
        {"blank TABDEF key means Diretorio_Servidor", blankTabdef, "TD", "Z:\\ZUNA_8\\TABDEF\\"},
        {"server unknown kind is empty", server, "Q", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveFolder(c.keys, c.tipo, QLatin1Char('\\')), QString(c.expected)) << c.what;

    // On this platform the workstation's separator is "/".
    FolderKeys posix;
    posix.caminhoBaseDados = "/srv/Zuna_8/dados/";
    posix.ano = "2016";
    EXPECT_EQ(resolveFolder(posix, "D", QLatin1Char('/')), QString("/srv/Zuna_8/dados/ARQ2016/"));
    EXPECT_EQ(resolveFolder(posix, "TD", QLatin1Char('/')), QString("/srv/ZUNA_8/TABDEF/"));
}

namespace {

struct InstallationFixture : ::testing::Test {
    QString program;
    QString appData;
    void SetUp() override {
        program = freshDir("program");
        appData = freshDir("appdata");
        Installation::setConfigFile(program + "/ZUNA.INI");
        qputenv("APPDATA", appData.toLocal8Bit());
    }
    void TearDown() override {
        Installation::reset();
        qunsetenv("APPDATA");
    }
    void writeIni(const QString& folder, const QString& body) {
        QFile f(folder + "/ZUNA.INI");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(body.toLatin1());
    }
};

}  // namespace

TEST_F(InstallationFixture, PerUserCopyIsMadeOnceAndReadFromThere) {
    writeIni(program, "[ZUNA]\r\nTERMINAL_SERVICES= S \r\nCaminho_Base_Dados=/a/\r\nAno=2015\r\n");
    const QString userFolder = appData + "/Quorvel/ZUNA_8/";
    EXPECT_EQ(camIniUsuario("ZUNA.INI", false), userFolder);
    EXPECT_TRUE(QFile::exists(userFolder + "ZUNA.INI"));
    EXPECT_EQ(CaminhoDB("D"), QString("/a/ARQ2015/"));

    // Later edits of the program folder's copy are not seen by this user.
    writeIni(program, "[ZUNA]\r\nTERMINAL_SERVICES=S\r\nCaminho_Base_Dados=/b/\r\nAno=2016\r\n");
    EXPECT_EQ(camIniUsuario("zuna.ini", false), userFolder);
    EXPECT_EQ(CaminhoDB("D"), QString("/a/ARQ2015/"));
}

TEST_F(InstallationFixture, WithoutPerUserCopiesTheProgramFolderIsRead) {
    for (const char* body : {"[ZUNA]\r\nCaminho_Base_Dados=/a/\r\n", "[ZUNA]\r\nTERMINAL_SERVICES=N\r\n",
                             "[zuna]\r\nterminal_services=sim\r\n"}) {
        writeIni(program, body);
        EXPECT_EQ(camIniUsuario("ZUNA.INI", false), program + "/") << body;
        EXPECT_FALSE(QFile::exists(appData + "/Quorvel/ZUNA_8/ZUNA.INI"));
    }
}

TEST_F(InstallationFixture, FailedCopyFallsBackToTheProgramFolder) {
    writeIni(program, "[ZUNA]\r\nTERMINAL_SERVICES=S\r\n");
    // A file where the user folder should be: the folder cannot be created.
    QFile blocker(appData + "/Quorvel");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_EQ(camIniUsuario("ZUNA.INI", false), program + "/");
}

TEST_F(InstallationFixture, ExerciseDatabaseFollowsTheConfiguration) {
    writeIni(program,
             "[ZUNA]\r\nAno=2016\r\nCaminho_Base_Dados=/dados/\r\nUsuario_BD=CONTAB\r\nSenha_BD=segredo\r\n");
    ExerciseDatabase e = exerciseDatabase();
    EXPECT_EQ(e.ano, QString("2016"));
    EXPECT_EQ(e.settings.database, QString("/dados/ARQ2016/ZUNA2016.FDB"));
    EXPECT_EQ(e.settings.user, QString("CONTAB"));
    EXPECT_EQ(e.settings.password, QString("segredo"));
    EXPECT_EQ(e.settings.charset, QString("WIN1252"));

    writeIni(program, "[ZUNA]\r\nAno=2016\r\nServidor=srv\r\nCaminho_Base_Dados=/dados/\r\nSO_Servidor=LINUX\r\n"
                      "CharSet=NONE\r\n");
    qputenv("PRESTADOR_SENHA_BD", "doambiente");
    e = exerciseDatabase();
    qunsetenv("PRESTADOR_SENHA_BD");
    EXPECT_EQ(e.settings.database, QString("srv:/dados/ARQ2016/ZUNA2016.FDB"));
    EXPECT_EQ(e.settings.user, QString("SYSDBA"));
    EXPECT_EQ(e.settings.password, QString("doambiente"));
    EXPECT_EQ(e.settings.charset, QString("NONE"));
}

TEST(IniFile, ReadsLikeTheSuiteAndKeepsBackslashes) {
    const QString dir = freshDir("ini");
    QFile f(dir + "/x.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("; comentario\r\n[Zuna]\r\nCaminho_Base_Dados = C:\\x\\zuna_8\\dados\\ \r\nCliente=Prefeitura de Corumb\xe1\r\n"
            "Ano=2016\r\nano=1999\r\n");
    f.close();
    IniFile ini(dir + "/x.ini");
    EXPECT_EQ(ini.value("ZUNA", "caminho_base_dados"), QString("C:\\x\\zuna_8\\dados\\"));
    EXPECT_EQ(ini.value("zuna", "Cliente"), QString("Prefeitura de Corumbá"));
    EXPECT_EQ(ini.value("ZUNA", "ANO"), QString("2016"));
    EXPECT_EQ(ini.value("ZUNA", "Nada", "padrão"), QString("padrão"));
    ini.setValue("TCEMS", "CAMINHO", "D:\\saida\\");
    ASSERT_TRUE(ini.save());
    IniFile again(dir + "/x.ini");
    EXPECT_EQ(again.value("tcems", "caminho"), QString("D:\\saida\\"));
    EXPECT_EQ(again.value("ZUNA", "Cliente"), QString("Prefeitura de Corumbá"));
}
