#include "demo_installation.h"
#include "generator/prestador_cli.h"
#include "support/test_env.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

using Resultado = ResultadoCli;

Resultado analisar(const QStringList& opcoes) { return executaCli(QStringLiteral("analisar"), opcoes); }

// An installation whose entity 9 holds one supplier with a wrong CNPJ
// committed in March (the entity is not one of the sample's).
sample::DemoInstallation instalacao() {
    const auto demo = sample::DemoInstallation::at(freshDir(QStringLiteral("analisar-cli")), 2016);
    demo.create(sample::Options{}, true);
    Database db = Database::open(embedded(demo.databasePath));
    db.executeScript(QStringLiteral(
        "INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (9, 'FUNDO DE TESTE');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, CODLO) VALUES (90001, 9, '0201001');"
        "INSERT INTO DESFOR (CODIF, NOME, CODTIP, INSMF) VALUES (90001, 'COMERCIAL BETA', '01', '11.222.333/0001-80');"
        "INSERT INTO DESPES (PKEMP, FICHA, NEMPG, TPEM, DATAE, VADEM, REFORCO, CODIF) "
        "VALUES (90001, 90001, 1, 'OR', '2016-03-02', 50, 'N', 90001);"));
    db.close();
    return demo;
}

}  // namespace

class AnalisarCli : public ::testing::Test {
protected:
    void SetUp() override {
        if (!QFile::exists(programaCli())) GTEST_SKIP() << "prestador-cli não compilado";
    }
};

TEST_F(AnalisarCli, SaiComDoisEListaQuandoHaInconsistencias) {
    const auto demo = instalacao();
    const Resultado r = analisar({"--ini", demo.iniPath, "--mes", "03", "--entidade", "9"});
    EXPECT_EQ(r.status, 2) << r.erro.toStdString();
    const QStringList linhas = r.saida.split(QLatin1Char('\n'));
    EXPECT_EQ(linhas.first(), QStringLiteral("EFETUANDO ANALISE INICIAL"));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Fornecedor: 090001 - COMERCIAL BETA com o CNPJ inválido")));
    EXPECT_EQ(linhas.filter(QStringLiteral("Verificação OK...")).size(), 12);

    // April of the same entity has nothing: exit 0, every check OK.
    const Resultado abril = analisar({"--ini", demo.iniPath, "--mes", "4", "--entidade", "9"});
    EXPECT_EQ(abril.status, 0) << abril.erro.toStdString();
    EXPECT_EQ(abril.saida.split(QLatin1Char('\n')).filter(QStringLiteral("Verificação OK...")).size(), 13);

    // The sample's prefeitura in March passes clean.
    const Resultado prefeitura = analisar({"--ini", demo.iniPath, "--mes", "03", "--entidade", "1"});
    EXPECT_EQ(prefeitura.status, 0) << prefeitura.saida.toStdString() << prefeitura.erro.toStdString();
    EXPECT_EQ(prefeitura.saida.split(QLatin1Char('\n')).filter(QStringLiteral("Verificação OK...")).size(), 13);
}

TEST_F(AnalisarCli, OpcoesInvalidasESemBancoDeDados) {
    EXPECT_EQ(analisar({"--mes", "13", "--entidade", "1"}).status, 64);
    EXPECT_EQ(analisar({"--mes", "03"}).status, 64);
    EXPECT_EQ(analisar({"--mes", "03", "--entidade", "1", "--ini", "/nao/existe/ZUNA.INI"}).status, 64);
    EXPECT_EQ(analisar({"--desconhecida"}).status, 64);

    // A configuration whose exercise database is missing: an error, not a clean result.
    const auto demo = instalacao();
    QFile::remove(demo.databasePath);
    const Resultado r = analisar({"--ini", demo.iniPath, "--mes", "03", "--entidade", "9"});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.saida.isEmpty());
    EXPECT_TRUE(r.erro.startsWith(QStringLiteral("Erro: "))) << r.erro.toStdString();
}
