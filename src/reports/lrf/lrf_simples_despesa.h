#pragma once

#include "reports/report.h"

namespace prestador::lrf {

class CatalogoLrf;

// "DESPESA - LRF Simples - Dados para Digitação": per function, sub-function
// and economic element the bimester's supplementations, annulments,
// commitments, liquidations and cancellations.
class LrfSimplesDespesa {
public:
    // Columns FUNCAO, SUBFUNCAO, CATEC, LIQUIADO, PAGO, SUPLEMENTACAO,
    // ANULACAO, EMPENHADO, CANCELAMENTO, ordered by the first three. One row
    // per classification with liquidations or payments of budget lines in the
    // period; the four others are null where the classification has none.
    static report::ReportTable dados(CatalogoLrf& catalogo);
    static report::Report montar(CatalogoLrf& catalogo);
};

}  // namespace prestador::lrf
