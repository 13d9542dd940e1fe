#pragma once

#include "common/interaction.h"
#include "reports/report.h"

#include <optional>

namespace prestador::balancetes {

class CatalogoBalancetes;

// The statements of the minimum spending in health ("SAÚDE", entry 10,
// procedure SAUDE_MS), in education ("ENSINO", entry 11, ENSINO_MS) and of
// the education fund ("FUNDEF/FUNDEB", entry 12, FUNDEF_MS) over the month.
// The entity only chooses the header and the signatures.
class AplicacaoRecursos {
public:
    enum class Tipo { Saude, Ensino, Fundeb };

    static report::ReportTable dados(CatalogoBalancetes& catalogo, Tipo tipo);
    static report::Report relatorio(CatalogoBalancetes& catalogo, Tipo tipo);
    // The fixed title: the fund's depends on the exercise (FUNDEB from 2007).
    static QString titulo(Tipo tipo, int exercicio);
    // "SÃO JOSÉ, 31 de março de 2016".
    static QString cidadeEData(const QString& cidade, const QDate& data);

    static std::optional<report::Report> saude(CatalogoBalancetes& catalogo, Interaction& ui);
    static std::optional<report::Report> ensino(CatalogoBalancetes& catalogo, Interaction& ui);
    static std::optional<report::Report> fundeb(CatalogoBalancetes& catalogo, Interaction& ui);
};

}  // namespace prestador::balancetes
