#pragma once

#include <QStringList>

class QCommandLineParser;

namespace prestador::cli {

// Exit statuses shared by the commands.
enum ExitCode {
    Ok = 0,
    FilesWithErrors = 1,
    Stopped = 2,
    Failed = 3,
    BadArguments = 64,
};

// Runs `prestador-cli COMMAND ARGS...`; returns the exit status.
int run(const QStringList& arguments);

// Parses a command's options: prints the help when asked, explains a parse
// error or an unexpected argument. Returns the status to end with, or -1 to go
// on.
int parseOptions(QCommandLineParser& parser, const QStringList& args);
// Reads the options --mes (1 to 12) and --entidade; false, with the problem
// explained, when either is missing or wrong.
bool readMonthAndEntity(const QCommandLineParser& parser, int& mes, int& entidade);

// Command entry points (arguments after the command name).
int demoCommand(const QStringList& args);
int analisarCommand(const QStringList& args);
int gerarCommand(const QStringList& args);
int relatorioCommand(const QStringList& args);

}  // namespace prestador::cli
