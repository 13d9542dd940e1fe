#pragma once

namespace prestador {

struct GenerationContext;

// LOC of the PPA/LOA set: the budget-guidelines law (LDO) and the budget law
// (LOA) of the exercise with the percentage of supplementary credits the budget
// law authorises, in one record that is written even when neither law is
// registered.
void PPALOA_LEISORCAM_TXT(GenerationContext& ctx);

}  // namespace prestador
