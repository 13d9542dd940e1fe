#include "data/value.h"

#include <stdexcept>

namespace prestador {

namespace {
template <class... F>
struct overloaded : F... {
    using F::operator()...;
};
template <class... F>
overloaded(F...) -> overloaded<F...>;
}  // namespace

QString Value::toText() const {
    return std::visit(overloaded{
                          [](std::monostate) { return QString(); },
                          [](const QString& s) { return s; },
                          [](qint64 i) { return QString::number(i); },
                          [](const Decimal& d) { return d.toString(); },
                          [](double d) { return QString::number(d, 'g', 15); },
                          [](const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); },
                          [](const QTime& t) { return t.toString(QStringLiteral("HH:mm:ss")); },
                          [](const QDateTime& t) {
                              return t.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
                          },
                          [](const QByteArray& b) { return QString::fromLatin1(b); },
                          [](bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); },
                      },
                      m_v);
}

Decimal Value::toDecimal() const {
    return std::visit(overloaded{
                          [](std::monostate) { return Decimal(); },
                          [](const QString& s) {
                              if (s.trimmed().isEmpty()) return Decimal();
                              Decimal d;
                              if (Decimal::tryParse(s, &d)) return d;
                              if (Decimal::tryParse(s, &d, QLatin1Char(','))) return d;
                              throw std::invalid_argument(("'" + s + "' não é um valor numérico válido").toStdString());
                          },
                          [](qint64 i) { return Decimal::fromInt(i); },
                          [](const Decimal& d) { return d; },
                          [](double d) { return Decimal::fromDouble(d, 6); },
                          [](const QDate&) -> Decimal { throw std::invalid_argument("data usada como número"); },
                          [](const QTime&) -> Decimal { throw std::invalid_argument("hora usada como número"); },
                          [](const QDateTime&) -> Decimal { throw std::invalid_argument("data usada como número"); },
                          [](const QByteArray&) -> Decimal { throw std::invalid_argument("BLOB usado como número"); },
                          [](bool b) { return Decimal(b ? 1 : 0); },
                      },
                      m_v);
}

qint64 Value::toInt() const {
    if (const auto* i = std::get_if<qint64>(&m_v)) return *i;
    return toDecimal().rounded(0).units();
}

double Value::toDouble() const {
    if (const auto* d = std::get_if<double>(&m_v)) return *d;
    return toDecimal().toDouble();
}

QDate Value::toDate() const {
    if (const auto* d = std::get_if<QDate>(&m_v)) return *d;
    if (const auto* t = std::get_if<QDateTime>(&m_v)) return t->date();
    if (const auto* s = std::get_if<QString>(&m_v)) {
        const QString t = s->trimmed();
        for (const char* f : {"dd/MM/yyyy", "yyyy-MM-dd", "dd.MM.yyyy"}) {
            const QDate d = QDate::fromString(t, QLatin1String(f));
            if (d.isValid()) return d;
        }
    }
    return QDate();
}

QDateTime Value::toDateTime() const {
    if (const auto* t = std::get_if<QDateTime>(&m_v)) return *t;
    if (const auto* d = std::get_if<QDate>(&m_v)) return QDateTime(*d, QTime(0, 0));
    return QDateTime();
}

QByteArray Value::toBytes() const {
    if (const auto* b = std::get_if<QByteArray>(&m_v)) return *b;
    return toText().toUtf8();
}

}  // namespace prestador
