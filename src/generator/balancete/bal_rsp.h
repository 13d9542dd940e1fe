#pragma once

namespace prestador {

struct GenerationContext;

// RSP: the restos a pagar of the entity (commitments of earlier exercises on
// fichas of balance account 3211), one record "10" per commitment with its
// committed value and what was paid on it in the month. January lists every
// resto; the other months those paid in the month and those registered in it.
void BAL_RSP_TXT(GenerationContext& ctx);

}  // namespace prestador
