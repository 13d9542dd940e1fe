#pragma once

#include "common/interaction.h"

#include <QList>
#include <QPointer>
#include <QProgressBar>
#include <QString>
#include <utility>

class QAbstractItemView;
class QDialog;
class QTableView;
class QWidget;

namespace prestador {

class BufferedTable;

// Closes a configuration window: its MDI frame when it is a work window, the
// window itself otherwise.
void fecharJanela(QWidget* janela);

// Shows the columns of a list in a grid, in the order given and with their
// titles; every other column of the list is hidden (no columns given: all
// of them, in the list's order). Rows alternate two light
// colours and a click on a column title sorts by it (ORDENA_GRID).
void mostrarColunas(QTableView* grade, BufferedTable* tabela, const QStringList& colunas);

// Enter in a dialog presses none of its buttons: it moves between fields and
// ends the edit of a grid cell, as in every window of the system.
void semBotaoPadrao(QWidget* dialogo);

// Enter on a list of a look-up window presses its "Ok".
void enterConfirma(QAbstractItemView* lista, QDialog* dialogo);

// The row of the grid's current index, or the first row of a list that has
// rows, -1 for an empty list.
int linhaAtual(const QTableView* grade);

// The user's interaction with a window's progress bar: messages and questions
// go to `base`, progress moves the bar (and lets the window repaint).
class InteracaoComBarra : public Interaction {
public:
    InteracaoComBarra(Interaction& base, QProgressBar* barra) : m_base(base), m_barra(barra) {}
    void setBarra(QProgressBar* barra) { m_barra = barra; }

    void message(Icon icon, const QString& caption, const QString& text) override {
        m_base.message(icon, caption, text);
    }
    bool ask(const QString& caption, const QString& text, Answer defaultAnswer) override {
        return m_base.ask(caption, text, defaultAnswer);
    }
    int choose(const QString& caption, const QString& text, const QStringList& buttons) override {
        return m_base.choose(caption, text, buttons);
    }
    void progress(int part, int parts, int channel) override;

private:
    Interaction& m_base;
    QPointer<QProgressBar> m_barra;
};

}  // namespace prestador
