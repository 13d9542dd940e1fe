#pragma once

namespace prestador {

struct GenerationContext;

// ORGAO of the BALANCETE set: the organ record of the entity chosen for the
// month, with its authority (the manager) and its accountant. The period of
// account is always the reference month; the mandate dates of the entity only
// tell whether it is filled in.
void BAL_ORGAO_TXT(GenerationContext& ctx);

}  // namespace prestador
