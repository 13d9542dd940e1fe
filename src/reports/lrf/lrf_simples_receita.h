#pragma once

#include "reports/report.h"

namespace prestador::lrf {

class CatalogoLrf;

// "RECEITA - LRF Simples - Dados para Digitação": per level-6 revenue heading
// the updated forecast and what was collected in the bimester and in the one
// before it.
class LrfSimplesReceita {
public:
    // Columns N6, NOME6, ORCADA_ATUAL, MES_ANTERIOR, MES_ATUAL, ordered by N6.
    static report::ReportTable dados(CatalogoLrf& catalogo);
    static report::Report montar(CatalogoLrf& catalogo);
};

}  // namespace prestador::lrf
