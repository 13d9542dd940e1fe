#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

namespace prestador::test {

// prestador-cli as the tests run it: a command, its options, its exit status
// and what it printed.
struct ResultadoCli {
    int status = -1;
    QString saida;
    QString erro;
};

inline QString programaCli() { return QStringLiteral(PRESTADOR_BINARY_DIR) + QStringLiteral("/prestador-cli"); }

inline ResultadoCli executaCli(const QString& comando, const QStringList& opcoes) {
    QProcess p;
    p.start(programaCli(), QStringList{comando} + opcoes);
    p.waitForFinished(180000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

}  // namespace prestador::test
