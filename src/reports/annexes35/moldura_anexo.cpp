/*
 * Draws the frame shared by the annexes onto report bands. cabecalho stacks the title lines and
 * the month row, and rodape places the print date and the page count. assinaturas passes the call
 * on to the balancete frame, so annexes and balancetes print the same signature block.
 */
#include "reports/annexes35/moldura_anexo.h"

#include "reports/balancetes/moldura_relatorio.h"

namespace prestador::anexos35 {

void MolduraAnexo::cabecalho(report::Band& band, const CabecalhoAnexo& cab, double largura) {
    band.label(cab.titulo1, 0, largura).name(QStringLiteral("PpTitulo1")).at(0, 5).center().bold().size(10)
        .label(cab.titulo2, 0, largura).name(QStringLiteral("PpTitulo2")).at(5, 6).center().bold().size(12)
        .label(cab.titulo3, 0, largura).name(QStringLiteral("PpTitulo3")).at(11, 5).center().bold().size(9);
    // The first three titles take 0 to 16 mm (heights 5, 6 and 5 at 0, 5 and 11). A fourth title
    // adds 5 mm, so y becomes 21 and the month row sits at 22 instead of 17.
    double y = 16;
    if (!cab.titulo4.isEmpty()) {
        band.label(cab.titulo4, 0, largura).name(QStringLiteral("PpTitulo4")).at(y, 5).center().bold().size(9);
        y += 5;
    }
    // The month and the print date share one row, each half the width. The date label is always
    // created but hidden unless dataImpressao is set, so its half stays blank.
    band.label(cab.mesAno, 0, largura / 2).name(QStringLiteral("MesAno")).at(y + 1, 5).bold().size(9)
        .printDate(largura / 2, largura / 2, QStringLiteral("dd/MM/yyyy HH:mm")).name(QStringLiteral("DataImpressao"))
        .at(y + 1, 5).right().size(8).hidden(!cab.dataImpressao);
}

void MolduraAnexo::rodape(report::Band& band, const CabecalhoAnexo& cab, double largura) {
    band.printDate(0, largura / 2, QStringLiteral("dd/MM/yyyy HH:mm")).name(QStringLiteral("DataImpressaoRodape"))
        .at(1, 4).size(7).hidden(!cab.dataImpressao)
        .pageNumber(QStringLiteral("Página %1 de %2"), largura / 2, largura / 2).at(1, 4).right().size(7);
}

void MolduraAnexo::assinaturas(report::Band& band, double y, const balancetes::Assinaturas& ass, double largura) {
    balancetes::MolduraRelatorio::assinaturas(band, y, ass, largura);
}

}  // namespace prestador::anexos35
