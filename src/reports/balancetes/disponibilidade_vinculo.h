#pragma once

#include "common/interaction.h"
#include "reports/report.h"

#include <memory>
#include <optional>

namespace prestador::balancetes {

class CatalogoBalancetes;

// "Disponibilidade por Codigo de Aplicação" (entry 15 of the monthly
// catalogue): per resource link, what was committed, liquidated and paid up
// to the end of the month against the cash and bank balances of the link's
// accounts, which are listed under it by cash class.
class DisponibilidadeVinculo {
public:
    // One row per resource link with EMP, VALIQ, VAPAG, SALDO, APAGAR and
    // APAGARLIQ; links with neither commitments nor cash are left out, and
    // with a link chosen only that link's rows remain.
    static report::ReportTable dados(CatalogoBalancetes& catalogo);
    // The accounts of every link with their balance at the end of the month.
    static report::ReportTable contas(CatalogoBalancetes& catalogo);
    static std::optional<report::Report> montar(CatalogoBalancetes& catalogo, Interaction& ui);
};

}  // namespace prestador::balancetes
