/*
 * Builds the list of commitments still to be paid at the end of the month. dados reads them from
 * CALCULA_APAGAR, limited to DESDIS rows with EXTRA = 'N' and to the link and entity filters,
 * ordered by month, date and number, and adds the month's name. montar lays them out on a
 * landscape page, grouped by commitment month with a total per month and an overall total with
 * signatures.
 */
#include "reports/balancetes/empenhos_a_pagar.h"

#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/relatorio_mensal.h"

namespace prestador::balancetes {

report::ReportTable EmpenhosAPagar::dados(CatalogoBalancetes& catalogo) {
    // The link filter applies to the procedure's rows (V) and the entity filter to DESDIS (F).
    // Values are bound as date, link, entity, the order their SQL is appended.
    const CondicaoPesquisa vinculo = catalogo.RETORNA_FILTRO(QStringLiteral("V"));
    const CondicaoPesquisa entidade = catalogo.filtroEntidade().condicao(QStringLiteral("F"));
    Params params{catalogo.DtFim()};
    params.insert(params.end(), vinculo.params.begin(), vinculo.params.end());
    params.insert(params.end(), entidade.params.begin(), entidade.params.end());
    report::ReportTable t = report::ReportTable::fromRows(catalogo.db().query(
        QStringLiteral("SELECT EXTRACT(MONTH FROM E.DATAE) AS MES, E.DATAE, V.NEMPG, E.TPEM, F.CODLO, F.CFPRO, V.CATEC, "
                       "E.PROC, D.NOME, V.PROCESSADO, V.NPROCESSADO, V.APAGAR FROM CALCULA_APAGAR(?) V "
                       "INNER JOIN DESDIS F ON F.FICHA = V.FICHA INNER JOIN DESPES E ON E.PKEMP = V.PKEMP "
                       "LEFT JOIN DESFOR D ON D.CODIF = E.CODIF WHERE F.EXTRA = 'N'") +
            vinculo.sql + entidade.sql + QStringLiteral(" ORDER BY 1, 2, 3"),
        params));
    // MES comes from EXTRACT on the commitment date; the new column holds its month name in
    // capitals for the group header and footer.
    const int c = t.addColumn(QStringLiteral("NOME_MES"));
    for (int i = 0; i < t.rowCount(); ++i)
        t.setValue(i, t.columns().at(c), nomeMes(static_cast<int>(t.value(i, "MES").toInt())).toUpper());
    return t;
}

std::optional<report::Report> EmpenhosAPagar::montar(CatalogoBalancetes& catalogo, Interaction&) {
    CabecalhoRelatorio cab = catalogo.cabecalho(QString());
    cab.tit2 = QStringLiteral("RELAÇÃO DOS EMPENHOS A SEREM PAGOS NO ANO DE ") + catalogo.exercicio();
    report::Report r = RelatorioMensal::novo(report::PageSetup::letter().landscape(),
                                             QStringLiteral("Relação dos Empenhos a Pagar no Ano"), cab);
    const double w = r.width();
    const double lv = 26;
    // Three value columns, lv wide, flush with the right margin. With w = 260: x(0) = 182, x(1) =
    // 208, x(2) = 234.
    auto x = [&](int i) { return w - lv * (3 - i); };
    // The creditor takes whatever lies between 136 and the first value column.
    const double xCredor = 136;
    report::Band& t = r.columnHeader(6).fontSize(6.5);
    RelatorioMensal::titulos(t, {{QStringLiteral("Empenho"), 0, 12, true},
                                 {QStringLiteral("Tipo"), 14, 7},
                                 {QStringLiteral("Local"), 22, 11},
                                 {QStringLiteral("Funcional"), 34, 36},
                                 {QStringLiteral("Cat. Econ."), 71, 17},
                                 {QStringLiteral("Data"), 89, 15},
                                 {QStringLiteral("Processo"), 105, 30},
                                 {QStringLiteral("Credor"), xCredor, x(0) - xCredor - 1},
                                 {QStringLiteral("NÃO PROCESSADO"), x(0), lv - 0.5, true},
                                 {QStringLiteral("PROCESSADO"), x(1), lv - 0.5, true},
                                 {QStringLiteral("A PAGAR"), x(2), lv - 0.5, true}},
                             1);
    t.hline(5.2);
    // Value columns in print order, indexed like x(i).
    const char* const valores[] = {"NPROCESSADO", "PROCESSADO", "APAGAR"};
    // Rows come ordered by MES, so each month forms one group.
    report::Group& g = r.group(QStringLiteral("MES"));
    g.header(5).fontSize(7).field(QStringLiteral("NOME_MES"), 0, 60).bold().at(0.8, 4);
    report::Band& f = g.footer(5).fontSize(7);
    // The rule covers only the value columns. The caption is right-aligned so it ends just before
    // them, naming the month of the group it closes.
    f.line(x(0), 0.4, w, 0.4)
        .calc([](const report::PrintContext& c) {
            return Value(QStringLiteral("TOTAL A SEREM PAGOS EM ") + c.text("NOME_MES") + QLatin1Char(':'));
        }, 60, x(0) - 61)
        .at(0.8, 4).right().bold();
    for (int i = 0; i < 3; ++i) f.sum(QLatin1String(valores[i]), x(i), lv - 0.5).at(0.8, 4).bold();
    // One shaded line per commitment, with the three values as money.
    report::Band& d = r.detail(4).fontSize(7).shaded();
    d.field(QStringLiteral("NEMPG"), 0, 12).integer()
        .field(QStringLiteral("TPEM"), 14, 7)
        .field(QStringLiteral("CODLO"), 22, 11)
        .field(QStringLiteral("CFPRO"), 34, 36)
        .field(QStringLiteral("CATEC"), 71, 17)
        .field(QStringLiteral("DATAE"), 89, 15).date()
        .field(QStringLiteral("PROC"), 105, 30)
        .memo(QStringLiteral("NOME"), xCredor, x(0) - xCredor - 1);
    for (int i = 0; i < 3; ++i) d.field(QLatin1String(valores[i]), x(i), lv - 0.5).money();
    // The summary is 30 high: the general totals at 1.2 and the signatures from 20.
    report::Band& s = r.summary(30).fontSize(7);
    s.hline(0.5).label(QStringLiteral("Total Geral"), xCredor, 40).at(1.2, 4).bold();
    for (int i = 0; i < 3; ++i) s.sum(QLatin1String(valores[i]), x(i), lv - 0.5).at(1.2, 4).bold();
    MolduraRelatorio::assinaturas(s, 20, catalogo.assinaturas(), w);
    r.setData(dados(catalogo));
    return r;
}

}  // namespace prestador::balancetes
