#include "common/decimal.h"

#include <cmath>
#include <limits>

namespace prestador {

namespace {

using i128 = __int128;

constexpr i128 pow10(int n) {
    i128 r = 1;
    for (int i = 0; i < n; ++i) r *= 10;
    return r;
}

qint64 narrow(i128 v) {
    if (v > std::numeric_limits<qint64>::max() || v < std::numeric_limits<qint64>::min())
        throw DecimalOverflow("valor numérico fora do limite");
    return static_cast<qint64>(v);
}

// Divides rounding half away from zero.
i128 divRound(i128 num, i128 den) {
    i128 q = num / den;
    i128 r = num % den;
    if (r < 0) r = -r;
    const i128 d = den < 0 ? -den : den;
    if (r * 2 >= d) q += ((num < 0) != (den < 0)) ? -1 : 1;
    return q;
}

i128 atScale(const Decimal& d, int scale) {
    return static_cast<i128>(d.units()) * pow10(scale - d.scale());
}

}  // namespace

bool Decimal::tryParse(const QString& text, Decimal* out, QChar decimalSeparator) {
    const QString s = text.trimmed();
    if (s.isEmpty()) return false;
    const QChar thousands = decimalSeparator == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    int i = 0;
    bool negative = false;
    if (s[0] == QLatin1Char('-') || s[0] == QLatin1Char('+')) {
        negative = s[0] == QLatin1Char('-');
        ++i;
    }
    i128 units = 0;
    int scale = 0;
    bool seenDecimal = false;
    bool seenDigit = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isDigit() && c.unicode() < 128) {
            if (seenDecimal) {
                if (scale == MaxScale) continue;  // digits beyond the precision are dropped below
                ++scale;
            }
            units = units * 10 + (c.unicode() - '0');
            if (units > std::numeric_limits<qint64>::max()) return false;
            seenDigit = true;
        } else if (c == decimalSeparator && !seenDecimal) {
            seenDecimal = true;
        } else if (c == thousands && !seenDecimal) {
            continue;
        } else {
            return false;
        }
    }
    if (!seenDigit) return false;
    *out = Decimal(static_cast<qint64>(negative ? -units : units), scale);
    return true;
}

Decimal Decimal::parse(const QString& text, QChar decimalSeparator) {
    Decimal d;
    if (!tryParse(text, &d, decimalSeparator))
        throw std::invalid_argument(("valor numérico inválido: " + text).toStdString());
    return d;
}

Decimal Decimal::fromDouble(double value, int scale) {
    if (!std::isfinite(value)) throw DecimalOverflow("valor numérico inválido");
    // Go through the shortest decimal text of the double so that 0.1 + 0.2 style
    // representation noise does not decide the rounding.
    const QString text = QString::number(value, 'f', 15);
    Decimal d = parse(text);
    return d.rounded(scale);
}

Decimal Decimal::rounded(int scale) const {
    if (scale < 0) scale = 0;
    if (scale > MaxScale) scale = MaxScale;
    if (scale == m_scale) return *this;
    if (scale > m_scale) return Decimal(narrow(atScale(*this, scale)), scale);
    return Decimal(narrow(divRound(m_units, pow10(m_scale - scale))), scale);
}

qint64 Decimal::truncated() const {
    return static_cast<qint64>(static_cast<i128>(m_units) / pow10(m_scale));
}

double Decimal::toDouble() const {
    return toString().toDouble();
}

QString Decimal::toString() const {
    return toString(m_scale);
}

QString Decimal::toString(int decimals, QChar decimalSeparator, QChar thousandsSeparator) const {
    const Decimal r = rounded(decimals);
    i128 u = r.m_units;
    const bool negative = u < 0;
    if (negative) u = -u;
    const i128 p = pow10(r.m_scale);
    i128 whole = u / p;
    i128 frac = u % p;

    QString wholeText;
    if (whole == 0) wholeText = QStringLiteral("0");
    while (whole > 0) {
        wholeText.prepend(QChar('0' + static_cast<int>(whole % 10)));
        whole /= 10;
    }
    if (!thousandsSeparator.isNull()) {
        for (int pos = wholeText.size() - 3; pos > 0; pos -= 3) wholeText.insert(pos, thousandsSeparator);
    }
    QString out = negative ? QStringLiteral("-") + wholeText : wholeText;
    if (r.m_scale > 0) {
        QString fracText;
        for (int i = 0; i < r.m_scale; ++i) {
            fracText.prepend(QChar('0' + static_cast<int>(frac % 10)));
            frac /= 10;
        }
        out += decimalSeparator + fracText;
    }
    return out;
}

Decimal Decimal::operator-() const {
    return Decimal(narrow(-static_cast<i128>(m_units)), m_scale);
}

Decimal Decimal::operator+(const Decimal& o) const {
    const int s = std::max(m_scale, o.m_scale);
    return Decimal(narrow(atScale(*this, s) + atScale(o, s)), s);
}

Decimal Decimal::operator-(const Decimal& o) const {
    const int s = std::max(m_scale, o.m_scale);
    return Decimal(narrow(atScale(*this, s) - atScale(o, s)), s);
}

Decimal Decimal::operator*(const Decimal& o) const {
    i128 u = static_cast<i128>(m_units) * o.m_units;
    int s = m_scale + o.m_scale;
    if (s > MaxScale) {
        u = divRound(u, pow10(s - MaxScale));
        s = MaxScale;
    }
    return Decimal(narrow(u), s);
}

Decimal Decimal::dividedBy(const Decimal& o, int scale) const {
    if (o.m_units == 0) throw std::domain_error("divisão por zero");
    if (scale < 0) scale = 0;
    if (scale > MaxScale) scale = MaxScale;
    // (a / 10^sa) / (b / 10^sb) = a * 10^(sb - sa) / b; scaled by 10^scale.
    const int shift = scale + o.m_scale - m_scale;
    i128 num = m_units;
    i128 den = o.m_units;
    if (shift >= 0)
        num *= pow10(shift);
    else
        den *= pow10(-shift);
    return Decimal(narrow(divRound(num, den)), scale);
}

int Decimal::compare(const Decimal& o) const {
    const int s = std::max(m_scale, o.m_scale);
    const i128 a = atScale(*this, s);
    const i128 b = atScale(o, s);
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace prestador
