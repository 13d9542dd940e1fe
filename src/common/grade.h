#pragma once

class QTableView;

namespace prestador {

// Sorts a grid's rows by the clicked column: the first click orders it
// ascending, the next click on the same column reverses the order, a click on
// another column starts again ascending. When the rows already came ordered by
// the clicked column (see marcarOrdemDaConsulta) the first click reverses them.
// The header shows the order; the first row becomes the current one.
void ORDENA_GRID(QTableView* grid, int coluna);
// Tells ORDENA_GRID which column the query already orders the rows by.
void marcarOrdemDaConsulta(QTableView* grid, int coluna);

// Sizes each column to its contents: the longest text of the column times 8
// pixels, or the title's length times 10 pixels when the title is longer; then
// the first row becomes the current one.
void AutoSizeDBGrid(QTableView* grid);

}  // namespace prestador
