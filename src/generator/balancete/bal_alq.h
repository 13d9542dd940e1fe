#pragma once

namespace prestador {

struct GenerationContext;

// ALQ: the annulments of liquidation entered in the month, one record "10" per
// commitment, annulment date and liquidation annulled, with the liquidated and
// the annulled values: those of the exercise's commitments (kind 1) and those
// of restos a pagar (kind 2). Its unit code is the suite's organ number.
void BAL_ALQ_TXT(GenerationContext& ctx);

}  // namespace prestador
