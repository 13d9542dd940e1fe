#pragma once

namespace prestador {

struct GenerationContext;

// EMP: the commitments of expenditure entered in the month on the budget
// fichas of the entity. Each commitment gives a record "10" with its value
// plus the reinforcements of the same month, then a "11" per source of funds
// and, under each source, a "12" per public work it pays for, each followed by
// the creditor records "20".
void BAL_EMP_TXT(GenerationContext& ctx);

}  // namespace prestador
