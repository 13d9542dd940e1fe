#pragma once

#include <QColor>

class QTableView;

namespace prestador::cadastros {

// Paints a registry grid: rows alternate between the colours of the odd and
// the even rows (counted from 1), the selected row in its own colour, text
// always black.
void pintarGrade(QTableView* grade, const QColor& impar, const QColor& par, const QColor& selecao);

}  // namespace prestador::cadastros
