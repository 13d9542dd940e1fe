#pragma once

#include "data/value.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace prestador::report {

class Report;

// The report's bands as spreadsheet cells: page header and title once, the
// column header once, group headers, rows, group footers and the summary, one
// sheet row per printed line. Columns follow the positions of the detail
// band's fields; amounts stay numbers (format "#,##0.00"), dates stay dates.
// Each section of the report is a sheet of its own.
//
// CSV: UTF-8 with a byte order mark (spreadsheets then read the accents right
// whatever the workstation's code page), ';' between cells, CR LF after each
// row, numbers with a decimal comma and no thousands point, dates dd/MM/yyyy,
// sections separated by an empty row.
class SheetExport {
public:
    struct Cell {
        QString text;        // as printed
        Value value;         // number, date or text
        QString format;      // spreadsheet number format, empty for text
        bool bold = false;
    };
    struct Sheet {
        QString name;
        std::vector<double> columnWidths;  // mm
        std::vector<std::vector<Cell>> rows;
    };

    explicit SheetExport(const Report& report);

    const std::vector<Sheet>& sheets() const { return m_sheets; }
    QByteArray csv() const;
    void writeCsv(const QString& path) const;   // throws ReportFileError
    void writeXlsx(const QString& path) const;  // throws ReportFileError

private:
    std::vector<Sheet> m_sheets;
};

}  // namespace prestador::report
