#include "demo_installation.h"
#include "generator/prestador_cli.h"
#include "support/generation_fixture.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

using Resultado = ResultadoCli;

Resultado gerar(const QStringList& opcoes) { return executaCli(QStringLiteral("gerar"), opcoes); }

// A demo installation: the sample municipality, whose March of the prefeitura
// passes every check of a run.
struct Instalacao {
    explicit Instalacao(const QString& extra = QString())
        : demo(sample::DemoInstallation::at(freshDir(QStringLiteral("gerar-cli")), 2016)),
          saida(demo.folder + QStringLiteral("/saida")) {
        demo.create(sample::Options{}, true);
        Database db = Database::open(embedded(demo.databasePath));
        db.executeScript(QStringLiteral("UPDATE CADCLI SET COD_MUNIC = 9999;") + extra);
        db.close();
    }
    QStringList opcoes(const QStringList& mais = {}) const {
        return QStringList{"--ini", demo.iniPath, "--mes", "03", "--entidade", "1", "--saida", saida} + mais;
    }
    void executa(const QString& sql) const {
        Database db = Database::open(embedded(demo.databasePath));
        db.executeScript(sql);
        db.close();
    }
    Rows registros() const {
        Database db = Database::open(embedded(demo.databasePath));
        Rows r = db.query("SELECT EMPRESA, MES_REF, OBS FROM LOG_PRESTACAO_CONTAS");
        db.close();
        return r;
    }
    sample::DemoInstallation demo;
    QString saida;
};

}  // namespace

class GerarCli : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFile::exists(programaCli())) GTEST_SKIP() << "prestador-cli não compilado";
    }
};

TEST_F(GerarCli, FullRunWritesZipsAndRecords) {
    Instalacao inst;
    const Resultado r = gerar(inst.opcoes({"--ppaloa", "--balancete"}));
    EXPECT_EQ(r.status, 0) << r.saida.toStdString() << r.erro.toStdString();
    const QStringList linhas = r.saida.split('\n');
    EXPECT_TRUE(linhas.filter(QRegularExpression("^IDE\\.TXT +BALANCETE +1 linhas +0 Kb  correto$")).size() == 1)
        << r.saida.toStdString();
    EXPECT_EQ(linhas.filter(QRegularExpression("^ORGAO\\.TXT +BALANCETE +2 linhas +1 Kb  correto$")).size(), 1)
        << r.saida.toStdString();
    EXPECT_EQ(linhas.filter(QRegularExpression("^IDE\\.TXT +PPA/LOA +1 linhas +0 Kb  correto$")).size(), 1)
        << r.saida.toStdString();
    EXPECT_TRUE(linhas.contains("Arquivos Gerados com Sucesso!!!"));
    // Each set packed into its archive, the text files gone.
    const struct {
        QString pasta;
        QString zip;
        QStringList arquivos;
    } conjuntos[] = {
        {inst.saida + "/PPA_LOA", "PPA_LOA.zip", arquivosDoPpaLoa("2016")},
        {inst.saida + "/Balancete", "BALANCETE_03.zip", arquivosDoBalancete("2016", "03")},
    };
    for (const auto& c : conjuntos) {
        const QString zip = c.pasta + "/" + c.zip;
        EXPECT_TRUE(r.saida.contains(zip)) << r.saida.toStdString();
        EXPECT_EQ(QDir(c.pasta).entryList(QDir::Files), QStringList{c.zip});
        if (QStandardPaths::findExecutable("unzip").isEmpty()) continue;
        QProcess unzip;
        unzip.start("unzip", {"-Z1", zip});
        unzip.waitForFinished();
        QStringList arquivos = QString::fromLocal8Bit(unzip.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        arquivos.sort();
        EXPECT_EQ(arquivos, c.arquivos);
        unzip.start("unzip", {"-t", zip});
        unzip.waitForFinished();
        EXPECT_EQ(unzip.exitCode(), 0);
    }
    const Rows reg = inst.registros();
    ASSERT_EQ(reg.size(), 1);
    EXPECT_EQ(reg[0].text("EMPRESA"), QString("1"));
    EXPECT_EQ(reg[0].text("MES_REF"), QString("03"));
    EXPECT_EQ(reg[0].text("OBS"),
              QString("TIPOBAL: 0001 - PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL; Arquivos Gerados: PPA/LOA; BALANCETE;"));
    EXPECT_TRUE(QFile::exists(inst.demo.dataFolder + "TCEMSPARAM.INI"));
}

TEST_F(GerarCli, ExitStatusTellsHowTheRunEnded) {
    // Files with errors: 1, with the log rows printed.
    Instalacao inst("UPDATE TABEMPRESA SET CGC = NULL WHERE EMPRESA = 1;");
    Resultado r = gerar(inst.opcoes({"--balancete", "--sem-zip"}));
    EXPECT_EQ(r.status, 1) << r.saida.toStdString() << r.erro.toStdString();
    EXPECT_TRUE(r.saida.contains("ORGAO.TXT") && r.saida.contains("COM ERROS!"));
    EXPECT_TRUE(r.saida.contains("    registro 1 - CNPJ da Entidade: O número do CNPJ da entidade PREFEITURA MUNICIPAL "
                                 "DE SÃO JOSÉ DO SUL não pode ser vazio (Como resolver: SICOM > Configurações > "
                                 "Entidade > Aba Dados Entidade > Campo CNPJ)"))
        << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains("Existem 1 arquivos gerados com Erro!!!"));
    EXPECT_TRUE(QFile::exists(inst.saida + "/Balancete/ORGAO.TXT"));
    EXPECT_TRUE(QFile::exists(inst.saida + "/LOG_ERROS.XML"));
    inst.executa("UPDATE TABEMPRESA SET CGC = '12.345.678/0001-90' WHERE EMPRESA = 1;");

    // A paid order without apportionment stops the run (2) unless it is to be ignored.
    inst.executa(
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, DTPAG, COMP, VALOR) VALUES (900501, 1, 1, '2016-03-31', 'S', 10);");
    r = gerar(inst.opcoes({"--balancete"}));
    EXPECT_EQ(r.status, 2) << r.saida.toStdString() << r.erro.toStdString();
    EXPECT_TRUE(r.saida.contains("DIARIO TCE: Foram encontrados alguns pagamentos sem especificação do empenho!\n"))
        << r.saida.toStdString();
    EXPECT_TRUE(r.saida.contains("  -> Vou efetuar!"));
    EXPECT_EQ(inst.registros().size(), 1);
    r = gerar(inst.opcoes({"--balancete", "--ignorar-rateio"}));
    EXPECT_EQ(r.status, 0) << r.saida.toStdString() << r.erro.toStdString();
    EXPECT_EQ(inst.registros().size(), 2);

    // A configuration gap: 2, with the whole message.
    inst.executa("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2;");
    r = gerar(inst.opcoes({"--ppaloa"}));
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.saida.contains("Existe entidade sem código configurado em Configurações. \nPor favor, configure o "
                                 "código de órgão para cada entidade antes de gerar o arquivo.\n\nProcesso Cancelado!"))
        << r.saida.toStdString();
    inst.executa("UPDATE TABEMPRESA SET CODAUDESP = '02' WHERE EMPRESA = 2;");

    // Findings of the analysis: 2, with the report printed.
    inst.executa("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, DESCRICAO) VALUES (77, 1, '411101', 'CONSIGNAÇÕES');");
    QDir(inst.saida).removeRecursively();
    r = gerar(inst.opcoes({"--balancete", "--ignorar-rateio"}));
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.saida.contains("Ficha Extra: 77 sem informção do Tipo.")) << r.saida.toStdString();
    EXPECT_FALSE(QDir(inst.saida + "/Balancete").exists());

    // An entity that does not exist.
    r = gerar(inst.opcoes({"--balancete", "--entidade", "9"}));
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.erro.contains("Informe a Entidade para a geração dos Arquivos!")) << r.erro.toStdString();
    EXPECT_EQ(inst.registros().size(), 2);
}

TEST_F(GerarCli, BadArgumentsAndMissingDatabase) {
    EXPECT_EQ(gerar({"--mes", "03", "--entidade", "1", "--saida", "/tmp/x", "--ini", "/nao/existe"}).status, 64);
    const Instalacao inst;
    EXPECT_EQ(gerar(inst.opcoes()).status, 64);  // no set
    EXPECT_EQ(gerar(inst.opcoes({"--balancete", "--mes", "13"})).status, 64);
    EXPECT_EQ(gerar({"--balancete", "--ini", inst.demo.iniPath, "--mes", "03", "--entidade", "1"}).status, 64);
    QFile::remove(inst.demo.databasePath);
    const Resultado r = gerar(inst.opcoes({"--balancete"}));
    EXPECT_EQ(r.status, 3);
    EXPECT_FALSE(r.erro.isEmpty());
}
