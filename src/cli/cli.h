#pragma once

#include <QStringList>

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

// Command entry points (arguments after the command name).
int demoCommand(const QStringList& args);
int analisarCommand(const QStringList& args);
int gerarCommand(const QStringList& args);
int relatorioCommand(const QStringList& args);

}  // namespace prestador::cli
