#pragma once

#include "reports/balancetes/cabecalho_entidade.h"
#include "reports/report.h"

#include <QString>

namespace prestador::balancetes {

// The heading every monthly report prints: the entity or municipality name
// (`NOME_ENTIDADE`), "TCE-MS" (`Tit`), the report's title with the month and
// year (`Tit2`) and, for one entity, the italic subtitle with its name.
struct CabecalhoRelatorio {
    QString nomeEntidade;
    QString tit = QStringLiteral("TCE-MS");
    QString tit2;
    QString subtitulo;
    bool subtituloVisivel = false;
};

// The frame shared by the monthly reports: heading, signature block and the
// columns a report's rows carry for them.
class MolduraRelatorio {
public:
    // Names of the columns added by camposComuns.
    static const QStringList& colunasComuns();

    // Prints the heading at the top of `band` (22 mm); elements are named
    // NOME_ENTIDADE, TIT, TIT2 and SUBTITULO.
    static void cabecalho(report::Band& band, const CabecalhoRelatorio& cab, double largura);
    // Prints the three signatures side by side from `y` on (a line, the name
    // under it, the position under the name; 12 mm).
    static void assinaturas(report::Band& band, double y, const Assinaturas& ass, double largura);
    // Adds NOME_ENTIDADE and the six signature columns (NOME_AUTORIDADE,
    // CARGO_AUTORIDADE, NOME_FINANCA, CARGO_FINANCA, NOME_CONTADOR,
    // CARGO_CONTADOR) to every row, for layouts that print them as fields.
    static void camposComuns(report::ReportTable& rows, const CabecalhoRelatorio& cab, const Assinaturas& ass);
};

}  // namespace prestador::balancetes
