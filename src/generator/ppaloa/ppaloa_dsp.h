#pragma once

namespace prestador {

struct GenerationContext;

// DSP of the PPA/LOA set: the budgeted expenditure, one record "10" per entity,
// action and expense element with its allocation, followed by one record "11"
// per source of resources. Each allocation is checked against the actions the
// AMP file of the same run wrote: the action must exist and the budget of all
// entities of its organ code must equal the action's resources for the
// exercise.
void PPALOA_DESPORCAM_TXT(GenerationContext& ctx);

}  // namespace prestador
