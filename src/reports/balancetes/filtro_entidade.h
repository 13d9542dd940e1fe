#pragma once

#include "common/interaction.h"
#include "common/pesquisa.h"

#include <QString>

namespace prestador::balancetes {

// The filter group "  Filtrar por:  " of the report catalogues: the
// consolidated view of every entity ("Consolidado") or one entity
// ("Entidade") chosen in the entity list. `CodEmp` is the chosen entity's
// code as text, empty when none is chosen.
class FiltroEntidade {
public:
    // "Consolidado": the list is cleared and `CodEmp` emptied.
    void consolidado();
    // "Entidade": the list's choice is cleared, so an entity must be chosen again.
    void porEntidade();
    // The entity list's choice (code and name); an empty code clears it.
    void escolher(const QString& codEmp, const QString& nome);
    // Sets `CodEmp` without touching the choice (the LRF window starts at "00").
    void setCodEmp(const QString& codEmp) { m_codEmp = codEmp; }

    bool entidadeSelecionada() const { return m_porEntidade; }  // RadioEntidade
    const QString& CodEmp() const { return m_codEmp; }
    const QString& nome() const { return m_nome; }
    // "Entidade" selected and no entity chosen.
    bool faltaEntidade() const { return m_porEntidade && m_codEmp.trimmed().isEmpty(); }
    // The entity number the headers and signatures use: `CodEmp` as a number,
    // 0 when it is blank (the consolidated view).
    int entidade() const;

    // " AND alias.EMPRESA = ?" with the entity bound, when "Entidade" is
    // selected; empty in the consolidated view.
    CondicaoPesquisa condicao(const QString& alias) const;

private:
    bool m_porEntidade = false;
    QString m_codEmp;
    QString m_nome;
};

// The checks of a click on a catalogue: a month must be chosen ("Escolha o
// Mês de Referência !"), and with "Entidade" selected an entity ("Escolha a
// Entidade!"). Shows the message and returns false when one fails.
bool validarMesEEntidade(bool temMes, const FiltroEntidade& entidade, Interaction& ui);

// Appends one condition (text and values) to another.
void acrescentar(CondicaoPesquisa& destino, const CondicaoPesquisa& mais);

}  // namespace prestador::balancetes
