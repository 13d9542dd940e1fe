/*
 * Computes the month-end cash balance and writes it out in figures and in words. It packs that
 * with the heading and signatures into a single-row table, then hands the table to the saved or
 * built-in layout to build the statement.
 */
#include "reports/balancetes/termo_conferencia_caixa.h"

#include "common/extenso.h"
#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/layout_termo.h"
#include "reports/display_format.h"

namespace prestador::balancetes {

Money TermoConferenciaCaixa::saldo(Database& db, const QDate& fim, const CondicaoPesquisa& filtros) {
    // The month-end date binds the DTLAN placeholder. That placeholder comes before any
    // placeholders in filtros.sql, so the date goes first in the parameter list.
    Params params{fim};
    params.insert(params.end(), filtros.params.begin(), filtros.params.end());
    const Rows r = db.query(QStringLiteral("SELECT SUM(COALESCE(ORDCAI.CREDI, 0)) - SUM(COALESCE(ORDCAI.DEBIT, 0)) AS SALDO FROM ORDCAI "
                                           "INNER JOIN DESCON ON DESCON.CONTA = ORDCAI.CONTA "
                                           "WHERE DESCON.BALCO LIKE '3111%' AND ORDCAI.DTLAN <= ? ") +
                                filtros.sql,
                            params);
    // When no movement matches, the sums are NULL and the balance is zero.
    if (r.empty() || r.first().isNull("SALDO")) return Money();
    return r.first().money("SALDO");
}

QString TermoConferenciaCaixa::extenso(const Money& saldo) {
    return report::DisplayFormat::pattern(QStringLiteral("R$,0.00")).format(saldo) + QStringLiteral(" (") +
           ValorExtenso(saldo) + QLatin1Char(')');
}

report::ReportTable TermoConferenciaCaixa::dados(CatalogoBalancetes& catalogo) {
    const Money valor = saldo(catalogo.db(), catalogo.periodo().DtFim, catalogo.filtros(QStringLiteral("DESCON")));
    const CabecalhoRelatorio cab = catalogo.cabecalho(QStringLiteral("TERMO DE CONFERÊNCIA DE CAIXA DE "));
    report::ReportTable t({QStringLiteral("SALDO"), QStringLiteral("EXTENSO"), QStringLiteral("TIT"),
                           QStringLiteral("TIT2"), QStringLiteral("SUBTITULO")});
    // The subtitle column is left empty when the heading would not show it.
    t.append({valor, extenso(valor), cab.tit, cab.tit2, cab.subtituloVisivel ? cab.subtitulo : QString()});
    MolduraRelatorio::camposComuns(t, cab, catalogo.assinaturas());
    return t;
}

std::optional<report::Report> TermoConferenciaCaixa::montar(CatalogoBalancetes& catalogo, Interaction& ui) {
    const LayoutTermo layout = LayoutTermo::carregar(catalogo.arquivoTermo(), ui);
    // The exercise year and the month name fill the <ano> and <mes> placeholders in the layout's
    // text blocks.
    return layout.montarRelatorio(dados(catalogo), catalogo.exercicio(), catalogo.nomeMes());
}

}  // namespace prestador::balancetes
