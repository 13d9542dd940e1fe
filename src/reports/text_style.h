#pragma once

#include <QColor>
#include <QString>
#include <Qt>

namespace prestador::report {

// Font, alignment and wrapping of a printed text. The family is fixed and
// installed with the program ("Liberation Sans" has the metrics of Arial) so
// that a layout measures the same on every workstation.
struct TextStyle {
    QString family = QStringLiteral("Liberation Sans");
    double size = 8;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    bool wrap = false;     // word wrap inside the width; the band stretches
    bool justify = false;  // wrapped lines fill the width (the last one of a paragraph does not)
    QColor color = Qt::black;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace prestador::report
