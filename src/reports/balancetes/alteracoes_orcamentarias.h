#pragma once

#include "common/interaction.h"
#include "reports/report.h"

#include <optional>

namespace prestador::balancetes {

class CatalogoBalancetes;

// "Alterações Orçamentárias" (entry 7 of the monthly catalogue): the budget
// amendment lines of the month as cancellations (ID 1: negative amounts of a
// resource below 5), supplementary credits (ID 2: positive amounts on lines
// with an allocation) and special credits (ID 3: positive amounts on lines
// without one).
class AlteracoesOrcamentarias {
public:
    static report::ReportTable dados(CatalogoBalancetes& catalogo);
    static std::optional<report::Report> montar(CatalogoBalancetes& catalogo, Interaction& ui);
};

}  // namespace prestador::balancetes
