#pragma once

#include "reports/report_element.h"

#include <deque>

namespace prestador::report {

enum class BandKind { Title, PageHeader, ColumnHeader, GroupHeader, Detail, GroupFooter, Summary, PageFooter };

using BandHandler = std::function<void(BandEvent&)>;

// A horizontal strip of a report that prints once (title, summary), on every
// page (page header and footer, column header), per group or per row.
//
// Elements are added with x and width in mm (top 0, height the band's); the
// calls after an element change that element:
//   band.field("VALOR", 150, 40).money().bold();
//   band.label("Total:", 0, 30).at(1, 4);
//   band.memo("HISTORICO", 40, 100).justify();
class Band {
public:
    Band(BandKind kind, double height, const TextStyle& style);

    BandKind kind() const { return m_kind; }
    double height() const { return m_height; }
    Band& setHeight(double mm) { m_height = mm; return *this; }
    // Style of the elements added from now on.
    Band& fontSize(double points) { m_style.size = points; return *this; }
    Band& textStyle(const TextStyle& style) { m_style = style; return *this; }
    const TextStyle& textStyle() const { return m_style; }

    // Texts.
    Band& label(const QString& text, double x, double width);
    Band& field(const QString& column, double x, double width);
    Band& memo(const QString& column, double x, double width);  // wraps, top aligned
    Band& calc(Calculation calculation, double x, double width);
    // Sum of a column over the band's scope (see PrintContext::sum), count of its rows.
    Band& sum(const QString& column, double x, double width);
    Band& count(double x, double width);
    // Running sum over the rows printed so far (restarted by `resetGroup` when given).
    Band& runningSum(const QString& column, double x, double width, const QString& resetGroup = QString());
    Band& printDate(double x, double width, const QString& pattern = QStringLiteral("dd/MM/yyyy"));
    Band& printTime(double x, double width) { return printDate(x, width, QStringLiteral("HH:mm:ss")); }
    // %1 is the page number, %2 the page count; the element's format, when it has
    // one ("00"), formats both numbers.
    Band& pageNumber(const QString& pattern, double x, double width);

    // Graphics.
    Band& line(double x1, double y1, double x2, double y2);
    Band& hline(double y);  // across the whole width of the band
    Band& box(const QRectF& rect);
    Band& image(const QImage& image, const QRectF& rect);
    Band& imageField(const QString& column, const QRectF& rect);
    // A sub-report printed inside this band (side by side when there are several).
    Band& subReport(std::shared_ptr<const Report> child, double x, double width);

    // Changes to the last element added.
    Band& at(double y, double height);
    Band& rect(const QRectF& rect);
    Band& name(const QString& name);
    Band& format(const DisplayFormat& format);
    Band& format(const QString& pattern) { return format(DisplayFormat::pattern(pattern)); }
    Band& money();  // "#,0.00;-#,0.00", right-aligned
    Band& date() { return format(DisplayFormat::date()); }
    Band& integer() { return format(DisplayFormat::integer()).right(); }
    Band& blankWhenZero();
    Band& size(double points);
    Band& bold(bool on = true);
    Band& italic(bool on = true);
    Band& underline(bool on = true);
    Band& color(const QColor& color);
    Band& left() { return align(Qt::AlignLeft); }
    Band& center() { return align(Qt::AlignHCenter); }
    Band& right() { return align(Qt::AlignRight); }
    Band& middle() { return valign(Qt::AlignVCenter); }
    Band& bottom() { return valign(Qt::AlignBottom); }
    Band& wrap(bool on = true);
    Band& justify();
    Band& pen(double widthMm, const QColor& color = Qt::black);
    Band& fill(const QColor& color);
    Band& stretch(bool on = true);
    Band& hidden(bool on = true);
    Band& onPrint(ElementHandler handler);
    // Master-detail link of the last sub-report (detail columns default to the master's).
    Band& link(const QStringList& masterColumns, const QStringList& detailColumns = {});

    // The band as a whole.
    Band& beforePrint(BandHandler handler) { m_beforePrint = std::move(handler); return *this; }
    Band& visible(bool on) { m_visible = on; return *this; }
    // Detail rows alternate white and money green (#C0DCC0) behind the
    // elements; the first row white, or green when `startGreen`.
    Band& shaded(bool startGreen = false) { m_shaded = true; m_shadeStartGreen = startGreen; return *this; }

    bool isVisible() const { return m_visible; }
    bool isShaded() const { return m_shaded; }
    bool shadeStartsGreen() const { return m_shadeStartGreen; }
    const BandHandler& beforePrintHandler() const { return m_beforePrint; }
    const std::deque<ReportElement>& elements() const { return m_elements; }
    ReportElement* element(const QString& name);

private:
    ReportElement& add(ReportElement::Kind kind, double x, double width);
    ReportElement& last();
    Band& align(Qt::Alignment horizontal);
    Band& valign(Qt::Alignment vertical);

    BandKind m_kind;
    double m_height;
    TextStyle m_style;
    std::deque<ReportElement> m_elements;
    BandHandler m_beforePrint;
    bool m_visible = true;
    bool m_shaded = false;
    bool m_shadeStartGreen = false;
};

}  // namespace prestador::report
