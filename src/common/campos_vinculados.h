#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace prestador {

class BufferedTable;

// The entry controls of a window that show and edit the columns of one row of
// a BufferedTable: every line edit, combo box or memo of the window whose
// dynamic property "campo" names a column. mostrar() fills them from a row;
// transferir() writes what they hold back into the row (the pending change
// that "Confirmar" then stores).
class CamposVinculados {
public:
    explicit CamposVinculados(QWidget* janela);

    // Fills the controls from `linha` of `tabela`; a row of -1 empties them.
    void mostrar(const BufferedTable& tabela, int linha) const;
    // Writes the controls' texts into the row; an empty text becomes null.
    // Throws std::invalid_argument when a text does not fit a number or date
    // column.
    void transferir(BufferedTable& tabela, int linha) const;

    // The control of a column, null when the window has none.
    QWidget* controle(const QString& campo) const;
    const QList<QWidget*>& controles() const { return m_controles; }

private:
    QList<QWidget*> m_controles;
};

}  // namespace prestador
