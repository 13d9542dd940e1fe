#include "reports/lrf/lrf_simples_receita.h"

#include "reports/lrf/catalogo_lrf.h"

#include <QHash>

namespace prestador::lrf {

namespace {

// Budget revenue between two dates per level-6 heading, for the entity of
// the filter (or all of them).
Rows receitaPorRubrica(Database& db, const QDate& inicio, const QDate& fim, const CondicaoPesquisa& entidade,
                       bool comPrevisao) {
    Params params{inicio, fim};
    params.insert(params.end(), entidade.params.begin(), entidade.params.end());
    const QString colunas = comPrevisao
        ? QStringLiteral("A.N6, A.NOME6, SUM(A.ORCADA_ATUAL) AS ORCADA_ATUAL, SUM(A.MES) AS MES ")
        : QStringLiteral("A.N6, SUM(A.MES) AS MES ");
    const QString grupo = comPrevisao ? QStringLiteral("A.N6, A.NOME6") : QStringLiteral("A.N6");
    return db.query(QStringLiteral("SELECT ") + colunas +
                        QStringLiteral("FROM RECEITA_NIVEL(?, ?) A INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
                                       "WHERE 1 = 1") +
                        entidade.sql + QStringLiteral(" GROUP BY ") + grupo + QStringLiteral(" ORDER BY A.N6"),
                    params);
}

}  // namespace

report::ReportTable LrfSimplesReceita::dados(CatalogoLrf& catalogo) {
    const PeriodoBimestre p = catalogo.periodo();
    const CondicaoPesquisa entidade = catalogo.filtroEntidade().condicao(QStringLiteral("B"));
    const Rows atual = receitaPorRubrica(catalogo.db(), p.inicio, p.fim, entidade, true);
    QHash<QString, Value> anterior;
    for (const Row& r : receitaPorRubrica(catalogo.db(), p.inicioAnterior, p.fimAnterior, entidade, false))
        anterior.insert(r.text("N6"), r.value("MES"));

    report::ReportTable t({QStringLiteral("N6"), QStringLiteral("NOME6"), QStringLiteral("ORCADA_ATUAL"),
                           QStringLiteral("MES_ANTERIOR"), QStringLiteral("MES_ATUAL")});
    for (const Row& r : atual)
        t.append({r.value("N6"), r.value("NOME6"), r.value("ORCADA_ATUAL"), anterior.value(r.text("N6")),
                  r.value("MES")});
    return t;
}

report::Report LrfSimplesReceita::montar(CatalogoLrf& catalogo) {
    report::Report r(report::PageSetup::letter().portrait().margins(10, 10, 10, 10));
    r.setName(QStringLiteral("RECEITA - LRF Simples - Dados para Digitação"));
    const double w = r.width();
    const QString dinheiro = QStringLiteral(",0.00");

    cabecalhoLrf(r.pageHeader(25), catalogo, QStringLiteral("RECEITA - LRF Simples - Dados para Digitação"), w);
    // Three money columns of 30 mm from the right; the heading's name takes
    // what is left and wraps (a level-6 name has up to 60 characters). The two
    // "Realizado no Mês" captions break at the same place.
    const double xPrev = w - 90, xAnt = w - 60, xAtual = w - 30;
    r.columnHeader(9)
        .label(QStringLiteral("Rubrica"), 0, 90).bold().at(1, 7)
        .label(QStringLiteral("Previsão Atualizada"), xPrev, 29).right().bold().wrap().at(1, 7)
        .label(QStringLiteral("Realizado no Mês\nAnterior"), xAnt, 29).right().bold().wrap().at(1, 7)
        .label(QStringLiteral("Realizado no Mês\nAtual"), xAtual, 30).right().bold().wrap().at(1, 7)
        .hline(8.5);
    r.detail(4.5)
        .field(QStringLiteral("N6"), 0, 22)
        .memo(QStringLiteral("NOME6"), 23, xPrev - 25)
        .field(QStringLiteral("ORCADA_ATUAL"), xPrev, 29).format(dinheiro).right()
        .field(QStringLiteral("MES_ANTERIOR"), xAnt, 29).format(dinheiro).right()
        .field(QStringLiteral("MES_ATUAL"), xAtual, 30).format(dinheiro).right();
    r.summary(7)
        .hline(0.5).pen(0.3)
        .label(QStringLiteral("Total"), 23, 40).bold().at(1.5, 5)
        .sum(QStringLiteral("ORCADA_ATUAL"), xPrev, 29).format(dinheiro).bold().at(1.5, 5)
        .sum(QStringLiteral("MES_ANTERIOR"), xAnt, 29).format(dinheiro).bold().at(1.5, 5)
        .sum(QStringLiteral("MES_ATUAL"), xAtual, 30).format(dinheiro).bold().at(1.5, 5);
    r.setData(dados(catalogo));
    return r;
}

}  // namespace prestador::lrf
