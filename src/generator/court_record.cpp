#include "generator/court_record.h"

#include "common/text_codec.h"

#include <stdexcept>
#include <variant>

namespace prestador {

namespace {

template <class... Ts>
struct overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
overloaded(Ts...) -> overloaded<Ts...>;

QString decimalText(const Decimal& d) {
    QString text = d.toString();
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0'))) text.chop(1);
        if (text.endsWith(QLatin1Char('.'))) text.chop(1);
    }
    return text.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString amountOf(const Value& value, int width) {
    return std::visit(overloaded{
                          [&](const QString& s) { return Ret(FieldKind::V, inFileCodePage(s), width); },
                          [&](qint64 i) { return RetValor(Decimal::fromInt(i), width); },
                          [&](const Decimal& d) { return RetValor(d, width); },
                          [&](double d) { return RetValor(Decimal::fromDouble(d, 4), width); },
                          [&](const auto&) -> QString {
                              throw ConversionError(QStringLiteral("'%1' não é um valor numérico válido")
                                                        .arg(CourtRecord::valueText(value)));
                          },
                      },
                      value.storage());
}

QString dateOf(FieldKind kind, const Value& value, int width) {
    return std::visit(overloaded{
                          [&](const QString& s) { return Ret(kind, s, width); },
                          [&](const QDate& d) { return RetData(kind, d); },
                          [&](const QDateTime& t) { return RetData(kind, t.date()); },
                          [&](const auto&) -> QString {
                              throw ConversionError(QStringLiteral("'%1' não é uma data válida")
                                                        .arg(CourtRecord::valueText(value)));
                          },
                      },
                      value.storage());
}

}  // namespace

QString inFileCodePage(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x80) return fromWindows1252(toWindows1252(text));
    return text;
}

CourtRecord::CourtRecord(const RecordLayout& layout) : m_layout(&layout), m_slots(layout.fields.size()) {}

int CourtRecord::indexOf(QAnyStringView name) const {
    const int i = m_layout->indexOf(name.toString());
    if (i < 0)
        throw std::logic_error(QStringLiteral("O registro %1 não tem o campo %2")
                                   .arg(m_layout->type, name.toString())
                                   .toStdString());
    return i;
}

CourtRecord& CourtRecord::set(QAnyStringView name, const Value& value) {
    Slot& slot = m_slots[static_cast<size_t>(indexOf(name))];
    slot = Slot{true, false, value, QString()};
    return *this;
}

CourtRecord& CourtRecord::setVerbatim(QAnyStringView name, const QString& text) {
    Slot& slot = m_slots[static_cast<size_t>(indexOf(name))];
    slot = Slot{true, true, Value(), text};
    return *this;
}

bool CourtRecord::isSet(QAnyStringView name) const { return m_slots[static_cast<size_t>(indexOf(name))].set; }

QStringList CourtRecord::formatFields() const {
    QStringList out;
    out.reserve(static_cast<qsizetype>(m_slots.size()));
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const FieldSpec& f = m_layout->fields[i];
        const Slot* slot = &m_slots[i];
        if (!slot->set && !f.sameAs.isEmpty()) slot = &m_slots[static_cast<size_t>(indexOf(f.sameAs))];
        if (slot->set && slot->verbatim)
            out << inFileCodePage(slot->text);
        else if (slot->set)
            out << format(f.kind, slot->value, f.width);
        else if (f.hasPreset)
            out << format(f.kind, Value(f.preset), f.width);
        else
            throw std::logic_error(QStringLiteral("O campo %1 do registro %2 ficou sem valor")
                                       .arg(f.name, m_layout->type)
                                       .toStdString());
    }
    return out;
}

QString CourtRecord::valueText(const Value& value) {
    return std::visit(overloaded{
                          [](const Decimal& d) { return decimalText(d); },
                          [](double d) { return QString::number(d, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); },
                          [&](const auto&) { return value.toText(); },
                      },
                      value.storage());
}

QString CourtRecord::format(FieldKind kind, const Value& value, int width) {
    switch (kind) {
    case FieldKind::V:
        return amountOf(value, width);
    case FieldKind::D:
    case FieldKind::DSBarra:
        return dateOf(kind, value, width);
    case FieldKind::Texto:
        return inFileCodePage(valueText(value));
    case FieldKind::S:
    case FieldKind::N:
    case FieldKind::CPFSemPontos:
        break;
    }
    return Ret(kind, inFileCodePage(valueText(value)), width);
}

}  // namespace prestador
