#pragma once

#include "data/value.h"

#include <QHash>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace prestador {
class Rows;
}

namespace prestador::report {

// The rows a report prints: columns by name (looked up without regard to case)
// and rows of values. Filled from a query result (fromRows) or row by row by
// reports whose figures are computed in code.
class ReportTable {
public:
    ReportTable() = default;
    explicit ReportTable(const QStringList& columns);
    static ReportTable fromRows(const Rows& rows);

    const QStringList& columns() const { return m_columns; }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    int indexOf(const QString& column) const;  // -1 when absent
    bool hasColumn(const QString& column) const { return indexOf(column) >= 0; }
    // Adds a column (null in every existing row); returns its index.
    int addColumn(const QString& column);

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    bool isEmpty() const { return m_rows.empty(); }
    // Appends a row; missing trailing values are null, extra ones are an error.
    ReportTable& append(std::vector<Value> values);
    ReportTable& append(std::initializer_list<Value> values) { return append(std::vector<Value>(values)); }

    // The value of a cell; a null value for an unknown column. Throws
    // std::out_of_range for a row outside the table.
    const Value& value(int row, const QString& column) const;
    const Value& value(int row, int column) const;
    void setValue(int row, const QString& column, const Value& value);

    // The rows whose `columns` equal `keys` (the master-detail link of a
    // sub-report). Texts compare without trailing blanks, numbers by value.
    ReportTable where(const QStringList& columns, const std::vector<Value>& keys) const;

    // Equality of two key values as groups and links see it.
    static bool sameKey(const Value& a, const Value& b);

private:
    QStringList m_columns;
    QHash<QString, int> m_index;  // upper-cased name -> column
    std::vector<std::vector<Value>> m_rows;
};

}  // namespace prestador::report
