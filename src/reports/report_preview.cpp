#include "reports/report_preview.h"

#include "reports/report.h"
#include "reports/report_file_error.h"
#include "reports/report_printer.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace prestador::report {

ReportPreview::ReportPreview(const Report& report, QWidget* parent)
    : QDialog(parent), m_report(report), m_pages(ReportPrinter::layout(report)),
      m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    setWindowTitle(report.name().isEmpty() ? QStringLiteral("Visualização de Impressão") : report.name());
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    setModal(true);
    m_printer->setFullPage(true);
    if (!m_pages.empty()) m_printer->setPageLayout(m_pages.front().setup.pageLayout());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QToolBar(this);
    layout->addWidget(bar);
    m_view = new QPrintPreviewWidget(m_printer.get(), this);
    layout->addWidget(m_view, 1);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this,
            [this](QPrinter* printer) { ReportPrinter::paint(m_pages, *printer); });
    m_view->setViewMode(QPrintPreviewWidget::SinglePageView);
    m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
    m_view->setZoomFactor(1.0);

    bar->addAction(QStringLiteral("Imprimir"), this, &ReportPreview::printPages);
    bar->addAction(QStringLiteral("Salvar PDF"), this, [this] { exportAs(QStringLiteral("PDF"), QStringLiteral("PDF (*.pdf)")); });
    bar->addAction(QStringLiteral("Exportar Planilha"), this,
                   [this] { exportAs(QStringLiteral("XLSX"), QStringLiteral("Planilha (*.xlsx)")); });
    bar->addAction(QStringLiteral("Exportar CSV"), this, [this] { exportAs(QStringLiteral("CSV"), QStringLiteral("CSV (*.csv)")); });
    bar->addSeparator();
    bar->addAction(QStringLiteral("Ampliar"), m_view, &QPrintPreviewWidget::zoomIn);
    bar->addAction(QStringLiteral("Reduzir"), m_view, &QPrintPreviewWidget::zoomOut);
    bar->addAction(QStringLiteral("100 %"), this, [this] {
        m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_view->setZoomFactor(1.0);
    });
    bar->addSeparator();
    bar->addAction(QStringLiteral("Fechar"), this, &QDialog::accept);
    resize(1000, 800);
}

ReportPreview::~ReportPreview() = default;

int ReportPreview::pageCount() const {
    return m_view->pageCount();
}

void ReportPreview::printPages() {
    QPrinter printer(QPrinter::HighResolution);
    if (!m_pages.empty()) printer.setPageLayout(m_pages.front().setup.pageLayout());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) ReportPrinter::paint(m_pages, printer);
}

void ReportPreview::exportAs(const QString& type, const QString& filter) {
    const QString name = m_report.name().isEmpty() ? QStringLiteral("relatorio") : m_report.name();
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Salvar como"),
                                                      name + QLatin1Char('.') + type.toLower(), filter);
    if (path.isEmpty()) return;
    try {
        if (type == QLatin1String("PDF")) ReportPrinter::writePdf(m_pages, path);
        else ReportPrinter::exportToFile(m_report, type, path);
        if (type == QLatin1String("XLSX")) QDesktopServices::openUrl(QUrl::fromLocalFile(path));
    } catch (const ReportFileError& e) {
        QMessageBox::critical(this, QStringLiteral("Erro"), e.message());
    }
}

}  // namespace prestador::report
