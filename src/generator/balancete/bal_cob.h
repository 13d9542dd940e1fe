#pragma once

#include "generator/generation_context.h"

namespace prestador {

// COB: the register of the entity's public works, one record per work, every
// month.
void BAL_COB_TXT(GenerationContext& ctx);

}  // namespace prestador
