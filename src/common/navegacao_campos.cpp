#include "common/navegacao_campos.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace prestador {

namespace {

class Navegacao : public QObject {
public:
    Navegacao(QWidget* janela) : QObject(janela), m_janela(janela) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        auto* w = static_cast<QWidget*>(o);
        if (qobject_cast<QComboBox*>(w)) {
            if (!enter) return false;
        } else if (!enter && tecla != Qt::Key_Down && tecla != Qt::Key_Up) {
            return false;
        }
        QWidget* proximo = tecla == Qt::Key_Up ? w->previousInFocusChain() : w->nextInFocusChain();
        // Skip what cannot take the focus now (disabled, hidden, other tabs).
        for (int guarda = 0; proximo && proximo != w && guarda < 1000; ++guarda) {
            if (proximo->isEnabled() && proximo->isVisible() && (proximo->focusPolicy() & Qt::TabFocus) &&
                m_janela->isAncestorOf(proximo))
                break;
            proximo = tecla == Qt::Key_Up ? proximo->previousInFocusChain() : proximo->nextInFocusChain();
        }
        if (proximo && proximo != w) proximo->setFocus(tecla == Qt::Key_Up ? Qt::BacktabFocusReason : Qt::TabFocusReason);
        return true;
    }

private:
    QWidget* m_janela;
};

}  // namespace

void NavegacaoCampos(QWidget* janela) {
    auto* filtro = new Navegacao(janela);
    for (QWidget* w : janela->findChildren<QWidget*>()) {
        auto* edit = qobject_cast<QLineEdit*>(w);
        // The line edit inside an editable combo box belongs to the combo box.
        if (edit && !qobject_cast<QComboBox*>(edit->parentWidget())) w->installEventFilter(filtro);
        if (qobject_cast<QComboBox*>(w)) w->installEventFilter(filtro);
    }
}

}  // namespace prestador
