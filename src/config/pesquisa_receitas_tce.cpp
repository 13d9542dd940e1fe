/*
 * Loads the court's revenue table, keeps every row number ordered by CODIGO, and rebuilds the
 * shown rows from that order on each filter. transferir takes a position in linhas(), so it
 * depends on the latest filtrar.
 */
#include "config/pesquisa_receitas_tce.h"

#include "config/configuracao_receitas.h"

#include <algorithm>

namespace prestador {

PesquisaReceitasTCE::PesquisaReceitasTCE(ConfiguracaoReceitas& configuracao) : m_configuracao(configuracao) {}

void PesquisaReceitasTCE::carregar() {
    m_tabela = CourtTable::load(m_configuracao.pastaTabelas(), ConfiguracaoReceitas::kArquivo);
    m_ordem.resize(static_cast<size_t>(m_tabela.rowCount()));
    for (int r = 0; r < m_tabela.rowCount(); ++r) m_ordem[static_cast<size_t>(r)] = r;
    std::stable_sort(m_ordem.begin(), m_ordem.end(),
                     [&](int a, int b) { return m_tabela.text(a, u"CODIGO") < m_tabela.text(b, u"CODIGO"); });
    // Reapplying the kept filter rebuilds linhas() for the new table, whose row numbers may differ
    // from the old one.
    filtrar(m_filtro);
}

void PesquisaReceitasTCE::filtrar(const QString& texto) {
    m_filtro = texto;
    m_linhas.clear();
    // The code is matched as stored against the upper-cased text, while the description is
    // upper-cased too, so "rec" matches "Receita" but a code only if it contains "REC".
    const QString procurado = texto.toUpper();
    for (int r : m_ordem) {
        if (!procurado.isEmpty() && !m_tabela.text(r, u"CODIGO").contains(procurado) &&
            !m_tabela.text(r, u"ESPECIFICACAO").toUpper().contains(procurado))
            continue;
        m_linhas.push_back(r);
    }
}

bool PesquisaReceitasTCE::analitica(int linhaTabela) const {
    return ConfiguracaoReceitas::contaAnalitica(m_tabela.text(linhaTabela, u"TIPO"));
}

bool PesquisaReceitasTCE::transferir(int linhaMostrada, int linhaFicha) {
    // A position outside the shown rows is refused before it reaches the configuration.
    if (linhaMostrada < 0 || linhaMostrada >= static_cast<int>(m_linhas.size())) return false;
    const int r = m_linhas[static_cast<size_t>(linhaMostrada)];
    return m_configuracao.transferir(linhaFicha, m_tabela.text(r, u"CODIGO"), m_tabela.text(r, u"TIPO"));
}

}  // namespace prestador
