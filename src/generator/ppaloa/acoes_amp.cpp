/*
 * Builds the seven-text key of an AMP action from a query row and finds a stored action by that
 * key.
 */
#include "generator/ppaloa/acoes_amp.h"

namespace prestador {

AcoesAmp::Chave AcoesAmp::chaveDe(const Row& linha) {
    return {linha.text("CODPROGRAMA"),  linha.text("CODORGAO"),     linha.text("CODUNIDADE"),
            linha.text("CODFUNCAO"),    linha.text("CODSUBFUNCAO"), linha.text("NATUREZAACAO"),
            linha.text("NROPROJATIV")};
}

const AcoesAmp::Acao* AcoesAmp::procura(const Chave& chave) const {
    // The scan runs in insertion order, so when two actions share a key, the one added first is
    // returned.
    for (const Acao& acao : m_acoes)
        if (acao.chave == chave) return &acao;
    return nullptr;
}

}  // namespace prestador
