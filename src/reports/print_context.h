#pragma once

#include "common/decimal.h"
#include "data/value.h"
#include "reports/text_style.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <map>
#include <memory>
#include <vector>

namespace prestador::report {

class ReportTable;

// What a calculated value or a print-time event sees: the current row, the
// sums of the rows in scope (worked out before any row prints, so a group
// header or a detail row can show a group's or the report's total), the page
// number (page header and footer only) and the moment of printing.
class PrintContext {
public:
    struct Range {
        int begin = 0;
        int end = 0;  // one past the last row
    };
    struct Scope {
        const ReportTable* table = nullptr;
        int row = -1;                              // -1 when no row (empty report)
        Range band;                                // rows of the band's own scope
        std::vector<std::pair<QString, Range>> groups;  // open groups, outermost first
        int page = 0;
        QDateTime printedAt;
    };

    explicit PrintContext(Scope scope);

    bool hasRow() const { return m_s.row >= 0; }
    int row() const { return m_s.row; }
    const ReportTable& table() const { return *m_s.table; }
    const Value& value(const QString& column) const;  // null when no row or no column
    QString text(const QString& column) const { return value(column).toText(); }
    Decimal decimal(const QString& column) const { return value(column).toDecimal(); }

    // Sum of a column over the band's scope: the group's rows in a group header
    // or footer, every row in the title, summary, page header and footer, the
    // rows so far in a detail band.
    Decimal sum(const QString& column) const { return sumOver(column, m_s.band); }
    int count() const { return m_s.band.end - m_s.band.begin; }
    // Sum over the current rows of a group (named by its break field, as given
    // to Report::group) and over the whole report.
    Decimal groupSum(const QString& group, const QString& column) const;
    Decimal reportSum(const QString& column) const;
    Decimal sumOver(const QString& column, Range range) const;
    Range groupRange(const QString& group) const;  // the whole report when not open

    int pageNumber() const { return m_s.page; }
    const QDateTime& printedAt() const { return m_s.printedAt; }

private:
    Scope m_s;
};

// Passed to the handler of one element just before it prints: the text (already
// formatted) and the visibility can be changed, as can the style.
struct ElementEvent {
    const PrintContext& context;
    const QString& name;
    Value value;
    QString text;
    bool visible = true;
    TextStyle style;
};

// Passed to the handler of a band before it prints: hide the band, or change
// the text or visibility of its named elements.
class BandEvent {
public:
    explicit BandEvent(const PrintContext& context) : context(context) {}
    const PrintContext& context;
    bool visible = true;

    void setText(const QString& element, const QString& text) { m_texts[element] = text; }
    void setVisible(const QString& element, bool visible) { m_visible[element] = visible; }
    const std::map<QString, QString>& texts() const { return m_texts; }
    const std::map<QString, bool>& visibility() const { return m_visible; }

private:
    std::map<QString, QString> m_texts;
    std::map<QString, bool> m_visible;
};

}  // namespace prestador::report
