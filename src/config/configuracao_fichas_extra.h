#pragma once

#include "common/interaction.h"
#include "data/buffered_table.h"

#include <QString>
#include <optional>
#include <vector>

namespace prestador {

// The court's type (EXTRA.TIPO_TCE) and sub-type (EXTRA.SUBTIPO_TCE) of every
// extra-budgetary account but those of restos a pagar. Types and sub-types are
// picked from lists and stay pending until confirmar().
class ConfiguracaoFichasExtra {
public:
    struct Tipo {
        int codigo;
        QString descricao;
    };
    // The court's five types: 1, 2, 3, 4 and 99.
    static const std::vector<Tipo>& tipos();
    // Only types 1 and 4 have sub-types.
    static bool temSubTipo(qint64 tipo) { return tipo == 1 || tipo == 4; }

    ConfiguracaoFichasExtra(Database& db, Interaction& ui);

    BufferedTable& contas() { return m_contas; }
    void abrir();

    // The account takes the type; a type without sub-types sets the sub-type
    // to 0, a type with them clears it (to be picked with F4).
    void escolherTipo(int linha, int tipo);

    struct SubTipo {
        qint64 codigo;
        QString descricao;
    };
    // F4: the sub-types of the account's type, from TCEMS_TIPOEXTRA; nothing
    // when the type has none.
    std::optional<std::vector<SubTipo>> subTipos(int linha);
    void escolherSubTipo(int linha, qint64 subTipo);

    // "Confirmar": stores the pending changes and says so.
    bool confirmar();

private:
    Interaction& m_ui;
    BufferedTable m_contas;
};

}  // namespace prestador
