#include "reports/text_measure.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

namespace prestador::report {

namespace {
constexpr double MeasureDpi = 1200.0;
constexpr double MmPerPixel = 25.4 / MeasureDpi;
}  // namespace

class TextMeasure::Private {
public:
    Private() : device(1, 1, QImage::Format_RGB32) {
        const int dpm = qRound(MeasureDpi / 0.0254);
        device.setDotsPerMeterX(dpm);
        device.setDotsPerMeterY(dpm);
    }
    QFontMetricsF& metrics(const TextStyle& s) {
        const QString key = s.family + QLatin1Char('/') + QString::number(s.size) + QLatin1Char('/') +
                            QString::number(int(s.bold) | int(s.italic) << 1 | int(s.underline) << 2);
        auto it = cache.find(key);
        if (it == cache.end()) it = cache.insert(key, QFontMetricsF(TextMeasure::font(s), &device));
        return it.value();
    }
    QImage device;
    QHash<QString, QFontMetricsF> cache;
};

TextMeasure::TextMeasure() : d(std::make_unique<Private>()) {}
TextMeasure::~TextMeasure() = default;

QFont TextMeasure::font(const TextStyle& style) {
    QFont f(style.family);
    f.setPointSizeF(style.size);
    f.setBold(style.bold);
    f.setItalic(style.italic);
    f.setUnderline(style.underline);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::PreferAntialias));
    return f;
}

double TextMeasure::width(const QString& text, const TextStyle& style) const {
    return d->metrics(style).horizontalAdvance(text) * MmPerPixel;
}

double TextMeasure::lineHeight(const TextStyle& style) const {
    return d->metrics(style).lineSpacing() * MmPerPixel;
}

std::vector<TextMeasure::Line> TextMeasure::wrap(const QString& text, const TextStyle& style, double width) const {
    std::vector<Line> lines;
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList paragraphs = normalised.split(QLatin1Char('\n'));
    for (const QString& paragraph : paragraphs) {
        const QStringList words = paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QString current;
        auto flush = [&](bool end) {
            lines.push_back(Line{current, end});
            current.clear();
        };
        for (QString word : words) {
            const QString candidate = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            if (this->width(candidate, style) <= width + 1e-6) {
                current = candidate;
                continue;
            }
            if (!current.isEmpty()) flush(false);
            // A word wider than the line is cut where it no longer fits.
            while (this->width(word, style) > width + 1e-6 && word.size() > 1) {
                int n = 1;
                while (n < word.size() && this->width(word.left(n + 1), style) <= width + 1e-6) ++n;
                current = word.left(n);
                flush(false);
                word = word.mid(n);
            }
            current = word;
        }
        flush(true);
    }
    return lines;
}

}  // namespace prestador::report
