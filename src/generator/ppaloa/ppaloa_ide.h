#pragma once

namespace prestador {

struct GenerationContext;

// IDE of the PPA/LOA set: the municipality, the year of the budget law and the
// first and last years of the multi-year plan, with the date of generation, in
// one record without line break and without trailer.
void PPALOA_IDE_TXT(GenerationContext& ctx);

}  // namespace prestador
