#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace prestador::sample {

// A table saved in the client-dataset XML form in which the court publishes
// its reference tables: DATAPACKET with METADATA (one FIELD per column) and
// ROWDATA (one ROW per row, one attribute per column). Written as UTF-8 with
// its declaration; values are escaped as attribute text.
class DataPacketWriter {
public:
    struct Field {
        QString name;
        int width;
    };

    explicit DataPacketWriter(std::vector<Field> fields) : m_fields(std::move(fields)) {}

    // One row: a value per field, in field order.
    void addRow(const QStringList& values);
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    // Writes the file; throws std::runtime_error when it cannot.
    void save(const QString& path) const;

private:
    std::vector<Field> m_fields;
    std::vector<QStringList> m_rows;
};

}  // namespace prestador::sample
