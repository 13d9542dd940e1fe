/*
 * Lists the month's payments on commitments. The budget ones are grouped by power; when the user
 * asks, the extra-budgetary ones follow grouped by unit. `partes` builds the layout of one report
 * and `dados` fetches its rows. The same `extra` flag must be passed to both, since the group key
 * and the name column come from the query. `montar` builds the budget part with signatures, then
 * asks the user whether to print the extra part. On Yes it builds that part as a second section
 * with its own header and no signatures.
 */
#include "reports/balancetes/empenhos_pagos.h"

#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/relatorio_mensal.h"

#include <memory>

namespace prestador::balancetes {

namespace {

// One part of the listing: the group per power (budget) or unit (extra).
void partes(report::Report& r, bool extra, const Assinaturas* assinaturas) {
    const double w = r.width();
    // The credit column starts here, and the group and grand totals place their labels at the same
    // x so they line up under it.
    const double xCredor = 140;
    report::Band& t = r.columnHeader(6).fontSize(7);
    RelatorioMensal::titulos(t, {{QStringLiteral("Empenho"), 0, 12, true},
                                 {QStringLiteral("Tipo"), 14, 7},
                                 {QStringLiteral("Local"), 22, 11},
                                 {extra ? QStringLiteral("Unidade") : QStringLiteral("Funcional"), 34, 40},
                                 {QStringLiteral("Cat. Econ."), 75, 17},
                                 {QStringLiteral("Data"), 93, 15},
                                 {QStringLiteral("Processo"), 109, 30},
                                 {QStringLiteral("Credor"), xCredor, w - xCredor - 24},
                                 {QStringLiteral("Valor"), w - 23, 23, true}},
                             1);
    t.hline(5.2);
    // These columns exist only in the rows of `dados` called with the same `extra`: CODLO/DISCR
    // for units, PODER/NOMEPODER for powers.
    const QString chave = extra ? QStringLiteral("CODLO") : QStringLiteral("PODER");
    const QString nome = extra ? QStringLiteral("DISCR") : QStringLiteral("NOMEPODER");
    // A group breaks whenever the key changes, so the rows must arrive sorted by it; the ORDER BY
    // in `dados` starts with that key.
    report::Group& g = r.group(chave);
    g.header(5).fontSize(7).field(chave, 0, 14).bold().at(0.8, 4).field(nome, 22, 120).bold().at(0.8, 4);
    // Each group closes with a short rule over the last 40 units and the sum of VAPAG for its
    // rows.
    g.footer(5).fontSize(7).line(w - 40, 0.4, w, 0.4).label(QStringLiteral("Total "), xCredor, 40).at(0.8, 4).bold()
        .sum(QStringLiteral("VAPAG"), w - 40, 40).at(0.8, 4).bold();
    r.detail(4).fontSize(7).shaded()
        .field(QStringLiteral("NEMPG"), 0, 12).integer()
        .field(QStringLiteral("TPEM"), 14, 7)
        .field(QStringLiteral("CODLO"), 22, 11)
        .field(extra ? QStringLiteral("DISCR") : QStringLiteral("CFPRO"), 34, 40)
        .field(QStringLiteral("CATEC"), 75, 17)
        .field(QStringLiteral("DTPAG"), 93, 15).date()
        .field(QStringLiteral("PROC"), 109, 30)
        .memo(QStringLiteral("NOME"), xCredor, w - xCredor - 24)
        .field(QStringLiteral("VAPAG"), w - 23, 23).money();
    // The summary is 30 high only when signatures are drawn at 20; without them it holds just the
    // grand total.
    report::Band& s = r.summary(assinaturas ? 30 : 6).fontSize(7);
    s.hline(0.5).label(QStringLiteral("Total Geral"), xCredor, 40).at(1.2, 4).bold()
        .sum(QStringLiteral("VAPAG"), w - 40, 40).at(1.2, 4).bold();
    if (assinaturas) MolduraRelatorio::assinaturas(s, 20, *assinaturas, w);
}

}  // namespace

report::ReportTable EmpenhosPagos::dados(CatalogoBalancetes& catalogo, bool extra) {
    const PeriodoMes& p = catalogo.periodo();
    const CondicaoPesquisa entidade = catalogo.filtroEntidade().condicao(QStringLiteral("F"));
    Params params{p.inicio, p.DtFim};
    params.insert(params.end(), entidade.params.begin(), entidade.params.end());
    // The budget query also selects CODLO, because the detail line shows it as the Local column in
    // both parts.
    const QString grupo = extra ? QStringLiteral("F.CODLO, U.NOME AS DISCR")
                                : QStringLiteral("F.PODER, P.NOME AS NOMEPODER, F.CODLO");
    const QString junta = extra ? QStringLiteral(" LEFT JOIN TABUNIDADE U ON U.CODLO = F.CODLO")
                                : QStringLiteral(" LEFT JOIN TABPODER P ON P.PODER = F.PODER");
    return report::ReportTable::fromRows(catalogo.db().query(
        QStringLiteral("SELECT ") + grupo +
            QStringLiteral(", V.NEMPG, V.TPEM, F.CFPRO, F.CATEC, V.DTPAG, E.PROC, D.NOME, V.VAPAG FROM VIEWVAPAG V "
                           "INNER JOIN DESDIS F ON F.FICHA = V.FICHA INNER JOIN DESPES E ON E.PKEMP = V.PKEMP "
                           "LEFT JOIN DESFOR D ON D.CODIF = E.CODIF") +
            junta + (extra ? QStringLiteral(" WHERE F.EXTRA = 'S'") : QStringLiteral(" WHERE F.EXTRA = 'N'")) +
            QStringLiteral(" AND V.DTPAG BETWEEN ? AND ?") + entidade.sql +
            (extra ? QStringLiteral(" ORDER BY F.CODLO, V.DTPAG, V.NEMPG") : QStringLiteral(" ORDER BY F.PODER, V.DTPAG, V.NEMPG")),
        params));
}

std::optional<report::Report> EmpenhosPagos::montar(CatalogoBalancetes& catalogo, Interaction& ui) {
    const Assinaturas ass = catalogo.assinaturas();
    report::Report r = RelatorioMensal::novo(
        report::PageSetup::letter().landscape(), QStringLiteral("Relação dos Empenhos Pagos"),
        catalogo.cabecalho(QStringLiteral("RELAÇÃO DOS EMPENHOS PAGOS POR SECRETARIAS NO MÊS DE ")));
    partes(r, false, &ass);
    r.setData(dados(catalogo, false));
    // No is the default, so only an explicit Yes adds the extra-budgetary section.
    if (ui.ask(QStringLiteral("Atenção"), perguntaExtra(), Interaction::Answer::No)) {
        // The header is built without a month prefix and then given its own titles for this part.
        CabecalhoRelatorio cab = catalogo.cabecalho(QString());
        cab.tit = QStringLiteral("TCE MS");
        cab.tit2 = QStringLiteral("RELAÇÃO DOS EMPENHOS EXTRA ORÇAMENTÁRIOS PAGOS NO MÊS");
        auto extra = std::make_shared<report::Report>(RelatorioMensal::novo(
            report::PageSetup::letter().landscape(), QStringLiteral("Empenhos Extra Orçamentários Pagos"), cab));
        // No signatures are passed, so this part's summary is 6 high.
        partes(*extra, true, nullptr);
        extra->setData(dados(catalogo, true));
        // The extra report is shared into the main one as a following section; the function
        // returns the main report either way.
        r.addSection(extra);
    }
    return r;
}

}  // namespace prestador::balancetes
