#pragma once

#include "common/decimal.h"
#include "common/interaction.h"
#include "common/pesquisa.h"
#include "data/database.h"
#include "reports/report.h"

#include <QDate>
#include <optional>

namespace prestador::balancetes {

class CatalogoBalancetes;

// The "Termo de Conferência de Caixa" (entry 9 of the monthly catalogue): the
// cash balance (chart group 3111) at the end of the month, written out in
// words, in the statement the treasurer signs. Printed with TERMO.LAY when the
// user has saved one, otherwise with the built-in layout.
class TermoConferenciaCaixa {
public:
    // Inflows minus outflows of the cash accounts up to `fim`, restricted by
    // `filtros` (conditions on the alias DESCON); zero when there is none.
    static Money saldo(Database& db, const QDate& fim, const CondicaoPesquisa& filtros);
    // "R$1.234,56 (mil duzentos e trinta e quatro reais e cinquenta e seis centavos)".
    static QString extenso(const Money& saldo);
    // The statement's single row: SALDO, EXTENSO, NOME_ENTIDADE, TIT, TIT2,
    // SUBTITULO and the six signature columns.
    static report::ReportTable dados(CatalogoBalancetes& catalogo);
    // The report of the catalogue's month, entity and resource link.
    static std::optional<report::Report> montar(CatalogoBalancetes& catalogo, Interaction& ui);
};

}  // namespace prestador::balancetes
