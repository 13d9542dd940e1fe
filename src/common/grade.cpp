#include "common/grade.h"

#include <QHeaderView>
#include <QTableView>

namespace prestador {

namespace {

const char* const kColuna = "prestadorOrdemColuna";
const char* const kOrdem = "prestadorOrdemSentido";
const char* const kOrdemConsulta = "prestadorOrdemConsulta";

void irParaPrimeiro(QTableView* grid, int coluna) {
    QAbstractItemModel* m = grid->model();
    if (m->rowCount() > 0) grid->setCurrentIndex(m->index(0, coluna));
    grid->scrollToTop();
}

}  // namespace

void marcarOrdemDaConsulta(QTableView* grid, int coluna) {
    grid->setProperty(kOrdemConsulta, coluna);
    grid->setProperty(kColuna, QVariant());
}

void ORDENA_GRID(QTableView* grid, int coluna) {
    if (!grid || !grid->model() || coluna < 0) return;
    Qt::SortOrder ordem = Qt::AscendingOrder;
    const QVariant atual = grid->property(kColuna);
    if (!atual.isValid()) {
        const QVariant consulta = grid->property(kOrdemConsulta);
        if (consulta.isValid() && consulta.toInt() == coluna) ordem = Qt::DescendingOrder;
    } else if (atual.toInt() == coluna) {
        ordem = grid->property(kOrdem).toInt() == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    grid->model()->sort(coluna, ordem);
    grid->setProperty(kColuna, coluna);
    grid->setProperty(kOrdem, static_cast<int>(ordem));
    QHeaderView* h = grid->horizontalHeader();
    h->setSortIndicatorShown(true);
    h->setSortIndicator(coluna, ordem);
    irParaPrimeiro(grid, coluna);
}

void AutoSizeDBGrid(QTableView* grid) {
    if (!grid || !grid->model()) return;
    QAbstractItemModel* m = grid->model();
    for (int c = 0; c < m->columnCount(); ++c) {
        qsizetype maior = 0;
        for (int r = 0; r < m->rowCount(); ++r) {
            QString texto = m->data(m->index(r, c), Qt::DisplayRole).toString();
            // Blanks that pad fixed-width columns take no room on screen.
            while (texto.endsWith(QLatin1Char(' '))) texto.chop(1);
            maior = std::max(maior, texto.size());
        }
        const qsizetype titulo = m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().size();
        grid->setColumnWidth(c, static_cast<int>(maior < titulo ? titulo * 10 : maior * 8));
    }
    irParaPrimeiro(grid, 0);
}

}  // namespace prestador
