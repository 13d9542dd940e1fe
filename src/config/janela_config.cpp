/*
 * Holds small helpers shared by the configuration windows. They close a window along with its MDI
 * frame and bind a BufferedTable to a grid with a chosen set and order of visible columns. They
 * also let Enter in a list accept a dialog, work out the current row, and mirror progress on a
 * bar.
 */
#include "config/janela_config.h"

#include "common/grade.h"
#include "data/buffered_table.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

namespace prestador {

void fecharJanela(QWidget* janela) {
    // Inside an MDI area the frame is closed, so no empty subwindow is left behind.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
        moldura->close();
    else
        janela->close();
}

namespace {

void aplicarColunas(QTableView* grade, BufferedTable* tabela, const QStringList& colunas) {
    QHeaderView* h = grade->horizontalHeader();
    // An empty list shows every column in model order; otherwise all columns start hidden.
    for (int c = 0; c < tabela->columnCount(); ++c) grade->setColumnHidden(c, !colunas.isEmpty());
    for (int i = 0; i < colunas.size(); ++i) {
        const int c = tabela->columnIndex(colunas[i]);
        // Unknown names are skipped. For example, {"NOME", "EMPRESA"} shows NOME first and EMPRESA
        // second.
        if (c < 0) continue;
        grade->setColumnHidden(c, false);
        h->moveSection(h->visualIndex(c), i);
    }
}

}  // namespace

void mostrarColunas(QTableView* grade, BufferedTable* tabela, const QStringList& colunas) {
    grade->setModel(tabela);
    grade->setAlternatingRowColors(true);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->verticalHeader()->hide();
    QHeaderView* h = grade->horizontalHeader();
    h->setSectionsClickable(true);
    aplicarColunas(grade, tabela, colunas);
    // Reading the list again resets the grid's columns: they are set again.
    QObject::connect(tabela, &QAbstractItemModel::modelReset, grade,
                     [grade, tabela, colunas] { aplicarColunas(grade, tabela, colunas); });
    // Clicking a header sorts the grid by that column.
    QObject::connect(h, &QHeaderView::sectionClicked, grade, [grade](int c) { ORDENA_GRID(grade, c); });
}

void semBotaoPadrao(QWidget* dialogo) {
    for (QPushButton* b : dialogo->findChildren<QPushButton*>()) {
        // This stops Enter from pressing a button, so a filter such as EnterConfirma can handle
        // it.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

namespace {

class EnterConfirma : public QObject {
public:
    // Parented to the dialog, so the filter is destroyed with it.
    EnterConfirma(QDialog* dialogo) : QObject(dialogo), m_dialogo(dialogo) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla != Qt::Key_Return && tecla != Qt::Key_Enter) return false;
        // The key is consumed so the list does not also act on it.
        m_dialogo->accept();
        return true;
    }

private:
    QDialog* m_dialogo;
};

}  // namespace

void enterConfirma(QAbstractItemView* lista, QDialog* dialogo) {
    lista->installEventFilter(new EnterConfirma(dialogo));
}

int linhaAtual(const QTableView* grade) {
    const QAbstractItemModel* m = grade->model();
    // Returns -1 without a model or rows. A grid with rows but no current index counts as row 0.
    if (!m || m->rowCount() == 0) return -1;
    const int r = grade->currentIndex().row();
    return r >= 0 ? r : 0;
}

void InteracaoComBarra::progress(int part, int parts, int channel) {
    if (m_barra) {
        // A range of 0 to 0 would put the bar in busy mode. For example, parts 0 gives a maximum
        // of 1.
        m_barra->setMaximum(std::max(parts, 1));
        m_barra->setValue(part);
    }
    // Progress is forwarded to the base interaction whether or not a bar exists.
    m_base.progress(part, parts, channel);
}

}  // namespace prestador
