#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

namespace prestador {

// Every button and menu item of the main window and how it opens its window.
struct WindowEntry {
    enum class How { Child, ReplacingChild, Modal, Special };
    QString group;    // "SICOM", "Configurações", "Cadastros", "Relatórios"; "Cadastros" items live in the pop-up menu
    QString button;   // text of the button or menu item
    How how;
    // Creates the window (parent given); empty while the window does not exist.
    std::function<QWidget*(QWidget* parent)> create;
};

// The table in the order of the group bar (the pop-up menu's items under "Cadastros").
const std::vector<WindowEntry>& windowCatalogue();

}  // namespace prestador
