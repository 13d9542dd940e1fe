#pragma once

class QWidget;

namespace prestador {

// Enter and the Down arrow in an edit box of the window move the focus to the
// next control, the Up arrow to the previous one; Enter in a combo box moves
// to the next control as well. Grids and buttons keep their own keys.
void NavegacaoCampos(QWidget* janela);

}  // namespace prestador
