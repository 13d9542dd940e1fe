#pragma once

#include "generator/court_record.h"

namespace prestador {

struct GenerationContext;
class Row;

// The record "10" of the liquidation files (LQD, ALQ) with the fields both
// take from their query's row by the same names: the action, the element of
// expenditure without its points (restos a pagar keep it dotted), the
// sub-element, the commitment number, the liquidation date and kind and the
// liquidated value.
CourtRecord registroLiquidacao(GenerationContext& ctx, const Row& row);

}  // namespace prestador
