#pragma once

#include "data/buffered_table.h"

#include <QString>

namespace prestador {

// The search over the sub-types of extra-budgetary fichas that positions their
// register on the row chosen.
class PesquisaSubTipo {
public:
    explicit PesquisaSubTipo(Database& db);

    BufferedTable& lista() { return m_lista; }
    // Every sub-type, ordered by type.
    void abrir();
    // The sub-types whose description contains the text, ordered by
    // description; an empty text runs the last search again.
    void pesquisar(const QString& texto);

    struct Escolha {
        qint64 codTipo = 0;
        qint64 codSubTipo = 0;
    };
    Escolha escolha(int linha) const;

private:
    BufferedTable m_lista;
};

}  // namespace prestador
