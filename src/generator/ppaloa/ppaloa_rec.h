#pragma once

namespace prestador {

struct GenerationContext;

// REC of the PPA/LOA set: the budgeted revenue, one record per organ code and
// court rubric, with the rubric's official description and the forecast
// amount (written positive).
void PPALOA_RECORCAM_TXT(GenerationContext& ctx);

}  // namespace prestador
