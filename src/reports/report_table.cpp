#include "reports/report_table.h"

#include "data/database.h"

#include <stdexcept>

namespace prestador::report {

namespace {
const Value& nullValue() {
    static const Value v;
    return v;
}

QString withoutTrailingBlanks(QString s) {
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    s.truncate(n);
    return s;
}

bool isNumber(const Value& v) {
    const auto& s = v.storage();
    return std::holds_alternative<qint64>(s) || std::holds_alternative<Decimal>(s) ||
           std::holds_alternative<double>(s);
}
}  // namespace

ReportTable::ReportTable(const QStringList& columns) {
    for (const QString& c : columns) addColumn(c);
}

ReportTable ReportTable::fromRows(const Rows& rows) {
    ReportTable t;
    if (rows.columns()) {
        for (const Column& c : rows.columns()->all()) t.addColumn(c.name);
    }
    t.m_rows.reserve(static_cast<size_t>(rows.size()));
    for (const Row& r : rows) {
        std::vector<Value> values;
        values.reserve(static_cast<size_t>(r.size()));
        for (int i = 0; i < r.size(); ++i) values.push_back(r.at(i));
        t.append(std::move(values));
    }
    return t;
}

int ReportTable::indexOf(const QString& column) const {
    return m_index.value(column.toUpper(), -1);
}

int ReportTable::addColumn(const QString& column) {
    const int existing = indexOf(column);
    if (existing >= 0) return existing;
    m_columns.append(column);
    const int i = static_cast<int>(m_columns.size()) - 1;
    m_index.insert(column.toUpper(), i);
    for (auto& row : m_rows) row.resize(static_cast<size_t>(m_columns.size()));
    return i;
}

ReportTable& ReportTable::append(std::vector<Value> values) {
    if (values.size() > static_cast<size_t>(m_columns.size()))
        throw std::invalid_argument("linha com mais valores que colunas");
    values.resize(static_cast<size_t>(m_columns.size()));
    m_rows.push_back(std::move(values));
    return *this;
}

const Value& ReportTable::value(int row, int column) const {
    const auto& r = m_rows.at(static_cast<size_t>(row));
    if (column < 0 || column >= static_cast<int>(r.size())) return nullValue();
    return r[static_cast<size_t>(column)];
}

const Value& ReportTable::value(int row, const QString& column) const {
    return value(row, indexOf(column));
}

void ReportTable::setValue(int row, const QString& column, const Value& value) {
    int c = indexOf(column);
    if (c < 0) c = addColumn(column);
    m_rows.at(static_cast<size_t>(row))[static_cast<size_t>(c)] = value;
}

ReportTable ReportTable::where(const QStringList& columns, const std::vector<Value>& keys) const {
    ReportTable out(m_columns);
    std::vector<int> idx;
    for (const QString& c : columns) idx.push_back(indexOf(c));
    for (const auto& row : m_rows) {
        bool match = true;
        for (size_t k = 0; k < idx.size() && match; ++k) {
            const Value& v = idx[k] < 0 ? nullValue() : row[static_cast<size_t>(idx[k])];
            match = k < keys.size() && sameKey(v, keys[k]);
        }
        if (match) out.m_rows.push_back(row);
    }
    return out;
}

bool ReportTable::sameKey(const Value& a, const Value& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (isNumber(a) && isNumber(b)) return a.toDecimal() == b.toDecimal();
    const auto& sa = a.storage();
    const auto& sb = b.storage();
    if (std::holds_alternative<QDate>(sa) || std::holds_alternative<QDate>(sb)) return a.toDate() == b.toDate();
    return withoutTrailingBlanks(a.toText()) == withoutTrailingBlanks(b.toText());
}

}  // namespace prestador::report
