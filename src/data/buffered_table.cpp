/*
 * Holds the rows of one query in memory as a Qt table model and tracks each row's edits against
 * the values read. It writes the pending deletes, updates and inserts back to one table inside a
 * database transaction. open runs the query set by setQuery and resets every buffer. setValue,
 * appendRow, removeRow and revertRow change the buffer and mark row states. apply or save write
 * the changes and then accept them, copying keys returned by inserts into their rows. Every change
 * compares hasChanges before and after, so changesPendingChanged fires only on a transition.
 * Presentation settings are keyed by upper-cased column name.
 */
#include "data/buffered_table.h"

#include <ibase.h>

#include <algorithm>

namespace prestador {

namespace {

// Coarse column kinds that decide how typed text is converted and which columns can appear in a
// WHERE built without keys.
enum class Kind { Text, Integer, Exact, Real, Date, Time, Timestamp, Other };

Kind kindOf(const Column& c) {
    switch (c.sqlType) {
    case SQL_TEXT:
    case SQL_VARYING:
        return Kind::Text;
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        // A non-zero scale marks a fixed-point column, kept as Decimal instead of an integer.
        return c.scale == 0 ? Kind::Integer : Kind::Exact;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return Kind::Real;
    case SQL_TYPE_DATE:
        return Kind::Date;
    case SQL_TYPE_TIME:
        return Kind::Time;
    case SQL_TIMESTAMP:
        return Kind::Timestamp;
    case SQL_BLOB:
        // Only text blobs, sub-type 1, are treated as text; other blobs fall to Other.
        return c.subType == 1 ? Kind::Text : Kind::Other;
    default:
        return Kind::Other;
    }
}

bool sameValue(const Value& a, const Value& b) {
    return a.storage() == b.storage();
}

// Null first; numbers by value; dates by date; everything else as text.
int compareValues(const Value& a, const Value& b) {
    // Two nulls are equal; a null sorts before any value.
    if (a.isNull() || b.isNull()) return a.isNull() == b.isNull() ? 0 : (a.isNull() ? -1 : 1);
    const auto& sa = a.storage();
    const auto& sb = b.storage();
    const bool na = std::holds_alternative<qint64>(sa) || std::holds_alternative<Decimal>(sa);
    const bool nb = std::holds_alternative<qint64>(sb) || std::holds_alternative<Decimal>(sb);
    if (na && nb) {
        // Integers and decimals are compared as Decimal, so 2 and 2.50 order by value and not as
        // text.
        const Decimal x = a.toDecimal(), y = b.toDecimal();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (std::holds_alternative<QDate>(sa) && std::holds_alternative<QDate>(sb)) {
        const QDate x = std::get<QDate>(sa), y = std::get<QDate>(sb);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (std::holds_alternative<QDateTime>(sa) && std::holds_alternative<QDateTime>(sb)) {
        const QDateTime x = std::get<QDateTime>(sa), y = std::get<QDateTime>(sb);
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    // Mixed kinds and text fall back to a locale-aware text comparison.
    return QString::localeAwareCompare(a.toText(), b.toText());
}

QString display(const Value& v) {
    // Decimals show in Brazilian format with their own number of places, and a negative scale
    // gives none.
    if (const auto* d = std::get_if<Decimal>(&v.storage())) return d->toBrazilian(std::max(d->scale(), 0));
    return v.toText();
}

// Converts grid edits to Value; any type not listed becomes its string form, which converted later
// parses for the column.
Value fromVariant(const QVariant& v) {
    if (v.isNull()) return Value();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return Value(v.toLongLong());
    case QMetaType::Double:
        return Value(v.toDouble());
    case QMetaType::QDate:
        return Value(v.toDate());
    case QMetaType::QDateTime:
        return Value(v.toDateTime());
    case QMetaType::Bool:
        return Value(v.toBool());
    default:
        return Value(v.toString());
    }
}

}  // namespace

// The QString message is kept besides the std::string one so it can be shown to the user
// unchanged.
RowNotFound::RowNotFound(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}

BufferedTable::BufferedTable(Database& db, const QString& table, const QStringList& keyColumns, QObject* parent)
    : QAbstractTableModel(parent), m_db(db), m_table(table), m_keys(keyColumns) {}

void BufferedTable::setQuery(const QString& sql, const Params& params) {
    m_sql = sql;
    m_params = params;
}

void BufferedTable::open() {
    // Taken before the reset so notifyPending can tell whether pending changes disappeared.
    const bool before = hasChanges();
    Rows rows = m_db.query(m_sql, m_params);
    beginResetModel();
    // A query with no column set still gets an empty set, so later m_columns checks see an opened
    // table.
    m_columns = rows.columns() ? std::make_shared<const ColumnSet>(*rows.columns())
                               : std::make_shared<const ColumnSet>(std::vector<Column>{});
    m_lines.clear();
    // Reopening drops every pending edit, deletion and returned key without writing them.
    m_deleted.clear();
    m_returnedKeys.clear();
    m_lines.reserve(static_cast<size_t>(rows.size()));
    for (const Row& r : rows) {
        Line line;
        line.values.reserve(static_cast<size_t>(r.size()));
        for (int i = 0; i < r.size(); ++i) line.values.push_back(r.at(i));
        // Each row starts Unchanged with its original equal to its values.
        line.original = line.values;
        m_lines.push_back(std::move(line));
    }
    m_keyIndexes.clear();
    // Key columns are resolved by name after every open, since a new query may order the columns
    // differently.
    for (const QString& k : m_keys) m_keyIndexes.push_back(requireColumn(k));
    // Writable flags are rebuilt for the new column set from the names last given.
    setWritableColumns(m_writableNames);
    m_open = true;
    endResetModel();
    notifyPending(before);
}

void BufferedTable::setWritableColumns(const QStringList& columns) {
    m_writableNames = columns;
    if (!m_columns) return;
    m_writable.assign(static_cast<size_t>(m_columns->size()), false);
    // Without a target table no column is writable, which leaves the buffer read-only.
    if (m_table.isEmpty()) return;
    if (columns.isEmpty()) {
        // An empty list makes writable every column whose source relation is the target table,
        // compared ignoring case.
        for (int i = 0; i < m_columns->size(); ++i)
            m_writable[static_cast<size_t>(i)] =
                m_columns->at(i).relation.compare(m_table, Qt::CaseInsensitive) == 0;
    } else {
        // A named column missing from the query throws FieldNotFound.
        for (const QString& c : columns) m_writable[static_cast<size_t>(requireColumn(c))] = true;
    }
}

bool BufferedTable::isWritable(int column) const {
    return column >= 0 && static_cast<size_t>(column) < m_writable.size() && m_writable[static_cast<size_t>(column)];
}

std::vector<int> BufferedTable::writable() const {
    std::vector<int> out;
    for (size_t i = 0; i < m_writable.size(); ++i)
        if (m_writable[i]) out.push_back(static_cast<int>(i));
    return out;
}

int BufferedTable::columnIndex(QStringView name) const {
    return m_columns ? m_columns->indexOf(name) : -1;
}

int BufferedTable::requireColumn(QStringView name) const {
    const int i = columnIndex(name);
    if (i < 0) throw FieldNotFound(name.toString());
    return i;
}

void BufferedTable::requireRow(int row) const {
    if (row < 0 || row >= static_cast<int>(m_lines.size()))
        throw std::out_of_range("linha inexistente na lista de registros");
}

QString BufferedTable::columnName(int column) const {
    return m_columns && column >= 0 && column < m_columns->size() ? m_columns->at(column).name : QString();
}

QStringList BufferedTable::columnNames() const {
    return m_columns ? m_columns->names() : QStringList();
}

const Value& BufferedTable::value(int row, QStringView column) const {
    // Both row and column are checked and throw instead of reading out of range.
    requireRow(row);
    return m_lines[static_cast<size_t>(row)].values[static_cast<size_t>(requireColumn(column))];
}

Row BufferedTable::rowAt(int row) const {
    requireRow(row);
    return Row(m_columns, m_lines[static_cast<size_t>(row)].values);
}

Value BufferedTable::converted(int column, const Value& v) const {
    const auto* text = std::get_if<QString>(&v.storage());
    const Kind kind = kindOf(m_columns->at(column));
    // Text columns store any non-null value as its text, so a number typed into a text column is
    // kept as a string.
    if (kind == Kind::Text) return v.isNull() || text ? v : Value(v.toText());
    if (!text) return v;
    const QString t = text->trimmed();
    // Blank or spaces-only text clears a non-text column to null.
    if (t.isEmpty()) return Value();
    switch (kind) {
    case Kind::Integer: {
        bool ok = false;
        const qint64 i = t.toLongLong(&ok);
        if (!ok)
            throw std::invalid_argument(
                (QStringLiteral("'") + t + QStringLiteral("' não é um número inteiro válido")).toStdString());
        return Value(i);
    }
    case Kind::Exact:
        return Value(v.toDecimal());
    case Kind::Real:
        return Value(v.toDecimal().toDouble());
    case Kind::Date: {
        // Dates must be typed as dd/MM/yyyy; anything else throws invalid_argument.
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            throw std::invalid_argument((QStringLiteral("'") + t + QStringLiteral("' não é uma data válida")).toStdString());
        return Value(d);
    }
    default:
        return v;
    }
}

void BufferedTable::refreshState(Line& line) {
    // An inserted row stays Inserted however it is edited afterwards.
    if (line.state == RowState::Inserted) return;
    bool changed = false;
    // Only writable columns count, so a change to a read-only column leaves the row Unchanged and
    // it is never written.
    for (int c : writable())
        if (!sameValue(line.values[static_cast<size_t>(c)], line.original[static_cast<size_t>(c)])) changed = true;
    line.state = changed ? RowState::Modified : RowState::Unchanged;
}

void BufferedTable::notifyPending(bool before) {
    const bool now = hasChanges();
    // The signal fires only when the pending state flips, not on every edit.
    if (now != before) emit changesPendingChanged(now);
}

void BufferedTable::setValue(int row, QStringView column, const Value& v) {
    requireRow(row);
    const int c = requireColumn(column);
    // Conversion runs first, so a rejected value throws before the row or its state is touched.
    const Value nv = converted(c, v);
    const bool before = hasChanges();
    Line& line = m_lines[static_cast<size_t>(row)];
    line.values[static_cast<size_t>(c)] = nv;
    refreshState(line);
    emit dataChanged(index(row, c), index(row, c));
    notifyPending(before);
}

BufferedTable::RowState BufferedTable::rowState(int row) const {
    requireRow(row);
    return m_lines[static_cast<size_t>(row)].state;
}

// Compares every listed column as text with trailing spaces removed, so a stored "AB  " matches
// "AB". Returns the first matching row at or after from, or -1.
int BufferedTable::locate(const QStringList& columns, const QStringList& values, int from) const {
    std::vector<int> idx;
    for (const QString& c : columns) idx.push_back(requireColumn(c));
    auto bare = [](QString s) {
        while (s.endsWith(QLatin1Char(' '))) s.chop(1);
        return s;
    };
    for (int r = std::max(from, 0); r < static_cast<int>(m_lines.size()); ++r) {
        bool all = true;
        for (size_t i = 0; i < idx.size() && all; ++i)
            all = bare(m_lines[static_cast<size_t>(r)].values[static_cast<size_t>(idx[i])].toText()) ==
                  bare(values.value(static_cast<qsizetype>(i)));
        if (all) return r;
    }
    return -1;
}

int BufferedTable::appendRow(const std::vector<std::pair<QString, Value>>& values) {
    if (!m_columns) throw std::logic_error("lista de registros não aberta");
    const bool before = hasChanges();
    Line line;
    // Columns not named start null.
    line.values.assign(static_cast<size_t>(m_columns->size()), Value());
    for (const auto& [name, v] : values) {
        const int c = requireColumn(name);
        line.values[static_cast<size_t>(c)] = converted(c, v);
    }
    // The original is set equal to the values, but the Inserted state is what makes the row
    // written.
    line.original = line.values;
    line.state = RowState::Inserted;
    const int row = static_cast<int>(m_lines.size());
    beginInsertRows(QModelIndex(), row, row);
    m_lines.push_back(std::move(line));
    endInsertRows();
    notifyPending(before);
    return row;
}

void BufferedTable::removeRow(int row) {
    requireRow(row);
    const bool before = hasChanges();
    beginRemoveRows(QModelIndex(), row, row);
    Line line = std::move(m_lines[static_cast<size_t>(row)]);
    m_lines.erase(m_lines.begin() + row);
    // A stored row's original values are queued for DELETE; an inserted row simply vanishes.
    if (line.state != RowState::Inserted) m_deleted.push_back(std::move(line.original));
    endRemoveRows();
    notifyPending(before);
}

void BufferedTable::revertRow(int row) {
    requireRow(row);
    const bool before = hasChanges();
    Line& line = m_lines[static_cast<size_t>(row)];
    // Reverting an inserted row removes it; a stored row gets its read values back and becomes
    // Unchanged.
    if (line.state == RowState::Inserted) {
        beginRemoveRows(QModelIndex(), row, row);
        m_lines.erase(m_lines.begin() + row);
        endRemoveRows();
    } else {
        line.values = line.original;
        line.state = RowState::Unchanged;
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    notifyPending(before);
}

void BufferedTable::cancelChanges() {
    const bool before = hasChanges();
    beginResetModel();
    std::vector<Line> kept;
    for (Line& line : m_lines) {
        if (line.state == RowState::Inserted) continue;
        line.values = line.original;
        line.state = RowState::Unchanged;
        kept.push_back(std::move(line));
    }
    // Deleted rows come back at the end of the list, not at their former positions.
    for (std::vector<Value>& original : m_deleted) {
        Line line;
        line.values = original;
        line.original = std::move(original);
        kept.push_back(std::move(line));
    }
    m_lines = std::move(kept);
    m_deleted.clear();
    endResetModel();
    notifyPending(before);
}

bool BufferedTable::hasChanges() const {
    if (!m_deleted.empty()) return true;
    return std::any_of(m_lines.begin(), m_lines.end(), [](const Line& l) { return l.state != RowState::Unchanged; });
}

// --- Storing

QString BufferedTable::whereClause(const std::vector<Value>& original, Params& params) const {
    // With no key columns, the row is matched on every writable column of a known kind, leaving
    // out non-text blobs and other types.
    std::vector<int> cols = m_keyIndexes;
    if (cols.empty())
        for (int c : writable())
            if (kindOf(m_columns->at(c)) != Kind::Other) cols.push_back(c);
    QStringList parts;
    for (int c : cols) {
        const Value& v = original[static_cast<size_t>(c)];
        // A null needs IS NULL, since = NULL never matches.
        if (v.isNull()) {
            parts << m_columns->at(c).name + QStringLiteral(" IS NULL");
        } else {
            parts << m_columns->at(c).name + QStringLiteral(" = ?");
            // These parameters are appended after any already in params, matching the placeholder
            // order of the SQL built around this clause.
            params.push_back(v);
        }
    }
    return QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}

void BufferedTable::deleteLine(const std::vector<Value>& original) {
    Params params;
    const QString sql = QStringLiteral("DELETE FROM ") + m_table + whereClause(original, params);
    // Zero rows affected means the row read no longer exists with those values, which is reported
    // as RowNotFound.
    if (m_db.execute(sql, params) == 0)
        throw RowNotFound(QStringLiteral("O registro a excluir não foi encontrado em ") + m_table +
                          QStringLiteral(": foi alterado ou excluído por outro usuário."));
}

void BufferedTable::updateLine(const Line& line) {
    QStringList sets;
    Params params;
    for (int c : writable()) {
        const size_t i = static_cast<size_t>(c);
        // Only columns whose value differs from the one read go into SET.
        if (sameValue(line.values[i], line.original[i])) continue;
        sets << m_columns->at(c).name + QStringLiteral(" = ?");
        params.push_back(line.values[i]);
    }
    // A Modified row with no writable difference sends no UPDATE.
    if (sets.isEmpty()) return;
    const QString sql = QStringLiteral("UPDATE ") + m_table + QStringLiteral(" SET ") +
                        sets.join(QStringLiteral(", ")) + whereClause(line.original, params);
    if (m_db.execute(sql, params) == 0)
        throw RowNotFound(QStringLiteral("O registro a alterar não foi encontrado em ") + m_table +
                          QStringLiteral(": foi alterado ou excluído por outro usuário."));
}

Row BufferedTable::insertLine(const Line& line) {
    QStringList names, marks;
    Params params;
    for (int c : writable()) {
        const Value& v = line.values[static_cast<size_t>(c)];
        // Null values are left out so the column takes the database default.
        if (v.isNull()) continue;
        names << m_columns->at(c).name;
        marks << QStringLiteral("?");
        params.push_back(v);
    }
    QString sql = QStringLiteral("INSERT INTO ") + m_table;
    sql += names.isEmpty() ? QStringLiteral(" DEFAULT VALUES")
                           : QStringLiteral(" (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                 marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    Row returned;
    // With key columns the INSERT returns them, so generated keys can be copied into the row by
    // acceptChanges.
    if (!m_keys.isEmpty()) {
        QStringList keys;
        for (int k : m_keyIndexes) keys << m_columns->at(k).name;
        sql += QStringLiteral(" RETURNING ") + keys.join(QStringLiteral(", "));
    }
    m_db.prepare(sql).execute(params, m_keys.isEmpty() ? nullptr : &returned);
    return returned;
}

void BufferedTable::writeChanges() {
    if (!hasChanges()) return;
    if (m_table.isEmpty()) throw std::logic_error("lista de registros somente para leitura");
    m_returnedKeys.clear();
    // Deletes go first, then updates, then inserts. Any throw leaves every buffer untouched and
    // still pending.
    m_db.transaction([&] {
        for (const std::vector<Value>& original : m_deleted) deleteLine(original);
        for (size_t r = 0; r < m_lines.size(); ++r) {
            const Line& line = m_lines[r];
            if (line.state == RowState::Modified) updateLine(line);
        }
        for (size_t r = 0; r < m_lines.size(); ++r) {
            const Line& line = m_lines[r];
            if (line.state == RowState::Inserted) {
                Row keys = insertLine(line);
                // The row index is recorded with the keys, and acceptChanges relies on rows not
                // moving between the write and the accept.
                if (keys.size() > 0) m_returnedKeys.emplace_back(static_cast<int>(r), std::move(keys));
            }
        }
    });
}

void BufferedTable::acceptChanges() {
    const bool before = hasChanges();
    // Returned keys overwrite the key columns of their inserted rows before the rows become
    // Unchanged.
    for (const auto& [row, keys] : m_returnedKeys) {
        Line& line = m_lines[static_cast<size_t>(row)];
        for (size_t k = 0; k < m_keyIndexes.size(); ++k)
            line.values[static_cast<size_t>(m_keyIndexes[k])] = keys.at(static_cast<int>(k));
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    }
    m_returnedKeys.clear();
    // Every row's current values become its new original, so the next edit is compared against
    // what was written.
    for (Line& line : m_lines) {
        line.original = line.values;
        line.state = RowState::Unchanged;
    }
    m_deleted.clear();
    notifyPending(before);
}

void BufferedTable::apply() {
    apply({this});
}

void BufferedTable::apply(const std::vector<BufferedTable*>& tables) {
    if (tables.empty()) return;
    // All tables write inside one transaction call on the first table's database. Accepts run only
    // if no write threw, so a failure leaves every table's changes pending for another try.
    tables.front()->m_db.transaction([&] {
        for (BufferedTable* t : tables) t->writeChanges();
    });
    for (BufferedTable* t : tables) t->acceptChanges();
}

bool BufferedTable::tellRefusal(const std::exception& e, Interaction& ui, const QString& text) {
    // The optional callback gets the database or not-found message, while the user always sees the
    // caller's text.
    if (m_onRejected) {
        if (const auto* db = dynamic_cast<const DbError*>(&e))
            m_onRejected(db->message());
        else if (const auto* nf = dynamic_cast<const RowNotFound*>(&e))
            m_onRejected(nf->message());
    }
    ui.error(text);
    return false;
}

bool BufferedTable::save(Interaction& ui) {
    return save({this}, ui);
}

bool BufferedTable::save(const std::vector<BufferedTable*>& tables, Interaction& ui) {
    // Only DbError and RowNotFound are turned into a message and a false result; other exceptions
    // propagate.
    BufferedTable* first = tables.front();
    try {
        apply(tables);
        return true;
    } catch (const DbError& e) {
        return first->tellRefusal(e, ui, first->m_messages.saveError);
    } catch (const RowNotFound& e) {
        return first->tellRefusal(e, ui, first->m_messages.saveError);
    }
}

bool BufferedTable::removeAndSave(int row, Interaction& ui) {
    requireRow(row);
    // Asks first with No as the default answer; declining leaves the row in place.
    if (!ui.ask(m_messages.deleteCaption, m_messages.deleteQuestion, Interaction::Answer::No)) return false;
    // A copy of the row is kept so it can be put back at the same position if the write fails.
    const Line kept = m_lines[static_cast<size_t>(row)];
    const bool wasStored = kept.state != RowState::Inserted;
    removeRow(row);
    auto restore = [&] {
        // A stored row was queued as the last deletion by removeRow, so that entry is dropped
        // again.
        if (wasStored) m_deleted.pop_back();
        beginInsertRows(QModelIndex(), row, row);
        m_lines.insert(m_lines.begin() + row, kept);
        endInsertRows();
        // Emitted directly, since restoring bypasses notifyPending.
        emit changesPendingChanged(hasChanges());
    };
    try {
        apply();
    } catch (const DbError& e) {
        restore();
        return tellRefusal(e, ui, m_messages.deleteError);
    } catch (const RowNotFound& e) {
        restore();
        return tellRefusal(e, ui, m_messages.deleteError);
    } catch (...) {
        restore();
        throw;
    }
    // The success message is shown only when one was configured.
    if (!m_messages.deleted.isEmpty())
        ui.message(Interaction::Icon::Information, QStringLiteral("Informação"), m_messages.deleted);
    return true;
}

// --- Presentation

void BufferedTable::setTitle(QStringView column, const QString& title) {
    // Column names are upper-cased so presentation lookups ignore case.
    m_presentation[column.toString().toUpper()].title = title;
}

void BufferedTable::setAlignment(QStringView column, Qt::Alignment alignment) {
    m_presentation[column.toString().toUpper()].alignment = alignment;
}

void BufferedTable::setBackground(QStringView column, const QColor& color) {
    m_presentation[column.toString().toUpper()].background = color;
}

void BufferedTable::setGridEditable(const QStringList& columns) {
    m_gridEditable.clear();
    for (const QString& c : columns) m_gridEditable << c.toUpper();
}

int BufferedTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

int BufferedTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() || !m_columns ? 0 : m_columns->size();
}

QVariant BufferedTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const Value& v = m_lines[static_cast<size_t>(index.row())].values[static_cast<size_t>(index.column())];
    const auto p = m_presentation.constFind(columnName(index.column()).toUpper());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Display and edit both use the formatted text, so an editor starts with
        // Brazilian-formatted decimals.
        return display(v);
    case Qt::TextAlignmentRole:
        // An unset alignment or background falls back to the view's default.
        if (p != m_presentation.cend() && p->alignment) return static_cast<int>(p->alignment);
        return {};
    case Qt::BackgroundRole:
        if (p != m_presentation.cend() && p->background.isValid()) return p->background;
        return {};
    default:
        return {};
    }
}

bool BufferedTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) return false;
    try {
        setValue(index.row(), columnName(index.column()), fromVariant(value));
    } catch (const std::invalid_argument&) {
        return false;
    }
    return true;
}

QVariant BufferedTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    const QString name = columnName(section);
    const auto p = m_presentation.constFind(name.toUpper());
    // The header uses the configured title when one is set, and otherwise the column name.
    return p != m_presentation.cend() && !p->title.isEmpty() ? p->title : name;
}

Qt::ItemFlags BufferedTable::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Only columns named in setGridEditable can be edited in the grid.
    if (index.isValid() && m_gridEditable.contains(columnName(index.column()).toUpper())) f |= Qt::ItemIsEditable;
    return f;
}

void BufferedTable::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= columnCount()) return;
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<int> position(m_lines.size());
    for (size_t i = 0; i < position.size(); ++i) position[i] = static_cast<int>(i);
    const size_t c = static_cast<size_t>(column);
    // A stable sort keeps rows with equal values in their previous order.
    std::stable_sort(position.begin(), position.end(), [&](int a, int b) {
        const int r = compareValues(m_lines[static_cast<size_t>(a)].values[c], m_lines[static_cast<size_t>(b)].values[c]);
        return order == Qt::AscendingOrder ? r < 0 : r > 0;
    });
    std::vector<Line> sorted;
    sorted.reserve(m_lines.size());
    std::vector<int> newRow(m_lines.size());
    for (size_t i = 0; i < position.size(); ++i) {
        // newRow maps old to new rows for persistent indexes. Values [3,1,2] ascending give
        // position [1,2,0], so old row 0 moves to row 2.
        newRow[static_cast<size_t>(position[i])] = static_cast<int>(i);
        sorted.push_back(std::move(m_lines[static_cast<size_t>(position[i])]));
    }
    m_lines = std::move(sorted);
    QModelIndexList after;
    // Persistent indexes, such as the view's current row, follow their rows to their new
    // positions.
    for (const QModelIndex& i : before) after << index(newRow[static_cast<size_t>(i.row())], i.column());
    changePersistentIndexList(before, after);
    emit layoutChanged();
}

}  // namespace prestador
