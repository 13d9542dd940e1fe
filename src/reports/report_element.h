#pragma once

#include "reports/display_format.h"
#include "reports/print_context.h"
#include "reports/text_style.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QStringList>
#include <functional>
#include <memory>

namespace prestador::report {

class Report;

using Calculation = std::function<Value(const PrintContext&)>;
using ElementHandler = std::function<void(ElementEvent&)>;

// One thing printed in a band. Positions are millimetres from the band's
// top-left corner (the left margin of the page).
struct ReportElement {
    enum class Kind { Label, Field, Calculated, Sum, Count, PrintDate, PageNumber, Line, Box, Image, SubReport };
    enum class SumScope { Band, Running, Report };

    Kind kind = Kind::Label;
    QString name;
    QRectF rect;
    QString text;    // label text; date/time pattern; page number pattern ("Página %1 de %2")
    QString column;  // field, summed column, image column
    Calculation calculation;
    SumScope sumScope = SumScope::Band;
    QString resetGroup;  // running sums: restart with this group
    DisplayFormat format;
    TextStyle style;
    bool visible = true;
    ElementHandler beforePrint;

    // Lines (in band coordinates) and boxes.
    QLineF line;
    double penWidth = 0.2;  // mm; 0 draws no outline
    QColor penColor = Qt::black;
    QColor fill;            // invalid: not filled
    bool stretch = false;   // height grows with the band

    QImage image;

    // Sub-report printed inside the band; its rows are those of its own table
    // whose `linkDetail` columns equal the master row's `linkMaster` columns.
    std::shared_ptr<const Report> subReport;
    QStringList linkMaster;
    QStringList linkDetail;

    bool isText() const {
        return kind == Kind::Label || kind == Kind::Field || kind == Kind::Calculated || kind == Kind::Sum ||
               kind == Kind::Count || kind == Kind::PrintDate || kind == Kind::PageNumber;
    }
};

}  // namespace prestador::report
