/*
 * Builds the monthly budget amendment report. dados joins three selects over DESALD lines of the
 * period with UNION ALL, and each select places the amount in its own column. montar lays out a
 * letter-portrait page: column titles, a three-row detail per amendment, and a summary with the
 * totals, the resource code legend and the signatures. The data table is attached last, after
 * every band is defined.
 */
#include "reports/balancetes/alteracoes_orcamentarias.h"

#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/relatorio_mensal.h"

namespace prestador::balancetes {

report::ReportTable AlteracoesOrcamentarias::dados(CatalogoBalancetes& catalogo) {
    const PeriodoMes& p = catalogo.periodo();
    // The catalogue's filters are written against alias F, the DESDIS line. Its SQL is appended to
    // each of the three selects, so its parameters must be bound three times.
    const CondicaoPesquisa f = catalogo.filtros(QStringLiteral("F"));
    // The names only describe the line: an amendment is listed even when its
    // organ, unit or category is missing from the tables.
    auto select = [&](int id, const QString& colunas, const QString& condicao) {
        // All three branches share this column list, so UNION ALL lines up: ID, decree, file,
        // date, location, names, program, category, then the three amounts and IE.
        return QStringLiteral("SELECT %1 AS ID, D.DECRETO, D.FICHA, D.DTLAN, F.CODLO, O.NOME AS NORGAO, U.NOME AS UNIDADE, "
                              "F.CFPRO, F.CATEC, T.NOME, %2 FROM DESALD D INNER JOIN DESDIS F ON F.FICHA = D.FICHA "
                              "LEFT JOIN TABCATEC T ON T.CATEC = F.CATEC "
                              "LEFT JOIN TABORGAO O ON O.PODER = F.PODER AND O.ORGAO = F.ORGAO "
                              "LEFT JOIN TABUNIDADE U ON U.CODLO = F.CODLO "
                              "WHERE D.DTLAN BETWEEN ? AND ? AND %3")
                   .arg(id)
                   .arg(colunas, condicao) +
               f.sql;
    };
    // ID 1 takes negative amounts with IE below 5 and shows them as positive cancellations with IE
    // 0, so -150 becomes 150. ID 2 takes positive amounts where DOTAC is nonzero; a NULL DOTAC
    // fails that test. ID 3 takes positive amounts where DOTAC is NULL or zero. A zero amount
    // matches none of them. Rows are sorted by date, decree and file, with ID as the last key.
    const QString sql =
        select(1,
               QStringLiteral("CAST(0 AS NUMERIC(14,2)) AS SUPLEMENTACAO, CAST(0 AS NUMERIC(14,2)) AS ESPECIAL, "
                              "CAST(-D.VALOR AS NUMERIC(14,2)) AS CANCELAMENTO, 0 AS IE"),
               QStringLiteral("D.VALOR < 0 AND D.IE < 5")) +
        QStringLiteral(" UNION ALL ") +
        select(2,
               QStringLiteral("CAST(D.VALOR AS NUMERIC(14,2)), CAST(0 AS NUMERIC(14,2)), CAST(0 AS NUMERIC(14,2)), D.IE"),
               QStringLiteral("D.VALOR > 0 AND F.DOTAC <> 0")) +
        QStringLiteral(" UNION ALL ") +
        select(3,
               QStringLiteral("CAST(0 AS NUMERIC(14,2)), CAST(D.VALOR AS NUMERIC(14,2)), CAST(0 AS NUMERIC(14,2)), D.IE"),
               QStringLiteral("D.VALOR > 0 AND COALESCE(F.DOTAC, 0) = 0")) +
        QStringLiteral(" ORDER BY 4, 2, 3, 1");
    Params params;
    // For each branch the values are bound in placeholder order: period start, period end, then
    // the filter's parameters. The sequence is repeated three times.
    for (int i = 0; i < 3; ++i) {
        params.push_back(p.inicio);
        params.push_back(p.DtFim);
        params.insert(params.end(), f.params.begin(), f.params.end());
    }
    return report::ReportTable::fromRows(catalogo.db().query(sql, params));
}

std::optional<report::Report> AlteracoesOrcamentarias::montar(CatalogoBalancetes& catalogo, Interaction&) {
    report::Report r = RelatorioMensal::novo(
        report::PageSetup::letter().portrait(), QStringLiteral("Alterações Orçamentárias"),
        catalogo.cabecalho(QStringLiteral("RELAÇÃO DAS ALTERAÇÕES ORÇAMENTÁRIAS NO MÊS DE ")));
    const double w = r.width();
    const double lv = 20;
    // Amount columns from the right: supplementary, special, extraordinary, cancellation; then CO.
    const double xCo = w - 8;
    // The amount columns are 20 mm wide and end 1 mm before CO. For example, with w = 200, xCo is
    // 192 and x(0) to x(3) are 111, 131, 151 and 171.
    auto x = [&](int i) { return xCo - 1 - lv * (4 - i); };
    report::Band& t = r.columnHeader(10).fontSize(7);
    t.label(QStringLiteral("DECRETO"), 0, 32).at(0.8, 3.5).center().bold()
        .label(QStringLiteral("Dotação Orçamentária"), 33, x(0) - 34).at(0.8, 3.5).center().bold()
        .label(QStringLiteral("Créditos Adicionais"), x(0), 3 * lv).at(0.8, 3.5).center().bold()
        .label(QStringLiteral("Recur. Apres."), x(3), w - x(3)).at(0.8, 3.5).center().bold();
    RelatorioMensal::titulos(t, {{QStringLiteral("Numero"), 0, 16},
                                 {QStringLiteral("Data"), 17, 15},
                                 {QStringLiteral("Suplementares"), x(0), lv - 0.5, true},
                                 {QStringLiteral("Especiais"), x(1), lv - 0.5, true},
                                 {QStringLiteral("ExtraOrdinários"), x(2), lv - 0.5, true},
                                 {QStringLiteral("Cancelamento"), x(3), lv - 0.5, true},
                                 {QStringLiteral("CO"), xCo, 8, true}},
                             5);
    t.hline(9.2);
    const double xDot = 33;
    // The budget line block runs from 33 mm to 1 mm before the first amount column. The organ
    // name, unit and program/category/name rows use it at 0, 3.8 and 7.6 mm.
    const double lDot = x(0) - xDot - 1;
    r.detail(12).fontSize(7).shaded()
        .field(QStringLiteral("DECRETO"), 0, 16)
        .field(QStringLiteral("DTLAN"), 17, 15).date()
        .field(QStringLiteral("CODLO"), xDot, 14)
        .field(QStringLiteral("NORGAO"), xDot + 15, lDot - 15)
        .field(QStringLiteral("UNIDADE"), xDot + 15, lDot - 15).at(3.8, 3.6)
        .field(QStringLiteral("CFPRO"), xDot, 33).at(7.6, 3.6)
        .field(QStringLiteral("CATEC"), xDot + 34, 18).at(7.6, 3.6)
        .memo(QStringLiteral("NOME"), xDot + 53, lDot - 53).at(7.6, 3.6)
        .field(QStringLiteral("SUPLEMENTACAO"), x(0), lv - 0.5).money().blankWhenZero()
        .field(QStringLiteral("ESPECIAL"), x(1), lv - 0.5).money().blankWhenZero()
        .field(QStringLiteral("CANCELAMENTO"), x(3), lv - 0.5).money().blankWhenZero()
        .field(QStringLiteral("IE"), xCo, 8).integer();
    // The summary totals the three amount columns at 1.2 mm, prints the IE code legend at 8 mm and
    // leaves room for the signatures.
    report::Band& s = r.summary(38).fontSize(7);
    s.hline(0.5).label(QStringLiteral("Total Geral"), xDot, 40).at(1.2, 4).bold()
        .sum(QStringLiteral("SUPLEMENTACAO"), x(0), lv - 0.5).at(1.2, 4).bold()
        .sum(QStringLiteral("ESPECIAL"), x(1), lv - 0.5).at(1.2, 4).bold()
        .sum(QStringLiteral("CANCELAMENTO"), x(3), lv - 0.5).at(1.2, 4).bold()
        .label(QStringLiteral("Código Recursos: 1-Anulação  2-Excesso  3-Superavit Financeiro  4-Operações de Crédito  "
                              "5-Superavit de Previsão"),
               0, w)
        .at(8, 4);
    // The signatures start 26 mm into the 38 mm summary band.
    MolduraRelatorio::assinaturas(s, 26, catalogo.assinaturas(), w);
    r.setData(dados(catalogo));
    return r;
}

}  // namespace prestador::balancetes
