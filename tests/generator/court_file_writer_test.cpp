#include "generator/court_file_writer.h"
#include "generator/court_layouts.h"
#include "generator/file_list.h"
#include "generator/generation_log.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace prestador;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

// A writer on a fresh output folder with both set folders, dated 5 April 2011.
struct Output {
    Output() : writer(files, log) {
        writer.setOutputFolder(test::freshDir(QStringLiteral("saida")));
        writer.setClock([] { return QDateTime(QDate(2011, 4, 5), QTime(10, 30)); });
        log.setClock([] { return QDateTime(QDate(2011, 4, 5), QTime(10, 30, 15)); });
        writer.criarPasta(FileSet::PpaLoa);
        writer.criarPasta(FileSet::Balancete);
    }
    FileList files;
    GenerationLog log;
    CourtFileWriter writer;
};

// The texts of a row of the file list, as the window shows them.
QStringList shown(const FileList& files, int row) {
    QStringList out;
    for (int c = 0; c < files.columnCount(); ++c) out << files.data(files.index(row, c)).toString();
    return out;
}

// A bank-account record of the CTB file (109 characters before the line break).
CourtRecord conta(CourtFileWriter& w, const QString& verba, const Value& saldoInicial) {
    CourtRecord r = w.record("10");
    r.set("CodOrgao", "01").set("Banco", "104").set("Agencia", "0563").set("ContaCorrente", "60012")
        .set("TipoConta", "01").set("Verba", verba).set("SaldoInicial", saldoInicial)
        .set("SaldoFinal", Decimal::parse("-1500.5"));
    return r;
}

}  // namespace

TEST(CourtFileWriter, WritesTheOrganFileByteForByte) {
    Output o;
    const FileLayout& layout = CourtLayouts::get(FileSet::Balancete, "ORGAO");
    o.writer.Criar_Arquivo(layout, layout.baseName("2011", "03"));
    CourtRecord r = o.writer.record("10");
    r.set("CodOrgao", "1")
        .set("CPFGestor", "123.456.789-01")
        .setVerbatim("InicioPeriodo", "01032011")
        .setVerbatim("FimPeriodo", "31032011")
        .set("DescOrgao", "PREFEITURA MUNICIPAL DE SÃO GABRIEL D'OESTE")
        .set("CodTipoOrgao", 2)
        .set("CNPJ", "12.345.678/0001-90")
        .set("NomeGestor", "JOSÉ DA CONCEIÇÃO")
        .set("LograResGestor", "RUA 15 DE NOVEMBRO, 1.234 – CENTRO")
        .set("BairroGestor", "CENTRO")
        .set("CidadeGestor", "SÃO GABRIEL D'OESTE")
        .set("UFGestor", "MS")
        .set("CEPGestor", "79490000")
        .set("NomeContador", "MARIA APARECIDA FERREIRA")
        .set("CpfContador", "987.654.321-00")
        .set("CrcContador", "MS-012345/O-8")
        .set("UfCrcContador", "MS");
    o.writer.write(r);
    o.writer.writeTrailer();
    o.writer.Fechar_Arquivo(true);

    const QString path = o.writer.setFolder(FileSet::Balancete) + "ORGAO.TXT";
    EXPECT_EQ(readAll(path), readAll(test::fixture("generator/ORGAO.TXT")));
    EXPECT_EQ(o.writer.Arq(), QString("ORGAO.TXT"));
    EXPECT_TRUE(o.log.isEmpty());
}

TEST(CourtFileWriter, PortugueseTextBecomesOneWindowsByteEachAndTheUnmappableBecomesAQuestionMark) {
    Output o;
    const FileLayout& layout = CourtLayouts::get(FileSet::Balancete, "CTB");
    o.writer.Criar_Arquivo(layout, layout.baseName("2011", "03"));
    // "ã" also as "a" + combining tilde; "✓" and "😀" are not in the code page.
    o.writer.write(conta(o.writer, QString::fromUtf8("ç ã é – € ✓ 😀 ") + QStringLiteral("a\u0303"),
                         Decimal::parse("1234.5")));
    o.writer.Fechar_Arquivo(true);

    const QByteArray bytes = readAll(o.writer.path());
    ASSERT_EQ(bytes.size(), 109 + 2);
    const QByteArray verba = bytes.mid(2 + 2 + 3 + 6 + 12 + 2, 50);
    EXPECT_EQ(verba, QByteArray("\xE7 \xE3 \xE9 \x96 \x80 ? ? \xE3") + QByteArray(35, ' '));
    EXPECT_EQ(bytes.mid(77, 26), QByteArray("0000001234,50-000001500,50"));
    EXPECT_TRUE(bytes.endsWith("000001\r\n"));
    EXPECT_TRUE(o.log.isEmpty());
}

TEST(CourtFileWriter, RecordsWrittenBeforeAnErrorStayInTheFile) {
    Output o;
    const FileLayout& layout = CourtLayouts::get(FileSet::Balancete, "CTB");
    o.writer.Criar_Arquivo(layout, "CTB0311");
    o.writer.write(conta(o.writer, "FPM", Decimal::parse("10")));
    o.writer.write(conta(o.writer, "FUNDEB", "20,5"));
    EXPECT_THROW(o.writer.write(conta(o.writer, "ICMS", "")), ConversionError);
    EXPECT_THROW(o.writer.write(conta(o.writer, "ICMS", Value())), ConversionError);

    // Read while the run still holds the file open, as after a stopped run.
    const QByteArray bytes = readAll(o.writer.path());
    ASSERT_EQ(bytes.size(), 2 * 111);
    EXPECT_TRUE(bytes.startsWith("1001104000563000000060012"));
    EXPECT_EQ(bytes.mid(111 + 103, 8), QByteArray("000002\r\n"));
    EXPECT_EQ(o.writer.Seq(), 3);  // the failed record took no number
    EXPECT_EQ(o.files.row(0).state, FileState::Preenchendo);
}

TEST(CourtFileWriter, NumbersRecordsWritesTheTrailerAndFillsTheFileList) {
    Output o;
    o.writer.setZipping(true);
    const FileLayout& orgao = CourtLayouts::get(FileSet::PpaLoa, "ORGAO");
    const QString path = o.writer.setFolder(FileSet::PpaLoa) + "ORGAO.TXT";
    {  // a file of the same name is replaced
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'x'));
    }
    o.writer.Criar_Arquivo(orgao, orgao.baseName("2011", ""));
    for (const char* cod : {"1", "2", "3"}) {
        CourtRecord r = o.writer.record("10");
        r.set("CODORGAO", cod).set("CPFGESTOR", "111.222.333-44").set("TIPOORGAO", cod);
        o.writer.write(r);
    }
    o.writer.writeTrailer();
    o.writer.Fechar_Arquivo(true);

    EXPECT_EQ(readAll(path), QByteArray("10011112223334401000001\r\n"
                                        "10021112223334402000002\r\n"
                                        "10031112223334403000003\r\n"
                                        "99               000004"));
    EXPECT_EQ(shown(o.files, 0), QStringList({"ORGAO.TXT", "PPA/LOA", "4", "05/04/2011", "0 Kb", ""}));
    EXPECT_EQ(o.files.row(0).state, FileState::Sucesso);
    EXPECT_EQ(o.writer.Erro(), 0);

    // An erroneous file without records: empty, one line, the error counted.
    const FileLayout& rec = CourtLayouts::get(FileSet::Balancete, "REC");
    o.writer.Criar_Arquivo(rec, rec.baseName("2011", "03"));
    o.writer.logError("Código do Órgão", "O código do órgão não pode ser vazio",
                      "SICOM > Configurações > Entidade > Campo Órgão ");
    o.writer.Fechar_Arquivo(false);
    EXPECT_EQ(readAll(o.writer.setFolder(FileSet::Balancete) + "REC0311.TXT"), QByteArray());
    EXPECT_EQ(shown(o.files, 1), QStringList({"REC0311.TXT", "BALANCETE", "1", "05/04/2011", "0 Kb", "COM ERROS!"}));
    EXPECT_EQ(o.files.row(1).state, FileState::SemRegistros);
    EXPECT_EQ(o.writer.Erro(), 1);
    ASSERT_EQ(o.log.size(), 1);
    EXPECT_EQ(o.log.entry(0).tipoArquivo, QString("REC0311.TXT"));
    EXPECT_EQ(o.log.entry(0).registro, 1);

    EXPECT_EQ(o.writer.nomesArquivos(),
              QStringList({path, o.writer.setFolder(FileSet::Balancete) + "REC0311.TXT"}));
}

TEST(CourtFileWriter, SingleRecordFilesAndTrailersWithValues) {
    Output o;
    const FileLayout& ide = CourtLayouts::get(FileSet::Balancete, "IDE");
    o.writer.Criar_Arquivo(ide, ide.baseName("2011", "03"));
    CourtRecord r = o.writer.record("10");
    r.set("CodMunicipio", "9999").set("TipoOrgao", "2").set("Exercicio", "2011").set("Mes", "03")
        .set("DataGeracao", QDate(2011, 4, 5));
    o.writer.write(r);
    EXPECT_THROW(o.writer.writeTrailer(), std::logic_error);
    o.writer.Fechar_Arquivo(true);
    EXPECT_EQ(readAll(o.writer.path()), QByteArray("10999902201103005042011000001"));
    EXPECT_EQ(o.files.row(0).linhas, QString("1"));

    const FileLayout& ext = CourtLayouts::get(FileSet::Balancete, "EXT");
    o.writer.Criar_Arquivo(ext, ext.baseName("2011", "03"));
    CourtRecord t = o.writer.trailerRecord();
    t.set("SaldoExercAntCaixa", Decimal::parse("150.00")).set("SaldoExercAntBanco", "98765,43")
        .set("SaldoExercAntVinculado", 0).set("SaldoMesSegCaixa", Decimal::parse("-20.1"))
        .set("SaldoMesSegBanco", Decimal::parse("1000000")).set("SaldoMesSegVinculado", "0");
    o.writer.writeTrailer(t);
    o.writer.Fechar_Arquivo(false);
    EXPECT_EQ(readAll(o.writer.path()), QByteArray("99" "0000000150,00" "0000098765,43" "0000000000,00"
                                                  "-000000020,10" "0001000000,00" "0000000000,00" "    000001"));
}

TEST(CourtFileWriter, AFieldOutOfItsWidthIsLoggedAndMarksTheFile) {
    Output o;
    const FileLayout& layout = CourtLayouts::get(FileSet::PpaLoa, "ORGAO");
    o.writer.Criar_Arquivo(layout, "ORGAO");
    CourtRecord r = o.writer.record("10");
    r.set("CODORGAO", "123").set("CPFGESTOR", "11122233344").set("TIPOORGAO", "1");
    o.writer.write(r);
    EXPECT_TRUE(o.writer.Errado());
    ASSERT_EQ(o.log.size(), 1);
    EXPECT_EQ(o.log.entry(0).arquivo, QString("CODORGAO"));
    EXPECT_EQ(o.log.entry(0).registro, 1);
    EXPECT_EQ(o.log.entry(0).descricao,
              QString("O valor \"123\" ocupa 3 posições no campo CODORGAO do registro 10, que tem 2 posições no "
                      "leiaute do TCE."));
    o.writer.Fechar_Arquivo(true);
    EXPECT_EQ(o.files.row(0).status, QString("COM ERROS!"));
}

TEST(CourtFileWriter, WriterFaultsAreProgrammingErrors) {
    Output o;
    const FileLayout& layout = CourtLayouts::get(FileSet::PpaLoa, "ORGAO");
    o.writer.Criar_Arquivo(layout, "ORGAO");
    CourtRecord r = o.writer.record("10");
    EXPECT_THROW(r.set("INEXISTENTE", "1"), std::logic_error);
    r.set("CODORGAO", "01").set("TIPOORGAO", "1");
    EXPECT_THROW(o.writer.write(r), std::logic_error);  // CPFGESTOR has no value
    EXPECT_THROW(o.writer.record("20"), std::logic_error);
    o.writer.Fechar_Arquivo(false);
    EXPECT_THROW(o.writer.record("10"), std::logic_error);  // no file open

    CourtFileWriter lost(o.files, o.log);
    lost.setOutputFolder(test::workDir() + "/nao-existe/de-jeito-nenhum");
    EXPECT_THROW(lost.criarPasta(FileSet::Balancete), OutputFileError);
    EXPECT_THROW(lost.Criar_Arquivo(layout, "ORGAO"), OutputFileError);
}
