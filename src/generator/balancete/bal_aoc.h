#pragma once

#include "generator/generation_context.h"

namespace prestador {

// AOC: the budget amendments entered in the month, per budget action ("10"),
// amendment line ("11") and source of funds ("12"), then the laws that
// authorised the month's decrees ("90" when a decree amends fichas with an
// allocation, "91" when it opens special credits), each with the decree's
// total.
void BAL_AOC_TXT(GenerationContext& ctx);

}  // namespace prestador
