#pragma once

namespace prestador {

struct GenerationContext;

// ORGAO of the PPA/LOA set: one record per entity with its court organ code,
// the CPF of its authority and its organ type, in the order of the organ codes.
void PPALOA_ORGAO_TXT(GenerationContext& ctx);

}  // namespace prestador
