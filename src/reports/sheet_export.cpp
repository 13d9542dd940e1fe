#include "reports/sheet_export.h"

#include "reports/document_identity.h"
#include "reports/report.h"
#include "reports/report_file_error.h"
#include "reports/report_layout.h"

#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <algorithm>
#include <xlsxwriter.h>

namespace prestador::report {

namespace {

constexpr double SameLine = 1.5;  // mm: texts whose tops are this close share a sheet row

struct Span {
    double left, right;
};

bool isNumber(const Value& v) {
    const auto& s = v.storage();
    return std::holds_alternative<qint64>(s) || std::holds_alternative<Decimal>(s) || std::holds_alternative<double>(s);
}

bool isDate(const Value& v) {
    const auto& s = v.storage();
    return std::holds_alternative<QDate>(s) || std::holds_alternative<QDateTime>(s);
}

// Column positions: the fields of the detail rows, left to right.
std::vector<Span> columnsOf(const std::vector<LaidBand>& bands) {
    std::vector<Span> spans;
    auto collect = [&](bool detailOnly) {
        for (const LaidBand& b : bands) {
            if (detailOnly && b.kind != BandKind::Detail) continue;
            for (const PageItem& it : b.items) {
                if (it.kind != PageItem::Kind::Text) continue;
                const bool known = std::any_of(spans.begin(), spans.end(),
                                               [&](const Span& s) { return qAbs(s.left - it.rect.left()) < 0.5; });
                if (!known) spans.push_back({it.rect.left(), it.rect.right()});
            }
        }
    };
    collect(true);
    if (spans.empty()) collect(false);
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.left < b.left; });
    for (size_t i = 0; i + 1 < spans.size(); ++i) spans[i].right = qMin(spans[i].right, spans[i + 1].left);
    if (spans.empty()) spans.push_back({0, 1000});
    return spans;
}

// The column of a text: the one it covers most; a text over several columns
// (a title, a "Total:" caption) goes to the first of them.
int columnOf(const std::vector<Span>& cols, const QRectF& r) {
    int best = -1, first = -1;
    double bestOverlap = 0;
    for (size_t i = 0; i < cols.size(); ++i) {
        const double overlap = qMin(r.right(), cols[i].right) - qMax(r.left(), cols[i].left);
        if (overlap <= 0) continue;
        const double width = cols[i].right - cols[i].left;
        if (overlap > 0.5 * width && first < 0) first = static_cast<int>(i);
        if (overlap > bestOverlap) { bestOverlap = overlap; best = static_cast<int>(i); }
    }
    const int covered = [&] {
        int n = 0;
        for (const Span& c : cols) {
            const double overlap = qMin(r.right(), c.right) - qMax(r.left(), c.left);
            if (overlap > 0.5 * (c.right - c.left)) ++n;
        }
        return n;
    }();
    if (covered >= 2) return first;
    if (best >= 0) return best;
    int nearest = 0;
    double distance = 1e9;
    for (size_t i = 0; i < cols.size(); ++i) {
        const double d = qAbs(cols[i].left - r.left());
        if (d < distance) { distance = d; nearest = static_cast<int>(i); }
    }
    return nearest;
}

SheetExport::Sheet sheetOf(const std::vector<LaidBand>& bands, const QString& name) {
    SheetExport::Sheet sheet;
    sheet.name = name;
    const std::vector<Span> cols = columnsOf(bands);
    for (const Span& c : cols) sheet.columnWidths.push_back(c.right - c.left);
    for (const LaidBand& b : bands) {
        std::vector<const PageItem*> texts;
        for (const PageItem& it : b.items) {
            if (it.kind == PageItem::Kind::Text && !it.text.isEmpty()) texts.push_back(&it);
        }
        std::stable_sort(texts.begin(), texts.end(),
                         [](const PageItem* a, const PageItem* b) { return a->rect.top() < b->rect.top(); });
        // Wrapped lines of one text go back together into one cell.
        std::vector<std::pair<const PageItem*, QString>> merged;
        QSet<const PageItem*> used;
        for (size_t i = 0; i < texts.size(); ++i) {
            if (used.contains(texts[i])) continue;
            QString text = texts[i]->text;
            if (texts[i]->style.wrap) {
                double bottom = texts[i]->rect.bottom();
                for (size_t j = i + 1; j < texts.size(); ++j) {
                    const PageItem* n = texts[j];
                    if (n->style.wrap && qAbs(n->rect.left() - texts[i]->rect.left()) < 0.01 &&
                        qAbs(n->rect.width() - texts[i]->rect.width()) < 0.01 && n->name == texts[i]->name &&
                        qAbs(n->rect.top() - bottom) < 0.01) {
                        text += QLatin1Char(' ') + n->text;
                        bottom = n->rect.bottom();
                        used.insert(n);
                    }
                }
            }
            merged.push_back({texts[i], text});
        }
        // Rows of the band.
        std::vector<std::vector<std::pair<const PageItem*, QString>>> lines;
        for (auto& m : merged) {
            if (lines.empty() || m.first->rect.top() - lines.back().front().first->rect.top() > SameLine)
                lines.emplace_back();
            lines.back().push_back(m);
        }
        for (auto& line : lines) {
            std::sort(line.begin(), line.end(), [](const auto& a, const auto& b) { return a.first->rect.left() < b.first->rect.left(); });
            std::vector<SheetExport::Cell> row;
            for (const auto& [it, text] : line) {
                size_t c = static_cast<size_t>(columnOf(cols, it->rect));
                while (c < row.size() && !row[c].text.isEmpty()) ++c;
                if (row.size() <= c) row.resize(c + 1);
                SheetExport::Cell& cell = row[c];
                cell.text = text;
                cell.value = it->style.wrap ? Value(text) : it->value;
                cell.format = it->sheetFormat;
                cell.bold = it->style.bold;
            }
            sheet.rows.push_back(std::move(row));
        }
    }
    return sheet;
}

QString csvField(const SheetExport::Cell& cell) {
    QString text = cell.text;
    if (isNumber(cell.value) && !cell.text.isEmpty()) {
        const qsizetype point = cell.format.indexOf(QLatin1Char('.'));
        const Decimal d = cell.value.toDecimal();
        const int decimals = point >= 0 ? static_cast<int>(cell.format.size() - point - 1) : d.scale();
        text = d.toString(decimals, QLatin1Char(','));
    }
    if (text.contains(QLatin1Char(';')) || text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
        text.contains(QLatin1Char('\r'))) {
        text.replace(QLatin1String("\""), QLatin1String("\"\""));
        text = QLatin1Char('"') + text + QLatin1Char('"');
    }
    return text;
}

QString sheetName(QString name, QSet<QString>& taken) {
    for (QChar bad : QStringLiteral("[]:*?/\\")) name.replace(bad, QLatin1Char(' '));
    name = name.trimmed().left(31);
    if (name.isEmpty()) name = QStringLiteral("Relatório");
    QString candidate = name;
    for (int n = 2; taken.contains(candidate.toUpper()); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        candidate = name.left(31 - suffix.size()) + suffix;
    }
    taken.insert(candidate.toUpper());
    return candidate;
}

}  // namespace

SheetExport::SheetExport(const Report& report) {
    const auto parts = ReportLayout(report).sheetBands();
    QSet<QString> taken;
    std::vector<const Report*> reports;
    if (parts.size() > report.sections().size()) reports.push_back(&report);
    for (const auto& s : report.sections()) reports.push_back(s.get());
    for (size_t i = 0; i < parts.size(); ++i) {
        const QString name = i < reports.size() && !reports[i]->name().isEmpty() ? reports[i]->name() : report.name();
        m_sheets.push_back(sheetOf(parts[i], sheetName(name, taken)));
    }
}

QByteArray SheetExport::csv() const {
    QString out;
    for (size_t s = 0; s < m_sheets.size(); ++s) {
        if (s > 0) out += QLatin1String("\r\n");
        for (const auto& row : m_sheets[s].rows) {
            qsizetype last = static_cast<qsizetype>(row.size());
            while (last > 0 && row[static_cast<size_t>(last - 1)].text.isEmpty()) --last;
            QStringList fields;
            for (qsizetype c = 0; c < last; ++c) fields << csvField(row[static_cast<size_t>(c)]);
            out += fields.join(QLatin1Char(';')) + QLatin1String("\r\n");
        }
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

void SheetExport::writeCsv(const QString& path) const {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(csv()) < 0 || !f.commit()) throw ReportFileError::cannotWrite(path);
}

void SheetExport::writeXlsx(const QString& path) const {
    const QByteArray file = path.toLocal8Bit();
    lxw_workbook* wb = workbook_new(file.constData());
    if (!wb) throw ReportFileError::cannotWrite(path);

    const QByteArray title = DocumentIdentity::product().toUtf8();
    const QByteArray author = DocumentIdentity::maker().toUtf8();
    const QByteArray comments = DocumentIdentity::program().toUtf8();
    lxw_doc_properties props{};
    props.title = const_cast<char*>(title.constData());
    props.author = const_cast<char*>(author.constData());
    props.company = const_cast<char*>(author.constData());
    props.comments = const_cast<char*>(comments.constData());
    workbook_set_properties(wb, &props);

    QHash<QString, lxw_format*> formats;
    auto formatFor = [&](const QString& numberFormat, bool bold) -> lxw_format* {
        if (numberFormat.isEmpty() && !bold) return nullptr;
        const QString key = numberFormat + (bold ? QStringLiteral("|b") : QStringLiteral("|"));
        if (!formats.contains(key)) {
            lxw_format* f = workbook_add_format(wb);
            if (!numberFormat.isEmpty()) format_set_num_format(f, numberFormat.toUtf8().constData());
            if (bold) format_set_bold(f);
            formats.insert(key, f);
        }
        return formats.value(key);
    };

    for (const Sheet& sheet : m_sheets) {
        lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.name.toUtf8().constData());
        if (!ws) { workbook_close(wb); throw ReportFileError::cannotWrite(path); }
        for (size_t c = 0; c < sheet.columnWidths.size(); ++c)
            worksheet_set_column(ws, lxw_col_t(c), lxw_col_t(c), qMax(8.0, sheet.columnWidths[c] / 1.9), nullptr);
        for (size_t r = 0; r < sheet.rows.size(); ++r) {
            const auto& row = sheet.rows[r];
            for (size_t c = 0; c < row.size(); ++c) {
                const Cell& cell = row[c];
                if (cell.text.isEmpty()) continue;
                const auto rr = lxw_row_t(r);
                const auto cc = lxw_col_t(c);
                if (isNumber(cell.value)) {
                    worksheet_write_number(ws, rr, cc, cell.value.toDecimal().toDouble(), formatFor(cell.format, cell.bold));
                } else if (isDate(cell.value) && cell.value.toDate().isValid()) {
                    const QDate d = cell.value.toDate();
                    lxw_datetime dt{d.year(), d.month(), d.day(), 0, 0, 0};
                    const QString fmt = cell.format.isEmpty() ? QStringLiteral("dd/mm/yyyy") : cell.format;
                    worksheet_write_datetime(ws, rr, cc, &dt, formatFor(fmt, cell.bold));
                } else {
                    worksheet_write_string(ws, rr, cc, cell.text.toUtf8().constData(), formatFor(QString(), cell.bold));
                }
            }
        }
    }
    if (workbook_close(wb) != LXW_NO_ERROR) throw ReportFileError::cannotWrite(path);
}

}  // namespace prestador::report
