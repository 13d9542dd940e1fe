/*
 * Lays out in-memory reports with ReportLayout and checks the resulting pages item by item, never
 * rendering them. The helpers build a three-column table whose FICHA numbers count up from 1000.
 * listing() builds a standard A4 listing whose fixed band heights make the rows per page
 * computable. Each test then adds groups, events, subreports, sections or graphics and compares
 * texts, positions and fills found on the pages. The lookups match whole texts exactly, and item()
 * throws when a text is absent, so a missing text fails the test instead of reading past the
 * items.
 */
#include "reports/report.h"
#include "reports/report_layout.h"

#include <QBuffer>
#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::report;

namespace {

// The shading colour of alternate detail rows, the same colour the PNG export test finds in
// pixels.
const QColor MoneyGreen(0xC0, 0xDC, 0xC0);

// FICHA 1000.., GRUPO as given, VALOR as given.
ReportTable table(const std::vector<std::pair<QString, Decimal>>& rows) {
    // Row i gets FICHA 1000 + i, so the tests find row i by its number: row 50 prints as "1050".
    ReportTable t({QStringLiteral("FICHA"), QStringLiteral("GRUPO"), QStringLiteral("VALOR")});
    int i = 0;
    for (const auto& [group, value] : rows) t.append({Value(1000 + i++), group, value});
    return t;
}

// Amounts run 1,00, 1,01, 1,02 …, since Decimal(100 + i, 2) means (100 + i) / 100, and every row
// falls in the same group.
ReportTable plain(int n, const QString& group = QStringLiteral("A")) {
    std::vector<std::pair<QString, Decimal>> rows;
    for (int i = 0; i < n; ++i) rows.push_back({group, Decimal(100 + i, 2)});
    return table(rows);
}

// A4 portrait, margins 10: 297 - 20 - 15 (header) - 6 (columns) - 5 (footer)
// leaves 251 mm, fifty rows of 5 mm.
Report listing(ReportTable rows) {
    // The footer's page number, right-aligned at x 130 with width 60, ends at 190, the printable
    // width of A4 with 10 mm margins.
    Report r;
    r.pageHeader(15).label(QStringLiteral("CABEÇALHO"), 0, r.width()).center();
    r.columnHeader(6).label(QStringLiteral("Ficha"), 0, 20).label(QStringLiteral("Valor"), 150, 40).right();
    r.detail(5).field(QStringLiteral("FICHA"), 0, 20).field(QStringLiteral("VALOR"), 150, 40).money();
    r.pageFooter(5).pageNumber(QStringLiteral("Página %1 de %2"), 130, 60).right();
    r.setData(std::move(rows));
    return r;
}

// Counts exact matches among the page texts, so a duplicated text shows up as 2.
int count(const Page& p, const QString& text) {
    return static_cast<int>(p.texts().count(text));
}

// Returns the first text item equal to text, in page order.
const PageItem& item(const Page& p, const QString& text) {
    for (const auto& i : p.items) {
        if (i.kind == PageItem::Kind::Text && i.text == text) return i;
    }
    throw std::runtime_error(("sem o texto " + text).toStdString());
}

// Finds the first filled box that spans the text's vertical centre. The horizontal test uses the
// box's own centre, so a box of any width counts. It returns nullptr when no filled box covers the
// row.
const PageItem* background(const Page& p, const QString& rowText) {
    const PageItem& t = item(p, rowText);
    for (const auto& i : p.items) {
        if (i.kind == PageItem::Kind::Box && i.rect.contains(QPointF(i.rect.center().x(), t.rect.center().y())) &&
            i.fill.isValid())
            return &i;
    }
    return nullptr;
}

}  // namespace

// 120 rows at fifty per page give three pages: 1000–1049, 1050–1099 and 1100–1119. The page footer
// sits at 297 − 10 − 5 = 282 even on the part-filled last page, so the footer is pinned to the
// foot of the sheet.
TEST(ReportLayout, RowsSpillToNextPagesWithHeadersRepeated) {
    const auto pages = ReportLayout(listing(plain(120))).pages();
    ASSERT_EQ(pages.size(), 3u);
    for (const Page& p : pages) {
        EXPECT_EQ(count(p, QStringLiteral("CABEÇALHO")), 1);
        EXPECT_EQ(count(p, QStringLiteral("Ficha")), 1);
    }
    EXPECT_EQ(count(pages[0], QStringLiteral("1049")), 1);
    EXPECT_EQ(count(pages[0], QStringLiteral("1050")), 0);
    EXPECT_EQ(item(pages[1], QStringLiteral("1050")).rect.top(), 10 + 15 + 6);  // first row under the headers
    EXPECT_EQ(count(pages[2], QStringLiteral("1119")), 1);
    EXPECT_EQ(count(pages[0], QStringLiteral("Página 1 de 3")), 1);
    EXPECT_EQ(count(pages[1], QStringLiteral("Página 2 de 3")), 1);
    EXPECT_EQ(count(pages[2], QStringLiteral("Página 3 de 3")), 1);
    EXPECT_NEAR(item(pages[2], QStringLiteral("Página 3 de 3")).rect.top(), 297 - 10 - 5, 0.01);
}

// Ten times 0,10 must total exactly 1,00, and B totals 1.234.567.890.123,45 + 0,01 − 0,03 =
// …123,43. The report total adds A's 1,00 for …124,43, and the count gives 13 rows, values that
// binary floating point would not keep to the cent.
TEST(ReportLayout, GroupAndReportSumsAreExact) {
    std::vector<std::pair<QString, Decimal>> rows;
    for (int i = 0; i < 10; ++i) rows.push_back({QStringLiteral("A"), Decimal(1, 1)});  // ten times 0,10
    rows.push_back({QStringLiteral("B"), Decimal(123456789012345, 2)});
    rows.push_back({QStringLiteral("B"), Decimal(1, 2)});
    rows.push_back({QStringLiteral("B"), Decimal(-3, 2)});
    Report r = listing(table(rows));
    Group& g = r.group(QStringLiteral("GRUPO"));
    // The header shows the group's total before its rows (worked out ahead).
    g.header(5).field(QStringLiteral("GRUPO"), 0, 20).sum(QStringLiteral("VALOR"), 100, 40).name(QStringLiteral("antes"));
    g.footer(5).label(QStringLiteral("Total"), 0, 20).sum(QStringLiteral("VALOR"), 150, 40);
    r.summary(5).label(QStringLiteral("Geral"), 0, 20).sum(QStringLiteral("VALOR"), 150, 40).count(100, 20);
    const auto pages = ReportLayout(r).pages();
    ASSERT_EQ(pages.size(), 1u);
    const QStringList texts = pages[0].texts();
    const qsizetype headerA = texts.indexOf(QStringLiteral("A"));
    EXPECT_EQ(texts.at(headerA + 1), QStringLiteral("1,00"));  // the header sum, before the rows
    // The footer's 1,00 must come after A's ten rows, each adding at least FICHA and VALOR, so
    // more than twenty texts past the header.
    EXPECT_EQ(texts.indexOf(QStringLiteral("1,00"), headerA + 2) > headerA + 2 + 20, true);  // and the footer
    EXPECT_EQ(count(pages[0], QStringLiteral("1.234.567.890.123,43")), 2);  // header and footer of B
    EXPECT_EQ(count(pages[0], QStringLiteral("1.234.567.890.124,43")), 1);  // report total
    EXPECT_EQ(count(pages[0], QStringLiteral("13")), 1);                    // rows counted
}

// The first pass yields the report total (100) that the second pass divides by. Row 25 gets 25 ×
// 100 / 100 = 25,00, and the group headers show 75,00 for A (25 + 50) and 25,00 for B.
TEST(ReportLayout, TwoPassShareOfTheGrandTotal) {
    Report r = listing(table({{QStringLiteral("A"), Decimal(25)}, {QStringLiteral("A"), Decimal(50)},
                              {QStringLiteral("B"), Decimal(25)}}));
    r.detail().calc([](const PrintContext& c) -> Value {
        return (c.decimal(QStringLiteral("VALOR")) * Decimal(100)).dividedBy(c.reportSum(QStringLiteral("VALOR")), 2);
    }, 100, 30).format(QStringLiteral("0.00")).right();
    r.group(QStringLiteral("GRUPO")).header(5).calc([](const PrintContext& c) -> Value {
        return QStringLiteral("%1 de %2").arg(c.sum(QStringLiteral("VALOR")).toBrazilian(), c.reportSum(QStringLiteral("VALOR")).toBrazilian());
    }, 0, 100);
    const auto pages = ReportLayout(r).pages();
    // mid(3, 9) skips the page header and the two column-header labels. Each row gives FICHA,
    // VALOR, then the share, in the order the elements were added.
    EXPECT_EQ(pages[0].texts().mid(3, 9),
              (QStringList{QStringLiteral("75,00 de 100,00"), QStringLiteral("1000"), QStringLiteral("25,00"),
                           QStringLiteral("25,00"), QStringLiteral("1001"), QStringLiteral("50,00"), QStringLiteral("50,00"),
                           QStringLiteral("25,00 de 100,00"), QStringLiteral("1002")}));
}

// Three groups of three rows on three pages. Text 3 is the group header, right after the page
// header and the two column labels, so no other band comes between.
TEST(ReportLayout, NewPagePerGroup) {
    std::vector<std::pair<QString, Decimal>> rows;
    for (const char* g : {"A", "B", "C"})
        for (int i = 0; i < 3; ++i) rows.push_back({QString::fromLatin1(g), Decimal(i)});
    Report r = listing(table(rows));
    r.group(QStringLiteral("GRUPO")).newPage().header(5).field(QStringLiteral("GRUPO"), 0, 20).name(QStringLiteral("G"));
    const auto pages = ReportLayout(r).pages();
    ASSERT_EQ(pages.size(), 3u);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(pages[p].texts().at(3), QString(QLatin1Char('A' + p)));  // right under the headers
        EXPECT_EQ(count(pages[p], QStringLiteral("Página %1 de 3").arg(p + 1)), 1);
    }
    EXPECT_EQ(count(pages[1], QStringLiteral("1003")), 1);
    EXPECT_EQ(count(pages[1], QStringLiteral("1006")), 0);
}

// The loop runs the same data with and without keepTogether. Group A uses 210 mm, leaving 41 mm on
// page 1, less than B's 50 mm. Without the flag B starts on page 1 and spills; with it B moves
// whole to page 2, which then opens with its header and row 1040.
TEST(ReportLayout, KeepTogetherMovesAGroupToTheNextPage) {
    std::vector<std::pair<QString, Decimal>> rows;
    for (int i = 0; i < 40; ++i) rows.push_back({QStringLiteral("A"), Decimal(i)});
    for (int i = 0; i < 8; ++i) rows.push_back({QStringLiteral("B"), Decimal(i)});
    for (bool keep : {false, true}) {
        Report r = listing(table(rows));
        Group& g = r.group(QStringLiteral("GRUPO")).keepTogether(keep);
        g.header(5).field(QStringLiteral("GRUPO"), 0, 20);
        g.footer(5).sum(QStringLiteral("VALOR"), 150, 40);
        const auto pages = ReportLayout(r).pages();
        ASSERT_EQ(pages.size(), 2u);
        // 5 + 40*5 + 5 of group A, then 5 + 8*5 + 5 of group B: 260 mm, 251 fit.
        EXPECT_EQ(count(pages[0], QStringLiteral("B")), keep ? 0 : 1) << keep;
        EXPECT_EQ(count(pages[1], QStringLiteral("1040")), keep ? 1 : 0) << keep;
        if (keep) {
            EXPECT_EQ(pages[1].texts().at(3), QStringLiteral("B"));
        }
    }
}

// The reprinted header comes before the first row that moved over.
TEST(ReportLayout, GroupHeaderReprintedOnTheNextPageAndNeverLeftAlone) {
    std::vector<std::pair<QString, Decimal>> rows;
    for (int i = 0; i < 49; ++i) rows.push_back({QStringLiteral("A"), Decimal(i)});
    for (int i = 0; i < 30; ++i) rows.push_back({QStringLiteral("B"), Decimal(i)});
    Report r = listing(table(rows));
    r.group(QStringLiteral("GRUPO")).reprintHeader().header(5).field(QStringLiteral("GRUPO"), 0, 20);
    const auto pages = ReportLayout(r).pages();
    ASSERT_EQ(pages.size(), 2u);
    // Group A: header plus 49 rows fill page 1 (250 mm); the header of B goes
    // to page 2 with its rows instead of staying at the foot of page 1.
    EXPECT_EQ(count(pages[0], QStringLiteral("B")), 0);
    EXPECT_EQ(pages[1].texts().mid(3, 2), (QStringList{QStringLiteral("B"), QStringLiteral("1049")}));

    // Seventy rows of one group: page 1 holds the header and rows 1000–1048, and page 2 opens with
    // the reprinted header X and then row 1049.
    Report longer = listing(plain(70, QStringLiteral("X")));
    longer.group(QStringLiteral("GRUPO")).reprintHeader().header(5).field(QStringLiteral("GRUPO"), 0, 20);
    const auto two = ReportLayout(longer).pages();
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[1].texts().mid(3, 2), (QStringList{QStringLiteral("X"), QStringLiteral("1049")}));
}

// The second row's single line "Curto" is the last item named H, so every earlier H line belongs
// to the first row.
TEST(ReportLayout, MemoWrapsAndStretchesItsBand) {
    ReportTable t({QStringLiteral("FICHA"), QStringLiteral("HIST")});
    t.append({Value(1), QStringLiteral("Aquisição de material de expediente para a secretaria municipal de finanças "
                                       "conforme processo licitatório número doze")});
    t.append({Value(2), QStringLiteral("Curto")});
    Report r;
    r.detail(5).field(QStringLiteral("FICHA"), 0, 10).memo(QStringLiteral("HIST"), 20, 40).justify().name(QStringLiteral("H"));
    r.setData(t);
    const auto pages = ReportLayout(r).pages();
    std::vector<const PageItem*> lines;
    for (const auto& i : pages[0].items) {
        if (i.name == QStringLiteral("H")) lines.push_back(&i);
    }
    ASSERT_GE(lines.size(), 4u);
    const double lineHeight = lines[1]->rect.top() - lines[0]->rect.top();
    EXPECT_GT(lineHeight, 3.0);
    // Every line of the first row except its last is spread to the full width; the loop stops
    // before the first row's last line and before "Curto".
    for (size_t i = 0; i + 2 < lines.size(); ++i) EXPECT_TRUE(lines[i]->justifyLine);
    EXPECT_FALSE(lines.back()->justifyLine);  // "Curto": a last line is never spread
    const size_t first = lines.size() - 1;     // lines of the first row
    // The second row starts where the first row's text ends, not 5 mm below it.
    EXPECT_NEAR(item(pages[0], QStringLiteral("2")).rect.top(), 10 + first * lineHeight, 0.01);
    QString joined;
    for (size_t i = 0; i < first; ++i) joined += (i ? QStringLiteral(" ") : QString()) + lines[i]->text;
    // Joining the lines with single spaces gives the original text back, so wrapping only breaks
    // at spaces and drops nothing else.
    EXPECT_EQ(joined, t.value(0, QStringLiteral("HIST")).toText());
}

// The band's beforePrint hides the whole zero row and hides FICHA unless the amount is positive.
// So row 1000 (10) shows its number, row 1002 (−7) prints without it, and the zero row vanishes.
// The label's onPrint rewrites its text per row and makes it bold.
TEST(ReportLayout, PrintTimeEventsChangeTextsAndVisibility) {
    Report r = listing(table({{QStringLiteral("A"), Decimal(10)}, {QStringLiteral("A"), Decimal(0)},
                              {QStringLiteral("A"), Decimal(-7)}}));
    r.detail()
        .beforePrint([](BandEvent& e) {
            e.visible = !e.context.decimal(QStringLiteral("VALOR")).isZero();  // rows without amount do not print
            e.setVisible(QStringLiteral("FICHA"), e.context.decimal(QStringLiteral("VALOR")).sign() > 0);
        })
        .label(QStringLiteral("?"), 60, 40).name(QStringLiteral("sinal")).onPrint([](ElementEvent& e) {
            e.text = e.context.decimal(QStringLiteral("VALOR")).isNegative() ? QStringLiteral("ESTORNO") : QString();
            e.style.bold = true;
        });
    r.summary(5).label(QStringLiteral("oculto"), 0, 40).hidden();
    const auto pages = ReportLayout(r).pages();
    const QStringList texts = pages[0].texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("10,00")));
    EXPECT_FALSE(texts.contains(QStringLiteral("0,00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("-7,00")));
    EXPECT_TRUE(texts.contains(QStringLiteral("1000")));
    EXPECT_FALSE(texts.contains(QStringLiteral("1002")));  // hidden by the band's event
    EXPECT_TRUE(item(pages[0], QStringLiteral("ESTORNO")).style.bold);
    EXPECT_FALSE(texts.contains(QStringLiteral("oculto")));
    // The hidden row leaves no gap.
    EXPECT_NEAR(item(pages[0], QStringLiteral("-7,00")).rect.top() - item(pages[0], QStringLiteral("10,00")).rect.top(), 5, 0.01);
}

// shaded(false) starts with white and shaded(true) with green, alternating per row. The background
// spans the full band width, not just the fields.
TEST(ReportLayout, ShadingAlternatesWhiteAndMoneyGreen) {
    for (bool startGreen : {false, true}) {
        Report r = listing(plain(3));
        r.detail().shaded(startGreen);
        const auto pages = ReportLayout(r).pages();
        const PageItem* first = background(pages[0], QStringLiteral("1000"));
        const PageItem* second = background(pages[0], QStringLiteral("1001"));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->fill, startGreen ? MoneyGreen : QColor(Qt::white));
        EXPECT_EQ(second->fill, startGreen ? QColor(Qt::white) : MoneyGreen);
        EXPECT_EQ(first->rect.width(), r.width());
    }
}

// With no rows, every band except detail still prints once, in page order: page header, title,
// column header, summary with a zero sum, then page footer.
TEST(ReportLayout, EmptyReportPrintsItsBlankLayout) {
    Report r = listing(ReportTable({QStringLiteral("FICHA"), QStringLiteral("VALOR")}));
    r.title(8).label(QStringLiteral("TCE-MS"), 0, 50);
    r.summary(5).label(QStringLiteral("Total"), 0, 20).sum(QStringLiteral("VALOR"), 150, 40);
    const auto pages = ReportLayout(r).pages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].texts(), (QStringList{QStringLiteral("CABEÇALHO"), QStringLiteral("TCE-MS"), QStringLiteral("Ficha"),
                                             QStringLiteral("Valor"), QStringLiteral("Total"), QStringLiteral("0,00"),
                                             QStringLiteral("Página 1 de 1")}));
}

// Two subreports share one summary band of height 0 at x 0 and x 96, each 94 wide. The short
// RECEITA part ends on page 1 while DESPESA's seventy rows flow onto page 2 in their own column.
// The page header repeats there, and no item crosses the bottom margin at 287.
TEST(ReportLayout, SideBySideSubReportsFlowAcrossPages) {
    auto part = [](const QString& caption, int rows, const QString& prefix) {
        auto child = std::make_shared<Report>();
        child->columnHeader(5).label(caption, 0, 60).bold();
        child->detail(5).field(QStringLiteral("NOME"), 0, 60).field(QStringLiteral("VALOR"), 60, 30).money();
        child->summary(5).label(QStringLiteral("TOTAL ") + caption, 0, 60).sum(QStringLiteral("VALOR"), 60, 30);
        ReportTable t({QStringLiteral("NOME"), QStringLiteral("VALOR")});
        for (int i = 0; i < rows; ++i) t.append({prefix + QString::number(i), Decimal(1)});
        child->setData(t);
        return child;
    };
    Report r;
    r.pageHeader(10).label(QStringLiteral("BALANCETE"), 0, 190).center();
    r.summary(0).subReport(part(QStringLiteral("RECEITA"), 3, QStringLiteral("r")), 0, 94)
        .subReport(part(QStringLiteral("DESPESA"), 70, QStringLiteral("d")), 96, 94);
    const auto pages = ReportLayout(r).pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(count(pages[1], QStringLiteral("BALANCETE")), 1);
    EXPECT_LT(item(pages[0], QStringLiteral("TOTAL RECEITA")).rect.left(), 105);
    // RECEITA's total takes the fifth slot (header, three rows, total), the same line as d3 in the
    // neighbouring column.
    EXPECT_EQ(item(pages[0], QStringLiteral("TOTAL RECEITA")).rect.top(), item(pages[0], QStringLiteral("d3")).rect.top());
    EXPECT_NEAR(item(pages[0], QStringLiteral("d0")).rect.left(), 10 + 96, 0.01);
    EXPECT_EQ(item(pages[1], QStringLiteral("TOTAL DESPESA")).rect.left(), 10 + 96);
    EXPECT_EQ(count(pages[1], QStringLiteral("70,00")), 1);
    for (int i = 0; i < 70; ++i) {  // every row once, none cut in two
        const QString name = QStringLiteral("d%1").arg(i);
        EXPECT_EQ(count(pages[0], name) + count(pages[1], name), 1) << i;
    }
    for (const Page& p : pages) {
        for (const auto& it : p.items) EXPECT_LE(it.rect.bottom(), 297 - 10 + 0.01);
    }
}

// link filters the child table to rows whose VINCODIGO matches the master row. The blank-padded "1
// " matches 1, so keys are compared as values, not raw text. A master with no match (Saúde) still
// prints the child summary as 0,00.
TEST(ReportLayout, MasterDetailLinkFiltersTheSubReport) {
    ReportTable links({QStringLiteral("VINCODIGO"), QStringLiteral("NOME")});
    links.append({Value(1), QStringLiteral("Recursos Ordinários")});
    links.append({Value(2), QStringLiteral("Saúde")});
    links.append({Value(3), QStringLiteral("Educação")});
    ReportTable accounts({QStringLiteral("VINCODIGO"), QStringLiteral("CONTA"), QStringLiteral("SALDO")});
    accounts.append({QStringLiteral("1  "), QStringLiteral("Banco 1"), Decimal(1000, 2)});  // CHAR key, blank padded
    accounts.append({Value(1), QStringLiteral("Banco 2"), Decimal(2000, 2)});
    accounts.append({Value(3), QStringLiteral("Banco 3"), Decimal(500, 2)});
    auto detail = std::make_shared<Report>();
    detail->detail(4).field(QStringLiteral("CONTA"), 10, 50).field(QStringLiteral("SALDO"), 60, 30).money();
    detail->summary(4).sum(QStringLiteral("SALDO"), 60, 30).bold();
    detail->setData(accounts);
    Report r;
    r.detail(5).field(QStringLiteral("NOME"), 0, 60).subReport(detail, 0, 100).at(5, 0).link({QStringLiteral("VINCODIGO")});
    r.setData(links);
    const auto pages = ReportLayout(r).pages();
    EXPECT_EQ(pages[0].texts(),
              (QStringList{QStringLiteral("Recursos Ordinários"), QStringLiteral("Banco 1"), QStringLiteral("10,00"),
                           QStringLiteral("Banco 2"), QStringLiteral("20,00"), QStringLiteral("30,00"),
                           QStringLiteral("Saúde"), QStringLiteral("0,00"), QStringLiteral("Educação"),
                           QStringLiteral("Banco 3"), QStringLiteral("5,00"), QStringLiteral("5,00")}));
}

// RECEITA's sixty rows take pages 1 and 2, and DESPESA starts page 3 although page 2 has room.
// Page numbers count across the whole book ("Página 3 de 3"), while each section's rows restart
// from its own table.
TEST(ReportLayout, SectionsStartNewPagesAndPageNumbersRunOn) {
    Report book;
    for (const QString& name : {QStringLiteral("RECEITA"), QStringLiteral("DESPESA")}) {
        auto part = std::make_shared<Report>(listing(plain(name == QStringLiteral("RECEITA") ? 60 : 5)));
        part->pageHeader().label(name, 0, 40).at(8, 5);
        book.addSection(part);
    }
    const auto pages = ReportLayout(book).pages();
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(count(pages[1], QStringLiteral("RECEITA")), 1);
    EXPECT_EQ(count(pages[2], QStringLiteral("DESPESA")), 1);
    EXPECT_EQ(count(pages[2], QStringLiteral("Página 3 de 3")), 1);
    EXPECT_EQ(count(pages[2], QStringLiteral("1000")), 1);
}

// Each case gives a paper, an orientation and margins. largura and altura are the sheet as it
// lies, so landscape swaps them.
TEST(ReportLayout, PaperOrientationAndMarginsPlaceEveryBand) {
    struct Caso {
        const char* nome;
        PageSetup setup;
        double largura, altura;  // the sheet as it lies, mm
    };
    const Caso casos[] = {
        {"A4 retrato", PageSetup::a4().portrait().margins(10), 210, 297},
        {"A4 paisagem", PageSetup::a4().landscape().margins(15, 12, 8, 20), 297, 210},
        {"Carta retrato", PageSetup::letter().portrait().margins(5, 25, 5, 10), 215.9, 279.4},
        {"Carta paisagem", PageSetup::letter().landscape().margins(20), 279.4, 215.9},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Report r(c.setup);
        const double w = r.width();
        EXPECT_NEAR(w, c.largura - c.setup.margins().left() - c.setup.margins().right(), 0.01);
        r.pageHeader(10).label(QStringLiteral("ESQUERDA"), 0, 40).label(QStringLiteral("DIREITA"), w - 40, 40).right();
        r.detail(5).field(QStringLiteral("FICHA"), 0, 20);
        r.pageFooter(6).pageNumber(QStringLiteral("Página %1 de %2"), w - 50, 50).right().at(1, 5);
        r.setData(plain(200));
        const auto pages = ReportLayout(r).pages();
        // Rows per page are the height less both margins and the 10 and 6 mm bands, divided by 5
        // and rounded down. For A4 portrait with 10 mm margins, (297 − 20 − 16) / 5 = 52.2, so 52
        // rows and ceil(200 / 52) = 4 pages.
        const int porPagina = static_cast<int>((c.altura - c.setup.margins().top() - c.setup.margins().bottom() - 10 - 6) / 5);
        ASSERT_EQ(static_cast<int>(pages.size()), (200 + porPagina - 1) / porPagina);
        for (const Page& p : pages) {
            EXPECT_NEAR(p.setup.size().width(), c.largura, 0.1);
            EXPECT_NEAR(p.setup.size().height(), c.altura, 0.1);
            EXPECT_NEAR(item(p, QStringLiteral("ESQUERDA")).rect.left(), c.setup.margins().left(), 0.01);
            EXPECT_NEAR(item(p, QStringLiteral("DIREITA")).rect.right(), c.largura - c.setup.margins().right(), 0.01);
            EXPECT_NEAR(item(p, QStringLiteral("ESQUERDA")).rect.top(), c.setup.margins().top(), 0.01);
            const PageItem* rodape = p.find(QStringLiteral("Página"));
            ASSERT_NE(rodape, nullptr);
            // The footer band ends at the bottom margin, and the number sits 1 mm below the band's
            // top as placed by at(1, 5).
            EXPECT_NEAR(rodape->rect.top(), c.altura - c.setup.margins().bottom() - 6 + 1, 0.01);
            for (const auto& it : p.items) EXPECT_LE(it.rect.bottom(), c.altura - c.setup.margins().bottom() + 0.01);
        }
        // The page boundary falls exactly between row porPagina − 1 and row porPagina.
        EXPECT_EQ(count(pages[0], QString::number(1000 + porPagina - 1)), 1);
        EXPECT_EQ(count(pages[1], QString::number(1000 + porPagina)), 1);
    }
}

// Header graphics are drawn in band coordinates and must come out shifted by the 10 mm margins.
// Image fields print only for rows carrying picture bytes. The running sums run over the whole
// report or restart per group. The print moment is fixed so every date and time pattern can be
// matched literally.
TEST(ReportLayout, GraphicsImagesRunningSumsAndThePrintMoment) {
    QImage brasao(40, 20, QImage::Format_RGB32);
    brasao.fill(Qt::blue);
    QByteArray png;
    {
        QImage assinatura(30, 10, QImage::Format_RGB32);
        assinatura.fill(Qt::red);
        QBuffer b(&png);
        b.open(QIODevice::WriteOnly);
        assinatura.save(&b, "PNG");
    }
    ReportTable t({QStringLiteral("FICHA"), QStringLiteral("GRUPO"), QStringLiteral("VALOR"), QStringLiteral("IMAGEM")});
    t.append({Value(1), QStringLiteral("A"), Decimal(100, 2), png});
    // An empty QByteArray stands for a row without a picture, so only rows 1 and 3 produce
    // assinatura items.
    t.append({Value(2), QStringLiteral("A"), Decimal(250, 2), QByteArray()});
    t.append({Value(3), QStringLiteral("B"), Decimal(1000, 2), png});
    t.append({Value(4), QStringLiteral("B"), Decimal(5, 2), QByteArray()});
    Report r(PageSetup::a4().margins(10));
    r.setPrintedAt(QDateTime(QDate(2016, 4, 5), QTime(9, 7, 3)));
    r.pageHeader(30)
        .image(brasao, QRectF(0, 0, 20, 10)).name(QStringLiteral("brasao"))
        .box(QRectF(25, 0, 50, 12)).pen(0.5).name(QStringLiteral("moldura"))
        .printDate(80, 30).printTime(110, 30)
        .printDate(140, 50, QStringLiteral("'Impresso em' dd/MM/yyyy 'às' HH:mm"))
        .line(0, 20, 190, 25).name(QStringLiteral("diagonal"))
        .hline(28).name(QStringLiteral("regua"));
    r.group(QStringLiteral("GRUPO"));
    r.detail(12)
        .field(QStringLiteral("FICHA"), 0, 20)
        .runningSum(QStringLiteral("VALOR"), 30, 30).name(QStringLiteral("acumulado"))
        .runningSum(QStringLiteral("VALOR"), 70, 30, QStringLiteral("GRUPO")).name(QStringLiteral("no grupo"))
        .imageField(QStringLiteral("IMAGEM"), QRectF(110, 1, 30, 10)).name(QStringLiteral("assinatura"));
    r.setData(t);
    const auto pages = ReportLayout(r).pages();
    ASSERT_EQ(pages.size(), 1u);
    const Page& p = pages[0];
    auto named = [&](const QString& name) {
        std::vector<const PageItem*> out;
        for (const auto& it : p.items)
            if (it.name == name) out.push_back(&it);
        return out;
    };
    // Graphics and images sit where they were drawn, moved by the margins.
    ASSERT_EQ(named(QStringLiteral("brasao")).size(), 1u);
    EXPECT_EQ(named(QStringLiteral("brasao"))[0]->rect, QRectF(10, 10, 20, 10));
    EXPECT_EQ(named(QStringLiteral("brasao"))[0]->image.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(named(QStringLiteral("moldura"))[0]->rect, QRectF(35, 10, 50, 12));
    EXPECT_EQ(named(QStringLiteral("moldura"))[0]->penWidth, 0.5);
    EXPECT_EQ(named(QStringLiteral("diagonal"))[0]->line, QLineF(10, 30, 200, 35));
    // hline spans the band's whole width, so 0–190 becomes 10–200 at y 10 + 28.
    EXPECT_EQ(named(QStringLiteral("regua"))[0]->line, QLineF(10, 38, 200, 38));  // the band's whole width
    // An image field prints the row's picture; a row without one prints none.
    const auto assinaturas = named(QStringLiteral("assinatura"));
    ASSERT_EQ(assinaturas.size(), 2u);
    EXPECT_EQ(assinaturas[0]->image.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_NEAR(assinaturas[0]->rect.top(), 10 + 30 + 1, 0.01);
    // Row 3 is two detail bands (2 × 12 mm) below row 1, with the same 1 mm offset inside the
    // band.
    EXPECT_NEAR(assinaturas[1]->rect.top(), 10 + 30 + 2 * 12 + 1, 0.01);
    // Running sums: over the report, and restarted with each group.
    QStringList acumulado, noGrupo;
    for (const PageItem* it : named(QStringLiteral("acumulado"))) acumulado << it->text;
    for (const PageItem* it : named(QStringLiteral("no grupo"))) noGrupo << it->text;
    // Report-wide: 1,00, then + 2,50 = 3,50, + 10,00 = 13,50, + 0,05 = 13,55. The group sum
    // restarts at B, giving 10,00 and then 10,05.
    EXPECT_EQ(acumulado, (QStringList{QStringLiteral("1,00"), QStringLiteral("3,50"), QStringLiteral("13,50"),
                                      QStringLiteral("13,55")}));
    EXPECT_EQ(noGrupo, (QStringList{QStringLiteral("1,00"), QStringLiteral("3,50"), QStringLiteral("10,00"),
                                    QStringLiteral("10,05")}));
    // The moment of printing, in each pattern.
    const QStringList texts = p.texts();
    // The default patterns give day/month/year and hours:minutes:seconds, while the custom pattern
    // quotes its literal words, as QDateTime formats do.
    EXPECT_TRUE(texts.contains(QStringLiteral("05/04/2016")));
    EXPECT_TRUE(texts.contains(QStringLiteral("09:07:03")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Impresso em 05/04/2016 às 09:07")));
}
