#pragma once

#include "generator/generation_context.h"

namespace prestador {

// ARC: the revenue corrections and annulments of the month, one record per
// ordinary rubric (court code not beginning with 9) whose net collection in the
// month is negative.
void BAL_ARC_TXT(GenerationContext& ctx);

}  // namespace prestador
