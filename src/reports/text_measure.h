#pragma once

#include "reports/text_style.h"

#include <QFont>
#include <QStringList>
#include <memory>

namespace prestador::report {

// Fonts and text sizes in millimetres, the same for the layout on every device:
// measured at 1200 dpi without hinting, with no shaping (so "fi" stays two
// letters in the PDF text).
class TextMeasure {
public:
    TextMeasure();
    ~TextMeasure();

    static QFont font(const TextStyle& style);
    double width(const QString& text, const TextStyle& style) const;
    double lineHeight(const TextStyle& style) const;  // distance from one line to the next

    struct Line {
        QString text;
        bool paragraphEnd = false;  // the last line of a paragraph is never justified
    };
    // Breaks the text into lines no wider than `width` (at blanks; a word wider
    // than the line is cut). Line breaks in the text start new paragraphs.
    std::vector<Line> wrap(const QString& text, const TextStyle& style, double width) const;

private:
    class Private;
    std::unique_ptr<Private> d;
};

}  // namespace prestador::report
