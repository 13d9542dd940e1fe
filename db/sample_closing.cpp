// Opening positions and closing entries of the journal that the trial
// balances' simulated closing reads:
//   - the pension fund (4) keeps an actuarial provision that leaves it a
//     small net worth (361101) on 1 January, so its growing surplus passes it
//     during the year;
//   - the Câmara (2) opens the year with uncovered liabilities (351101) and
//     no net worth, equal to its deficit of the first half-year, so the
//     deficit stays below them until June, equals them at the end of June and
//     passes them afterwards; a building donated in December turns its
//     result of the year into a surplus;
//   - the health fund (3) opens with neither (its assets and liabilities
//     match), so its result goes by the rules for that case: a deficit, but
//     for September, when equipment donated by the state leaves it a surplus
//     up to the end of the month;
//   - the prefeitura (1) has closing entries posted by the accounting suite:
//     a transfer of the half-year's result (kind 35) and an adjustment of the
//     commitment controls (kind 34) at the end of June, and the closing of
//     the year on 31 December (kinds 34, 35 and 36).
// Only the journal gets these rows; amounts are worked out from the journal
// itself, so the rest of the sample and its random sequence stay as they are.

#include "sample_builder.h"
#include "sample_chart.h"

#include <algorithm>

namespace prestador::sample {

void SampleBuilder::closingPositions() {
    step(QStringLiteral("Lançando as posições de abertura e o encerramento do diário..."));
    const QDate jan1(m_year, 1, 1);
    const QDate jun30(m_year, 6, 30);
    const QDate dec31(m_year, 12, 31);
    auto netWorth = [&](int empresa) { return -m_ledger.balance(Conta::AtivoRealLiquido, empresa, jan1, jan1); };
    auto result = [&](int empresa, const QDate& upTo) {
        return m_ledger.balance(Conta::ApuracaoResultado, empresa, jan1, upTo);
    };

    // Pension fund: the provision takes all but a fiftieth of its net worth.
    const Cents q4 = netWorth(4);
    const Cents provision = q4 - q4 / 50;
    m_ledger.entry(jan1, 4, 1, 7, QStringLiteral("Provisão matemática previdenciária"),
                   {SampleLedger::debit(Conta::AtivoRealLiquido, provision),
                    SampleLedger::credit(Conta::DividaFundada, provision)});

    // Câmara: uncovered liabilities equal to its first half-year's deficit.
    const Cents q2 = netWorth(2);
    const Cents deficit = std::max<Cents>(-result(2, jun30), 100000);
    m_ledger.entry(jan1, 2, 1, 8, QStringLiteral("Reconhecimento de obrigações de longo prazo"),
                   {SampleLedger::debit(Conta::AtivoRealLiquido, q2), SampleLedger::debit(Conta::DeficitAcumulado, deficit),
                    SampleLedger::credit(Conta::DividaFundada, q2 + deficit)});

    // Health fund: liabilities that match its assets.
    const Cents q3 = netWorth(3);
    m_ledger.entry(jan1, 3, 1, 8, QStringLiteral("Reconhecimento de obrigações de longo prazo"),
                   {SampleLedger::debit(Conta::AtivoRealLiquido, q3), SampleLedger::credit(Conta::DividaFundada, q3)});

    // Donations that leave an entity a surplus up to `upTo`: the deficit
    // up to then and a fifth more.
    auto donation = [&](const QDate& date, int empresa, const QDate& upTo, int asset, const QString& discri) {
        const Cents deficit = std::max<Cents>(-result(empresa, upTo), 100000);
        const Cents value = deficit + deficit / 5;
        m_ledger.entry(date, empresa, 12, 12, discri,
                       {SampleLedger::debit(asset, value), SampleLedger::credit(Conta::IncorporacaoBens, value),
                        SampleLedger::debit(Conta::ApuracaoResultado, value),
                        SampleLedger::credit(Conta::VariacaoIndependente, value)});
    };
    donation(QDate(m_year, 12, 15), 2, dec31, Conta::BensImoveis, QStringLiteral("Incorporação de imóvel recebido em doação"));
    donation(QDate(m_year, 9, 20), 3, QDate(m_year, 9, 30), Conta::BensMoveis,
             QStringLiteral("Incorporação de equipamentos hospitalares doados pelo Estado"));

    // Prefeitura: the closing entries the accounting suite has posted.
    const Cents half = result(1, jun30);
    m_ledger.entry(jun30, 1, 35, 492, QStringLiteral("Transferência do resultado do semestre"),
                   {SampleLedger::credit(Conta::ApuracaoResultado, half), SampleLedger::debit(Conta::SuperavitEconomico, half)});
    m_ledger.entry(jun30, 1, 34, 480, QStringLiteral("Ajuste de encerramento do controle dos empenhos"),
                   {SampleLedger::debit(Conta::EmpenhosALiquidar, 1234567), SampleLedger::credit(Conta::RestosAInscrever, 1234567)});
    const Cents year = result(1, dec31);
    m_ledger.entry(dec31, 1, 35, 492, QStringLiteral("Transferência do resultado do exercício"),
                   {SampleLedger::credit(Conta::ApuracaoResultado, year), SampleLedger::debit(Conta::SuperavitEconomico, year)});
    const Cents available = -m_ledger.balance(Conta::CreditoDisponivel, 1, jan1, dec31);
    m_ledger.entry(dec31, 1, 36, 471, QStringLiteral("Encerramento do crédito disponível"),
                   {SampleLedger::debit(Conta::CreditoDisponivel, available),
                    SampleLedger::credit(Conta::DotacaoInicial, available)});
    m_ledger.entry(dec31, 1, 34, 480, QStringLiteral("Encerramento das variações do exercício"),
                   {SampleLedger::debit(Conta::VariacaoAtiva, 7654321), SampleLedger::credit(Conta::VariacaoPassiva, 7654321)});
}

}  // namespace prestador::sample
