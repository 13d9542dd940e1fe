/*
 * Exports sample reports to PDF, CSV, XLSX and PNG and through a QPrinter, then checks the written
 * files with command-line tools (pdfinfo, qpdf, pdffonts, pdftotext, unzip) or by reading their
 * bytes and pixels. run() is the only bridge to those tools and records a failure on a timeout or
 * a nonzero exit. sample() gives a long generated listing with a fixed print moment so the printed
 * time line is stable. smallListing() gives four columns and two rows whose every cell is known,
 * so whole-file comparisons are possible. The last test covers the error path through
 * ReportFileError.
 */
#include "reports/report_printer.h"
#include "reports/report.h"
#include "reports/report_file_error.h"
#include "reports/report_layout.h"
#include "reports/sample_listing.h"
#include "reports/sheet_export.h"
#include "support/test_env.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::report;

namespace {

// Waits up to sixty seconds for the tool. The checks are EXPECT, not ASSERT, so a failure is
// recorded but whatever output was read is still returned and the test goes on. Standard error is
// added to the message to show why the tool failed.
QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << ": " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Accented letters in the heading texts make every export prove it keeps non-ASCII text intact.
SampleListing::Heading heading() {
    SampleListing::Heading h;
    h.entity = QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOSÉ");
    h.month = QStringLiteral("JANEIRO DE 2024");
    h.authority[0] = QStringLiteral("Maria Aparecida Souza");
    h.authority[1] = QStringLiteral("Prefeita Municipal");
    h.finance[0] = QStringLiteral("João Carlos Pereira");
    h.finance[1] = QStringLiteral("Secretário de Finanças");
    h.accountant[0] = QStringLiteral("Ana Lúcia Ferreira");
    h.accountant[1] = QStringLiteral("Contadora - CRC: 1234/MS");
    return h;
}

// A fixed print moment keeps the "Impresso em" line identical on every run, so it can be matched
// literally.
Report sample(int rows) {
    Report r = SampleListing::build(SampleListing::demoRows(rows), heading());
    r.setPrintedAt(QDateTime(QDate(2024, 2, 5), QTime(14, 30)));
    return r;
}

// A small listing whose every cell is known.
Report smallListing() {
    // The rows mix an integer, text holding the CSV separator or double quotes, dates and Decimals
    // with two places (123456 → 1234,56 and -5050 → -50,50). Their sum is 1184,06.
    ReportTable t({QStringLiteral("FICHA"), QStringLiteral("NOME"), QStringLiteral("DATA"), QStringLiteral("VALOR")});
    t.append({Value(12), QStringLiteral("Material de consumo; escritório"), QDate(2024, 3, 1), Decimal(123456, 2)});
    t.append({Value(13), QStringLiteral("Serviços \"diversos\""), QDate(2024, 3, 15), Decimal(-5050, 2)});
    Report r;
    r.setName(QStringLiteral("Fichas"));
    // Each band below becomes one CSV row. The summary puts its label under Nome (x 20) and its
    // sum under Valor (x 125), so its row has empty cells for Ficha and Data.
    r.title(6).label(QStringLiteral("TCE-MS - FICHAS"), 0, r.width()).center().bold();
    r.columnHeader(5).label(QStringLiteral("Ficha"), 0, 20).label(QStringLiteral("Nome"), 20, 80)
        .label(QStringLiteral("Data"), 100, 25).label(QStringLiteral("Valor"), 125, 30).right();
    r.detail(5).field(QStringLiteral("FICHA"), 0, 20).integer().field(QStringLiteral("NOME"), 20, 80)
        .field(QStringLiteral("DATA"), 100, 25).date().field(QStringLiteral("VALOR"), 125, 30).money();
    r.summary(5).label(QStringLiteral("Total:"), 20, 80).sum(QStringLiteral("VALOR"), 125, 30);
    r.pageFooter(5).pageNumber(QStringLiteral("Página %1 de %2"), 0, 40);
    r.setData(t);
    return r;
}

}  // namespace

// The layout is computed separately only to learn the expected page count, which both the metadata
// and the footer text must match.
TEST(ReportExport, PdfIsPdfAWithTextsAmountsAndProperties) {
    const QString dir = test::freshDir(QStringLiteral("report_pdf"));
    const QString path = dir + QStringLiteral("/listagem.pdf");
    const Report r = sample(120);
    const auto pages = ReportLayout(r).pages();
    ReportPrinter::exportToFile(r, QStringLiteral("pdf"), path);

    const QString info = run(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           ZUNA 8.0 - MÓDULO TCE/MS (SICOM)\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          Quorvel"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Creator:         Prestador "))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           %1\n").arg(pages.size()))) << info.toStdString();
    // run() expects exit code 0, so qpdf reporting a damaged structure fails the test.
    run(QStringLiteral("qpdf"), {QStringLiteral("--check"), path});  // cross references still right
    // Every font is embedded (PDF/A), none left to the reader's machine.
    const QStringList fonts = run(QStringLiteral("pdffonts"), {path}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    EXPECT_FALSE(fonts.isEmpty());
    for (const QString& font : fonts) {
        const QStringList cols = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(cols.size(), 7) << font.toStdString();
        EXPECT_EQ(cols[cols.size() - 5], QStringLiteral("yes")) << "not embedded: " << font.toStdString();
    }

    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOSÉ")));
    EXPECT_TRUE(text.contains(QStringLiteral("RELAÇÃO DE EMPENHOS EMITIDOS - MÊS DE JANEIRO DE 2024")));
    EXPECT_TRUE(text.contains(QStringLiteral("Página 1 de %1").arg(pages.size())));
    EXPECT_TRUE(text.contains(QStringLiteral("Impresso em 05/02/2024 às 14:30")));
    EXPECT_TRUE(text.contains(QStringLiteral("Distribuidora Farmacêutica Oeste")));
    EXPECT_TRUE(text.contains(QStringLiteral("Aquisição de combustível"))) << "fi stays two letters";
    // Row 0: 100,00 + 1.234,56 = 1.334,56 with the date and the commitment number on the same line.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1000 +01/01/2024 +Auto Posto.*1\\.334,56"))))
        << text.left(3000).toStdString();
    // The grand total must land on the last laid-out page.
    const PageItem* total = pages.back().find(QStringLiteral("TOTAL GERAL"));
    ASSERT_NE(total, nullptr);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // XMP allows the PDF/A part either as an attribute or as an element, so both forms are
    // accepted.
    EXPECT_TRUE(bytes.contains("pdfaid:part=\"1\"") || bytes.contains("<pdfaid:part>1</pdfaid:part>"));
    EXPECT_TRUE(bytes.contains("<dc:creator><rdf:Seq><rdf:li>Quorvel</rdf:li></rdf:Seq></dc:creator>"));
}

// The expected bytes are a UTF-8 byte order mark, semicolon separators and CRLF line ends. A cell
// holding a semicolon or quotes is wrapped in quotes with inner quotes doubled. Amounts use a
// decimal comma and no thousands separator.
TEST(ReportExport, CsvHasTheBandsAsRows) {
    const QString path = test::freshDir(QStringLiteral("report_csv")) + QStringLiteral("/fichas.csv");
    ReportPrinter::exportToFile(smallListing(), QStringLiteral("CSV"), path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF"
                                      "TCE-MS - FICHAS\r\n"
                                      "Ficha;Nome;Data;Valor\r\n"
                                      "12;\"Material de consumo; escritório\";01/03/2024;1234,56\r\n"
                                      "13;\"Serviços \"\"diversos\"\"\";15/03/2024;-50,50\r\n"
                                      ";Total:;;1184,06\r\n"));
}

// The workbook is opened as a zip archive and its parts are read as XML. Amounts must be numeric
// values with a dot (-50,50 stored as -50.5). The date must be a styled numeric cell rather than
// text, with the display format living in styles.xml.
TEST(ReportExport, XlsxKeepsNumbersAndDates) {
    const QString path = test::freshDir(QStringLiteral("report_xlsx")) + QStringLiteral("/fichas.xlsx");
    ReportPrinter::exportToFile(smallListing(), QStringLiteral("XLSX"), path);
    const QString sheet = run(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/worksheets/sheet1.xml")});
    const QString strings = run(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/sharedStrings.xml")});
    const QString core = run(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("docProps/core.xml")});
    const QString styles = run(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/styles.xml")});
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>1234.56</v>"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>-50.5</v>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>1184.06</v>")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("<c r=\"C3\" s=\"")));  // the date cell, styled
    EXPECT_TRUE(sheet.contains(QStringLiteral("<v>45352</v>")));     // 01/03/2024 as a date serial
    EXPECT_TRUE(strings.contains(QStringLiteral("Material de consumo; escritório")));
    EXPECT_TRUE(strings.contains(QStringLiteral("TCE-MS - FICHAS")));
    EXPECT_TRUE(styles.contains(QStringLiteral("formatCode=\"#,##0.00\"")));
    EXPECT_TRUE(core.contains(QStringLiteral("<dc:creator>Quorvel</dc:creator>")));
}

// At 100 dpi an A4 page is 210 / 25.4 × 100 ≈ 826.8, so 827 pixels wide. A report of several pages
// gets _1, _2 … before the extension, while a one-page report keeps the exact file name given.
TEST(ReportExport, PngOneImagePerPage) {
    const QString dir = test::freshDir(QStringLiteral("report_png"));
    const QStringList files = ReportPrinter::writePng(sample(90), dir + QStringLiteral("/listagem.png"), 100);
    ASSERT_GE(files.size(), 2);
    EXPECT_TRUE(files[0].endsWith(QStringLiteral("listagem_1.png")));
    const QImage page(files[0]);
    EXPECT_EQ(page.width(), qRound(210 / 25.4 * 100));
    bool green = false;
    // Only every second pixel down the middle column is scanned, which is enough to meet a 5 mm
    // shaded row.
    for (int y = 0; y < page.height() && !green; y += 2) green = page.pixel(page.width() / 2, y) == qRgb(0xC0, 0xDC, 0xC0);
    EXPECT_TRUE(green) << "shaded rows";

    const QStringList one = ReportPrinter::writePng(smallListing(), dir + QStringLiteral("/fichas.png"), 100);
    EXPECT_EQ(one, QStringList{dir + QStringLiteral("/fichas.png")});
}

// The label starts at x 20 with width 150 inside a 10 mm margin, so justified lines must end near
// 180 mm. The PNG is rendered at 200 dpi, and each line's rows are scanned for pixels darker than
// mid-grey.
TEST(ReportExport, JustifiedTextFillsTheWidthOnThePage) {
    Report r;
    r.title(30).label(QStringLiteral("Nesta data, em cumprimento às exigências legais do Egrégio Tribunal de Contas do Estado de "
                                     "Mato Grosso do Sul, o abaixo assinado, que o presente subscreve, tendo encontrado em "
                                     "moeda corrente do País a quantia equivalente ao valor de:"),
                      20, 150).justify().size(11).name(QStringLiteral("termo"));
    const QString dir = test::freshDir(QStringLiteral("report_justified"));
    const QStringList files = ReportPrinter::writePng(r, dir + QStringLiteral("/termo.png"), 200);
    const QImage page(files.at(0));
    const auto pages = ReportLayout(r).pages();
    std::vector<const PageItem*> lines;
    for (const auto& it : pages[0].items) {
        if (it.name == QStringLiteral("termo")) lines.push_back(&it);
    }
    // At least three wrapped lines are needed so there is both a spread line and a distinct last
    // line.
    ASSERT_GE(lines.size(), 3u);
    auto inkRight = [&](const PageItem* line) {  // rightmost dark pixel of the line, in mm
        const int y0 = qRound(line->rect.top() / 25.4 * 200), y1 = qRound(line->rect.bottom() / 25.4 * 200);
        int right = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < page.width(); ++x)
                if (qGray(page.pixel(x, y)) < 128) right = qMax(right, x);
        return right * 25.4 / 200;
    };
    const double textRight = 10 + 20 + 150;
    EXPECT_NEAR(inkRight(lines[0]), textRight, 0.6);  // spread to the right edge
    EXPECT_LT(inkRight(lines.back()), textRight - 10);  // the last line is not
}

// pdfinfo reports sizes in points. A4 is about 595 × 842, and the landscape section must come out
// with the two sides swapped, which shows the printer paper is reset per page.
TEST(ReportExport, PrinterGetsEveryPageOnItsOwnPaper) {
    // A report in portrait followed by a section in landscape, printed on a
    // printer that writes a file (the same path as a real printer).
    Report book;
    auto retrato = std::make_shared<Report>(smallListing());
    auto paisagem = std::make_shared<Report>(PageSetup::a4().landscape());
    paisagem->title(6).label(QStringLiteral("SEÇÃO EM PAISAGEM"), 0, paisagem->width()).center();
    book.addSection(retrato);
    book.addSection(paisagem);
    const QString path = test::freshDir(QStringLiteral("report_printer")) + QStringLiteral("/impresso.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    ReportPrinter::print(book, printer);

    const QString info = run(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                         QStringLiteral("2"), path});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +1 size: +595(\\.\\d+)? x 84[12]")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page +2 size: +84[12](\\.\\d+)? x 595")))) << info.toStdString();
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("12 *Material de consumo; escritório +01/03/2024 +1\\.234,56"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SEÇÃO EM PAISAGEM")));
}

// The type name is accepted regardless of case ("pdf" and "PDF" both reach the writer). An unknown
// type and a path in a missing directory both end in ReportFileError, and the message quotes the
// path.
TEST(ReportExport, UnknownTypeAndUnwritablePathAreReported) {
    EXPECT_THROW(ReportPrinter::exportToFile(smallListing(), QStringLiteral("DOC"), QStringLiteral("/tmp/x.doc")),
                 ReportFileError);
    try {
        ReportPrinter::exportToFile(smallListing(), QStringLiteral("PDF"), QStringLiteral("/nao/existe/x.pdf"));
        FAIL();
    } catch (const ReportFileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível gravar o arquivo \"/nao/existe/x.pdf\"."));
    }
}
