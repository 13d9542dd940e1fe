#pragma once

#include "data/value.h"
#include "generator/record_layout.h"

#include <QAnyStringView>
#include <QString>
#include <QStringList>
#include <vector>

namespace prestador {

// One record being built: the values of its fields by name. Values are what the
// database gives (text, exact amounts, dates, integers) or what the writer
// builds; the field's kind formats them (Ret). A value the writer has already
// formatted ("00000000" for a missing date) goes in with setVerbatim.
//
// Give amounts and dates as the row's values (row.value("VLBRUTO")), not as
// row.text(...): an exact amount is formatted from its exact value, while a
// text amount must be written with a decimal comma ("1234,5") like the
// workstation's number format, and the data layer's text of an amount has a
// decimal point.
//
// Asking for a field that the record type does not have, or leaving a field
// without value, is a fault of the writer: std::logic_error.
class CourtRecord {
public:
    explicit CourtRecord(const RecordLayout& layout);

    const RecordLayout& layout() const { return *m_layout; }
    const QString& type() const { return m_layout->type; }

    CourtRecord& set(QAnyStringView name, const Value& value);
    CourtRecord& setVerbatim(QAnyStringView name, const QString& text);
    bool isSet(QAnyStringView name) const;

    // Every field formatted by its kind, in layout order. Text is first reduced
    // to what the file's code page holds, one character per byte. Throws
    // ConversionError for an amount or a date that cannot be read.
    QStringList formatFields() const;

    // Text of a field value as the formatter takes it: amounts with a decimal
    // comma and no trailing zeros, dates DD/MM/YYYY.
    static QString valueText(const Value& value);
    // A field of the given kind formatted from a value.
    static QString format(FieldKind kind, const Value& value, int width);

private:
    int indexOf(QAnyStringView name) const;

    struct Slot {
        bool set = false;
        bool verbatim = false;
        Value value;
        QString text;
    };
    const RecordLayout* m_layout;
    std::vector<Slot> m_slots;
};

// The text as the court file will hold it: every character the Windows code
// page cannot represent becomes "?", combined accents are composed, and each
// character of the result is exactly one byte of the file.
QString inFileCodePage(const QString& text);

}  // namespace prestador
