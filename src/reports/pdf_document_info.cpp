#include "reports/pdf_document_info.h"

#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <vector>

namespace prestador::report {

namespace {
struct Edit {
    qsizetype pos;
    qsizetype removed;
    QByteArray inserted;
    qsizetype delta() const { return inserted.size() - removed; }
};

QByteArray pdfString(const QString& text) {
    bool ascii = true;
    for (QChar c : text) ascii = ascii && c.unicode() >= 32 && c.unicode() < 127;
    if (ascii) {
        QByteArray s = text.toLatin1();
        s.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
        return '(' + s + ')';
    }
    QByteArray hex = "<FEFF";
    for (QChar c : text) hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

QByteArray xmlEscaped(const QString& text) {
    return text.toHtmlEscaped().toUtf8();
}
}  // namespace

bool PdfDocumentInfo::setAuthor(QByteArray& pdf, const QString& author) {
    // Trailer: the information dictionary and the cross-reference table.
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0) return false;
    static const QRegularExpression numberAfter(QStringLiteral("^startxref\\s+(\\d+)"));
    const auto sx = numberAfter.match(QString::fromLatin1(pdf.mid(startxref, 40)));
    if (!sx.hasMatch()) return false;
    const qsizetype xref = sx.captured(1).toLongLong();
    if (pdf.mid(xref, 4) != "xref") return false;
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    static const QRegularExpression infoRef(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R"));
    const auto info = infoRef.match(QString::fromLatin1(pdf.mid(trailer, startxref - trailer)));
    if (trailer < 0 || !info.hasMatch()) return false;

    std::vector<Edit> edits;
    const QByteArray infoObj = info.captured(1).toLatin1() + " 0 obj";
    qsizetype obj = pdf.startsWith(infoObj) ? 0 : pdf.indexOf("\n" + infoObj);
    if (obj < 0) return false;
    const qsizetype dict = pdf.indexOf("<<", obj);
    if (dict < 0) return false;
    edits.push_back({dict + 2, 0, "\n/Author " + pdfString(author)});

    const qsizetype title = pdf.indexOf("</dc:title>");
    if (title >= 0) {
        const qsizetype at = title + qsizetype(sizeof("</dc:title>")) - 1;
        const QByteArray creator = "\n      <dc:creator><rdf:Seq><rdf:li>" + xmlEscaped(author) +
                                   "</rdf:li></rdf:Seq></dc:creator>";
        const qsizetype stream = pdf.lastIndexOf("stream", title);
        const qsizetype length = pdf.lastIndexOf("/Length ", stream);
        if (stream < 0 || length < 0) return false;
        qsizetype digits = length + 8;
        qsizetype end = digits;
        while (end < pdf.size() && std::isdigit(static_cast<unsigned char>(pdf[end]))) ++end;
        const qlonglong oldLength = pdf.mid(digits, end - digits).toLongLong();
        edits.push_back({digits, end - digits, QByteArray::number(oldLength + creator.size())});
        edits.push_back({at, 0, creator});
    }
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.pos < b.pos; });
    auto shift = [&](qsizetype offset) {
        qsizetype s = 0;
        for (const Edit& e : edits) {
            if (e.pos < offset) s += e.delta();
        }
        return offset + s;
    };

    // Correct the offsets of the cross-reference table (they all lie after the edits).
    QByteArray out = pdf;
    qsizetype p = xref + 4;
    while (p < out.size() && (out[p] == '\r' || out[p] == '\n')) ++p;
    for (;;) {
        const qsizetype eol = out.indexOf('\n', p);
        if (eol < 0) return false;
        const QList<QByteArray> head = out.mid(p, eol - p).trimmed().split(' ');
        if (head.size() != 2) break;  // "trailer"
        const int count = head[1].toInt();
        p = eol + 1;
        for (int i = 0; i < count; ++i, p += 20) {
            if (out[p + 17] == 'n') {
                const qsizetype offset = out.mid(p, 10).toLongLong();
                out.replace(p, 10, QByteArray::number(shift(offset)).rightJustified(10, '0'));
            }
        }
    }
    const QByteArray oldXref = QByteArray::number(xref);
    const qsizetype xrefDigits = out.indexOf(oldXref, startxref);
    out.replace(xrefDigits, oldXref.size(), QByteArray::number(shift(xref)));
    for (auto e = edits.rbegin(); e != edits.rend(); ++e) out.replace(e->pos, e->removed, e->inserted);
    pdf = out;
    return true;
}

}  // namespace prestador::report
