#pragma once

namespace prestador {

struct GenerationContext;

// AOP: the annulments of payments booked in the month on the entity's
// payments, one record "10" per annulment with the order it reverses.
void BAL_AOP_TXT(GenerationContext& ctx);

}  // namespace prestador
