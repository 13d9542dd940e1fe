#include "data/court_table.h"
#include "generator/generation_log.h"
#include "support/test_env.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace prestador;

namespace {

QStringList column(const GenerationLog& log, int c) {
    QStringList out;
    for (int r = 0; r < log.rowCount(); ++r) out << log.data(log.index(r, c)).toString();
    return out;
}

}  // namespace

TEST(GenerationLog, RowsCarryTheRecordNumberAndTheMomentOfTheEntry) {
    GenerationLog log;
    int second = 0;
    log.setClock([&] { return QDateTime(QDate(2011, 4, 5), QTime(10, 30, second++)); });
    for (int seq = 1; seq <= 3; ++seq)
        log.Log("ORGAO.TXT", "Código do Órgão", "O código do órgão não pode ser vazio",
                "SICOM > Configurações > Entidade > Campo Órgão ", seq);
    ASSERT_EQ(log.rowCount(), 3);
    EXPECT_EQ(column(log, GenerationLog::Registro), QStringList({"1", "2", "3"}));
    EXPECT_EQ(column(log, GenerationLog::Data), QStringList({"05/04/2011", "05/04/2011", "05/04/2011"}));
    EXPECT_EQ(column(log, GenerationLog::Hora), QStringList({"10:30:00", "10:30:01", "10:30:02"}));
    EXPECT_EQ(log.entry(2).resolver, QString("SICOM > Configurações > Entidade > Campo Órgão "));
    QStringList titles;
    for (int c = 0; c < log.columnCount(); ++c) titles << log.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titles, QStringList({"Tipo de Arquivo", "Arquivo", "Nrº da Linha", "Descrição do Erro", "Como Resolver",
                                   "Data de Geração", "Hora"}));

    // The log's columns hold 50 characters for the file and the field.
    log.Log(QString(60, 'A'), QString(70, 'B'), "x", "", 4);
    EXPECT_EQ(log.entry(3).tipoArquivo.size(), 50);
    EXPECT_EQ(log.entry(3).arquivo.size(), 50);
    log.clear();
    EXPECT_TRUE(log.isEmpty());
}

TEST(GenerationLog, AClickOnATitleSortsAndASecondClickReverses) {
    GenerationLog log;
    log.Log("REC0311.TXT", "Código do Órgão", "b", "", 10);
    log.Log("EMP0311.TXT", "Código Função", "a", "", 2);
    log.Log("ARC0311.TXT", "Especificação", "c", "", 7);
    log.Log("EMP0311.TXT", "Código Sub Função", "d", "", 1);

    log.sortByColumn(GenerationLog::Registro);
    EXPECT_EQ(column(log, GenerationLog::Registro), QStringList({"1", "2", "7", "10"}));  // numbers, not texts
    log.sortByColumn(GenerationLog::Registro);
    EXPECT_EQ(column(log, GenerationLog::Registro), QStringList({"10", "7", "2", "1"}));
    EXPECT_EQ(log.sortOrder(), Qt::DescendingOrder);

    log.sortByColumn(GenerationLog::Registro);
    EXPECT_EQ(column(log, GenerationLog::Registro), QStringList({"1", "2", "7", "10"}));

    log.sortByColumn(GenerationLog::TipoArquivo);  // another column: ascending again, ties in log order
    EXPECT_EQ(column(log, GenerationLog::TipoArquivo),
              QStringList({"ARC0311.TXT", "EMP0311.TXT", "EMP0311.TXT", "REC0311.TXT"}));
    EXPECT_EQ(column(log, GenerationLog::Descricao), QStringList({"c", "a", "d", "b"}));

    // A row logged now takes its place in the order shown.
    log.Log("CTB0311.TXT", "Código do Órgão", "e", "", 1);
    EXPECT_EQ(column(log, GenerationLog::TipoArquivo),
              QStringList({"ARC0311.TXT", "CTB0311.TXT", "EMP0311.TXT", "EMP0311.TXT", "REC0311.TXT"}));
}

TEST(GenerationLog, SavesItsRowsAsAClientDatasetPacket) {
    GenerationLog log;
    log.setClock([] { return QDateTime(QDate(2011, 4, 5), QTime(9, 8, 7)); });
    log.Log("ORGAO.TXT", "CPF do Gestor", "O número do CPF do gestor \"JOSÉ\" não pode ser vazio <Cadastro & cia>",
            "SICOM > Configurações > Entidade > Aba Autoridade > Campo CPF ", 1);
    log.Log("EXT0311.TXT", "Código do Órgão", "O código do órgão não pode ser vazio", "", 12);
    EXPECT_TRUE(log.isModified());

    const QString path = test::freshDir("log") + "/" + GenerationLog::defaultFileName();
    ASSERT_TRUE(log.save(path));
    EXPECT_FALSE(log.isModified());

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains("<FIELD attrname=\"REGISTRO\" fieldtype=\"i4\"/>"));
    EXPECT_TRUE(xml.contains("<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"5000\"/>"));
    EXPECT_TRUE(xml.contains("<ROW TIPOARQUIVO=\"EXT0311.TXT\" ARQUIVO=\"Código do Órgão\" REGISTRO=\"12\" "
                             "DESCRICAO=\"O código do órgão não pode ser vazio\" RESOLVER=\"\" DATA=\"20110405\" "
                             "HORA=\"09:08:07\"/>"))
        << xml.toStdString();

    // The packet reads back as a table, texts intact.
    const CourtTable back = CourtTable::loadFile(path);
    ASSERT_EQ(back.rowCount(), 2);
    EXPECT_EQ(back.columns(),
              QStringList({"TIPOARQUIVO", "ARQUIVO", "REGISTRO", "DESCRICAO", "RESOLVER", "DATA", "HORA"}));
    EXPECT_EQ(back.text(0, u"DESCRICAO"),
              QString("O número do CPF do gestor \"JOSÉ\" não pode ser vazio <Cadastro & cia>"));
    EXPECT_EQ(back.text(0, u"RESOLVER"), QString("SICOM > Configurações > Entidade > Aba Autoridade > Campo CPF "));
}
