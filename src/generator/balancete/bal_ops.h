#pragma once

namespace prestador {

struct GenerationContext;

// OPS: the payment orders paid in the month from the entity's fichas. Each
// order gives a record "10" with its classification, creditor and value, then
// a "11" per bank or cash movement that paid it and a "12" per kind of
// retention withheld from it. The trailer is written even in a month without
// payments.
void BAL_OPS_TXT(GenerationContext& ctx);

}  // namespace prestador
