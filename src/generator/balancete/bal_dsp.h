#pragma once

#include "generator/generation_context.h"

namespace prestador {

// DSP: the execution of the expenditure budget up to the month, per budget
// action ("10"), element of expenditure ("11") and source of funds ("12").
void BAL_DSP_TXT(GenerationContext& ctx);

}  // namespace prestador
