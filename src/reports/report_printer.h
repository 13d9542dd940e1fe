#pragma once

#include "reports/report_page.h"

#include <QString>
#include <QStringList>
#include <vector>

class QPrinter;
class QPagedPaintDevice;
class QWidget;

namespace prestador::report {

class Report;

// How every report of the system is printed, previewed and written to files.
//
//   ReportPrinter::preview(report, this);                       // modal preview
//   ReportPrinter::exportToFile(report, "PDF", "/tmp/anexo.pdf"); // no dialog
//
// Types of exportToFile: "PDF" (PDF/A-1b, fonts embedded, author the maker,
// title the product), "XLSX", "CSV" and "PNG" (one image per page: the path
// itself for a one-page report, otherwise name_1.png, name_2.png ...). The
// type is compared without regard to case. A report without rows prints its
// empty layout. Failures to write throw ReportFileError.
class ReportPrinter {
public:
    static std::vector<Page> layout(const Report& report);

    // The preview dialog: pages one under the other at 100 %, with printing
    // and export to PDF, spreadsheet and CSV. Returns when it is closed.
    static void preview(const Report& report, QWidget* parent);
    // Asks for the printer and prints; false when the user gave up.
    static bool print(const Report& report, QWidget* parent);
    // Prints on a printer that is already set up (no dialog).
    static void print(const Report& report, QPrinter& printer);
    static void paint(const std::vector<Page>& pages, QPrinter& printer);

    static void exportToFile(const Report& report, const QString& type, const QString& path);
    static void writePdf(const Report& report, const QString& path);
    static void writePdf(const std::vector<Page>& pages, const QString& path);
    static QStringList writePng(const Report& report, const QString& path, int dpi = 150);
    static void writeXlsx(const Report& report, const QString& path);
    static void writeCsv(const Report& report, const QString& path);
};

}  // namespace prestador::report
