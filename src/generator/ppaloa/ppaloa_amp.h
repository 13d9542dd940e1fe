#pragma once

namespace prestador {

struct GenerationContext;

// AMP of the PPA/LOA set: one record per action of the plan that counts, by
// program, organ, unit, function, sub-function and project or activity, with
// its descriptions, unit of measure and the goals and resources of the plan's
// four years (amendments in force added). The actions written are kept in the
// run for the budget file.
void PPALOA_AMPPPA_TXT(GenerationContext& ctx);

}  // namespace prestador
