#pragma once

#include "reports/balancetes/diario_agregado.h"

#include <QDate>
#include <vector>

namespace prestador::balancetes {

// The closing entries the analytic trial balance simulates on its copy of the
// journal, all dated at the end of the month: every month the transfer of the
// patrimonial and economic results (kind 35), and in December the closing of
// the budget, patrimonial and financial systems (kind 36).
//
// The rules work on figures only; `dadosTransferencia` and `dadosFechamento`
// take them from the journal and the commitments.
class EncerramentoSimulado {
public:
    // Opening balances of 1 January and the result up to the end of the month.
    struct DadosTransferencia {
        Money S;  // 351101: debits - credits on 1 January
        Money Q;  // 361101: credits - debits on 1 January
        Money M;  // 491101: debits - credits up to the end date
    };
    // What the commitments of the exercise leave to pay, per budget type and
    // entity of the budget line's resource link (null when missing).
    struct RestoPorTipo {
        Value tipo;
        Value empresa;
        Money empenhado;
        Money pago;
    };
    // Balances up to the end date, closing entries (kinds 34 to 36) left out.
    struct DadosFechamento {
        std::vector<std::pair<QString, Money>> creditosDisponiveis;  // 1611%, 1621%: credits - debits
        std::vector<std::pair<QString, Money>> receitasARealizar;    // 1511%, 1521%: debits - credits
        bool temReceitaARealizar = false;  // any row of 1511% or 1521%
        Money E;  // 163101: credits - debits
        Money H;  // 153101: debits - credits
        Money K;  // 325101: credits - debits
        Money B;  // 242101: credits - debits
        // The three passes over the commitments: other than personnel (3.1),
        // personnel but employer contributions (3.1.90.13), employer contributions.
        std::vector<RestoPorTipo> restos[3];
    };

    explicit EncerramentoSimulado(const QDate& fim);

    // Kind 35, every month.
    void transferirResultado(const DadosTransferencia& d);
    // Kind 36, December.
    void fecharExercicio(const DadosFechamento& d);

    const std::vector<LancamentoSimulado>& lancamentos() const { return m_lancamentos; }

    // The figures of the transfer: 351101 and 361101 from the faixa of 1
    // January, 491101 from the faixa up to the end date.
    static DadosTransferencia dadosTransferencia(const DiarioAgregado& diario, int faixaAbertura, int faixaAteFim);
    // The figures of the closing: the balances from `faixaSemEncerramento`
    // (rows up to the end date without kinds 34 to 36), the commitments and
    // payments from the database with `entidade` (" AND DESDIS.EMPRESA = ?" or
    // empty).
    static DadosFechamento dadosFechamento(Database& db, const DiarioAgregado& diario, int faixaSemEncerramento,
                                           const QDate& fim, const CondicaoPesquisa& entidade);

private:
    void cabecalho(const QString& sistema);
    void debito(const QString& balco, const Money& valor, int histo, const QString& discri = QString(),
                const QString& tipo = QString());
    void credito(const QString& balco, const Money& valor, int histo, const QString& discri = QString(),
                 const QString& tipo = QString());
    void lancar(LancamentoSimulado l);

    QDate m_fim;
    int m_ie = 35;
    int m_imp = 700;
    int m_seq = 1;
    std::vector<LancamentoSimulado> m_lancamentos;
};

}  // namespace prestador::balancetes
