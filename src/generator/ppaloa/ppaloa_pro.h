#pragma once

namespace prestador {

struct GenerationContext;

// PRO of the PPA/LOA set: one record per program of the plan's actions that
// count, with its name, objective and the resources of the plan's four years
// (the actions' own plus those of the amendments in force).
void PPALOA_PROPPA_TXT(GenerationContext& ctx);

}  // namespace prestador
