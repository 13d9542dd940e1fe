#pragma once

#include "common/interaction.h"
#include "data/buffered_table.h"

#include <QString>
#include <functional>

namespace prestador {

// The court code of every budget unit (TABORGAO.CODAUDESP, a unit being a pair
// power PODER and organ ORGAO) that the plan's actions, the budget or the
// fichas use. Units without a code get their organ number proposed; proposals
// and edits stay pending until salvar().
class ConfiguracaoUnidades {
public:
    ConfiguracaoUnidades(Database& db, Interaction& ui);

    // CODAUDESP (the only column edited), PODER, ORGAO, NOME and ENTIDADE, the
    // court organ code of an entity that uses the unit.
    BufferedTable& unidades() { return m_unidades; }

    // Opens the units and proposes the organ number as the code of each unit
    // that has none. Returns how many were proposed.
    int abrir();
    // Whether the list holds changes not yet saved ("Alterando Registros").
    bool alterando() const { return m_unidades.hasChanges(); }

    // "Salvar": stores the pending changes and says so. A row the database
    // refuses is explained (its message goes to the error handler), rolled
    // back and told with "Erro ao Gravar o Registro!"; any other failure
    // while saving with "Erro ao Gravar Registro!".
    bool salvar();

    // Where the database's message of a refused row goes (default: the global
    // handler's Tratar_Erro).
    void setExplicacaoErro(std::function<void(const QString&)> explicar);

private:
    Interaction& m_ui;
    BufferedTable m_unidades;
};

}  // namespace prestador
