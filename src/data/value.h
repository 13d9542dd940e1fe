#pragma once

#include "common/decimal.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <variant>

namespace prestador {

// One value of a column or of a statement parameter. NUMERIC and DECIMAL columns
// arrive as exact Decimal; integer columns as qint64; text (CHAR, VARCHAR, text
// BLOB) as QString decoded from the connection's character set; binary BLOBs as
// bytes.
class Value {
public:
    using Storage = std::variant<std::monostate, QString, qint64, Decimal, double, QDate, QTime,
                                 QDateTime, QByteArray, bool>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(const QString& v) : m_v(v) {}
    Value(const char* v) : m_v(QString::fromUtf8(v)) {}
    Value(QLatin1StringView v) : m_v(QString(v)) {}
    Value(int v) : m_v(static_cast<qint64>(v)) {}
    Value(long v) : m_v(static_cast<qint64>(v)) {}
    Value(long long v) : m_v(static_cast<qint64>(v)) {}
    Value(const Decimal& v) : m_v(v) {}
    Value(double v) : m_v(v) {}
    Value(const QDate& v) : m_v(v) {}
    Value(const QTime& v) : m_v(v) {}
    Value(const QDateTime& v) : m_v(v) {}
    Value(const QByteArray& v) : m_v(v) {}
    Value(bool v) : m_v(v) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_v); }
    const Storage& storage() const { return m_v; }

    // Conversions used by the column accessors. Null gives the empty value of the
    // kind (empty text, 0, invalid date).
    QString toText() const;
    qint64 toInt() const;      // throws std::invalid_argument for text that is not a number
    Decimal toDecimal() const; // idem
    double toDouble() const;
    QDate toDate() const;
    QDateTime toDateTime() const;
    QByteArray toBytes() const;

private:
    Storage m_v;
};

}  // namespace prestador
