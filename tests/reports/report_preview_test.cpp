#include "reports/report_preview.h"
#include "reports/report.h"
#include "reports/report_layout.h"
#include "reports/sample_listing.h"

#include <QPrintPreviewWidget>
#include <gtest/gtest.h>

using namespace prestador::report;

TEST(ReportPreview, ContinuousPagesAtFullSize) {
    const Report r = SampleListing::build(SampleListing::demoRows(150), {});
    ReportPreview preview(r);
    preview.view()->updatePreview();
    EXPECT_EQ(preview.pageCount(), static_cast<int>(ReportLayout(r).pages().size()));
    EXPECT_GT(preview.pageCount(), 2);
    EXPECT_EQ(preview.view()->viewMode(), QPrintPreviewWidget::SinglePageView);
    EXPECT_DOUBLE_EQ(preview.view()->zoomFactor(), 1.0);
    EXPECT_EQ(preview.windowTitle(), QStringLiteral("Relação de Empenhos Emitidos"));
}

TEST(ReportPreview, ReportWithoutRowsShowsItsBlankPage) {
    const Report r = SampleListing::build(SampleListing::demoRows(0), {});
    ReportPreview preview(r);
    preview.view()->updatePreview();
    EXPECT_EQ(preview.pageCount(), 1);
}
