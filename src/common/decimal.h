#pragma once

#include <QString>
#include <QtGlobal>
#include <compare>
#include <stdexcept>

namespace prestador {

// Exact decimal number: an integer count of units of 10^-scale. Money, NUMERIC
// columns and every amount written to the court files use it; binary floating
// point never touches an amount.
//
// Arithmetic aligns scales and raises DecimalOverflow instead of losing value.
// Rounding is always explicit and always half away from zero, the rule of the
// court's formats (2,345 -> 2,35; -2,345 -> -2,35).
class DecimalOverflow : public std::overflow_error {
public:
    using std::overflow_error::overflow_error;
};

class Decimal {
public:
    static constexpr int MaxScale = 9;

    constexpr Decimal() = default;
    constexpr Decimal(int units) : m_units(units) {}  // NOLINT: whole numbers convert freely
    constexpr Decimal(qint64 units, int scale) : m_units(units), m_scale(scale) {}

    static Decimal fromInt(qint64 value) { return Decimal(value, 0); }
    // Parses "1234.56", "-0,5", "1.234,56" (when decimalSeparator is ','), " 12 ".
    // Thousands separators (the other of '.' and ',') are skipped. Throws
    // std::invalid_argument on anything else.
    static Decimal parse(const QString& text, QChar decimalSeparator = QLatin1Char('.'));
    // Same as parse but returns false instead of throwing.
    static bool tryParse(const QString& text, Decimal* out, QChar decimalSeparator = QLatin1Char('.'));
    // Nearest decimal of the given scale to a double (for values that arrive as
    // DOUBLE PRECISION from the database), half away from zero.
    static Decimal fromDouble(double value, int scale);

    qint64 units() const { return m_units; }
    int scale() const { return m_scale; }
    bool isZero() const { return m_units == 0; }
    bool isNegative() const { return m_units < 0; }
    int sign() const { return m_units > 0 ? 1 : (m_units < 0 ? -1 : 0); }

    // The same value at another scale: exact when growing, rounded half away from
    // zero when shrinking.
    Decimal rounded(int scale) const;
    // Units at the given scale (rounded half away from zero), e.g. cents for 2.
    qint64 unitsAt(int scale) const { return rounded(scale).m_units; }
    Decimal abs() const { return Decimal(m_units < 0 ? -m_units : m_units, m_scale); }
    // Whole part toward zero.
    qint64 truncated() const;

    double toDouble() const;  // for display widgets and charts only

    // "1234.56": '.' as decimal separator, no thousands separators, all digits of
    // the scale (or of `decimals` when given, rounded).
    QString toString() const;
    QString toString(int decimals, QChar decimalSeparator = QLatin1Char('.'),
                     QChar thousandsSeparator = QChar()) const;
    // Brazilian display "#,0.00;-#,0.00": 1.234,56 / -1.234,56.
    QString toBrazilian(int decimals = 2) const {
        return toString(decimals, QLatin1Char(','), QLatin1Char('.'));
    }

    Decimal operator-() const;
    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    // Exact product (scale is the sum of both, capped at MaxScale with rounding).
    Decimal operator*(const Decimal& o) const;
    // Quotient rounded half away from zero to `scale` digits. Throws
    // std::domain_error on division by zero.
    Decimal dividedBy(const Decimal& o, int scale) const;
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }

    bool operator==(const Decimal& o) const { return compare(o) == 0; }
    std::strong_ordering operator<=>(const Decimal& o) const {
        const int c = compare(o);
        return c < 0 ? std::strong_ordering::less
                     : (c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal);
    }

private:
    int compare(const Decimal& o) const;

    qint64 m_units = 0;
    int m_scale = 0;
};

using Money = Decimal;

}  // namespace prestador
