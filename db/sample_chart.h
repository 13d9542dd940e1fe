#pragma once

#include <QString>
#include <vector>

namespace prestador::sample {

// The sample's chart of accounts: six digits, the first the accounting system
// (1 budget, 2 financial control of commitments, 3 patrimonial with the cash
// and bank accounts, 4 result). Accounts ending in "00" are synthetic.
namespace Conta {
// 1 - budget
constexpr int PrevisaoReceita = 111101;
constexpr int DotacaoInicial = 121101;
constexpr int CreditoSuplementar = 122101;
constexpr int CreditoEspecial = 122102;
constexpr int AnulacaoDotacao = 122103;
constexpr int Superavit = 132101;
constexpr int Deficit = 142101;
constexpr int ReceitaARealizar = 151101;
constexpr int ReceitaRealizada = 153101;
constexpr int CreditoDisponivel = 161101;
constexpr int DespesaEmpenhada = 163101;
// 2 - control of commitments
constexpr int EmpenhosEmitidos = 211101;
constexpr int RestosAInscrever = 241101;
constexpr int EmpenhosALiquidar = 242101;
constexpr int EmpenhosAPagar = 243101;
constexpr int EmpenhosPagos = 244101;
// 3 - patrimonial
constexpr int Caixa = 311101;
constexpr int RestosProcessados = 321101;
constexpr int RestosNaoProcessados = 321103;
constexpr int InssARecolher = 322101;
constexpr int RppsARecolher = 322102;
constexpr int IrrfARecolher = 322103;
constexpr int Consignacoes = 322105;
constexpr int DepositosTerceiros = 322107;
constexpr int TransferenciaLegislativo = 323701;
constexpr int TransferenciaRecebida = 323702;
constexpr int TransferenciaFundos = 323703;
constexpr int CredoresDoExercicio = 325101;
constexpr int BensMoveis = 331101;
constexpr int BensImoveis = 331201;
constexpr int DividaFundada = 341101;
constexpr int DeficitAcumulado = 351101;
constexpr int AtivoRealLiquido = 361101;
constexpr int ReceitasRealizadas = 381101;
constexpr int DespesasRealizadas = 382101;
constexpr int IncorporacaoBens = 383101;
constexpr int ResultadoPatrimonial = 391101;
// 4 - result
constexpr int VariacaoAtiva = 411101;
constexpr int VariacaoIndependente = 412101;
constexpr int VariacaoPassiva = 421101;
constexpr int SuperavitEconomico = 451101;
constexpr int DeficitEconomico = 461101;
constexpr int ApuracaoResultado = 491101;
}  // namespace Conta

struct ChartAccount {
    int balco;
    QString title;
    char nature;  // 'D' debit, 'C' credit
};

// Every account of the chart but the bank accounts (one per account held,
// added by the sample when it opens them).
const std::vector<ChartAccount>& sampleChart();

}  // namespace prestador::sample
