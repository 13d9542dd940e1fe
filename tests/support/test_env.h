#pragma once

#include "data/database.h"

#include <QString>

namespace prestador::test {

// Offscreen Qt platform, a private runtime folder, a writable Firebird lock
// folder. Call before the QApplication exists.
void prepareEnvironment();

// Folder for the files a test writes (created on demand), unique per process.
QString workDir();
// A fresh folder inside workDir() for one test.
QString freshDir(const QString& name);
// Path of a fixture file under tests/fixtures.
QString fixture(const QString& relative);

// Embedded connection settings for a local database file.
ConnectionSettings embedded(const QString& path, const QString& charset = QStringLiteral("WIN1252"));

// A database file with the accounting schema, copied from a template that is
// built once from the schema script. Deleted (after closing) when the object
// goes away.
class TempDatabase {
public:
    explicit TempDatabase(const QString& name = QStringLiteral("db"), const QString& charset = QStringLiteral("WIN1252"));
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    Database& db() { return m_db; }
    const QString& path() const { return m_path; }
    ConnectionSettings settings() const { return embedded(m_path, m_charset); }
    // Closes the attachment (so that another one, or a server, can open the file).
    void close() { m_db.close(); }

private:
    QString m_path;
    QString m_charset;
    Database m_db;
};

// Path of the schema template database (built on first use).
QString schemaTemplate();

}  // namespace prestador::test
