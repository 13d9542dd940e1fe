#pragma once

#include "reports/balancetes/moldura_relatorio.h"
#include "reports/report.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace prestador::balancetes {

// The parts the monthly listing reports share: the heading on every page,
// the page footer with the print date and "Página X de Y", the column
// captions (the signatures: MolduraRelatorio::assinaturas).
class RelatorioMensal {
public:
    // A report on `pagina` with its name, the heading (NOME_ENTIDADE, TIT,
    // TIT2 and the subtitle) on every page and the page footer.
    static report::Report novo(const report::PageSetup& pagina, const QString& nome, const CabecalhoRelatorio& cab);

    // Column captions: each caption in its column (x, width), amounts
    // right-aligned; a caption with "\n" takes two lines.
    struct Coluna {
        QString titulo;
        double x;
        double largura;
        bool direita = false;
    };
    static void titulos(report::Band& band, const std::vector<Coluna>& colunas, double y = 0.5);
};

}  // namespace prestador::balancetes
