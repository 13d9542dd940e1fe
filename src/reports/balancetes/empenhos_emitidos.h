#pragma once

#include "common/interaction.h"
#include "reports/report.h"

#include <optional>

namespace prestador::balancetes {

class CatalogoBalancetes;

// "Relação de Empenhos Emitidos" (entry 4 of the monthly catalogue): the
// commitment entries of the month's budget fichas with their creditor.
class EmpenhosEmitidos {
public:
    static report::ReportTable dados(CatalogoBalancetes& catalogo);
    static std::optional<report::Report> montar(CatalogoBalancetes& catalogo, Interaction& ui);
};

}  // namespace prestador::balancetes
