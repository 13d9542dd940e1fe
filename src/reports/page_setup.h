#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

namespace prestador::report {

// Paper, orientation and margins of a report, in millimetres.
class PageSetup {
public:
    PageSetup() = default;
    static PageSetup a4() { return PageSetup(QPageSize::A4); }
    static PageSetup letter() { return PageSetup(QPageSize::Letter); }

    PageSetup& portrait() { m_orientation = QPageLayout::Portrait; return *this; }
    PageSetup& landscape() { m_orientation = QPageLayout::Landscape; return *this; }
    PageSetup& margins(double all) { m_margins = QMarginsF(all, all, all, all); return *this; }
    PageSetup& margins(double left, double top, double right, double bottom) {
        m_margins = QMarginsF(left, top, right, bottom);
        return *this;
    }

    QPageSize::PageSizeId paper() const { return m_paper; }
    QPageLayout::Orientation orientation() const { return m_orientation; }
    const QMarginsF& margins() const { return m_margins; }
    // The sheet as it lies (landscape swaps the sides), in mm.
    QSizeF size() const {
        const QSizeF s = QPageSize(m_paper).size(QPageSize::Millimeter);
        return m_orientation == QPageLayout::Landscape ? s.transposed() : s;
    }
    // Width between the margins: the width of every band.
    double bodyWidth() const { return size().width() - m_margins.left() - m_margins.right(); }
    // For printers and PDF writers: the paper without margins (the report places
    // everything itself, from the corner of the sheet).
    QPageLayout pageLayout() const {
        return QPageLayout(QPageSize(m_paper), m_orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    }

private:
    explicit PageSetup(QPageSize::PageSizeId paper) : m_paper(paper) {}

    QPageSize::PageSizeId m_paper = QPageSize::A4;
    QPageLayout::Orientation m_orientation = QPageLayout::Portrait;
    QMarginsF m_margins{10, 10, 10, 10};
};

}  // namespace prestador::report
