#include "data/installation.h"

#include "common/ini_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace prestador {

namespace {

const QString kSection = QStringLiteral("ZUNA");
const QString kZunaIni = QStringLiteral("ZUNA.INI");

struct InstallationState {
    QString folder;     // empty: the program's folder
    QString fileName;   // empty: ZUNA.INI
    void (*beforeRead)() = nullptr;
};

InstallationState& state() {
    static InstallationState s;
    return s;
}

QString withSeparator(const QString& folder) {
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) return folder;
    return folder + QDir::separator();
}

// Finds `name` in `folder` without regard to case; the exact path when none.
QString fileInFolder(const QString& folder, const QString& name) {
    const QString exact = withSeparator(folder) + name;
    if (QFile::exists(exact)) return exact;
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return withSeparator(folder) + entry;
    return exact;
}

// The name of the configuration file in place of the suite's default one.
QString configName(const QString& arqIni) {
    if (arqIni.compare(kZunaIni, Qt::CaseInsensitive) == 0) return Installation::configFileName();
    return arqIni;
}

}  // namespace

QString Installation::programFolder() {
    const QString f = state().folder.isEmpty() ? QCoreApplication::applicationDirPath() : state().folder;
    return withSeparator(QDir::toNativeSeparators(f));
}

QString Installation::configFileName() {
    return state().fileName.isEmpty() ? kZunaIni : state().fileName;
}

void Installation::setConfigFile(const QString& path) {
    const QFileInfo fi(path);
    state().folder = fi.absolutePath();
    state().fileName = fi.fileName();
}

void Installation::reset() {
    auto hook = state().beforeRead;
    state() = InstallationState();
    state().beforeRead = hook;
}

void Installation::setBeforeConfigurationRead(void (*hook)()) {
    state().beforeRead = hook;
}

QString Installation::programConfigPath() {
    return fileInFolder(programFolder(), configFileName());
}

QString GetEnvVarValue(const QString& varName) {
    return qEnvironmentVariable(varName.toLocal8Bit().constData());
}

QString camIniUsuario(const QString& arqIni, bool substituir) {
    // The global error handler is in place from the first reading of the configuration.
    if (state().beforeRead) state().beforeRead();

    const QString programFolder = Installation::programFolder();
    const QString name = configName(arqIni);
    QString result = programFolder;

    const QString appData = GetEnvVarValue(QStringLiteral("APPDATA"));
    QString userFolder;
    if (!appData.trimmed().isEmpty()) {
        const QString s = appData.contains(QLatin1Char('/')) ? QStringLiteral("/") : QStringLiteral("\\");
        userFolder = appData + s + QStringLiteral("Quorvel") + s + QStringLiteral("ZUNA_8") + s;
    }

    const bool perUser = IniFile::read(Installation::programConfigPath(), kSection, QStringLiteral("TERMINAL_SERVICES"),
                                       QStringLiteral("N"))
                             .trimmed() == QLatin1String("S");
    if (!perUser) return result;
    if (userFolder.isEmpty()) return result;

    const QString userCopy = fileInFolder(userFolder, name);
    if (!QFile::exists(userCopy) || substituir) {
        if (!QDir().mkpath(userFolder)) return result;
        const QString source = fileInFolder(programFolder, name);
        if (!QFile::exists(userCopy) && !QFile::copy(source, userFolder + name)) return result;
    }
    return QFile::exists(fileInFolder(userFolder, name)) ? userFolder : programFolder;
}

QString cutAtZuna8(const QString& path) {
    const QString marker = QStringLiteral("ZUNA_8");
    QString out;
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (path.mid(i, marker.size()).compare(marker, Qt::CaseInsensitive) == 0) {
            out += marker;
            return out;
        }
        out += path[i];
    }
    return out;
}

QString resolveFolder(const FolderKeys& k, const QString& tipo, QChar separator) {
    const QString sep(separator);
    const QString dirTabdef = k.diretorioServidorTabdef.trimmed().isEmpty() ? k.diretorioServidor
                                                                              : k.diretorioServidorTabdef;
    const QString barra = k.soServidor == QLatin1String("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
    const bool server = !k.servidor.isEmpty();
    auto tabdef = [&](const QString& cut) {
        const QString tail = QStringLiteral("TABDEF") + sep;
        return cut.endsWith(separator) ? cut + tail : cut + sep + tail;
    };
    const QString t = tipo.toUpper();
    if (server) {
        if (t == QLatin1String("D")) return k.diretorioServidor + QStringLiteral("ARQ") + k.ano + sep;
        if (t == QLatin1String("B"))
            return k.servidor + QLatin1Char(':') + k.caminhoBaseDados + QStringLiteral("ARQ") + k.ano + barra;
        if (t == QLatin1String("AP")) return k.diretorioServidor;
        if (t == QLatin1String("TD")) return tabdef(cutAtZuna8(dirTabdef));
        return QString();
    }
    if (t == QLatin1String("D") || t == QLatin1String("B"))
        return k.caminhoBaseDados + QStringLiteral("ARQ") + k.ano + sep;
    if (t == QLatin1String("AP")) return k.caminhoBaseDados;
    return tabdef(cutAtZuna8(k.caminhoBaseDados));
}

QString CaminhoDB(const QString& tipo) {
    const IniFile ini(fileInFolder(camIniUsuario(kZunaIni, false), Installation::configFileName()));
    FolderKeys k;
    k.diretorioServidor = ini.value(kSection, QStringLiteral("Diretorio_Servidor"));
    k.caminhoBaseDados = ini.value(kSection, QStringLiteral("Caminho_Base_Dados"));
    k.servidor = ini.value(kSection, QStringLiteral("Servidor"));
    k.ano = ini.value(kSection, QStringLiteral("Ano"));
    k.diretorioServidorTabdef = ini.value(kSection, QStringLiteral("Diretorio_Servidor_TABDEF"));
    k.soServidor = ini.value(kSection, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
    return resolveFolder(k, tipo, QDir::separator());
}

bool AbreModulo(const QString& caminho) {
    QStringList args = QProcess::splitCommand(caminho);
    if (args.isEmpty()) return false;
    const QString program = args.takeFirst();
    return QProcess::startDetached(program, args);
}

void applyLogin(ConnectionSettings& settings, const QString& iniPath) {
    const IniFile ini(iniPath);
    settings.user = ini.value(kSection, QStringLiteral("Usuario_BD"), QStringLiteral("SYSDBA"));
    if (settings.user.isEmpty()) settings.user = QStringLiteral("SYSDBA");
    const QString envPassword = GetEnvVarValue(QStringLiteral("PRESTADOR_SENHA_BD"));
    settings.password = envPassword.isEmpty() ? ini.value(kSection, QStringLiteral("Senha_BD")) : envPassword;
    settings.charset = ini.value(kSection, QStringLiteral("CharSet"), QStringLiteral("WIN1252"));
    if (settings.charset.trimmed().isEmpty()) settings.charset = QStringLiteral("WIN1252");
}

ExerciseDatabase exerciseDatabase() {
    ExerciseDatabase e;
    const QString programIni = Installation::programConfigPath();
    e.ano = IniFile::read(programIni, kSection, QStringLiteral("Ano"));
    const QString folder = CaminhoDB(QStringLiteral("B"));
    const QString fileName = QStringLiteral("ZUNA") + e.ano + QStringLiteral(".FDB");
    const bool server = !IniFile::read(fileInFolder(camIniUsuario(kZunaIni, false), Installation::configFileName()),
                                       kSection, QStringLiteral("Servidor"))
                             .isEmpty();
    // A local database is looked up without regard to the case of its name.
    e.settings.database = server ? folder + fileName : fileInFolder(folder, fileName);
    applyLogin(e.settings, programIni);
    return e;
}

}  // namespace prestador
