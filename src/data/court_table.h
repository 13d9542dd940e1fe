#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <stdexcept>
#include <vector>

namespace prestador {

// A court table that is missing, unreadable or not a client-dataset packet, or
// a column the table does not have. The message names the file.
class CourtTableError : public std::runtime_error {
public:
    CourtTableError(const QString& message, const QString& file);
    const QString& message() const { return m_message; }
    const QString& file() const { return m_file; }

private:
    QString m_message;
    QString m_file;
};

// One of the court's reference tables (MS_Receitas.xml, MS_Funcao.xml, ...): a
// saved client dataset in XML form, a DATAPACKET with the columns in METADATA
// (FIELD attrname) and one ROW per row in ROWDATA, one attribute per column.
//
// The whole file is read at once; rows keep the file's order, every column is
// text (an absent attribute is an empty text), and columns are found by name
// without regard to case. The file's own encoding declaration is honoured
// (UTF-8, ISO-8859-1, Windows-1252); a file without one is read as UTF-8, or as
// Windows-1252 when it is not valid UTF-8.
class CourtTable {
public:
    CourtTable() = default;

    // Reads `fileName` from the table-definition folder. The file name is
    // matched without regard to case when no file has it exactly.
    static CourtTable load(const QString& folder, const QString& fileName);
    static CourtTable loadFile(const QString& path);

    const QString& path() const { return m_path; }
    QString fileName() const;
    const QStringList& columns() const { return m_columns; }
    int columnIndex(QStringView name) const;  // -1 when absent
    bool hasColumn(QStringView name) const { return columnIndex(name) >= 0; }

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // The value of a column in a row; throws CourtTableError for a column the
    // table does not have.
    QString text(int row, QStringView column) const;
    QString text(int row, int column) const { return m_rows[static_cast<size_t>(row)][column]; }
    // Every value of a column in file order.
    QStringList values(QStringView column) const;

    // The first row (in file order) whose column equals the value exactly, -1
    // when none does. The column is indexed on first use.
    int find(QStringView column, const QString& value) const;
    bool contains(QStringView column, const QString& value) const { return find(column, value) >= 0; }

private:
    int requireColumn(QStringView name) const;

    QString m_path;
    QStringList m_columns;
    QHash<QString, int> m_columnIndex;  // upper-case name -> position
    std::vector<QStringList> m_rows;
    // Per column, value -> first row; built on demand.
    std::shared_ptr<QHash<int, QHash<QString, int>>> m_indexes = std::make_shared<QHash<int, QHash<QString, int>>>();
};

}  // namespace prestador
