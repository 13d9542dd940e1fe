/*
 * Builds the "Despesa por Elemento" report. dados runs two grouped queries up to the last day of
 * the month: one on CALCULA_APAGAR for what is left to pay per economic code, and one on
 * CALCULA_SITUACAO for committed, liquidated and paid per code, with the names of its parts. It
 * then joins the two in memory by the dotted code and adds the codes the group headers print.
 * montar lays out the page and attaches the table from dados: optional link lines, four nested
 * groups each summing the five values, and a total with signatures.
 */
#include "reports/balancetes/despesa_por_elemento.h"

#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/relatorio_mensal.h"

#include <QHash>

namespace prestador::balancetes {

namespace {

// The five value columns in print order; kTitulos holds their captions at the same index, and
// montar places column i at x(i).
const char* const kValores[] = {"VEMP", "VLIQ", "VAPG", "LIQAPAGAR", "NLIQAPAGAR"};
const char* const kTitulos[] = {"Empenhada", "Liquidada", "Paga", "Liq. à Pagar", "Não Liq. à Pagar"};

}  // namespace

// Each query gets its own filter from RETORNA_FILTRO ("Z" and "X"), extended with the entity
// condition on that query's DESDIS alias (B and F). Their SQL is appended after "WHERE 1 = 1", so
// their values must follow the date in the same order.
report::ReportTable DespesaPorElemento::dados(CatalogoBalancetes& catalogo) {
    Database& db = catalogo.db();
    const QDate fim = catalogo.DtFim();
    CondicaoPesquisa z = catalogo.RETORNA_FILTRO(QStringLiteral("Z"));
    acrescentar(z, catalogo.filtroEntidade().condicao(QStringLiteral("B")));
    CondicaoPesquisa x = catalogo.RETORNA_FILTRO(QStringLiteral("X"));
    acrescentar(x, catalogo.filtroEntidade().condicao(QStringLiteral("F")));

    // The date binds the procedure argument, which comes before the WHERE, so it is the first
    // value bound; the filter values follow it.
    Params pz{fim};
    pz.insert(pz.end(), z.params.begin(), z.params.end());
    // Keyed by the trimmed CATEC; the pair holds (processed, not processed) so the loop below can
    // copy both into one row.
    QHash<QString, std::pair<Value, Value>> aPagar;
    for (const Row& r : db.query(QStringLiteral("SELECT Z.CATEC, SUM(Z.PROCESSADO) AS LIQAPAGAR, "
                                                "SUM(Z.NPROCESSADO) AS NLIQAPAGAR FROM CALCULA_APAGAR(?) Z "
                                                "INNER JOIN DESDIS B ON B.FICHA = Z.FICHA WHERE 1 = 1") +
                                     z.sql + QStringLiteral(" GROUP BY Z.CATEC"),
                                 pz))
        aPagar.insert(r.text("CATEC").trimmed(), {r.value("LIQAPAGAR"), r.value("NLIQAPAGAR")});

    // Same binding order as pz: the date for CALCULA_SITUACAO(?), then the X filter with its
    // entity condition.
    Params px{fim};
    px.insert(px.end(), x.params.begin(), x.params.end());
    // The names only describe the codes: an expenditure whose code is missing
    // from the tables still counts.
    report::ReportTable t = report::ReportTable::fromRows(db.query(
        QStringLiteral("SELECT X.CATEGORIA AS CODCATEGORIA, X.GRUPO AS CODGRUPO, X.MODALIDADE AS CODMODALIDADE, "
                       "X.ELEMENTO AS CODELEMENTO, X.DESDOBRO AS CODDESDOBRO, "
                       "X.CATEGORIA || '.' || X.GRUPO || '.' || X.MODALIDADE || '.' || X.ELEMENTO || '.' || X.DESDOBRO "
                       "AS CODCATEC, A.NOME AS CATEC, B.NOME AS CATEGORIA, C.NOME AS GRUPO, D.NOME AS MODALIDADE, "
                       "E.NOME AS ELEMENTO, SUM(X.VADEM) AS VEMP, SUM(X.VALIQ) AS VLIQ, SUM(X.VAPAG) AS VAPG "
                       "FROM CALCULA_SITUACAO(?) X INNER JOIN DESDIS F ON F.FICHA = X.FICHA "
                       "LEFT JOIN TABCATEC A ON A.CATEC = X.CATEGORIA || '.' || X.GRUPO || '.' || X.MODALIDADE || '.' "
                       "|| X.ELEMENTO || '.' || X.DESDOBRO "
                       "LEFT JOIN TABCATEGORIA B ON B.CATEGORIA = X.CATEGORIA LEFT JOIN TABGRUPO C ON C.GRUPO = X.GRUPO "
                       "LEFT JOIN TABMODALIDADE D ON D.MODALIDADE = X.MODALIDADE "
                       "LEFT JOIN TABELEMENTO E ON E.ELEMENTO = X.ELEMENTO WHERE 1 = 1") +
            x.sql + QStringLiteral(" GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 ORDER BY 1, 2, 3, 6"),
        px));
    // addColumn returns the new column's index. Rows whose code is not in aPagar are skipped below
    // and keep whatever addColumn put in these cells.
    const int liq = t.addColumn(QStringLiteral("LIQAPAGAR"));
    const int nliq = t.addColumn(QStringLiteral("NLIQAPAGAR"));
    for (int i = 0; i < t.rowCount(); ++i) {
        // CODCATEC is built in the SQL as "categoria.grupo.modalidade.elemento.desdobro", so a row
        // only gets its to-pay sums when CALCULA_APAGAR's CATEC has that same dotted form; both
        // sides are trimmed.
        const auto it = aPagar.constFind(t.value(i, "CODCATEC").toText().trimmed());
        if (it == aPagar.constEnd()) continue;
        t.setValue(i, t.columns().at(liq), it->first);
        t.setValue(i, t.columns().at(nliq), it->second);
    }
    // The codes the group headers print.
    const int cg = t.addColumn(QStringLiteral("COD_GRUPO"));
    // For category "3", group "1" and modality "90" the headers print "3.1" and "3.1.90", the path
    // down to that level rather than the bare part.
    const int cm = t.addColumn(QStringLiteral("COD_MODALIDADE"));
    for (int i = 0; i < t.rowCount(); ++i) {
        const QString c = t.value(i, "CODCATEGORIA").toText() + QLatin1Char('.') + t.value(i, "CODGRUPO").toText();
        t.setValue(i, t.columns().at(cg), c);
        t.setValue(i, t.columns().at(cm), c + QLatin1Char('.') + t.value(i, "CODMODALIDADE").toText());
    }
    return t;
}

// The Interaction is not used: the report needs no question to the user.
std::optional<report::Report> DespesaPorElemento::montar(CatalogoBalancetes& catalogo, Interaction&) {
    CabecalhoRelatorio cab = catalogo.cabecalho(QString());
    cab.tit2 = QStringLiteral("DESPESA POR ELEMENTO CONSOLIDADO de ") + catalogo.nomeMes() + QStringLiteral(" de ") +
               catalogo.exercicio();
    const auto& v = catalogo.vinculo();
    QStringList vinculo;
    // The code line is only added when a group is chosen as well. Each line pushes the column
    // captions 4 units lower.
    if (!v.grupo.trimmed().isEmpty()) {
        vinculo << QStringLiteral("GRUPO : ") + v.grupo + QStringLiteral(" - ") + v.nomeGrupo;
        if (!v.codigo.trimmed().isEmpty())
            vinculo << QStringLiteral("CODIGO : ") + v.codigo + QStringLiteral(" - ") + v.nomeCodigo;
    }
    report::Report r = RelatorioMensal::novo(report::PageSetup::a4().portrait(), QStringLiteral("Despesa por Elemento"), cab);
    const double w = r.width();
    const double xValor = 90;
    // The five value columns share the width right of the description. For example, with w = 190,
    // lv = 20 and the columns start at 90, 110, 130, 150 and 170.
    const double lv = (w - xValor) / 5;
    auto x = [&](int i) { return xValor + lv * i; };
    // The header is 6 units high for the two-line captions, plus 4 for each link line. y, below,
    // is where the captions start under those lines.
    report::Band& t = r.columnHeader(6 + 4.0 * vinculo.size()).fontSize(7);
    for (qsizetype i = 0; i < vinculo.size(); ++i) t.label(vinculo[i], 0, w).at(0.5 + 4.0 * i, 3.5).bold();
    const double y = 0.5 + 4.0 * vinculo.size();
    std::vector<RelatorioMensal::Coluna> colunas{{QStringLiteral("Código"), 0, 22}, {QStringLiteral("Descrição"), 23, xValor - 24}};
    for (int i = 0; i < 5; ++i) colunas.push_back({QString::fromUtf8(kTitulos[i]), x(i), lv - 0.5, true});
    RelatorioMensal::titulos(t, colunas, y);
    t.hline(y + 4.7);
    // For each level: the field the group breaks on, the code it prints, and the name it prints.
    // The levels follow the query's ORDER BY 1, 2, 3, 6. There is no detail band: the innermost
    // header (one per economic code) is the line each code prints. Only the three upper levels are
    // bold.
    const char* const grupos[][3] = {{"CODCATEGORIA", "CODCATEGORIA", "CATEGORIA"},
                                     {"CODGRUPO", "COD_GRUPO", "GRUPO"},
                                     {"CODMODALIDADE", "COD_MODALIDADE", "MODALIDADE"},
                                     {"CODCATEC", "CODCATEC", "CATEC"}};
    for (int g = 0; g < 4; ++g) {
        report::Band& h = r.group(QLatin1String(grupos[g][0])).header(4).fontSize(7);
        h.field(QLatin1String(grupos[g][1]), 0, 22).at(0.3, 3.5).bold(g < 3)
            .memo(QLatin1String(grupos[g][2]), 23, xValor - 24).at(0.3, 3.5).bold(g < 3);
        for (int i = 0; i < 5; ++i) h.sum(QLatin1String(kValores[i]), x(i), lv - 0.5).at(0.3, 3.5).bold(g < 3);
    }
    // The summary is 32 high: the totals line at 1.2 and the signatures from 22.
    report::Band& s = r.summary(32).fontSize(7);
    s.hline(0.5).label(QStringLiteral("TOTAL: "), 23, 40).at(1.2, 3.5).bold();
    for (int i = 0; i < 5; ++i) s.sum(QLatin1String(kValores[i]), x(i), lv - 0.5).at(1.2, 3.5).bold();
    MolduraRelatorio::assinaturas(s, 22, catalogo.assinaturas(), w);
    // The data is set last, after every band that reads its columns is defined.
    r.setData(dados(catalogo));
    return r;
}

}  // namespace prestador::balancetes
