#pragma once

namespace prestador {

struct GenerationContext;

// CTB: the entity's bank accounts, one record "10" each with its balance at
// the start and at the end of the month, then one record for all its cash
// accounts together.
void BAL_CTB_TXT(GenerationContext& ctx);

}  // namespace prestador
