#pragma once

#include "data/value.h"

#include <QString>

namespace prestador::report {

// How a value prints: numbers with the workstation's Brazilian settings
// (decimal comma, thousands point), dates as dd/MM/yyyy, or a pattern in the
// notation of the report layouts:
//   numeric  "#,0.00;-#,0.00"  1234.5 -> "1.234,50", -3 -> "-3,00"
//            ",0.00"           thousands and two decimals
//            "#,#00.00"        at least two integer digits
//            "##########"      an integer, blank when zero
//            "R$,0.00"         a literal prefix
//            sections positive;negative;zero (an empty zero section prints blank)
//   date     "dd/mm/yyyy" (m is the month in a date pattern), "dd/MM/yyyy"
// Texts that are not numbers print as they are.
class DisplayFormat {
public:
    enum class Kind { Plain, Number, Date };

    DisplayFormat() = default;
    static DisplayFormat money() { return pattern(QStringLiteral("#,0.00;-#,0.00")); }
    static DisplayFormat integer() { return pattern(QStringLiteral("0")); }
    static DisplayFormat date(const QString& qtPattern = QStringLiteral("dd/MM/yyyy"));
    static DisplayFormat pattern(const QString& pattern);

    // Zero (and null) print as an empty text.
    DisplayFormat& blankWhenZero(bool on = true) { m_blankZero = on; return *this; }

    Kind kind() const { return m_kind; }
    bool isNumber() const { return m_kind == Kind::Number; }
    bool isDate() const { return m_kind == Kind::Date; }
    int decimals() const { return m_maxDecimals; }
    const QString& source() const { return m_source; }

    QString format(const Value& value) const;
    // The same format in spreadsheet notation ("#,##0.00", "dd/mm/yyyy").
    QString spreadsheetFormat() const;

private:
    struct Section {
        QString prefix, suffix;
        bool thousands = false;
        int minInteger = 0;
        int minDecimals = 0;
        int maxDecimals = 0;
        bool present = false;
        bool empty = false;  // "" section: print nothing
    };
    static Section parseSection(const QString& text);
    static QString formatNumber(const Section& s, const Decimal& absValue);

    Kind m_kind = Kind::Plain;
    QString m_source;
    QString m_datePattern;
    Section m_sections[3];
    int m_maxDecimals = 0;
    bool m_blankZero = false;
};

}  // namespace prestador::report
