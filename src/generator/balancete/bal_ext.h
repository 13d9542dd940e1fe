#pragma once

namespace prestador {

struct GenerationContext;

// EXT: the extra-budgetary movements of the month, one record "10" per day,
// extra-budgetary account (description, court type and sub-type) and
// direction: what entered (receipts and annulled payments, category 0) and
// what left (payments and annulled receipts, category 1). Its trailer carries
// the cash, bank and linked-account balances at the opening of the exercise
// and at the end of the month, and is written even in a month without
// movements.
void BAL_EXT_TXT(GenerationContext& ctx);

}  // namespace prestador
