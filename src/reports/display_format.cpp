#include "reports/display_format.h"

#include <QDate>

namespace prestador::report {

namespace {
bool looksLikeDate(const QString& p) {
    for (QChar c : p) {
        const char l = c.toLower().toLatin1();
        if (l == 'd' || l == 'y') return true;
    }
    return false;
}

// "dd/mm/yyyy" of the layouts to Qt's "dd/MM/yyyy": m after h is minutes.
QString qtDatePattern(const QString& p) {
    QString out;
    bool afterHour = false;
    for (QChar c : p) {
        if (c == QLatin1Char('h') || c == QLatin1Char('H')) afterHour = true;
        if (c == QLatin1Char('d') || c == QLatin1Char('y')) afterHour = false;
        if (c == QLatin1Char('m') && !afterHour) out += QLatin1Char('M');
        else out += c;
    }
    return out;
}

// Splits at ';' outside quotes.
QStringList sections(const QString& p) {
    QStringList out{QString()};
    QChar quote;
    for (QChar c : p) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            out.last() += c;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            out.last() += c;
        } else if (c == QLatin1Char(';')) {
            out.append(QString());
        } else {
            out.last() += c;
        }
    }
    return out;
}
}  // namespace

DisplayFormat DisplayFormat::date(const QString& qtPattern) {
    DisplayFormat f;
    f.m_kind = Kind::Date;
    f.m_source = qtPattern;
    f.m_datePattern = qtPattern;
    return f;
}

DisplayFormat DisplayFormat::pattern(const QString& pattern) {
    if (looksLikeDate(pattern)) {
        DisplayFormat f = date(qtDatePattern(pattern));
        f.m_source = pattern;
        return f;
    }
    DisplayFormat f;
    f.m_kind = Kind::Number;
    f.m_source = pattern;
    const QStringList parts = sections(pattern);
    for (int i = 0; i < 3 && i < parts.size(); ++i) {
        f.m_sections[i] = parseSection(parts[i]);
        f.m_sections[i].present = true;
        f.m_sections[i].empty = parts[i].isEmpty();
    }
    f.m_maxDecimals = f.m_sections[0].maxDecimals;
    return f;
}

DisplayFormat::Section DisplayFormat::parseSection(const QString& text) {
    Section s;
    bool seenPoint = false;
    QString* literal = &s.prefix;
    QChar quote;
    for (QChar c : text) {
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
            else *literal += c;
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('0') || c == QLatin1Char('#')) {
            literal = &s.suffix;
            s.suffix.clear();  // text between digits is not printed
            if (seenPoint) {
                ++s.maxDecimals;
                if (c == QLatin1Char('0')) s.minDecimals = s.maxDecimals;
            } else if (c == QLatin1Char('0')) {
                ++s.minInteger;
            }
        } else if (c == QLatin1Char('.') && !seenPoint) {
            seenPoint = true;
            literal = &s.suffix;
        } else if (c == QLatin1Char(',') && !seenPoint) {
            s.thousands = true;
        } else {
            *literal += c;
        }
    }
    return s;
}

QString DisplayFormat::formatNumber(const Section& s, const Decimal& absValue) {
    const Decimal r = absValue.rounded(s.maxDecimals);
    QString digits = r.toString(s.maxDecimals);  // "1234.50", no sign
    QString intPart = digits, decPart;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        intPart = digits.left(point);
        decPart = digits.mid(point + 1);
    }
    while (decPart.size() > s.minDecimals && decPart.endsWith(QLatin1Char('0'))) decPart.chop(1);
    if (intPart == QLatin1String("0")) intPart.clear();
    while (intPart.size() < s.minInteger) intPart.prepend(QLatin1Char('0'));
    if (s.thousands) {
        QString grouped;
        for (qsizetype i = 0; i < intPart.size(); ++i) {
            if (i > 0 && (intPart.size() - i) % 3 == 0) grouped += QLatin1Char('.');
            grouped += intPart.at(i);
        }
        intPart = grouped;
    }
    QString out = s.prefix + intPart;
    if (!decPart.isEmpty()) out += QLatin1Char(',') + decPart;
    return out + s.suffix;
}

QString DisplayFormat::format(const Value& value) const {
    if (m_kind == Kind::Date) {
        if (value.isNull()) return QString();
        const auto& st = value.storage();
        if (std::holds_alternative<QDateTime>(st))
            return std::get<QDateTime>(st).toString(m_datePattern);
        if (std::holds_alternative<QTime>(st)) return std::get<QTime>(st).toString(m_datePattern);
        const QDate d = value.toDate();
        return d.isValid() ? d.toString(m_datePattern) : value.toText();
    }
    const auto& st = value.storage();
    const bool numeric = std::holds_alternative<qint64>(st) || std::holds_alternative<Decimal>(st) ||
                         std::holds_alternative<double>(st);
    if (m_kind == Kind::Plain) {
        if (m_blankZero && (value.isNull() || (numeric && value.toDecimal().isZero()))) return QString();
        if (std::holds_alternative<Decimal>(st)) return std::get<Decimal>(st).toBrazilian(std::get<Decimal>(st).scale());
        return value.toText();
    }
    Decimal d;
    if (value.isNull()) {
        if (m_blankZero) return QString();
    } else if (numeric) {
        d = std::holds_alternative<double>(st) ? Decimal::fromDouble(std::get<double>(st), qMax(m_maxDecimals, 6))
                                               : value.toDecimal();
    } else {
        const QString text = value.toText();
        if (text.trimmed().isEmpty()) return m_blankZero ? QString() : formatNumber(m_sections[0], Decimal());
        if (!Decimal::tryParse(text, &d) && !Decimal::tryParse(text, &d, QLatin1Char(','))) return text;
    }
    if (d.rounded(m_maxDecimals).isZero()) {
        if (m_blankZero) return QString();
        if (m_sections[2].present) return m_sections[2].empty ? QString() : formatNumber(m_sections[2], Decimal());
        return formatNumber(m_sections[0], Decimal());
    }
    if (d.isNegative()) {
        if (m_sections[1].present) return m_sections[1].empty ? QString() : formatNumber(m_sections[1], d.abs());
        return QLatin1Char('-') + formatNumber(m_sections[0], d.abs());
    }
    return formatNumber(m_sections[0], d);
}

QString DisplayFormat::spreadsheetFormat() const {
    if (m_kind == Kind::Date) {
        QString p = m_datePattern;
        return p.replace(QLatin1Char('M'), QLatin1Char('m'));
    }
    if (m_kind != Kind::Number) return QString();
    const Section& s = m_sections[0];
    const int ints = qMax(1, s.minInteger);
    QString out;
    if (!s.thousands) out = QString(ints, QLatin1Char('0'));
    else if (ints == 1) out = QStringLiteral("#,##0");
    else if (ints == 2) out = QStringLiteral("#,#00");
    else out = QStringLiteral("#,") + QString(ints, QLatin1Char('0'));
    if (s.maxDecimals > 0) {
        out += QLatin1Char('.');
        out += QString(s.minDecimals, QLatin1Char('0'));
        out += QString(s.maxDecimals - s.minDecimals, QLatin1Char('#'));
    }
    return out;
}

}  // namespace prestador::report
