#pragma once

#include "reports/balancetes/cabecalho_entidade.h"
#include "reports/report.h"

#include <QString>

namespace prestador::anexos35 {

// The heading every annex prints: "TCE-MS - SUBANEXO " and the annex's
// number (PpTitulo1), the entity or municipality name (PpTitulo2), the
// annex's title in upper case on one or two lines (PpTitulo3, PpTitulo4) and
// the month (MesAno, "MÊS/ANO: MARÇO DE 2016"); the print date shows only
// when "Exibir data de Impressão nos Relatórios" is ticked.
struct CabecalhoAnexo {
    QString titulo1;
    QString titulo2;
    QString titulo3;
    QString titulo4;
    QString mesAno;
    bool dataImpressao = false;
};

// The frame the annexes share, printed with the report engine's bands.
class MolduraAnexo {
public:
    // The heading at the top of `band` (24 mm, more with a second title line).
    static void cabecalho(report::Band& band, const CabecalhoAnexo& cab, double largura);
    // The page footer: the print date (when asked for) and "Página N de M".
    static void rodape(report::Band& band, const CabecalhoAnexo& cab, double largura);
    // The signatures of the accountant, the authority and the finance
    // officer side by side from `y` on, names and positions wrapped.
    static void assinaturas(report::Band& band, double y, const balancetes::Assinaturas& ass, double largura);
};

}  // namespace prestador::anexos35
