#pragma once

#include "common/interaction.h"
#include "reports/report.h"

#include <optional>

namespace prestador::balancetes {

class CatalogoBalancetes;

// The revenue comparisons of the monthly catalogue, from the procedure
// RECEITA_NIVEL: budgeted against collected revenue per revenue ficha under
// its levels, with the excess and the shortfall.
//   - entry 2, "Comparativo da Receita Orçada com a Arrecadada": every
//     budget revenue ficha, with headers of levels 1 to 5;
//   - entry 8, "Rendas Locais": the local revenues only (taxes, contributions,
//     assets and other current revenues), with headers of levels 3 and 4.
class ComparativoReceita {
public:
    enum class Tipo { Comparativo, RendasLocais };

    // The fichas of the month (start to end of the month) under the
    // catalogue's entity and resource link, ordered by revenue code.
    static report::ReportTable dados(CatalogoBalancetes& catalogo, Tipo tipo);
    static report::Report relatorio(CatalogoBalancetes& catalogo, Tipo tipo);

    static std::optional<report::Report> comparativo(CatalogoBalancetes& catalogo, Interaction& ui);
    static std::optional<report::Report> rendasLocais(CatalogoBalancetes& catalogo, Interaction& ui);
};

}  // namespace prestador::balancetes
