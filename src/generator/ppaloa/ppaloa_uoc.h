#pragma once

namespace prestador {

struct GenerationContext;

// UOC of the PPA/LOA set: one record per organ and budget unit that the plan's
// actions use (those of the plan itself and those that amendments in force by
// the first day of the exercise included), with the unit's name.
void PPALOA_UNIORCAM_TXT(GenerationContext& ctx);

}  // namespace prestador
