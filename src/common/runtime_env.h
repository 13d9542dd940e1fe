#pragma once

namespace prestador {

// Settles the process environment before Qt and the database engine start: a
// private runtime folder for Qt, and a writable lock folder for the embedded
// database engine when the shared one is not writable by this user.
void prepareProcessEnvironment();

}  // namespace prestador
