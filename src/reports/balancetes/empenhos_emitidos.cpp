/*
 * Lists the budget commitments issued in the month with their creditor and value. `dados` selects
 * the commitments dated within the catalogue's period on fichas whose EXTRA flag is 'N', narrowed
 * by the entity filter. `montar` lays out a portrait letter page and attaches those rows: column
 * titles, one shaded line per commitment, a closing total and the signatures. The `Interaction`
 * argument is not used.
 */
#include "reports/balancetes/empenhos_emitidos.h"

#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/relatorio_mensal.h"

namespace prestador::balancetes {

report::ReportTable EmpenhosEmitidos::dados(CatalogoBalancetes& catalogo) {
    const PeriodoMes& p = catalogo.periodo();
    // The entity condition is written against alias F, the DESDIS join, so the filter applies to
    // the ficha of each commitment.
    const CondicaoPesquisa entidade = catalogo.filtroEntidade().condicao(QStringLiteral("F"));
    // The period dates go first because the BETWEEN placeholders come before the entity condition
    // appended after them; the entity's own parameters follow in that same order.
    Params params{p.inicio, p.DtFim};
    params.insert(params.end(), entidade.params.begin(), entidade.params.end());
    // The creditor only names the row: a commitment without one still counts.
    return report::ReportTable::fromRows(catalogo.db().query(
        QStringLiteral("SELECT E.NEMPG, E.TPEM, E.DATAE, F.CFPRO, F.CATEC, D.NOME, E.VADEM FROM DESPES E "
                       "INNER JOIN DESDIS F ON F.FICHA = E.FICHA LEFT JOIN DESFOR D ON D.CODIF = E.CODIF "
                       "WHERE F.EXTRA = 'N' AND E.DATAE BETWEEN ? AND ?") +
            entidade.sql + QStringLiteral(" ORDER BY E.DATAE, E.NEMPG"),
        params));
}

std::optional<report::Report> EmpenhosEmitidos::montar(CatalogoBalancetes& catalogo, Interaction&) {
    report::Report r =
        RelatorioMensal::novo(report::PageSetup::letter().portrait(), QStringLiteral("Relação de Empenhos Emitidos"),
                              catalogo.cabecalho(QStringLiteral("RELAÇÃO DOS EMPENHOS EMITIDOS NO MÊS DE ")));
    // Left columns sit at fixed offsets and the last two hang from the right edge; for a width of
    // 200 the creditor runs from 95 over 78 units and the value from 175 to 200.
    const double w = r.width();
    report::Band& t = r.columnHeader(6).fontSize(7);
    RelatorioMensal::titulos(t, {{QStringLiteral("No. Empenho"), 0, 16, true},
                                 {QStringLiteral("Tipo"), 18, 8},
                                 {QStringLiteral("Data"), 27, 15},
                                 {QStringLiteral("Funcional"), 43, 33},
                                 {QStringLiteral("Cat. Econ."), 77, 17},
                                 {QStringLiteral("Credor"), 95, w - 95 - 27},
                                 {QStringLiteral("Valor"), w - 25, 25, true}},
                             1);
    t.hline(5.2);
    // Each field name must match a column of the SELECT in `dados`, or the cell has nothing to
    // show.
    r.detail(4).fontSize(7).shaded()
        .field(QStringLiteral("NEMPG"), 0, 16).integer()
        .field(QStringLiteral("TPEM"), 18, 8)
        .field(QStringLiteral("DATAE"), 27, 15).date()
        .field(QStringLiteral("CFPRO"), 43, 33)
        .field(QStringLiteral("CATEC"), 77, 17)
        .memo(QStringLiteral("NOME"), 95, w - 95 - 27)
        .field(QStringLiteral("VADEM"), w - 25, 25).money();
    // The band is 32 high so the total line at the top and the signatures placed at 22 both fit.
    report::Band& s = r.summary(32).fontSize(7);
    s.hline(0.5).label(QStringLiteral("Total de Empenhos Emitidos"), 95, 50).at(1.2, 4).bold()
        .sum(QStringLiteral("VADEM"), w - 25, 25).at(1.2, 4).bold();
    MolduraRelatorio::assinaturas(s, 22, catalogo.assinaturas(), w);
    r.setData(dados(catalogo));
    return r;
}

}  // namespace prestador::balancetes
