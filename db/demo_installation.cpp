#include "demo_installation.h"

#include "common/ini_file.h"
#include "common/resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace prestador::sample {

DemoInstallation DemoInstallation::at(const QString& folder, int exercicio) {
    DemoInstallation d;
    d.folder = QDir(folder).absolutePath();
    const QString ano = QString::number(exercicio);
    d.iniPath = d.folder + QStringLiteral("/ZUNA.INI");
    d.dataFolder = d.folder + QStringLiteral("/ZUNA_8/dados/ARQ") + ano + QLatin1Char('/');
    d.databasePath = d.dataFolder + QStringLiteral("ZUNA") + ano + QStringLiteral(".FDB");
    d.tabdefFolder = d.folder + QStringLiteral("/ZUNA_8/TABDEF/");
    return d;
}

bool DemoInstallation::exists() const {
    return QFile::exists(iniPath) || QFile::exists(databasePath);
}

void DemoInstallation::create(const Options& options, bool overwrite, Interaction* progress) const {
    if (exists() && !overwrite)
        throw std::runtime_error(
            ("A pasta " + folder + " já contém uma instalação. Use --substituir para recriá-la.").toStdString());
    if (!QDir().mkpath(dataFolder) || !QDir().mkpath(tabdefFolder))
        throw std::runtime_error(("Não foi possível criar as pastas em " + folder).toStdString());
    QFile::remove(databasePath);

    // The database is built under a temporary name and renamed when complete,
    // so an interrupted run never leaves a half-filled database in place.
    const QString building = databasePath + QStringLiteral(".tmp");
    QFile::remove(building);
    {
        initResources();
        QFile schema(QStringLiteral(":/db/schema.sql"));
        if (!schema.open(QIODevice::ReadOnly)) throw std::runtime_error("script do banco de dados ausente");
        // Filled without synchronous writes, which are switched on once it is complete.
        ConnectionSettings s;
        s.database = building;
        s.forcedWrites = false;
        Database db = Database::create(s);
        if (progress) progress->status(QStringLiteral("Criando as tabelas..."));
        db.executeScript(QString::fromUtf8(schema.readAll()));
        fill(db, options, progress);
        db.close();
        s.forcedWrites = true;
        Database::open(s).close();
    }
    if (!QFile::rename(building, databasePath))
        throw std::runtime_error(("Não foi possível gravar " + databasePath).toStdString());

    writeCourtTables(tabdefFolder);

    QFile::remove(iniPath);
    IniFile ini(iniPath);
    ini.setValue(QStringLiteral("ZUNA"), QStringLiteral("Ano"), QString::number(options.exercicio));
    ini.setValue(QStringLiteral("ZUNA"), QStringLiteral("Servidor"), QString());
    ini.setValue(QStringLiteral("ZUNA"), QStringLiteral("Caminho_Base_Dados"), folder + QStringLiteral("/ZUNA_8/dados/"));
    ini.setValue(QStringLiteral("ZUNA"), QStringLiteral("Diretorio_Servidor"), QString());
    ini.setValue(QStringLiteral("ZUNA"), QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N"));
    ini.setValue(QStringLiteral("ZUNA"), QStringLiteral("CharSet"), QStringLiteral("WIN1252"));
    if (!ini.save()) throw std::runtime_error(("Não foi possível gravar " + iniPath).toStdString());
}

}  // namespace prestador::sample
