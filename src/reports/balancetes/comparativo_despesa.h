#pragma once

#include "common/interaction.h"
#include "reports/report.h"

#include <optional>

namespace prestador::balancetes {

class CatalogoBalancetes;

// "Comparativo da Despesa Autorizada com a Realizada" (entry 3 of the
// monthly catalogue): per budget line, the authorised amount (allocation
// plus supplementary credits, special credits) against the amount committed
// in the month and up to its end, by power, organ, unit and functional code.
class ComparativoDespesa {
public:
    // One row per budget line with ORCAMENTARIO (DOTAC + ALTDO), CRED_ESP,
    // TOTAL, MES, REALIZADA and DIFERENCA. With a resource link chosen, the
    // lines of other links show only what was committed under the link.
    static report::ReportTable dados(CatalogoBalancetes& catalogo);
    static std::optional<report::Report> montar(CatalogoBalancetes& catalogo, Interaction& ui);
};

}  // namespace prestador::balancetes
