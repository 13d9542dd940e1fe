#pragma once

#include "data/buffered_table.h"

#include <QDialog>

class QPushButton;
class QTableView;
class QVBoxLayout;

namespace prestador {

// What the look-up windows share: a list in a grid with alternating light
// colours, "Ok" (also a double click or Enter on the grid) closing with the
// confirm result and "Cancela" with the cancel result. The caller shows the
// window modally and, on "Ok", reads escolhido().
class JanelaPesquisa : public QDialog {
    Q_OBJECT
public:
    JanelaPesquisa(Database& db, const QString& titulo, QWidget* parent = nullptr);

    BufferedTable& lista() { return m_lista; }
    QTableView* grade() const { return m_grade; }
    QPushButton* botaoOk() const { return m_ok; }
    QPushButton* botaoCancela() const { return m_cancela; }
    // The row of the list the user chose (an empty row when the list is empty).
    Row escolhido() const;

protected:
    // Where a window places controls of its own above the grid.
    QVBoxLayout* corpo() const { return m_corpo; }
    void mostrar(const QStringList& colunas);

private:
    BufferedTable m_lista;
    QVBoxLayout* m_corpo;
    QTableView* m_grade;
    QPushButton* m_ok;
    QPushButton* m_cancela;
};

}  // namespace prestador
