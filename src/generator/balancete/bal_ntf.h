#pragma once

namespace prestador {

struct GenerationContext;

// NTF: the invoices of the liquidations entered in the month, one record "10"
// per invoice and commitment with the invoice's total and the part of it on
// the commitment; an invoice cancelled in the month by the same invoice
// negative on the same commitment is left out. The trailer is written even in
// a month without invoices.
void BAL_NTF_TXT(GenerationContext& ctx);

}  // namespace prestador
