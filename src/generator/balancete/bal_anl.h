#pragma once

namespace prestador {

struct GenerationContext;

// ANL: the annulments of commitment entered in the month on the budget fichas
// of the entity, one record "10" per commitment, annulment date and
// description, numbered within the date; then the annulled amount per source
// of funds ("11") and, after each source, the annulled amount per public work
// ("12") with its creditor record ("20").
void BAL_ANL_TXT(GenerationContext& ctx);

}  // namespace prestador
