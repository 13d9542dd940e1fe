#pragma once

#include "reports/report_page.h"

#include <vector>

namespace prestador::report {

class Report;

// The layout pass: turns a report and its rows into pages of positioned,
// resolved items without painting anything. Page breaks, keep-together,
// repeated headers, group and report sums and "Página X de Y" are all decided
// here, so they can be checked without a screen or a printer.
//
// Print-time handlers run once for every band that is laid out (page headers
// and footers once per page). A band never splits across pages unless it holds
// a sub-report or is taller than a page; the page footer keeps the height it
// was declared with.
class ReportLayout {
public:
    explicit ReportLayout(const Report& report);

    std::vector<Page> pages() const;

    // The same bands in reading order, without pages, for spreadsheets: the page
    // header once, the title, the column header once, then groups, rows and the
    // summary (no page footer). One list for the report and one per section.
    std::vector<std::vector<LaidBand>> sheetBands() const;

private:
    const Report& m_report;
};

}  // namespace prestador::report
