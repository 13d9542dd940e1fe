/*
 * Builds the two revenue reports of the monthly catalogue from one query and one layout routine,
 * with the Tipo value choosing the filter, header, columns, level bands and summary. dados runs
 * the RECEITA_NIVEL query for the catalogue's period and RECDIS filters, and relatorio lays out
 * the bands and hands that table to the report. comparativo and rendasLocais are the catalogue
 * entry points; both ignore the interaction and always return a report.
 */
#include "reports/balancetes/comparativo_receita.h"

#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/relatorio_mensal.h"

namespace prestador::balancetes {

namespace {

// Parallel to kTitulos: index i names the field and the title of the i-th amount column, and
// ocultarZerados and the sum bands walk the same six entries.
const char* const kValores[] = {"ORCADA_ATUAL", "ANTERIOR", "MES", "ATUAL", "DIF_MAIS", "DIF_MENOS"};
const char* const kTitulos[] = {"Orçada", "Anterior", "No Mês", "Acumulada", "Para Mais", "Para Menos"};

// The local revenues: taxes, contributions, assets and other current revenues.
const char* const kLocais =
    "(A.N7 LIKE '111%' OR A.N7 LIKE '112%' OR A.N7 LIKE '1911%' OR A.N7 LIKE '1931%' OR A.N7 LIKE '1932%' "
    "OR A.N7 LIKE '1220%' OR A.N7 LIKE '1390%' OR A.N7 LIKE '1990%' OR A.N7 LIKE '1130.04%')";

// A row whose six amounts are all zero is not printed.
void ocultarZerados(report::BandEvent& e) {
    for (const char* v : kValores)
        if (!e.context.decimal(QLatin1String(v)).isZero()) return;
    e.visible = false;
}

}  // namespace

// The bound values must follow placeholder order: the two period dates fill RECEITA_NIVEL(?, ?),
// then the filter's own values follow for the placeholders in f.sql.
report::ReportTable ComparativoReceita::dados(CatalogoBalancetes& catalogo, Tipo tipo) {
    const PeriodoMes& p = catalogo.periodo();
    const CondicaoPesquisa f = catalogo.filtros(QStringLiteral("RECDIS"));
    Params params{p.inicio, p.DtFim};
    params.insert(params.end(), f.params.begin(), f.params.end());
    // f.sql is appended straight after this condition, so it must be empty or begin with its own
    // connective; "1 = 1" gives it something to attach to when every ficha is wanted.
    const QString onde = tipo == Tipo::RendasLocais ? QString::fromLatin1(kLocais) : QStringLiteral("1 = 1");
    return report::ReportTable::fromRows(catalogo.db().query(
        QStringLiteral("SELECT A.* FROM RECEITA_NIVEL(?, ?) A INNER JOIN RECDIS ON RECDIS.FICHA = A.FICHA WHERE ") +
            onde + f.sql + QStringLiteral(" ORDER BY A.N7, A.FICHA"),
        params));
}

report::Report ComparativoReceita::relatorio(CatalogoBalancetes& catalogo, Tipo tipo) {
    const bool locais = tipo == Tipo::RendasLocais;
    CabecalhoRelatorio cab;
    if (locais) {
        cab = catalogo.cabecalho(QStringLiteral("QUADRO DE RENDAS LOCAIS DE "));
    } else {
        cab = catalogo.cabecalho(QString());
        cab.tit2 = QStringLiteral("Comparativo da Receita Orçada com a Arrecadada de ") + catalogo.nomeMes() +
                   QStringLiteral(" de ") + catalogo.exercicio();
    }
    report::Report r = RelatorioMensal::novo(report::PageSetup::letter().portrait(),
                                             locais ? QStringLiteral("Rendas Locais")
                                                    : QStringLiteral("Comparativo da Receita Orçada com a Arrecadada"),
                                             cab);
    // Amount columns share the width right of xValor equally. For example, with a width of 196 the
    // comparison gets lv = (196 - 86) / 6 ≈ 18.3, and column 5 starts at 86 + 5 × 18.3 ≈ 177.7.
    const double w = r.width();
    const double xValor = locais ? 76 : 86;
    const double lv = (w - xValor) / 6;
    auto x = [&](int i) { return xValor + lv * i; };
    // The name column gets 76 - 23 = 53 in the local revenues; the comparison fixes it at 52 so it
    // ends before the Ficha column at 75.
    const double larguraNome = locais ? xValor - 23 : 52;

    std::vector<RelatorioMensal::Coluna> colunas{{QStringLiteral("Código"), 0, 22},
                                                 {QStringLiteral("Especificação"), 22.5, larguraNome}};
    if (!locais) colunas.push_back({QStringLiteral("Ficha"), 75, 10});
    for (int i = 0; i < 6; ++i) colunas.push_back({QString::fromUtf8(kTitulos[i]), x(i), lv - 0.5, true});
    report::Band& titulos = r.columnHeader(6).fontSize(6.5);
    RelatorioMensal::titulos(titulos, colunas, 1);
    titulos.hline(5.2);

    auto somas = [&](report::Band& b, double y) {
        for (int i = 0; i < 6; ++i) b.sum(QLatin1String(kValores[i]), x(i), lv - 0.5).at(y, 3.5).bold();
    };
    if (locais) {
        for (int nivel : {3, 4}) {
            const QString n = QString::number(nivel);
            report::Band& h = r.group(QStringLiteral("N") + n).header(4).fontSize(6.5);
            h.field(QStringLiteral("N") + n, 0, 22).bold().underline().memo(QStringLiteral("NOME") + n, 22.5, larguraNome)
                .bold()
                .underline();
            if (nivel == 4)
                h.beforePrint([](report::BandEvent& e) {
                    // A level-4 heading is suppressed when its key equals the level-3 key, so the
                    // same heading is not printed twice in a row.
                    if (report::ReportTable::sameKey(e.context.value("N4"), e.context.value("N3"))) e.visible = false;
                });
        }
    } else {
        for (int nivel = 1; nivel <= 6; ++nivel) {
            const QString n = QString::number(nivel);
            report::Group& g = r.group(QStringLiteral("N") + n);
            // Level 6 still gets a group, but no header band or subtotals.
            if (nivel == 6) continue;
            report::Band& h = g.header(3.8).fontSize(6.5);
            h.field(QStringLiteral("N") + n, 0, 22).bold().memo(QStringLiteral("NOME") + n, 22.5, 62).bold();
            somas(h, 0);
        }
    }
    report::Band& d = r.detail(3.6).fontSize(6.5);
    d.field(QStringLiteral("N7"), 0, 22).memo(QStringLiteral("NOME7"), 22.5, larguraNome);
    if (!locais) d.field(QStringLiteral("FICHA"), 75, 10).format(QStringLiteral("#00000"));
    for (int i = 0; i < 6; ++i) d.field(QLatin1String(kValores[i]), x(i), lv - 0.5).money();
    d.beforePrint(&ocultarZerados);

    // The local revenues need a taller summary so the signature block drawn at 20 fits below the
    // grand total.
    report::Band& s = r.summary(locais ? 30 : 6).fontSize(6.5);
    s.hline(0.5).label(QStringLiteral("TOTAL GERAL"), 22.5, 40).at(1.2, 3.5).bold();
    somas(s, 1.2);
    if (locais) MolduraRelatorio::assinaturas(s, 20, catalogo.assinaturas(), w);
    r.setData(dados(catalogo, tipo));
    return r;
}

std::optional<report::Report> ComparativoReceita::comparativo(CatalogoBalancetes& catalogo, Interaction&) {
    return relatorio(catalogo, Tipo::Comparativo);
}

std::optional<report::Report> ComparativoReceita::rendasLocais(CatalogoBalancetes& catalogo, Interaction&) {
    return relatorio(catalogo, Tipo::RendasLocais);
}

}  // namespace prestador::balancetes
