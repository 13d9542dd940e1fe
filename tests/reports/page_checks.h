#pragma once

// Checks of a laid-out page that a reader would see as faults: texts printed
// over one another or wider than their box, text running off the sheet,
// amounts not right-aligned.
// Each returns a line per fault (empty when the page is clean), so a test
// shows what is wrong and where.

#include "reports/report_page.h"
#include "reports/text_measure.h"

#include <QStringList>

namespace prestador::test {

// The strip of paper a text item inks: its measured width placed in its box by
// its alignment (a justified line fills its box). A text wider than its box
// runs past the side its alignment leaves open.
inline QRectF tintaDoTexto(const report::PageItem& it, const report::TextMeasure& medida) {
    const double largura = it.justifyLine ? it.rect.width() : medida.width(it.text, it.style);
    double esquerda = it.rect.left();
    if (it.style.align & Qt::AlignRight) esquerda = it.rect.right() - largura;
    else if (it.style.align & Qt::AlignHCenter) esquerda = it.rect.center().x() - largura / 2;
    return QRectF(esquerda, it.rect.top(), largura, it.rect.height());
}

inline QStringList textosSobrepostos(const report::Page& pagina) {
    report::TextMeasure medida;
    std::vector<std::pair<const report::PageItem*, QRectF>> textos;
    for (const auto& it : pagina.items)
        if (it.kind == report::PageItem::Kind::Text && !it.text.trimmed().isEmpty())
            textos.push_back({&it, tintaDoTexto(it, medida)});
    QStringList falhas;
    const QSizeF folha = pagina.setup.size();
    for (size_t i = 0; i < textos.size(); ++i) {
        const QRectF& a = textos[i].second;
        if (a.left() < -0.01 || a.right() > folha.width() + 0.01 || a.bottom() > folha.height() + 0.01)
            falhas << QStringLiteral("\"%1\" sai da folha").arg(textos[i].first->text);
        for (size_t j = i + 1; j < textos.size(); ++j) {
            const QRectF& b = textos[j].second;
            // Lines that only touch (one under the other) do not overlap.
            const double vertical = qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top());
            const double horizontal = qMin(a.right(), b.right()) - qMax(a.left(), b.left());
            if (vertical > 0.3 && horizontal > 0.1)
                falhas << QStringLiteral("\"%1\" sobre \"%2\" na página %3")
                              .arg(textos[i].first->text, textos[j].first->text)
                              .arg(pagina.number);
        }
    }
    return falhas;
}

// Texts wider than the box they were given: they run into whatever lies
// beside them (a column of amounts, a neighbouring signature).
inline QStringList textosForaDaCaixa(const report::Page& pagina) {
    report::TextMeasure medida;
    QStringList falhas;
    for (const auto& it : pagina.items)
        if (it.kind == report::PageItem::Kind::Text && tintaDoTexto(it, medida).width() > it.rect.width() + 0.1)
            falhas << QStringLiteral("\"%1\" não cabe em %2 mm").arg(it.text).arg(it.rect.width(), 0, 'f', 1);
    return falhas;
}

// Amounts (texts printed with a number format of two decimals) must be
// right-aligned so that the columns line up at the cents.
inline QStringList valoresNaoAlinhadosADireita(const report::Page& pagina) {
    QStringList falhas;
    for (const auto& it : pagina.items)
        if (it.kind == report::PageItem::Kind::Text && it.sheetFormat.endsWith(QLatin1String("0.00")) &&
            !(it.style.align & Qt::AlignRight))
            falhas << QStringLiteral("\"%1\" não está à direita").arg(it.text);
    return falhas;
}

}  // namespace prestador::test
