/*
 * Builds the comparison of authorised and realised expenditure up to the chosen month, with one
 * row per budget line (ficha) of DESDIS. dados runs four sums grouped by ficha: commitments before
 * the month, commitments up to its end, and budget changes split by whether the line has an
 * initial allocation. It then reads the budget lines with their names and combines the sums for
 * each row. montar lays the table out in power, organ, unit and functional groups with footers, a
 * grand total and signatures. The catalogue's resource-link and entity conditions shape each
 * query, and their bound values are always appended in the order their clauses appear.
 */
#include "reports/balancetes/comparativo_despesa.h"

#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/relatorio_mensal.h"

#include <QHash>
#include <set>

namespace prestador::balancetes {

namespace {

// The six amount columns in the order the detail band and every footer place them at x(0) to x(5).
const char* const kValores[] = {"ORCAMENTARIO", "CRED_ESP", "TOTAL", "MES", "REALIZADA", "DIFERENCA"};

// One amount per ficha. QHash::value returns a zero Money for a ficha with no row, so lines
// without commitments or changes still combine cleanly.
QHash<qint64, Money> somaPorFicha(Database& db, const QString& sql, const Params& params) {
    QHash<qint64, Money> out;
    for (const Row& r : db.query(sql, params)) out.insert(r.integer("FICHA"), r.money("VALOR"));
    return out;
}

// The condition's values go after the ones already given, matching SQL in which the date
// placeholder comes before the appended clauses.
Params juntar(Params a, const CondicaoPesquisa& c) {
    a.insert(a.end(), c.params.begin(), c.params.end());
    return a;
}

}  // namespace

report::ReportTable ComparativoDespesa::dados(CatalogoBalancetes& catalogo) {
    Database& db = catalogo.db();
    const PeriodoMes& p = catalogo.periodo();
    // The entity is always filtered on DESDIS. f1 adds the resource link on DESPES for the
    // commitment sums, and vinculo holds the same link on DESDIS for the line restriction.
    const CondicaoPesquisa entidade = catalogo.filtroEntidade().condicao(QStringLiteral("DESDIS"));
    CondicaoPesquisa f1 = catalogo.RETORNA_FILTRO(QStringLiteral("DESPES"));
    acrescentar(f1, entidade);
    const CondicaoPesquisa vinculo = catalogo.RETORNA_FILTRO(QStringLiteral("DESDIS"));

    // %1 becomes the date comparison, so one text serves both commitment sums.
    const QString empenhado = QStringLiteral(
        "SELECT DESPES.FICHA, SUM(DESPES.VADEM) AS VALOR FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
        "WHERE DESPES.DATAE %1 ?") + f1.sql + QStringLiteral(" GROUP BY DESPES.FICHA");
    // The month's figure is the difference of the two sums. For example, 1000 committed before the
    // month and 1300 up to its end give MES 300.
    const auto anterior = somaPorFicha(db, empenhado.arg(QLatin1Char('<')), juntar({p.inicio}, f1));
    const auto realizada = somaPorFicha(db, empenhado.arg(QStringLiteral("<=")), juntar({p.DtFim}, f1));
    // The budget changes are filtered by entity only, not by the resource link.
    const QString alteracoes = QStringLiteral(
        "SELECT DESALD.FICHA, SUM(DESALD.VALOR) AS VALOR FROM DESALD INNER JOIN DESDIS ON DESDIS.FICHA = DESALD.FICHA "
        "WHERE DESALD.DTLAN <= ? AND %1") + entidade.sql + QStringLiteral(" GROUP BY DESALD.FICHA");
    // Changes to lines with a non-zero initial allocation feed the budgetary column. Lines with a
    // zero or NULL allocation feed the special-credit column.
    const auto altdo = somaPorFicha(db, alteracoes.arg(QStringLiteral("DESDIS.DOTAC <> 0")), juntar({p.DtFim}, entidade));
    const auto credEsp = somaPorFicha(db, alteracoes.arg(QStringLiteral("COALESCE(DESDIS.DOTAC, 0) = 0")),
                                      juntar({p.DtFim}, entidade));

    // The budget lines; with a resource link, those committed under it or of it.
    QString restricao;
    Params params;
    // The restriction applies whenever f1 has a clause, meaning a link or an entity. It keeps
    // lines with non-zero commitments matching f1, or lines matching the link themselves. With
    // only an entity chosen f2 stays empty, and the second branch accepts any line with a positive
    // ficha.
    if (!f1.sql.isEmpty()) {
        CondicaoPesquisa f2 = vinculo;
        if (!f2.sql.isEmpty()) acrescentar(f2, entidade);
        QString f1F = f1.sql;
        QString f2F = f2.sql;
        // Renaming the DESDIS. prefix makes the clauses refer to the outer DESDIS F; the DESPES.
        // clauses keep pointing at the subquery's table.
        f1F.replace(QStringLiteral("DESDIS."), QStringLiteral("F."));
        f2F.replace(QStringLiteral("DESDIS."), QStringLiteral("F."));
        restricao = QStringLiteral(" AND (F.FICHA IN (SELECT DISTINCT DESPES.FICHA FROM DESPES WHERE DESPES.VADEM <> 0") +
                    f1F + QStringLiteral(") OR (F.FICHA > 0") + f2F + QStringLiteral("))");
        // The values follow the restriction's text: f1's values, then f2's.
        params = juntar(juntar({}, f1), f2);
    }
    // The entity clause on F comes after the restriction, so its value is appended last.
    CondicaoPesquisa entidadeF = catalogo.filtroEntidade().condicao(QStringLiteral("F"));
    params = juntar(params, entidadeF);
    // Only lines with EXTRA 'N' are read. The ORDER BY follows the group keys from power down to
    // ficha, which montar's group bands break on.
    const Rows linhas = db.query(
        QStringLiteral("SELECT F.FICHA, F.PODER, P.NOME AS NOMEPODER, F.ORGAO, O.NOME AS NOMEORGAO, F.CODLO, "
                       "U.NOME AS NOMEUNIDADE, F.CFPRO, F.PROJATIV, PA.NOME AS NOMEPROJATIV, A.NOME AS NOMEACAO, "
                       "F.CATEC, T.NOME AS CATEGORIA, F.DOTAC, F.VINGRUPO, F.VINCODIGO FROM DESDIS F "
                       "LEFT JOIN TABPODER P ON P.PODER = F.PODER "
                       "LEFT JOIN TABORGAO O ON O.PODER = F.PODER AND O.ORGAO = F.ORGAO "
                       "LEFT JOIN TABUNIDADE U ON U.CODLO = F.CODLO "
                       "LEFT JOIN TABPROJATIV PA ON PA.PROJATIV = F.PROJATIV "
                       "LEFT JOIN TABACAO A ON A.PROJATIV = F.PROJATIV AND A.ACAO = SUBSTRING(F.CFPRO FROM 18 FOR 4) "
                       "LEFT JOIN TABCATEC T ON T.CATEC = F.CATEC WHERE F.EXTRA = 'N'") +
            restricao + entidadeF.sql + QStringLiteral(" ORDER BY F.PODER, F.ORGAO, F.CODLO, F.CFPRO, F.CATEC, F.FICHA"),
        params);

    const QString grupo = catalogo.vinculo().grupo.trimmed();
    const QString codigo = catalogo.vinculo().codigo.trimmed();
    report::ReportTable t({QStringLiteral("FICHA"), QStringLiteral("PODER"), QStringLiteral("NOMEPODER"),
                           QStringLiteral("ORGAO"), QStringLiteral("NOMEORGAO"), QStringLiteral("CODLO"),
                           QStringLiteral("NOMEUNIDADE"), QStringLiteral("CFPRO"), QStringLiteral("NOMEFUNCIONAL"),
                           QStringLiteral("CATEC"), QStringLiteral("CATEGORIA"), QStringLiteral("ORCAMENTARIO"),
                           QStringLiteral("CRED_ESP"), QStringLiteral("TOTAL"), QStringLiteral("MES"),
                           QStringLiteral("REALIZADA"), QStringLiteral("DIFERENCA")});
    for (const Row& r : linhas) {
        const qint64 ficha = r.integer("FICHA");
        const QString cfpro = r.text("CFPRO");
        // The action's name is used when CFPRO's four characters from offset 17 (SQL position 18,
        // the same slice as the TABACAO join) are not "0000"; otherwise the project/activity name
        // is used.
        const QString nomeFuncional =
            cfpro.mid(17, 4) != QLatin1String("0000") ? r.text("NOMEACAO") : r.text("NOMEPROJATIV");
        // The line's initial allocation plus its changes. For example, DOTAC 10000 and changes of
        // 2000 give 12000.
        Money orcamentario = r.money("DOTAC") + altdo.value(ficha);
        Money especial = credEsp.value(ficha);
        // A line outside the resource link authorises nothing under it.
        const bool foraDoVinculo = (!grupo.isEmpty() && r.text("VINGRUPO").trimmed() != grupo) ||
                                   (!codigo.isEmpty() && r.text("VINCODIGO").trimmed() != codigo);
        // Commitments are still shown for such a line. With 500 realised, TOTAL is 0 and DIFERENCA
        // is -500.
        if (foraDoVinculo) orcamentario = especial = Money();
        const Money real = realizada.value(ficha);
        const Money total = orcamentario + especial;
        // MES is the realised amount minus the amount committed before the month, and DIFERENCA is
        // the authorised total minus the realised amount.
        t.append({ficha, r.value("PODER"), r.value("NOMEPODER"), r.value("ORGAO"), r.value("NOMEORGAO"),
                  r.value("CODLO"), r.value("NOMEUNIDADE"), cfpro, nomeFuncional, r.value("CATEC"),
                  r.value("CATEGORIA"), orcamentario, especial, total, real - anterior.value(ficha), real,
                  total - real});
    }
    return t;
}

std::optional<report::Report> ComparativoDespesa::montar(CatalogoBalancetes& catalogo, Interaction&) {
    CabecalhoRelatorio cab = catalogo.cabecalho(QString());
    // Replaces the catalogue's title with a mixed-case month.
    cab.tit2 = QStringLiteral("Comparativo da Despesa Autorizada com a Realizada de ") + catalogo.nomeMes() +
               QStringLiteral(" de ") + catalogo.exercicio();
    report::Report r = RelatorioMensal::novo(report::PageSetup::letter().portrait(),
                                             QStringLiteral("Comparativo da Despesa Autorizada com a Realizada"), cab);
    const double w = r.width();
    const double xValor = 76;
    // The width right of the 76 mm code-and-title area is split into six equal value columns, and
    // x(i) is the left edge of column i.
    const double lv = (w - xValor) / 6;
    auto x = [&](int i) { return xValor + lv * i; };
    report::Band& t = r.columnHeader(9).fontSize(5.8);
    RelatorioMensal::titulos(t, {{QStringLiteral("Código"), 0, 18},
                                 {QStringLiteral("Título"), 19, xValor - 20},
                                 {QStringLiteral("Orçamentário e\nSuplementares"), x(0), lv - 0.5, true},
                                 {QStringLiteral("Especiais e\nExtraorçamentário"), x(1), lv - 0.5, true},
                                 {QStringLiteral("Total"), x(2), lv - 0.5, true},
                                 {QStringLiteral("No Mês"), x(3), lv - 0.5, true},
                                 {QStringLiteral("Realizada"), x(4), lv - 0.5, true},
                                 {QStringLiteral("Diferença"), x(5), lv - 0.5, true}},
                             1);
    t.hline(8.5);
    // Adds the six column totals to a band at height y. The accumulated form passes ORGAO as its
    // extra argument; the plain form sums the band's group.
    auto somas = [&](report::Band& b, double y, bool acumulada) {
        for (int i = 0; i < 6; ++i) {
            if (acumulada) b.runningSum(QLatin1String(kValores[i]), x(i), lv - 0.5, QStringLiteral("ORGAO"));
            else b.sum(QLatin1String(kValores[i]), x(i), lv - 0.5);
            b.at(y, 3.5).bold();
        }
    };
    // The groups are declared in the same nesting order as the query's ORDER BY.
    report::Group& poder = r.group(QStringLiteral("PODER"));
    poder.header(4.5).fontSize(6.5).field(QStringLiteral("PODER"), 0, 18).at(0.5, 3.5).bold()
        .field(QStringLiteral("NOMEPODER"), 19, w - 19).at(0.5, 3.5).bold();
    report::Group& orgao = r.group(QStringLiteral("ORGAO"));
    orgao.header(4).fontSize(6.5).field(QStringLiteral("ORGAO"), 0, 18).at(0.3, 3.5).bold()
        .field(QStringLiteral("NOMEORGAO"), 19, w - 19).at(0.3, 3.5).bold();
    report::Group& local = r.group(QStringLiteral("CODLO"));
    local.header(4).fontSize(6.5).field(QStringLiteral("CODLO"), 0, 18).at(0.3, 3.5).bold()
        .field(QStringLiteral("NOMEUNIDADE"), 19, w - 19).at(0.3, 3.5).bold();
    report::Group& funcional = r.group(QStringLiteral("CFPRO"));
    funcional.header(4).fontSize(6.5).field(QStringLiteral("CFPRO"), 0, 30).at(0.3, 3.5)
        .memo(QStringLiteral("NOMEFUNCIONAL"), 31, w - 31).at(0.3, 3.5);
    report::Band& fimFuncional = funcional.footer(4.5).fontSize(6.5);
    fimFuncional.line(x(0), 0.3, w, 0.3)
        .label(QStringLiteral("Total Funcional (Projeto/Atividade)"), 19, xValor - 20).at(0.6, 3.5).bold();
    somas(fimFuncional, 0.6, false);
    report::Band& fimLocal = local.footer(4.5).fontSize(6.5);
    fimLocal.line(x(0), 0.3, w, 0.3).label(QStringLiteral("Total Local"), 19, xValor - 20).at(0.6, 3.5).bold();
    // Only the unit footer uses the accumulated sums; the functional and power footers use plain
    // sums.
    somas(fimLocal, 0.6, true);
    report::Band& fimPoder = poder.footer(4.5).fontSize(6.5);
    fimPoder.line(x(0), 0.3, w, 0.3).label(QStringLiteral("Total Orgão"), 19, xValor - 20).at(0.6, 3.5).bold();
    somas(fimPoder, 0.6, false);
    report::Band& d = r.detail(3.6).fontSize(6.5);
    d.field(QStringLiteral("CATEC"), 0, 18).memo(QStringLiteral("CATEGORIA"), 19, xValor - 20);
    for (int i = 0; i < 6; ++i) d.field(QLatin1String(kValores[i]), x(i), lv - 0.5).money().blankWhenZero();
    // The summary holds the grand total at 1.2 and the signatures from 22, inside a 32 mm band.
    report::Band& s = r.summary(32).fontSize(6.5);
    s.hline(0.5).label(QStringLiteral("Total Orçamentário"), 19, xValor - 20).at(1.2, 3.5).bold();
    somas(s, 1.2, false);
    MolduraRelatorio::assinaturas(s, 22, catalogo.assinaturas(), w);
    r.setData(dados(catalogo));
    return r;
}

}  // namespace prestador::balancetes
