/*
 * Sets up a monthly report's page frame and prints column captions into a band.
 */
#include "reports/balancetes/relatorio_mensal.h"

namespace prestador::balancetes {

report::Report RelatorioMensal::novo(const report::PageSetup& pagina, const QString& nome,
                                     const CabecalhoRelatorio& cab) {
    report::Report r(pagina);
    r.setName(nome);
    const double w = r.width();
    // The 24 mm page header holds the 22 mm heading from MolduraRelatorio.
    MolduraRelatorio::cabecalho(r.pageHeader(24), cab, w);
    // A rule runs across the top of the footer. The print date takes the left 40 mm and the page
    // count is right-aligned in the last 40 mm.
    r.pageFooter(6)
        .hline(0.5)
        .pen(0.2)
        .printDate(0, 40, QStringLiteral("dd/MM/yyyy HH:mm"))
        .at(1.5, 4)
        .size(7)
        .pageNumber(QStringLiteral("Página %1 de %2"), w - 40, 40)
        .at(1.5, 4)
        .right()
        .size(7);
    return r;
}

void RelatorioMensal::titulos(report::Band& band, const std::vector<Coluna>& colunas, double y) {
    for (const Coluna& c : colunas) {
        const QStringList linhas = c.titulo.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            // Each caption line sits 3.5 mm below the one before. right() follows the label it
            // aligns, so every line of an amount caption is right-aligned.
            band.label(linhas[i], c.x, c.largura).at(y + 3.5 * static_cast<double>(i), 3.5).bold();
            if (c.direita) band.right();
        }
    }
}

}  // namespace prestador::balancetes
