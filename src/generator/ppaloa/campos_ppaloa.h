#pragma once

#include "common/decimal.h"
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

// The condition under which an action of the plan (table alias `a`) counts:
// an action of the plan as enacted, or one included by an amendment law in
// force on the first day of the exercise.
QString acaoQueConta(const QString& a);
// The condition under which an amendment of an action (alias `y`) counts: an
// amendment by a law in force on the first day of the exercise.
QString alteracaoQueConta(const QString& y);

// An amount as the workstation writes it in a message: decimal comma, no
// thousands separators, no trailing zeros of the cents ("1500", "1500,5").
QString textoMoeda(const Decimal& valor);

}  // namespace prestador
