#pragma once

#include "common/interaction.h"
#include "reports/report.h"

#include <optional>

namespace prestador::balancetes {

class CatalogoBalancetes;

// "Relação dos Empenhos Pagos" (entry 5 of the monthly catalogue): the
// payments of the month on budget fichas by power and, when the user asks
// for them, the payments on extra-budgetary fichas by unit, as a second part.
class EmpenhosPagos {
public:
    // Budget payments (`extra` false) with PODER and NOMEPODER, or
    // extra-budgetary ones with CODLO and DISCR (the unit's name).
    static report::ReportTable dados(CatalogoBalancetes& catalogo, bool extra);
    // Asks `perguntaExtra()` (No the default); on Yes the extra-budgetary
    // payments follow as a second part.
    static std::optional<report::Report> montar(CatalogoBalancetes& catalogo, Interaction& ui);
    static QString perguntaExtra() { return QStringLiteral("Imprimir também os pagamentos extra?"); }
};

}  // namespace prestador::balancetes
