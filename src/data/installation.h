#pragma once

#include "data/database.h"

#include <QString>

namespace prestador {

// Where this installation keeps its configuration: the folder of the program
// file and the name of the suite's configuration file in it. `prestador --ini
// FILE` points both at another file.
class Installation {
public:
    static QString programFolder();        // with a trailing separator
    static QString configFileName();       // "ZUNA.INI" unless told otherwise
    static void setConfigFile(const QString& path);
    static void reset();                   // back to the program's own folder
    // Path of the configuration file in the program folder (the copy the
    // connection reads), whatever the case of its name on disk.
    static QString programConfigPath();
    // Called before every reading of the configuration (the program installs
    // its global error handler there).
    static void setBeforeConfigurationRead(void (*hook)());
};

// The folder (with a trailing separator) that holds the copy of `arqIni` this
// user must read: the program folder, or with "TERMINAL_SERVICES" = "S" a
// private copy under APPDATA/Quorvel/ZUNA_8/ made on first use.
QString camIniUsuario(const QString& arqIni, bool substituir);

// The value of an environment variable, empty when it is not set.
QString GetEnvVarValue(const QString& varName);

// The keys of the configuration file that the folder rules read.
struct FolderKeys {
    QString servidor;              // "Servidor"
    QString soServidor;            // "SO_Servidor"
    QString caminhoBaseDados;      // "Caminho_Base_Dados"
    QString diretorioServidor;     // "Diretorio_Servidor"
    QString diretorioServidorTabdef;  // "Diretorio_Servidor_TABDEF"
    QString ano;                   // "Ano"
};

// The folder of a kind: "D" the exercise's data folder, "B" the database
// folder as the connection names it, "AP" the installation, "TD" the court's
// table definitions. `separator` is the workstation's path separator; server
// paths take theirs from "SO_Servidor".
QString resolveFolder(const FolderKeys& keys, const QString& tipo, QChar separator);
// The same for this installation, with the platform's separator.
QString CaminhoDB(const QString& tipo);
// Cuts a path just after its first "ZUNA_8" (any case), written "ZUNA_8".
QString cutAtZuna8(const QString& path);

// Starts another program with the command line `caminho` without waiting for it.
bool AbreModulo(const QString& caminho);

// The database file of an exercise: "ZUNA" + year + ".FDB" in folder "B".
// Reads "Ano" from the configuration file in the program folder.
struct ExerciseDatabase {
    QString ano;
    ConnectionSettings settings;
};
ExerciseDatabase exerciseDatabase();

// User, password and character set of the database connection: keys
// "Usuario_BD" (default SYSDBA), "Senha_BD" and "CharSet" (default WIN1252) of
// section "ZUNA"; the environment variable PRESTADOR_SENHA_BD, when set, takes
// the place of "Senha_BD".
void applyLogin(ConnectionSettings& settings, const QString& iniPath);

}  // namespace prestador
