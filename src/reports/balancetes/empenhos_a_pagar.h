#pragma once

#include "common/interaction.h"
#include "reports/report.h"

#include <optional>

namespace prestador::balancetes {

class CatalogoBalancetes;

// "Relação dos Empenhos a Pagar no Ano" (entry 6 of the monthly catalogue):
// the budget commitments with something left to pay at the end of the month
// (procedure CALCULA_APAGAR), by month of issue.
class EmpenhosAPagar {
public:
    static report::ReportTable dados(CatalogoBalancetes& catalogo);
    static std::optional<report::Report> montar(CatalogoBalancetes& catalogo, Interaction& ui);
};

}  // namespace prestador::balancetes
