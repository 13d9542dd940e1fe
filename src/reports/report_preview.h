#pragma once

#include "reports/report_page.h"

#include <QDialog>
#include <memory>
#include <vector>

class QPrinter;
class QPrintPreviewWidget;

namespace prestador::report {

class Report;

// The print preview: the pages one under the other at 100 %, a tool bar to
// print, save as PDF, export to a spreadsheet or CSV (the spreadsheet opens
// when written), zoom and close.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    ReportPreview(const Report& report, QWidget* parent = nullptr);
    ~ReportPreview() override;

    int pageCount() const;
    QPrintPreviewWidget* view() const { return m_view; }

private:
    void exportAs(const QString& type, const QString& filter);
    void printPages();

    const Report& m_report;
    std::vector<Page> m_pages;
    std::unique_ptr<QPrinter> m_printer;
    QPrintPreviewWidget* m_view = nullptr;
};

}  // namespace prestador::report
