#include "common/modo_edicao.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

namespace prestador {

namespace {

const QColor kCinzaClaro(232, 232, 232);
const QColor kAmareloClaro(239, 239, 230);

int tag(const QWidget* w) {
    return w->property("tag").toInt();
}

void pintarFundo(QWidget* w, const QColor& cor) {
    QPalette p = w->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(g, QPalette::Base, cor);
    w->setPalette(p);
}

// A part of a composite control (the line edit of a combo box, the editor of a
// grid cell): the control itself decides for it.
bool parteDeOutroControle(const QWidget* w, const QWidget* janela) {
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return true;
    return false;
}

bool controleDeEntrada(QWidget* w) {
    if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) return tag(w) != 99;
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w);
}

void definirModo(QWidget* X, bool editando) {
    if (!X) return;
    const QColor corJanela = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    const QColor corFace = QGuiApplication::palette().color(QPalette::Active, QPalette::Button);
    for (QWidget* w : X->findChildren<QWidget*>()) {
        if (parteDeOutroControle(w, X)) continue;
        if (controleDeEntrada(w)) {
            w->setEnabled(editando);
            pintarFundo(w, editando ? corJanela : kCinzaClaro);
            if (!editando)
                if (auto* combo = qobject_cast<QComboBox*>(w); combo && !combo->property("campo").isValid())
                    combo->setCurrentIndex(-1);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QToolButton*>(w)) {
            w->setEnabled(editando);
        } else if (auto* grupo = qobject_cast<QGroupBox*>(w); grupo && grupo->isCheckable()) {
            w->setEnabled(editando);
        } else if (qobject_cast<QTableView*>(w)) {
            const bool habilitada = tag(w) == 2 ? editando : !editando;
            w->setEnabled(habilitada);
            const bool trocaCores = tag(w) == 55;
            pintarFundo(w, habilitada != trocaCores ? kAmareloClaro : corFace);
        } else if (qobject_cast<QPushButton*>(w)) {
            const QString nome = w->objectName().toUpper();
            const bool confirmaOuCancela = nome == QLatin1String("BTNOK") || nome == QLatin1String("BTNCANCELAR") ||
                                           nome == QLatin1String("BTNCANCEL");
            bool habilitado = confirmaOuCancela ? editando : !editando;
            if (tag(w) == 2) habilitado = !habilitado;
            w->setEnabled(habilitado);
        }
    }
}

}  // namespace

void Desabilita(QWidget* X) {
    definirModo(X, false);
}

void Abilita(QWidget* X) {
    definirModo(X, true);
}

}  // namespace prestador
