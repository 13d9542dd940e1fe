#pragma once

namespace prestador {

struct GenerationContext;

// CON: the contracts behind the commitments of the month. Each commitment of
// the month linked to a contract gives a record "10" with the contract, then
// its public work ("11"), the contract's amendments entered in the month
// ("21", and "22" for those that increase its value) and, when the contract
// was rescinded in the month, a "23" per amendment.
void BAL_CON_TXT(GenerationContext& ctx);

}  // namespace prestador
