/*
 * Sets a grid's palette so that its rows alternate in colour and the selection has its own colour,
 * in both the active and inactive colour groups, so the colours stay when the window loses focus.
 */
#include "registries/cores_grade.h"

#include <QTableView>

namespace prestador::cadastros {

void pintarGrade(QTableView* grade, const QColor& impar, const QColor& par, const QColor& selecao) {
    grade->setAlternatingRowColors(true);
    QPalette p = grade->palette();
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(g, QPalette::Base, impar);
        p.setColor(g, QPalette::AlternateBase, par);
        p.setColor(g, QPalette::Highlight, selecao);
        p.setColor(g, QPalette::Text, Qt::black);
        p.setColor(g, QPalette::HighlightedText, Qt::black);
    }
    grade->setPalette(p);
}

}  // namespace prestador::cadastros
