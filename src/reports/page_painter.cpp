#include "reports/page_painter.h"

#include "reports/text_measure.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace prestador::report {

namespace {
QColor opaque(QColor c) {
    c.setAlpha(255);
    return c;
}

QImage flattened(const QImage& image) {
    if (!image.hasAlphaChannel()) return image.convertToFormat(QImage::Format_RGB32);
    QImage out(image.size(), QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    p.drawImage(0, 0, image);
    return out;
}
}  // namespace

void PagePainter::paint(QPainter& painter, const Page& page) {
    const QPaintDevice* device = painter.device();
    const double kx = device->logicalDpiX() / 25.4;
    const double ky = device->logicalDpiY() / 25.4;
    auto toDevice = [&](const QRectF& r) { return QRectF(r.left() * kx, r.top() * ky, r.width() * kx, r.height() * ky); };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const PageItem& it : page.items) {
        switch (it.kind) {
        case PageItem::Kind::Box: {
            const QRectF r = toDevice(it.rect);
            if (it.fill.isValid()) painter.fillRect(r, opaque(it.fill));
            if (it.penWidth > 0) {
                QPen pen(opaque(it.penColor), it.penWidth * kx);
                pen.setJoinStyle(Qt::MiterJoin);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(r);
            }
            break;
        }
        case PageItem::Kind::Line: {
            QPen pen(opaque(it.penColor), qMax(it.penWidth, 0.05) * kx);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            painter.drawLine(QPointF(it.line.x1() * kx, it.line.y1() * ky), QPointF(it.line.x2() * kx, it.line.y2() * ky));
            break;
        }
        case PageItem::Kind::Image:
            painter.drawImage(toDevice(it.rect), flattened(it.image));
            break;
        case PageItem::Kind::Text: {
            if (it.text.isEmpty()) break;
            const QFont font = TextMeasure::font(it.style);
            painter.setFont(font);
            painter.setPen(opaque(it.style.color));
            const QRectF r = toDevice(it.rect);
            const QStringList words = it.text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (it.justifyLine && words.size() > 1) {
                const QFontMetricsF fm(font, device);
                double used = 0;
                for (const QString& w : words) used += fm.horizontalAdvance(w);
                const double gap = (r.width() - used) / (words.size() - 1);
                double x = r.left();
                for (const QString& w : words) {
                    const double wd = fm.horizontalAdvance(w);
                    painter.drawText(QRectF(x, r.top(), wd + 1, r.height()),
                                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, w);
                    x += wd + gap;
                }
                break;
            }
            const int h = int(it.style.align & Qt::AlignHorizontal_Mask);
            painter.drawText(r, (h ? h : int(Qt::AlignLeft)) | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
                             it.text);
            break;
        }
        }
    }
    painter.restore();
}

}  // namespace prestador::report
