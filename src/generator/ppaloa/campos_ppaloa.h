#pragma once

#include "data/value.h"

#include <QString>

namespace prestador {

struct GenerationContext;

// Pieces that the PPA/LOA writers share.

// A law's date as the files hold it: "DDMMYYYY", or "00000000" when the date
// is not filled in.
QString dataOuZeros(const Value& data);

// Two or more entities with the same court organ code: logged once, against
// the first record, before the records of the organ and unit files.
void verificaOrgaoDuplicado(GenerationContext& ctx);

// Where the user fills in an entity's court organ code.
QString resolverCodigoOrgao();

}  // namespace prestador
