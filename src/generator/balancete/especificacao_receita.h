#pragma once

#include "data/court_table.h"

#include <QHash>
#include <QString>

namespace prestador {

// The official description of a court revenue rubric, from MS_Receitas.xml
// (column ESPECIFICACAO, trimmed) by the rubric as the database keeps it (nine
// or ten digits, no points). The court has published the table with its codes
// both with and without points ("1.1.1.2.02.00", "111202000"): a rubric is
// found by its exact code first, then by the code without points. Empty when
// the rubric is not in the table.
class EspecificacaoReceita {
public:
    explicit EspecificacaoReceita(const CourtTable& tabela);

    QString operator()(const QString& rubrica) const;

private:
    const CourtTable& m_tabela;
    QHash<QString, int> m_semPontos;  // code without points -> first row
};

}  // namespace prestador
