#pragma once

#include "generator/generation_context.h"

namespace prestador {

// REC: the budget revenue of the month per court organ code and court rubric:
// the updated forecast, the collection of the month and up to the month, for
// every rubric that collected in the month (deductions turned positive).
void BAL_REC_TXT(GenerationContext& ctx);

// The sub-select of the revenue files that sums a movement (RECEIT.VAREC,
// RECALP.VALOR) of the rubric of ficha A over the revenue fichas of every entity
// with the organ code of entity C, in the exercise, for the months `mes`
// compares with ("= :MES", "<= :MES").
QString somaDaRubrica(const QString& tabela, const QString& valor, const QString& mes);

}  // namespace prestador
