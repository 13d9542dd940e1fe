#pragma once

#include "data/database.h"

#include <QString>
#include <functional>

namespace prestador {

// Whether the accounting database is locked for maintenance, and by whom
// (columns BLOQBANCO, BLOQNOME and BLOQMSG of CADCLI).
struct BloqueioBanco {
    bool bloqueado = false;  // BLOQBANCO = "S"
    QString nome;            // BLOQNOME: the user who locked it
    QString mensagem;        // BLOQMSG: that user's message
};

// Reads the lock of the database on a connection of its own, closed before
// returning. Throws (DbError and others) when the database cannot be read.
BloqueioBanco lerBloqueioBanco(const ConnectionSettings& settings);

// The same for the exercise's database of this installation: its location,
// login and client library ("DLL") from the suite's configuration file as this
// user reads it. Throws when the configuration file is missing.
BloqueioBanco lerBloqueioBancoDaInstalacao();

// How the error explanations read the lock (replaced in tests).
using LeituraBloqueio = std::function<BloqueioBanco()>;

}  // namespace prestador
