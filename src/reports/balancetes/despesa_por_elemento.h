#pragma once

#include "common/interaction.h"
#include "reports/report.h"

#include <optional>

namespace prestador::balancetes {

class CatalogoBalancetes;

// "Despesa por Elemento" (entry 14 of the monthly catalogue): committed,
// liquidated and paid expenditure up to the end of the month (procedure
// CALCULA_SITUACAO), with what is left to pay liquidated and not liquidated
// (CALCULA_APAGAR), by category, group, modality and economic code.
class DespesaPorElemento {
public:
    static report::ReportTable dados(CatalogoBalancetes& catalogo);
    static std::optional<report::Report> montar(CatalogoBalancetes& catalogo, Interaction& ui);
};

}  // namespace prestador::balancetes
