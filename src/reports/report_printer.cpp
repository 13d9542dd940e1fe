#include "reports/report_printer.h"

#include "reports/document_identity.h"
#include "reports/page_painter.h"
#include "reports/pdf_document_info.h"
#include "reports/report.h"
#include "reports/report_file_error.h"
#include "reports/report_layout.h"
#include "reports/report_preview.h"
#include "reports/sheet_export.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

namespace prestador::report {

namespace {
// Every page on a printer or PDF writer, each with its own paper.
void paintPages(const std::vector<Page>& pages, QPagedPaintDevice& device) {
    device.setPageLayout(pages.empty() ? PageSetup().pageLayout() : pages.front().setup.pageLayout());
    QPainter painter;
    if (!painter.begin(&device)) return;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // A section on other paper (the PDF writer follows it; a printer keeps its paper).
            if (!pages[i].setup.pageLayout().isEquivalentTo(device.pageLayout()))
                device.setPageLayout(pages[i].setup.pageLayout());
            device.newPage();
        }
        PagePainter::paint(painter, pages[i]);
    }
    painter.end();
}
}  // namespace

std::vector<Page> ReportPrinter::layout(const Report& report) {
    return ReportLayout(report).pages();
}

void ReportPrinter::preview(const Report& report, QWidget* parent) {
    ReportPreview dialog(report, parent);
    dialog.exec();
}

bool ReportPrinter::print(const Report& report, QWidget* parent) {
    const std::vector<Page> pages = layout(report);
    QPrinter printer(QPrinter::HighResolution);
    if (!pages.empty()) printer.setPageLayout(pages.front().setup.pageLayout());
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    paint(pages, printer);
    return true;
}

void ReportPrinter::print(const Report& report, QPrinter& printer) {
    paint(layout(report), printer);
}

void ReportPrinter::paint(const std::vector<Page>& pages, QPrinter& printer) {
    printer.setFullPage(true);
    paintPages(pages, printer);
}

void ReportPrinter::exportToFile(const Report& report, const QString& type, const QString& path) {
    const QString t = type.trimmed().toUpper();
    if (t == QLatin1String("PDF")) writePdf(report, path);
    else if (t == QLatin1String("XLSX")) writeXlsx(report, path);
    else if (t == QLatin1String("CSV")) writeCsv(report, path);
    else if (t == QLatin1String("PNG")) writePng(report, path);
    else throw ReportFileError(QStringLiteral("Tipo de arquivo desconhecido: \"%1\".").arg(type));
}

void ReportPrinter::writePdf(const Report& report, const QString& path) {
    writePdf(layout(report), path);
}

void ReportPrinter::writePdf(const std::vector<Page>& pages, const QString& path) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setTitle(DocumentIdentity::product());
        writer.setCreator(DocumentIdentity::program());
        writer.setResolution(1200);
        paintPages(pages, writer);
    }
    PdfDocumentInfo::setAuthor(bytes, DocumentIdentity::maker());
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw ReportFileError::cannotWrite(path);
}

QStringList ReportPrinter::writePng(const Report& report, const QString& path, int dpi) {
    const std::vector<Page> pages = layout(report);
    const QFileInfo info(path);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName();
    QStringList written;
    for (const Page& page : pages) {
        const QSizeF mm = page.setup.size();
        QImage image(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi), QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::white);
        QPainter painter(&image);
        PagePainter::paint(painter, page);
        painter.end();
        const QString file = pages.size() == 1 ? path : QStringLiteral("%1_%2.png").arg(base).arg(page.number);
        if (!image.save(file, "PNG")) throw ReportFileError::cannotWrite(file);
        written << file;
    }
    return written;
}

void ReportPrinter::writeXlsx(const Report& report, const QString& path) {
    SheetExport(report).writeXlsx(path);
}

void ReportPrinter::writeCsv(const Report& report, const QString& path) {
    SheetExport(report).writeCsv(path);
}

}  // namespace prestador::report
