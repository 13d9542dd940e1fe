#include "data/court_table.h"
#include "support/test_env.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace prestador;

namespace {

QString tabdef() { return test::fixture(QStringLiteral("tabdef")); }

QString writeFile(const QString& dir, const QString& name, const QByteArray& content) {
    const QString path = dir + QLatin1Char('/') + name;
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
}

}  // namespace

TEST(CourtTable, ReadsColumnsByAnyCaseInFileOrder) {
    const CourtTable t = CourtTable::load(tabdef(), QStringLiteral("MS_municipio_orgaos.xml"));
    EXPECT_EQ(t.columns(), QStringList({"CodMunicipio", "Municipio", "CodOrgao", "Orgao", "CodTipoOrgao", "Tipo"}));
    ASSERT_EQ(t.rowCount(), 4);
    EXPECT_EQ(t.text(0, u"CODMUNICIPIO"), QString("9999"));
    EXPECT_EQ(t.text(1, u"orgao"), QString("Câmara Municipal de Município Modelo"));
    EXPECT_EQ(t.text(2, u"CodOrgao"), QString("03"));
    EXPECT_EQ(t.text(3, u"municipio"), QString("São João d'Oeste"));
    EXPECT_EQ(t.values(u"codorgao"), QStringList({"01", "02", "03", "01"}));
    EXPECT_EQ(t.find(u"CODORGAO", "01"), 0);  // the first row in file order
    EXPECT_EQ(t.find(u"CodOrgao", "02"), 1);
    EXPECT_EQ(t.find(u"CodOrgao", "2"), -1);  // exact comparison
    EXPECT_FALSE(t.contains(u"Orgao", "câmara municipal de município modelo"));
    try {
        t.text(0, u"NOME");
        FAIL() << "coluna inexistente aceita";
    } catch (const CourtTableError& e) {
        EXPECT_TRUE(e.message().contains("MS_municipio_orgaos.xml")) << e.what();
        EXPECT_TRUE(e.message().contains("NOME")) << e.what();
    }
}

TEST(CourtTable, HonoursTheEncodingOfEachFile) {
    struct {
        const char* file;
        const char* code;
        const char* description;
    } cases[] = {
        {"MS_Funcao.xml", "10", "Saúde"},  // UTF-8 declared
        {"MS_SubFuncao.xml", "272", "Previdência do Regime Estatutário"},  // ISO-8859-1 declared
        {"MS_Fontes_Recursos.xml", "01", "Receitas de Impostos e de Transferência de Impostos – Educação"},  // &#nnn;
        {"MS_fonte_recursos_indireta_fundos.xml", "40", "Recursos Próprios da Autarquia – Fundos"},  // Windows-1252
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const CourtTable t = CourtTable::load(tabdef(), QString::fromUtf8(c.file));
        const int row = t.find(u"codigo", QString::fromUtf8(c.code));
        ASSERT_GE(row, 0);
        EXPECT_EQ(t.text(row, u"DESCRICAO"), QString::fromUtf8(c.description));
    }
    // A row-state attribute of the packet is not a column.
    const CourtTable fontes = CourtTable::load(tabdef(), QStringLiteral("MS_Fontes_Recursos.xml"));
    EXPECT_EQ(fontes.columns(), QStringList({"Codigo", "Descricao"}));
    EXPECT_EQ(fontes.rowCount(), 6);
}

TEST(CourtTable, FindsTheFileWhateverTheCaseOfItsName) {
    const CourtTable t = CourtTable::load(tabdef(), QStringLiteral("ms_receitas.XML"));
    EXPECT_EQ(t.fileName(), QString("MS_Receitas.xml"));
    EXPECT_EQ(t.text(1, u"Codigo"), QString("1.1.1.2.02.00"));
}

TEST(CourtTable, MissingAndDamagedFilesAreExplainedWithTheirName) {
    const QString dir = test::freshDir(QStringLiteral("tabdef-ruim"));
    writeFile(dir, "MS_Funcao.xml", "<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                                    "<FIELD attrname=\"Codigo\" fieldtype=\"string\" WIDTH=\"2\"/></FIELDS>"
                                    "</METADATA><ROWDATA><ROW Codigo=\"01\"></ROWDATA></DATAPACKET>");
    writeFile(dir, "MS_SubFuncao.xml", "<?xml version=\"1.0\"?><FUNCOES><F Codigo=\"122\"/></FUNCOES>");
    writeFile(dir, "MS_Receitas.xml", "");

    struct {
        const char* file;
        const char* expected;
    } cases[] = {
        {"MS_Fontes_Recursos.xml", "não foi encontrado"},
        {"MS_Funcao.xml", "está danificado e não pôde ser lido (linha 1"},
        {"MS_SubFuncao.xml", "não está no formato esperado"},
        {"MS_Receitas.xml", "está danificado"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            CourtTable::load(dir, QString::fromUtf8(c.file));
            FAIL() << "arquivo aceito";
        } catch (const CourtTableError& e) {
            EXPECT_TRUE(e.message().startsWith("O arquivo da tabela do TCE ")) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.file))) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.expected))) << e.what();
            EXPECT_TRUE(e.file().endsWith(QString::fromUtf8(c.file)));
        }
    }
}
