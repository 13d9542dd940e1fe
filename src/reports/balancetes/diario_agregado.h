#pragma once

#include "common/decimal.h"
#include "common/pesquisa.h"
#include "data/database.h"

#include <QDate>
#include <QString>
#include <map>
#include <set>
#include <vector>

namespace prestador::balancetes {

// One line of an entry the trial balances simulate on their copy of the
// journal (the closing entries the accounting suite has not posted yet), or a
// heading row that only names the system the next lines belong to.
struct LancamentoSimulado {
    QString balco;  // empty on a heading row
    QDate datae;
    int histo = 0;
    Money debit;
    Money credi;
    int ie = 0;
    int imp = 0;
    int seq = 0;     // SEQ and SEQUENCIA
    QString titco;   // heading rows: the system's name
    QString discri;
    QString tipo;    // budget type of the commitments closed

    bool cabecalho() const { return balco.isEmpty(); }
};

// Debits and credits of an account over some rows.
struct Movimento {
    Money debito;
    Money credito;

    Movimento& operator+=(const Movimento& o) {
        debito += o.debito;
        credito += o.credito;
        return *this;
    }
    Money devedor() const { return debito - credito; }  // debits - credits
    Money credor() const { return credito - debito; }   // credits - debits
    bool zero() const { return debito.isZero() && credito.isZero(); }
};

// The working copy of the journal (CONDIA) the trial balances compute on:
// the rows up to a date read once, summed in the database per account,
// entity, kind and day, gathered here into the ranges of dates and entry
// kinds ("faixas") the report needs, then the simulated entries added to the
// same sums. Nothing is written to the database or to disk.
//
//   DiarioAgregado::Leitura l;
//   l.ate = fim;
//   l.tiposExcluidos = {35};
//   l.faixas = {{QDate(), inicio.addDays(-1), {}}, {inicio, fim, {}}};
//   DiarioAgregado d = DiarioAgregado::ler(db, l);
//   d.aplicar(simulados);
//   Movimento mes = d.porCodigoImpresso("3111", 1);
class DiarioAgregado {
public:
    // Rows dated from `de` (no lower bound when invalid) to `ate` inclusive
    // whose kind (IE) is none of `tiposExcluidos`. The kinds left out are
    // those of the rows read (the real closing entries a report replaces):
    // simulated lines count in every faixa whose dates hold them.
    struct Faixa {
        QDate de;
        QDate ate;
        std::vector<int> tiposExcluidos;

        bool contem(const QDate& data) const;
    };
    struct Leitura {
        QDate ate;                         // rows dated up to this day
        std::vector<int> tiposExcluidos;   // kinds never read (IE <> each; rows without a kind are left out too)
        CondicaoPesquisa filtro;           // more conditions on CONDIA (" AND CONDIA.EMPRESA = ?")
        std::vector<Faixa> faixas;
    };

    DiarioAgregado() = default;
    // One grouped query over the journal.
    static DiarioAgregado ler(Database& db, const Leitura& leitura);
    // The statement `ler` runs, with the values to bind (for the benchmark).
    static CondicaoPesquisa consulta(const Leitura& leitura);

    const std::vector<Faixa>& faixas() const { return m_faixas; }

    // Adds simulated lines to the faixas whose dates hold them (heading rows
    // add nothing).
    void aplicar(const LancamentoSimulado& l);
    void aplicar(const std::vector<LancamentoSimulado>& ls) {
        for (const auto& l : ls) aplicar(l);
    }

    // The accounts read or simulated, in code order.
    std::vector<QString> contas() const;
    // The accounts read with the entities whose rows carry them.
    const std::set<std::pair<QString, int>>& contasPorEntidade() const { return m_contasEntidade; }

    // One account in one faixa (zero when it has no rows there).
    Movimento conta(const QString& balco, int faixa) const;
    // Every account whose code starts with `prefixo`.
    Movimento comPrefixo(const QString& prefixo, int faixa) const;
    // The accounts whose code starts with `prefixo`, each with its sums.
    std::vector<std::pair<QString, Movimento>> contasComPrefixo(const QString& prefixo, int faixa) const;

    // The code a trial balance prints for an account of the chart: the whole
    // code of an analytic account (positions 5 and 6 not "00"); for a
    // synthetic one the code without its trailing zeros ("311100" -> "3111",
    // "300000" -> "3").
    static QString codigoImpresso(const QString& balco);
    // The rows a printed code sums: a first-level code ("3") only the account
    // "300000" itself, two to five digits every account that starts with them,
    // six digits that account.
    Movimento porCodigoImpresso(const QString& codigo, int faixa) const;

private:
    std::vector<Faixa> m_faixas;
    std::map<QString, std::vector<Movimento>> m_contas;  // per account, one per faixa
    std::set<std::pair<QString, int>> m_contasEntidade;
};

}  // namespace prestador::balancetes
