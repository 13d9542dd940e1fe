#pragma once

#include "data/database.h"

#include <QString>
#include <vector>

namespace prestador {

// The resource links (VINCODIGO) under their groups (VINGRUPO), as the link
// look-up shows them: one node per group, one child per link.
class ArvoreVinculos {
public:
    struct Vinculo {
        QString texto;  // "001 002   NOME DO VÍNCULO"
        QString vingrupo;
        QString vincodigo;
        int linha;      // row of linhas()
    };
    struct Grupo {
        QString texto;  // "001   NOME DO GRUPO"
        std::vector<Vinculo> vinculos;
    };

    explicit ArvoreVinculos(Database& db);

    // Reads the links again, ordered by group and code, and builds the tree.
    void carregar();
    const std::vector<Grupo>& grupos() const { return m_grupos; }
    const Rows& linhas() const { return m_linhas; }

    // Positions on the link of a group; nothing when either code is empty or
    // the link is not in the list. True when positioned.
    bool posicionar(const QString& vingrupo, const QString& vincodigo);
    // The link the caller reads (VINGRUPO, VINCODIGO, VINCODIGONOME,
    // VINGRUPONOME...), -1 / an empty row before one is chosen.
    int atual() const { return m_atual; }
    Row vinculo() const { return m_atual >= 0 ? m_linhas[m_atual] : Row(); }

private:
    Database& m_db;
    Rows m_linhas;
    std::vector<Grupo> m_grupos;
    int m_atual = -1;
};

}  // namespace prestador
