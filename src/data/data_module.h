#pragma once

#include "common/interaction.h"
#include "data/database.h"

#include <QString>
#include <functional>

namespace prestador {

// The one place where the program talks to the accounting database: the
// connection to the current exercise's database (`Conexao`), shared by every
// window, and the exercise year read at connection (`ExercicioAtual`).
class TDM {
public:
    // The program's single instance.
    static TDM& instance();

    // Opens `Conexao` as the configuration says. Before connecting, checks that
    // the database client library can be loaded; when it cannot, explains it,
    // asks the program to end (`terminate`) and lets the attempt fail. Throws
    // DbError / ClientLibraryError when the connection cannot be made.
    void connect(Interaction& ui, const std::function<void()>& terminate);
    // Uses an already open database (command line and tests).
    void useDatabase(Database db, const QString& exercicio);
    void disconnect();

    bool isConnected() const { return m_conexao.isOpen(); }
    // The connection; queries on it fail with a clear message when it is closed.
    Database& Conexao() { return m_conexao; }
    const QString& ExercicioAtual() const { return m_exercicioAtual; }

    // The message of a missing client library, as the user sees it.
    static QString missingLibraryMessage(const QString& library);

private:
    Database m_conexao;
    QString m_exercicioAtual;
};

// The data module, as every window knows it.
inline TDM& DM() {
    return TDM::instance();
}

}  // namespace prestador
