#include "reports/report_band.h"

#include <stdexcept>

namespace prestador::report {

Band::Band(BandKind kind, double height, const TextStyle& style)
    : m_kind(kind), m_height(height), m_style(style) {}

ReportElement& Band::add(ReportElement::Kind kind, double x, double width) {
    ReportElement e;
    e.kind = kind;
    e.rect = QRectF(x, 0, width, m_height);
    e.style = m_style;
    m_elements.push_back(std::move(e));
    return m_elements.back();
}

ReportElement& Band::last() {
    if (m_elements.empty()) throw std::logic_error("nenhum elemento na faixa");
    return m_elements.back();
}

ReportElement* Band::element(const QString& name) {
    for (auto& e : m_elements) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

Band& Band::label(const QString& text, double x, double width) {
    add(ReportElement::Kind::Label, x, width).text = text;
    return *this;
}

Band& Band::field(const QString& column, double x, double width) {
    ReportElement& e = add(ReportElement::Kind::Field, x, width);
    e.column = column;
    e.name = column;
    return *this;
}

Band& Band::memo(const QString& column, double x, double width) {
    field(column, x, width);
    last().style.wrap = true;
    return *this;
}

Band& Band::calc(Calculation calculation, double x, double width) {
    add(ReportElement::Kind::Calculated, x, width).calculation = std::move(calculation);
    return *this;
}

Band& Band::sum(const QString& column, double x, double width) {
    ReportElement& e = add(ReportElement::Kind::Sum, x, width);
    e.column = column;
    e.format = DisplayFormat::money();
    e.style.align = Qt::AlignRight | (e.style.align & Qt::AlignVertical_Mask);
    return *this;
}

Band& Band::count(double x, double width) {
    add(ReportElement::Kind::Count, x, width);
    return integer();
}

Band& Band::runningSum(const QString& column, double x, double width, const QString& resetGroup) {
    sum(column, x, width);
    last().sumScope = ReportElement::SumScope::Running;
    last().resetGroup = resetGroup;
    return *this;
}

Band& Band::printDate(double x, double width, const QString& pattern) {
    add(ReportElement::Kind::PrintDate, x, width).text = pattern;
    return *this;
}

Band& Band::pageNumber(const QString& pattern, double x, double width) {
    add(ReportElement::Kind::PageNumber, x, width).text = pattern;
    return *this;
}

Band& Band::line(double x1, double y1, double x2, double y2) {
    ReportElement& e = add(ReportElement::Kind::Line, qMin(x1, x2), qAbs(x2 - x1));
    e.line = QLineF(x1, y1, x2, y2);
    e.rect = QRectF(QPointF(qMin(x1, x2), qMin(y1, y2)), QPointF(qMax(x1, x2), qMax(y1, y2)));
    return *this;
}

Band& Band::hline(double y) {
    line(0, y, -1, y);  // -1: the band's full width, known when the report lays out
    last().rect = QRectF(0, y, 0, 0);
    return *this;
}

Band& Band::box(const QRectF& rect) {
    add(ReportElement::Kind::Box, rect.x(), rect.width()).rect = rect;
    return *this;
}

Band& Band::image(const QImage& image, const QRectF& rect) {
    ReportElement& e = add(ReportElement::Kind::Image, rect.x(), rect.width());
    e.rect = rect;
    e.image = image;
    return *this;
}

Band& Band::imageField(const QString& column, const QRectF& rect) {
    ReportElement& e = add(ReportElement::Kind::Image, rect.x(), rect.width());
    e.rect = rect;
    e.column = column;
    return *this;
}

Band& Band::subReport(std::shared_ptr<const Report> child, double x, double width) {
    add(ReportElement::Kind::SubReport, x, width).subReport = std::move(child);
    return *this;
}

Band& Band::at(double y, double height) {
    ReportElement& e = last();
    e.rect.moveTop(y);
    e.rect.setHeight(height);
    return *this;
}

Band& Band::rect(const QRectF& rect) {
    last().rect = rect;
    return *this;
}

Band& Band::name(const QString& name) {
    last().name = name;
    return *this;
}

Band& Band::format(const DisplayFormat& format) {
    last().format = format;
    return *this;
}

Band& Band::money() {
    format(DisplayFormat::money());
    return right();
}

Band& Band::blankWhenZero() {
    ReportElement& e = last();
    if (e.format.kind() == DisplayFormat::Kind::Plain && e.kind != ReportElement::Kind::Label)
        e.format = DisplayFormat::money();
    e.format.blankWhenZero();
    return *this;
}

Band& Band::size(double points) {
    last().style.size = points;
    return *this;
}

Band& Band::bold(bool on) {
    last().style.bold = on;
    return *this;
}

Band& Band::italic(bool on) {
    last().style.italic = on;
    return *this;
}

Band& Band::underline(bool on) {
    last().style.underline = on;
    return *this;
}

Band& Band::color(const QColor& color) {
    last().style.color = color;
    return *this;
}

Band& Band::align(Qt::Alignment horizontal) {
    ReportElement& e = last();
    e.style.align = horizontal | (e.style.align & Qt::AlignVertical_Mask);
    return *this;
}

Band& Band::valign(Qt::Alignment vertical) {
    ReportElement& e = last();
    e.style.align = vertical | (e.style.align & Qt::AlignHorizontal_Mask);
    return *this;
}

Band& Band::wrap(bool on) {
    last().style.wrap = on;
    return *this;
}

Band& Band::justify() {
    last().style.wrap = true;
    last().style.justify = true;
    return *this;
}

Band& Band::pen(double widthMm, const QColor& color) {
    last().penWidth = widthMm;
    last().penColor = color;
    return *this;
}

Band& Band::fill(const QColor& color) {
    last().fill = color;
    return *this;
}

Band& Band::stretch(bool on) {
    last().stretch = on;
    return *this;
}

Band& Band::hidden(bool on) {
    last().visible = !on;
    return *this;
}

Band& Band::onPrint(ElementHandler handler) {
    last().beforePrint = std::move(handler);
    return *this;
}

Band& Band::link(const QStringList& masterColumns, const QStringList& detailColumns) {
    ReportElement& e = last();
    e.linkMaster = masterColumns;
    e.linkDetail = detailColumns.isEmpty() ? masterColumns : detailColumns;
    return *this;
}

}  // namespace prestador::report
