#pragma once

#include "data/value.h"
#include "reports/page_setup.h"
#include "reports/report_band.h"
#include "reports/text_style.h"

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <vector>

namespace prestador::report {

// One resolved thing on a page, in millimetres from the corner of the sheet
// (or from the band's corner inside a LaidBand). Texts are single lines: the
// layout has already broken wrapped text into lines.
struct PageItem {
    enum class Kind { Text, Line, Box, Image };
    Kind kind = Kind::Text;
    QRectF rect;
    QString text;
    TextStyle style;
    bool justifyLine = false;  // spread the words over the width
    QLineF line;
    double penWidth = 0;
    QColor penColor = Qt::black;
    QColor fill;
    QImage image;
    QString name;        // the element's name, for tests and events
    Value value;         // the value behind a text (numbers and dates for spreadsheets)
    QString sheetFormat; // its spreadsheet format ("#,##0.00"), empty for text
    // Page number elements wait for the page count: the pattern ("Página %1 de
    // %2") and the number format, resolved when every page is laid out.
    QString pagePattern;
    QString pageNumberFormat;
};

// One band as printed for one row (or once), before it is placed on a page.
struct LaidBand {
    BandKind kind = BandKind::Detail;
    int groupLevel = -1;
    int row = -1;
    double height = 0;
    bool breakable = false;  // may split across pages (sub-reports, a band taller than a page)
    std::vector<PageItem> items;
};

struct Page {
    PageSetup setup;
    int number = 0;  // from 1, over all sections
    std::vector<PageItem> items;

    // The texts of the page from top to bottom, left to right (for tests and logs).
    QStringList texts() const;
    // The first text item that contains `text`; nullptr when none.
    const PageItem* find(const QString& text) const;
};

}  // namespace prestador::report
