#pragma once

namespace prestador {

struct GenerationContext;

// IDE of the BALANCETE set: the municipality, the organ type of the selected
// entity, the exercise, the reference month and the date of generation, in one
// record without line break and without trailer.
void BAL_IDE_TXT(GenerationContext& ctx);

}  // namespace prestador
