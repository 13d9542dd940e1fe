#pragma once

#include "common/decimal.h"
#include "data/database.h"

#include <QString>
#include <array>
#include <vector>

namespace prestador {

// The actions that the AMP file of a run wrote, kept for the budget file (DSP)
// to check its allocations against them: one row per record, with its seven
// key values as the query gave them and the resources of the plan's four years.
class AcoesAmp {
public:
    // Program, organ, unit, function, sub-function, nature and project number.
    using Chave = std::array<QString, 7>;

    struct Acao {
        Chave chave;
        std::array<Decimal, 4> recursos;
    };

    // The key of a row with the columns CODPROGRAMA, CODORGAO, CODUNIDADE,
    // CODFUNCAO, CODSUBFUNCAO, NATUREZAACAO and NROPROJATIV, as texts.
    static Chave chaveDe(const Row& linha);

    void limpa() { m_acoes.clear(); }
    void adiciona(const Acao& acao) { m_acoes.push_back(acao); }
    // The first action written with these keys; null when there is none.
    const Acao* procura(const Chave& chave) const;
    bool vazia() const { return m_acoes.empty(); }

private:
    std::vector<Acao> m_acoes;
};

}  // namespace prestador
