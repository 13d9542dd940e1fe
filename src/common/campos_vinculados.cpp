#include "common/campos_vinculados.h"

#include "data/buffered_table.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

namespace prestador {

namespace {

QString campo(const QWidget* w) {
    return w->property("campo").toString();
}

QString textoDe(const QWidget* w) {
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (const auto* c = qobject_cast<const QComboBox*>(w)) return c->currentText();
    if (const auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->toPlainText();
    return {};
}

void mostrarTexto(QWidget* w, const QString& texto) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setText(texto);
        e->setCursorPosition(0);
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable())
            c->setEditText(texto);
        else
            c->setCurrentIndex(c->findText(texto));
    } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
        m->setPlainText(texto);
    }
}

// Blanks that pad fixed-width columns are not part of what the user typed.
QString semBrancosFinais(QString s) {
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
}

}  // namespace

CamposVinculados::CamposVinculados(QWidget* janela) {
    for (QWidget* w : janela->findChildren<QWidget*>())
        if (!campo(w).isEmpty() &&
            (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QPlainTextEdit*>(w)))
            m_controles << w;
}

void CamposVinculados::mostrar(const BufferedTable& tabela, int linha) const {
    for (QWidget* w : m_controles) {
        const QString nome = campo(w);
        const bool tem = linha >= 0 && linha < tabela.rowCount() && tabela.columnIndex(nome) >= 0;
        mostrarTexto(w, tem ? semBrancosFinais(tabela.text(linha, nome)) : QString());
    }
}

void CamposVinculados::transferir(BufferedTable& tabela, int linha) const {
    for (QWidget* w : m_controles) {
        const QString nome = campo(w);
        if (tabela.columnIndex(nome) < 0) continue;
        const QString novo = textoDe(w);
        // A control left as it was shown changes nothing (the blanks that pad
        // the column stay).
        if (novo == semBrancosFinais(tabela.text(linha, nome))) continue;
        tabela.setValue(linha, nome, novo.isEmpty() ? Value() : Value(novo));
    }
}

QWidget* CamposVinculados::controle(const QString& nome) const {
    for (QWidget* w : m_controles)
        if (campo(w).compare(nome, Qt::CaseInsensitive) == 0) return w;
    return nullptr;
}

}  // namespace prestador
