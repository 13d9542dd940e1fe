#pragma once

#include "common/decimal.h"
#include "common/interaction.h"
#include "common/pesquisa.h"
#include "data/database.h"
#include "reports/balancetes/diario_agregado.h"
#include "reports/report.h"

#include <QDate>
#include <optional>
#include <vector>

namespace prestador::balancetes {

class CatalogoBalancetes;

// The "Balancete Analítico" (entry 13 of the monthly catalogue): every
// account of the chart with movement and every synthetic account, with the
// balance before the month, the month's debits and credits and the balance
// at its end, by accounting system. The closing entries the accounting suite
// posts only at the end of the year are simulated on the copy of the journal
// (EncerramentoSimulado): the result transfer every month, the closing of the
// systems in December.
class BalanceteAnalitico {
public:
    // The faixas of the journal the report reads.
    enum Faixa { Anterior = 0, Mes, Abertura, AteOFim, SemEncerramento };

    struct Linha {
        QString ordem;   // the system: first digit of the code
        QString balco;   // the printed code
        QString conta;   // the chart's code
        QString nome;
        QString dc;      // "D" debit nature, otherwise credit
        Money devant, creant, devmov, cremov, devsal, cresal;
    };
    struct Resultado {
        std::vector<Linha> linhas;
        std::vector<LancamentoSimulado> simulados;
    };

    // The balance of the month from `DtIni` to `DtFim` (DtIni is the 2nd in
    // January: the opening entries of the 1st are previous balances), for
    // one entity (`entidade`: " AND CONDIA.EMPRESA = ?") or all of them.
    static Resultado calcular(Database& db, const QDate& DtIni, const QDate& DtFim, const std::optional<int>& entidade);

    // How the journal is read for that month.
    static DiarioAgregado::Leitura leitura(const QDate& DtIni, const QDate& DtFim, const std::optional<int>& entidade);

    // The rows the report prints (ORDEM, BALCO, NOME_CONTA, D_C, the six
    // amounts and, for the system totals, the six amounts of the
    // second-level rows as TOT_DEVANT ...).
    static report::ReportTable tabela(const Resultado& r);
    static std::optional<report::Report> montar(CatalogoBalancetes& catalogo, Interaction& ui);
};

}  // namespace prestador::balancetes
