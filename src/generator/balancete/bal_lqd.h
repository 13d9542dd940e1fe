#pragma once

namespace prestador {

struct GenerationContext;

// LQD: the liquidations entered in the month, one record "10" each: those of
// the exercise's commitments (kind 1, classified by their budget ficha) and
// those of restos a pagar (kind 2, classified by the codes of the earlier
// exercise kept on the commitment, one record per liquidation number and date).
void BAL_LQD_TXT(GenerationContext& ctx);

}  // namespace prestador
