#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <functional>
#include <vector>

namespace prestador {

// One problem found while a court file was built: the file, the field, the
// record number, what is wrong and where in the suite to fix it.
struct LogEntry {
    QString tipoArquivo;  // file name with its extension (ORGAO.TXT)
    QString arquivo;      // field label ("Código do Órgão")
    int registro = 0;     // record number (Seq) of the record being built
    QString descricao;    // the message
    QString resolver;     // where to fix it ("SICOM > Configurações > ...")
    QDate data;
    QTime hora;
    int ordem = 0;        // order of entry: rows that sort alike keep it
};

// The generation log shown in the tab "Log de Erros": the rows the file writers
// log during a run, sortable by any column, saved as LOG_ERROS.XML.
class GenerationLog : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TipoArquivo, Arquivo, Registro, Descricao, Resolver, Data, Hora, ColumnCount };

    explicit GenerationLog(QObject* parent = nullptr);

    // Appends one row with today's date and the current time. Texts longer than
    // the log's columns (50 characters for the file and the field, 5000 for the
    // message and the hint) are cut.
    void Log(const QString& tipoArquivo, const QString& arquivo, const QString& descricao,
             const QString& resolver, int registro);
    void clear();

    int size() const { return static_cast<int>(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    const LogEntry& entry(int row) const { return m_entries[static_cast<size_t>(row)]; }
    const std::vector<LogEntry>& entries() const { return m_entries; }
    // Rows added or removed since the last save.
    bool isModified() const { return m_modified; }

    // A click on a column title: sorts by that column, ascending; a click on the
    // column already sorted reverses the order. Rows logged afterwards take
    // their place in that order.
    void sortByColumn(int column);
    int sortColumn() const { return m_sortColumn; }
    Qt::SortOrder sortOrder() const { return m_sortOrder; }

    // Saves the rows (in the order shown) as a client-dataset XML packet; false
    // when the file cannot be written.
    bool save(const QString& path);
    static QString defaultFileName() { return QStringLiteral("LOG_ERROS.XML"); }
    static QString columnTitle(int column);

    // For tests: the clock that dates the rows.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    bool lessThan(const LogEntry& a, const LogEntry& b) const;

    std::vector<LogEntry> m_entries;
    int m_next = 0;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    bool m_modified = false;
    std::function<QDateTime()> m_clock;
};

}  // namespace prestador
