#pragma once

#include "data/value.h"

#include <QAnyStringView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace prestador {

// How to reach one database. `database` is a local file path (the embedded
// engine runs inside this process) or "host:path" / "host/port:path" for a
// server. The user and password come from the installation's settings.
struct ConnectionSettings {
    QString database;
    QString user = QStringLiteral("SYSDBA");
    QString password;
    QString charset = QStringLiteral("WIN1252");
    QString role;
    // File name of the Firebird client library; empty for the platform's default.
    QString clientLibrary;
    // When set, switches the database's forced (synchronous) writes on or off
    // while attaching. Bulk loads run faster with them off; an installation's
    // database keeps them on.
    std::optional<bool> forcedWrites;
};

// An error reported by the database server or the client library, with the
// server's own codes. `iscCode` is the first error code of the status vector
// (e.g. 335544665 for a duplicate key), `codes` all of them in order.
class DbError : public std::runtime_error {
public:
    DbError(const QString& message, long iscCode, int sqlCode, std::vector<long> codes);
    const QString& message() const { return m_message; }
    long iscCode() const { return m_iscCode; }
    int sqlCode() const { return m_sqlCode; }
    const std::vector<long>& codes() const { return m_codes; }
    bool hasCode(long code) const;

private:
    QString m_message;
    long m_iscCode;
    int m_sqlCode;
    std::vector<long> m_codes;
};

// The Firebird client library could not be loaded.
class ClientLibraryError : public std::runtime_error {
public:
    explicit ClientLibraryError(const QString& library);
    const QString& library() const { return m_library; }

private:
    QString m_library;
};

// A column name asked of a row that the query did not return.
class FieldNotFound : public std::runtime_error {
public:
    explicit FieldNotFound(const QString& name);
    const QString& field() const { return m_field; }

private:
    QString m_field;
};

struct Column {
    QString name;      // alias as the query names it, upper case as the server gives it
    QString relation;  // table it comes from, when there is one
    int sqlType = 0;
    int subType = 0;
    int scale = 0;
    int length = 0;    // bytes
    bool nullable = true;
};

// The columns of a result, looked up by name without regard to case.
class ColumnSet {
public:
    explicit ColumnSet(std::vector<Column> columns);
    int indexOf(QAnyStringView name) const;  // -1 when absent
    int size() const { return static_cast<int>(m_columns.size()); }
    const Column& at(int i) const { return m_columns[static_cast<size_t>(i)]; }
    const std::vector<Column>& all() const { return m_columns; }
    QStringList names() const;

private:
    std::vector<Column> m_columns;
    QHash<QString, int> m_index;
};

class Row {
public:
    Row() = default;
    Row(std::shared_ptr<const ColumnSet> columns, std::vector<Value> values);

    bool has(QAnyStringView name) const { return m_columns && m_columns->indexOf(name) >= 0; }
    const Value& value(QAnyStringView name) const;  // throws FieldNotFound
    const Value& at(int i) const { return m_values[static_cast<size_t>(i)]; }
    int size() const { return static_cast<int>(m_values.size()); }
    const ColumnSet& columns() const { return *m_columns; }

    bool isNull(QAnyStringView name) const { return value(name).isNull(); }
    QString text(QAnyStringView name) const { return value(name).toText(); }
    qint64 integer(QAnyStringView name) const { return value(name).toInt(); }
    Decimal decimal(QAnyStringView name) const { return value(name).toDecimal(); }
    Money money(QAnyStringView name) const { return value(name).toDecimal(); }
    double number(QAnyStringView name) const { return value(name).toDouble(); }
    QDate date(QAnyStringView name) const { return value(name).toDate(); }
    QDateTime dateTime(QAnyStringView name) const { return value(name).toDateTime(); }
    QByteArray bytes(QAnyStringView name) const { return value(name).toBytes(); }

private:
    std::shared_ptr<const ColumnSet> m_columns;
    std::vector<Value> m_values;
};

// All rows of a result, in memory, in the server's order.
class Rows {
public:
    Rows() = default;
    Rows(std::shared_ptr<const ColumnSet> columns, std::vector<Row> rows)
        : m_columns(std::move(columns)), m_rows(std::move(rows)) {}

    bool empty() const { return m_rows.empty(); }
    int size() const { return static_cast<int>(m_rows.size()); }
    const Row& operator[](int i) const { return m_rows[static_cast<size_t>(i)]; }
    const Row& first() const;  // throws std::out_of_range when empty
    auto begin() const { return m_rows.begin(); }
    auto end() const { return m_rows.end(); }
    const ColumnSet* columns() const { return m_columns.get(); }

private:
    std::shared_ptr<const ColumnSet> m_columns;
    std::vector<Row> m_rows;
};

using Params = std::vector<Value>;

class DatabaseImpl;
class StatementImpl;

// A statement prepared once on the connection and run as often as needed with
// new parameter values. Obtained from Database::prepare, which caches it by text.
class Statement {
public:
    Statement() = default;
    explicit Statement(std::shared_ptr<StatementImpl> impl) : d(std::move(impl)) {}

    // Runs a SELECT (or a selectable procedure) and returns every row.
    Rows query(const Params& params = {}) const;
    // Runs any other statement; returns the number of rows it touched. An
    // EXECUTE PROCEDURE with outputs returns them through `outputs` when given.
    qint64 execute(const Params& params = {}, Row* outputs = nullptr) const;
    const QString& sql() const;
    int parameterCount() const;

private:
    std::shared_ptr<StatementImpl> d;
};

// The one attachment of a process to a database. Copies share the attachment.
// Every statement outside an explicit transaction runs in a short read-committed
// transaction of its own, committed at once.
class Database {
public:
    Database() = default;

    static Database open(const ConnectionSettings& settings);
    // Creates a new database file (dialect 3, the given default character set)
    // and returns it open.
    static Database create(const ConnectionSettings& settings,
                           const QString& defaultCharset = QStringLiteral("WIN1252"),
                           int pageSize = 8192);
    // Loads the client library now; throws ClientLibraryError when it cannot.
    static void loadClientLibrary(const QString& library = QString());
    // The client library file that is (or would be) loaded.
    static QString clientLibraryName(const QString& configured = QString());

    bool isOpen() const;
    void close();
    // Closes and opens the attachment again with the same settings.
    void reconnect();
    const ConnectionSettings& settings() const;

    Statement prepare(const QString& sql);
    Rows query(const QString& sql, const Params& params = {}) { return prepare(sql).query(params); }
    qint64 execute(const QString& sql, const Params& params = {}) { return prepare(sql).execute(params); }
    // Runs a DDL or other statement without caching it.
    void executeImmediate(const QString& sql);
    // Runs a script of statements separated by ';' (SET TERM changes the
    // terminator, COMMIT is accepted); each statement is committed in turn.
    void executeScript(const QString& script);
    static QStringList splitScript(const QString& script);

    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;
    // Runs `work` inside a transaction: commits when it returns, rolls back and
    // rethrows when it throws. Nested calls join the outer transaction.
    void transaction(const std::function<void()>& work);

    QByteArray encode(const QString& text) const;
    QString decode(const QByteArray& bytes) const;

private:
    explicit Database(std::shared_ptr<DatabaseImpl> impl) : d(std::move(impl)) {}
    DatabaseImpl& impl() const;
    std::shared_ptr<DatabaseImpl> d;
};

}  // namespace prestador
