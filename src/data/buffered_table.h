#pragma once

#include "common/interaction.h"
#include "data/database.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace prestador {

// An update or delete that found no row to change: the row was deleted or its
// key changed since it was read.
class RowNotFound : public std::runtime_error {
public:
    explicit RowNotFound(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// Rows of one table read from the database and edited in memory, as the
// configuration and registry windows edit them: every change (a new value,
// a new row, a deleted row) stays pending until it is applied, and all pending
// changes are applied together in one transaction, or none of them.
//
// Reading
//   BufferedTable t(db, "TABORGAO", {"PODER", "ORGAO"});
//   t.setQuery("SELECT A.CODAUDESP, A.PODER, A.ORGAO, A.NOME FROM TABORGAO A WHERE ...", {params});
//   t.open();                       // runs the query; drops pending changes
// The columns of the model are the columns of the result, in its order, found
// by name without regard to case. Columns that come from the edited table are
// written back (setWritableColumns restricts them); columns of joins and
// expressions are shown only.
//
// Editing
//   t.setValue(row, "CODAUDESP", "12");   // converted to the column's kind
//   int r = t.appendRow({{"PODER", "02"}, {"ORGAO", "01"}});
//   t.removeRow(r);                       // pending deletion; leaves the list
//   t.revertRow(r); t.cancelChanges();    // back to what was read
// A value typed as text goes into a number or date column converted
// (std::invalid_argument when it is not one); an empty text becomes null.
//
// Storing
//   t.apply();          // throws DbError / RowNotFound; the edits stay pending
//   t.save(ui);         // the windows' "Confirmar": false after telling the user
//   t.removeAndSave(row, ui);   // the windows' "Excluir": asks first
// Every value reaches SQL as a bound parameter. Deletions run first, then
// updates (only the columns that changed) and insertions in the order of the
// rows. A row is found by its key columns as they were read; a table without
// key columns finds it by the values read of all its written columns. An
// update or delete that touches no row fails with RowNotFound. Insertions
// return the key columns, so keys given by the database's generators reach the
// row. Within an active transaction of the connection the statements join it.
//
// As an item model (Qt): one column per result column, titles and alignment
// from setTitle/setAlignment, editing in a grid only for the columns given to
// setGridEditable, sort() orders the rows (ORDENA_GRID).
class BufferedTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class RowState { Unchanged, Inserted, Modified };

    // The messages of save() and removeAndSave(); the defaults are the
    // system's common texts.
    struct Messages {
        QString saveError = QStringLiteral("Erro ao Gravar o Registro!");
        QString deleteCaption = QStringLiteral("Atenção");
        QString deleteQuestion = QStringLiteral("Deseja realmente Excluir o Registro?");
        QString deleteError = QStringLiteral("Erro ao Excluir o Registro!");
        // Shown (information box, caption "Informação") after a deletion when not empty.
        QString deleted;
    };

    // `table` receives the changes (empty: a list that is only read);
    // `keyColumns` identify one of its rows.
    BufferedTable(Database& db, const QString& table = QString(), const QStringList& keyColumns = {},
                  QObject* parent = nullptr);

    Database& database() const { return m_db; }
    const QString& table() const { return m_table; }

    // --- Reading
    void setQuery(const QString& sql, const Params& params = {});
    const QString& query() const { return m_sql; }
    // Runs the query again; pending changes are dropped.
    void open();
    bool isOpen() const { return m_open; }

    // The columns written back; by default every column of the result that
    // comes from the edited table.
    void setWritableColumns(const QStringList& columns);
    bool isWritable(int column) const;

    // --- Columns and values
    int columnIndex(QStringView name) const;  // -1 when absent
    QString columnName(int column) const;
    QStringList columnNames() const;
    const Value& value(int row, QStringView column) const;  // throws FieldNotFound
    QString text(int row, QStringView column) const { return value(row, column).toText(); }
    bool isNull(int row, QStringView column) const { return value(row, column).isNull(); }
    // The row as the data layer's Row (for callers that read a chosen row).
    Row rowAt(int row) const;
    // Sets a value, converted to the column's kind; a change of a written
    // column makes the row pending.
    void setValue(int row, QStringView column, const Value& v);
    RowState rowState(int row) const;
    // The first row (from `from` on) whose columns hold the values, compared
    // as text without the blanks that pad fixed-width columns; -1 when none.
    int locate(const QStringList& columns, const QStringList& values, int from = 0) const;

    int appendRow(const std::vector<std::pair<QString, Value>>& values = {});
    void removeRow(int row);
    void revertRow(int row);
    void cancelChanges();
    bool hasChanges() const;

    // --- Storing
    // Runs the statements of the pending changes in the connection's active
    // transaction, or in one of its own when none is active. The changes stay
    // pending: call acceptChanges() once they are committed.
    void writeChanges();
    // The pending changes are stored: what the rows hold becomes what was read.
    void acceptChanges();
    // writeChanges() and acceptChanges() in one transaction; on an error the
    // transaction is rolled back, the edits stay pending and the error is rethrown.
    void apply();
    // The same for several tables of one connection, in the order given.
    static void apply(const std::vector<BufferedTable*>& tables);

    // With the user. save(): applies the pending changes; when the database
    // refuses them (DbError, RowNotFound) the transaction is rolled back, the
    // rejection handler is told the database's message, "Erro ao Gravar o
    // Registro!" is shown (caption "Erro") and the edits stay. Other errors
    // propagate after the rollback.
    bool save(Interaction& ui);
    static bool save(const std::vector<BufferedTable*>& tables, Interaction& ui);
    // Asks "Deseja realmente Excluir o Registro?" (No the default); on Yes
    // deletes the row and applies every pending change. A refused deletion is
    // rolled back, explained like a refused save with "Erro ao Excluir o
    // Registro!", and the row comes back.
    bool removeAndSave(int row, Interaction& ui);

    void setMessages(const Messages& messages) { m_messages = messages; }
    const Messages& messages() const { return m_messages; }
    // Told the database's message when it refuses a change (the windows that
    // explain it pass the global handler's Tratar_Erro).
    void setRejectionHandler(std::function<void(const QString&)> handler) { m_onRejected = std::move(handler); }

    // --- Presentation
    void setTitle(QStringView column, const QString& title);
    void setAlignment(QStringView column, Qt::Alignment alignment);
    void setBackground(QStringView column, const QColor& color);
    void setGridEditable(const QStringList& columns);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

signals:
    // Pending changes appeared or were stored / dropped.
    void changesPendingChanged(bool pending);

private:
    struct Line {
        std::vector<Value> values;
        std::vector<Value> original;
        RowState state = RowState::Unchanged;
    };
    struct Presentation {
        QString title;
        Qt::Alignment alignment;
        QColor background;
        bool editable = false;
    };

    int requireColumn(QStringView name) const;
    void requireRow(int row) const;
    Value converted(int column, const Value& v) const;
    void refreshState(Line& line);
    void notifyPending(bool before);
    QString whereClause(const std::vector<Value>& original, Params& params) const;
    std::vector<int> writable() const;
    void deleteLine(const std::vector<Value>& original);
    void updateLine(const Line& line);
    Row insertLine(const Line& line);
    bool tellRefusal(const std::exception& e, Interaction& ui, const QString& text);

    Database& m_db;
    QString m_table;
    QStringList m_keys;
    QString m_sql;
    Params m_params;
    bool m_open = false;
    std::shared_ptr<const ColumnSet> m_columns;
    std::vector<int> m_keyIndexes;
    QStringList m_writableNames;  // empty: the default
    std::vector<bool> m_writable;
    std::vector<Line> m_lines;
    std::vector<std::vector<Value>> m_deleted;  // original values of rows deleted
    // Keys returned by insertions not yet accepted, by row.
    std::vector<std::pair<int, Row>> m_returnedKeys;
    QHash<QString, Presentation> m_presentation;  // upper-case column name
    QStringList m_gridEditable;
    Messages m_messages;
    std::function<void(const QString&)> m_onRejected;
};

}  // namespace prestador
