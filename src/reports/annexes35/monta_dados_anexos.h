#pragma once

#include "common/interaction.h"
#include "data/database.h"

#include <QString>

namespace prestador::anexos35 {

// Computes the month's pension contribution figures of annex VII (own
// regime, category 3.1.90.13.04) or VIII (general regime, 3.1.90.13) from the
// liquidated expenditure and stores them in TCEMT_ANX_VII or TCEMT_ANX_VIII,
// one row per entity and month of the exercise (CADCLI.MEXER), created when
// missing and updated otherwise.
//
// For each entity (`entidade` as typed; empty: every entity), each area
// (education ED, health SA, Fundeb FU, the others DE) and each share (the
// employer's on budget lines, amounts 1 to 4; the employees' withheld on
// extra-budget lines, amounts 5 to 8): the balance carried from the month
// before (the unpaid part of its liquidations, or when there were none the
// balance stored for it), the amount liquidated in the month, the amount
// paid in it and what remains owed.
//
// Everything is stored in one transaction at the end; an error leaves the
// tables as they were and propagates. `mes` is the month as typed (1 to 12,
// with or without its leading zero); a month or entity that is not a number
// raises std::invalid_argument.
void MontaDadosAnexos(Database& db, const QString& TipoAnexo, const QString& entidade, const QString& mes,
                      Interaction& ui);

}  // namespace prestador::anexos35
