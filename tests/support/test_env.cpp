#include "support/test_env.h"

#include "common/resources.h"
#include "common/runtime_env.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QUuid>
#include <unistd.h>

namespace prestador::test {

void prepareEnvironment() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareProcessEnvironment();
}

QString workDir() {
    static const QString dir = [] {
        const QString d = QStringLiteral(PRESTADOR_TEST_WORKDIR);
        QDir().mkpath(d);
        return d;
    }();
    return dir;
}

QString freshDir(const QString& name) {
    const QString d = workDir() + QLatin1Char('/') + name + QLatin1Char('-') +
                      QUuid::createUuid().toString(QUuid::Id128).left(12);
    QDir(d).removeRecursively();
    QDir().mkpath(d);
    return d;
}

QString fixture(const QString& relative) {
    return QStringLiteral(PRESTADOR_TEST_FIXTURES) + QLatin1Char('/') + relative;
}

ConnectionSettings embedded(const QString& path, const QString& charset) {
    ConnectionSettings s;
    s.database = path;
    s.user = QStringLiteral("SYSDBA");
    s.charset = charset;
    return s;
}

QString schemaTemplate() {
    initResources();
    QFile schema(QStringLiteral(":/db/schema.sql"));
    if (!schema.open(QIODevice::ReadOnly)) throw std::runtime_error("schema script missing from resources");
    const QByteArray script = schema.readAll();
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(script, QCryptographicHash::Sha1).toHex().left(12));
    const QString path = workDir() + QStringLiteral("/schema-") + hash + QStringLiteral(".fdb");
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(0);
    lock.lock();
    if (!QFile::exists(path)) {
        const QString building = path + QStringLiteral(".building");
        QFile::remove(building);
        {
            // Test databases are scratch copies: no synchronous writes.
            ConnectionSettings settings = embedded(building);
            settings.forcedWrites = false;
            Database db = Database::create(settings);
            db.executeScript(QString::fromUtf8(script));
            db.close();
        }
        QFile::rename(building, path);
    }
    return path;
}

TempDatabase::TempDatabase(const QString& name, const QString& charset) : m_charset(charset) {
    const QString tmpl = schemaTemplate();
    m_path = workDir() + QLatin1Char('/') + name + QLatin1Char('-') +
             QUuid::createUuid().toString(QUuid::Id128).left(12) + QStringLiteral(".fdb");
    if (!QFile::copy(tmpl, m_path)) throw std::runtime_error("cannot copy the template database");
    QFile::setPermissions(m_path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                      QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
    m_db = Database::open(settings());
}

TempDatabase::~TempDatabase() {
    try {
        m_db.close();
    } catch (...) {
    }
    QFile::remove(m_path);
}

}  // namespace prestador::test
