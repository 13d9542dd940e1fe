#pragma once

#include "data/database.h"

namespace prestador {

// True when two or more entities share the same court organ code
// (TABEMPRESA.CODAUDESP).
bool VerificaOrgaoDuplicado(Database& db);

}  // namespace prestador
