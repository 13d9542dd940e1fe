#pragma once

#include "reports/page_setup.h"
#include "reports/report_band.h"
#include "reports/report_group.h"
#include "reports/report_table.h"

#include <QDateTime>
#include <memory>
#include <vector>

namespace prestador::report {

// A printed report: page setup, bands, groups and the rows it prints.
//
//   Report r(PageSetup::a4().landscape());
//   r.pageHeader(18).label("TCE-MS", 0, 277).center().bold().size(12);
//   r.columnHeader(6).label("Ficha", 0, 20).label("Valor", 237, 40).right();
//   r.group("EMPRESA").keepTogether().header(6).field("NOME_EMPRESA", 0, 150).bold();
//   r.detail(5).shaded().field("FICHA", 0, 20).field("VALOR", 237, 40).money();
//   r.group("EMPRESA").footer(6).label("Total", 0, 30).sum("VALOR", 237, 40).bold();
//   r.summary(6).label("TOTAL GERAL", 0, 60).sum("VALOR", 237, 40).bold();
//   r.pageFooter(5).printDate(0, 40).pageNumber("Página %1 de %2", 217, 60).right();
//   r.setData(ReportTable::fromRows(db.query(sql, {params})));
//
// The title prints once at the top of the first page (under the page header),
// the column header at the top of every page, the summary after the last row.
// Bands are created on first use; calling again returns the same band.
// Sections (addSection) print after the report, each from a new page, with
// the page numbers running on.
class Report {
public:
    Report();
    explicit Report(const PageSetup& page);
    ~Report();
    Report(Report&&) noexcept;
    Report& operator=(Report&&) noexcept;

    PageSetup& page() { return m_page; }
    const PageSetup& page() const { return m_page; }
    // Width between the margins, the usual width of full-width elements.
    double width() const { return m_page.bodyWidth(); }

    // Font of the bands created from now on.
    Report& setFont(const QString& family, double points);
    // The name of the report: window caption, spreadsheet sheet.
    Report& setName(const QString& name) { m_name = name; return *this; }
    const QString& name() const { return m_name; }
    // The moment printed by print-date elements (now by default).
    Report& setPrintedAt(const QDateTime& at) { m_printedAt = at; return *this; }
    const QDateTime& printedAt() const { return m_printedAt; }

    Band& title(double height = -1);
    Band& pageHeader(double height = -1);
    Band& columnHeader(double height = -1);
    Band& detail(double height = -1);
    Band& summary(double height = -1);
    Band& pageFooter(double height = -1);
    // Groups nest in the order they are first named, outermost first.
    Group& group(const QString& field) { return group(QStringList{field}); }
    Group& group(const QStringList& fields);

    Report& setData(ReportTable table) { m_data = std::move(table); return *this; }
    const ReportTable& data() const { return m_data; }
    ReportTable& data() { return m_data; }

    Report& addSection(std::shared_ptr<const Report> section);
    const std::vector<std::shared_ptr<const Report>>& sections() const { return m_sections; }

    const Band* band(BandKind kind) const;
    const std::vector<std::unique_ptr<Group>>& groups() const { return m_groups; }

private:
    Band& ensure(std::unique_ptr<Band>& slot, BandKind kind, double height);

    PageSetup m_page;
    TextStyle m_style;
    QString m_name;
    QDateTime m_printedAt;
    std::unique_ptr<Band> m_title, m_pageHeader, m_columnHeader, m_detail, m_summary, m_pageFooter;
    std::vector<std::unique_ptr<Group>> m_groups;
    ReportTable m_data;
    std::vector<std::shared_ptr<const Report>> m_sections;
};

}  // namespace prestador::report
