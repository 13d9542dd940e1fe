#include "generator/balancete/linhas_por_empenho.h"

namespace prestador {

LinhasPorEmpenho::LinhasPorEmpenho(const Rows& rows, const Chave& chave) {
    for (const Row& row : rows)
        if (const std::optional<QString> k = chave(row)) m_linhas[*k].push_back(row);
}

const std::vector<Row>& LinhasPorEmpenho::de(const std::optional<QString>& chave) const {
    static const std::vector<Row> nenhuma;
    if (!chave) return nenhuma;
    const auto it = m_linhas.find(*chave);
    return it == m_linhas.end() ? nenhuma : *it;
}

}  // namespace prestador
