#include "config/atualizacao_categoria_economica.h"
#include "config/consulta_teste.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace prestador;
using prestador::test::ScriptedInteraction;

namespace {

class AtualizacaoCategoriaEconomicaTest : public ::testing::Test {
protected:
    test::TempDatabase tmp{"catec"};
    Database& db = tmp.db();
    ScriptedInteraction ui;
    QStringList explicados;

    void SetUp() override {
        db.execute("INSERT INTO TABCATEGORIA (CATEGORIA, NOME) VALUES ('3', 'DESPESAS CORRENTES')");
        db.execute("INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME, COD_TCE) "
                   "VALUES ('3.3.90.39.00', '3', '3', '90', '38', '99', 'NOME ANTIGO', '000000')");
    }

    std::unique_ptr<AtualizacaoCategoriaEconomica> atualizacao(const QString& pasta) {
        auto a = std::make_unique<AtualizacaoCategoriaEconomica>(db, ui, pasta);
        a->setExplicacaoErro([this](const QString& m) { explicados << m; });
        a->carregar();
        return a;
    }
};

}  // namespace

TEST_F(AtualizacaoCategoriaEconomicaTest, ImportsTheCourtsCodesAndTheirParts) {
    auto a = atualizacao(test::fixture("tabdef"));
    ASSERT_EQ(a->catecTCE().rowCount(), 5);
    EXPECT_TRUE(a->existe("3.3.90.39.00"));
    EXPECT_FALSE(a->existe("3.1.90.11.00"));

    EXPECT_TRUE(a->importar());
    EXPECT_EQ(ui.texts(), QStringList{"Salvo com sucesso!"});
    EXPECT_EQ(ui.progressCalls.front(), std::make_pair(0, 5));
    EXPECT_EQ(ui.progressCalls[5], std::make_pair(5, 5));
    EXPECT_EQ(ui.progressCalls.back(), std::make_pair(0, 5));

    // The category the database had keeps its name; the others come from the court.
    EXPECT_EQ(test::linhas(db, "SELECT CATEGORIA, NOME FROM TABCATEGORIA ORDER BY 1"),
              (QStringList{"3|DESPESAS CORRENTES", "4|Despesas de Capital"}));
    EXPECT_EQ(test::linhas(db, "SELECT GRUPO FROM TABGRUPO ORDER BY 1"), (QStringList{"1", "3", "4"}));
    EXPECT_EQ(test::linhas(db, "SELECT ELEMENTO FROM TABELEMENTO ORDER BY 1"), (QStringList{"11", "39", "43", "51"}));
    // Modality 50 is in no court file: not created, though its full code is imported.
    EXPECT_EQ(test::linhas(db, "SELECT MODALIDADE, NOME FROM TABMODALIDADE"), QStringList{"90|Aplicações Diretas"});
    EXPECT_EQ(test::linhas(db, "SELECT CATEC FROM TABCATEC ORDER BY 1"),
              (QStringList{"3.1.90.11.00", "3.3.50.43.00", "3.3.90.39.00", "3.3.90.39.01", "4.4.90.51.00"}));
    // An existing code keeps its parts; only DESDOBRO, NOME and COD_TCE are refreshed.
    EXPECT_EQ(test::linhas(db, "SELECT CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME, COD_TCE FROM TABCATEC "
                     "WHERE CATEC = '3.3.90.39.00'"),
              QStringList{"3|3|90|38|00|Outros Serviços de Terceiros - Pessoa Jurídica|339039"});
    EXPECT_TRUE(a->existe("3.1.90.11.00"));  // the grid turns red after the import

    // The court's element of expenditure is read from these tables as six digits.
    EXPECT_EQ(test::linhas(db, "SELECT CAST(CATEGORIA||GRUPO||MODALIDADE||ELEMENTO AS VARCHAR(6)) FROM TABCATEC "
                     "WHERE CATEC = '4.4.90.51.00'"),
              QStringList{"449051"});

    // A second import changes nothing and still reports success.
    ui.messages.clear();
    const QStringList antes = test::linhas(db, "SELECT * FROM TABCATEC ORDER BY CATEC");
    EXPECT_TRUE(a->importar());
    EXPECT_EQ(ui.texts(), QStringList{"Salvo com sucesso!"});
    EXPECT_EQ(test::linhas(db, "SELECT * FROM TABCATEC ORDER BY CATEC"), antes);
}

TEST_F(AtualizacaoCategoriaEconomicaTest, ARowTheDatabaseRefusesLeavesEveryTableAsItWas) {
    const QString pasta = test::freshDir("catec-recusada");
    for (const QString& f : QDir(test::fixture("tabdef")).entryList({"MS_Tab*.xml"}))
        QFile::copy(test::fixture("tabdef/" + f), pasta + "/" + f);
    // The last code of the court's file has a name longer than the column.
    QFile arquivo(pasta + "/MS_TabCatec.xml");
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    QString xml = QString::fromUtf8(arquivo.readAll());
    arquivo.close();
    xml.replace("Obras e Instalações", QString(120, QChar('O')));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(xml.toUtf8());
    arquivo.close();

    const QStringList antes = test::linhas(db, "SELECT * FROM TABCATEC");
    auto a = atualizacao(pasta);
    EXPECT_FALSE(a->importar());
    EXPECT_EQ(ui.texts(), QStringList{"Erro ao Gravar o Registro!"});
    ASSERT_EQ(explicados.size(), 1);  // the database's message went to the error handler
    EXPECT_EQ(test::linhas(db, "SELECT CATEGORIA FROM TABCATEGORIA"), QStringList{"3"});
    EXPECT_TRUE(test::linhas(db, "SELECT GRUPO FROM TABGRUPO").isEmpty());
    EXPECT_TRUE(test::linhas(db, "SELECT MODALIDADE FROM TABMODALIDADE").isEmpty());
    EXPECT_EQ(test::linhas(db, "SELECT * FROM TABCATEC"), antes);
    EXPECT_FALSE(db.inTransaction());
}

TEST_F(AtualizacaoCategoriaEconomicaTest, AMissingCourtFileIsNotCaught) {
    const QString pasta = test::freshDir("catec-sem-grupo");
    QFile::copy(test::fixture("tabdef/MS_TabCatec.xml"), pasta + "/MS_TabCatec.xml");
    AtualizacaoCategoriaEconomica a(db, ui, pasta);
    EXPECT_THROW(a.carregar(), CourtTableError);
}
