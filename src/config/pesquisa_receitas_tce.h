#pragma once

#include "data/court_table.h"

#include <QString>
#include <vector>

namespace prestador {

class ConfiguracaoReceitas;

// The search over the court's revenue table (MS_Receitas.xml) that gives a
// rubric to the ficha chosen in the revenue configuration.
class PesquisaReceitasTCE {
public:
    explicit PesquisaReceitasTCE(ConfiguracaoReceitas& configuracao);

    // Reads the court's table again, ordered by code; the filter is kept.
    void carregar();
    const CourtTable& tabela() const { return m_tabela; }

    // Rows whose code, or description in any case, contain the text (an empty
    // text shows every row). The text is matched as typed, never as SQL.
    void filtrar(const QString& texto);
    const QString& filtro() const { return m_filtro; }
    // The rows shown, as rows of tabela(), ordered by code.
    const std::vector<int>& linhas() const { return m_linhas; }
    bool analitica(int linhaTabela) const;

    // Enter or a double click: the rubric of a shown row goes to the ficha
    // `linhaFicha` of the configuration (pending); false when refused.
    bool transferir(int linhaMostrada, int linhaFicha);

private:
    ConfiguracaoReceitas& m_configuracao;
    CourtTable m_tabela;
    std::vector<int> m_ordem;   // every row, by code
    std::vector<int> m_linhas;  // the rows shown
    QString m_filtro;
};

}  // namespace prestador
