#pragma once

namespace prestador {

struct GenerationContext;

// LPP of the PPA/LOA set: one record per multi-year plan law, each repeating
// the number and dates of the plan's latest amendment law.
void PPALOA_LEISPPA_TXT(GenerationContext& ctx);

}  // namespace prestador
