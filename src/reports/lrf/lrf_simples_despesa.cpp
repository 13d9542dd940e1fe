#include "reports/lrf/lrf_simples_despesa.h"

#include "reports/lrf/catalogo_lrf.h"

#include <QHash>

namespace prestador::lrf {

namespace {

const QString kGrupo = QStringLiteral(" GROUP BY DESDIS.FUNCAO, DESDIS.SUBFUNCAO, DESDIS.CATEC");

QString chave(const Row& r) {
    return r.text("FUNCAO") + QLatin1Char('|') + r.text("SUBFUNCAO") + QLatin1Char('|') + r.text("CATEC");
}

// One sum per classification: `coluna` over `tabela` (DESPES by DATAE, DESALD
// by DTLAN), positive or negative values only.
QHash<QString, Value> somaPorClassificacao(Database& db, const PeriodoBimestre& p, const CondicaoPesquisa& entidade,
                                           const QString& tabela, const QString& coluna, const QString& data,
                                           const QString& sinal) {
    Params params{p.inicio, p.fim};
    params.insert(params.end(), entidade.params.begin(), entidade.params.end());
    const Rows rows = db.query(
        QStringLiteral("SELECT DESDIS.FUNCAO, DESDIS.SUBFUNCAO, DESDIS.CATEC, SUM(%1.%2) AS TOTAL FROM %1 "
                       "INNER JOIN DESDIS ON DESDIS.FICHA = %1.FICHA WHERE %1.%3 BETWEEN ? AND ?")
                .arg(tabela, coluna, data) +
            entidade.sql + QStringLiteral(" AND %1.%2 %3 0").arg(tabela, coluna, sinal) + kGrupo,
        params);
    QHash<QString, Value> out;
    for (const Row& r : rows) out.insert(chave(r), r.value("TOTAL"));
    return out;
}

}  // namespace

report::ReportTable LrfSimplesDespesa::dados(CatalogoLrf& catalogo) {
    Database& db = catalogo.db();
    const PeriodoBimestre p = catalogo.periodo();
    const CondicaoPesquisa entidade = catalogo.filtroEntidade().condicao(QStringLiteral("DESDIS"));
    const auto cancelamento = somaPorClassificacao(db, p, entidade, QStringLiteral("DESPES"), QStringLiteral("VADEM"),
                                                   QStringLiteral("DATAE"), QStringLiteral("<"));
    const auto empenhado = somaPorClassificacao(db, p, entidade, QStringLiteral("DESPES"), QStringLiteral("VADEM"),
                                                QStringLiteral("DATAE"), QStringLiteral(">"));
    const auto anulacao = somaPorClassificacao(db, p, entidade, QStringLiteral("DESALD"), QStringLiteral("VALOR"),
                                               QStringLiteral("DTLAN"), QStringLiteral("<"));
    const auto suplemento = somaPorClassificacao(db, p, entidade, QStringLiteral("DESALD"), QStringLiteral("VALOR"),
                                                 QStringLiteral("DTLAN"), QStringLiteral(">"));

    Params params{p.inicio, p.fim};
    params.insert(params.end(), entidade.params.begin(), entidade.params.end());
    const Rows principal = db.query(
        QStringLiteral("SELECT DESDIS.FUNCAO, DESDIS.SUBFUNCAO, DESDIS.CATEC, SUM(A.LIQMES) AS LIQUIADO, "
                       "SUM(A.PAGOMES) AS PAGO FROM DESPESA_NIVEL(?, ?) A "
                       "INNER JOIN DESDIS ON DESDIS.FICHA = A.FICHA WHERE 1 = 1") +
            entidade.sql + kGrupo + QStringLiteral(" ORDER BY 1, 2, 3"),
        params);

    report::ReportTable t({QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"), QStringLiteral("CATEC"),
                           QStringLiteral("LIQUIADO"), QStringLiteral("PAGO"), QStringLiteral("SUPLEMENTACAO"),
                           QStringLiteral("ANULACAO"), QStringLiteral("EMPENHADO"), QStringLiteral("CANCELAMENTO")});
    for (const Row& r : principal) {
        const QString k = chave(r);
        t.append({r.value("FUNCAO"), r.value("SUBFUNCAO"), r.value("CATEC"), r.value("LIQUIADO"), r.value("PAGO"),
                  suplemento.value(k), anulacao.value(k), empenhado.value(k), cancelamento.value(k)});
    }
    return t;
}

report::Report LrfSimplesDespesa::montar(CatalogoLrf& catalogo) {
    report::Report r(report::PageSetup::a4().portrait().margins(10, 10, 10, 10));
    r.setName(QStringLiteral("DESPESA - LRF Simples - Dados para Digitação"));
    const double w = r.width();  // 190 mm
    const QString dinheiro = QStringLiteral(",0.00");
    // Columns: Elemento, then five amounts of 32 mm from the right.
    const QString colunas[] = {QStringLiteral("SUPLEMENTACAO"), QStringLiteral("ANULACAO"),
                               QStringLiteral("EMPENHADO"), QStringLiteral("LIQUIADO"),
                               QStringLiteral("CANCELAMENTO")};
    const QString titulos[] = {QStringLiteral("Suplementação"), QStringLiteral("Anulação"),
                               QStringLiteral("Empenhos"), QStringLiteral("Liquidação"),
                               QStringLiteral("Cancelamento")};
    auto x = [w](int i) { return w - 32.0 * (5 - i); };

    cabecalhoLrf(r.pageHeader(25), catalogo, QStringLiteral("DESPESA - LRF Simples - Dados para Digitação"), w);
    report::Band& titulosBand = r.columnHeader(6).label(QStringLiteral("Elemento"), 0, 28).bold().at(1, 4);
    for (int i = 0; i < 5; ++i) titulosBand.label(titulos[i], x(i), 31).right().bold().at(1, 4);
    titulosBand.hline(5.5);

    auto somas = [&](report::Band& b, bool negrito) {
        for (int i = 0; i < 5; ++i) b.sum(colunas[i], x(i), 31).format(dinheiro).bold(negrito).at(1, 4);
    };
    report::Group& funcao = r.group(QStringLiteral("FUNCAO")).keepTogether();
    funcao.header(6).label(QStringLiteral("Função:"), 0, 16).bold().at(1, 4)
        .field(QStringLiteral("FUNCAO"), 17, 20).bold().at(1, 4);
    report::Group& subfuncao = r.group(QStringLiteral("SUBFUNCAO")).keepTogether();
    subfuncao.header(5).label(QStringLiteral("Subfunção:"), 4, 18).at(0.5, 4)
        .field(QStringLiteral("SUBFUNCAO"), 23, 20).at(0.5, 4);

    report::Band& detalhe = r.detail(4.5).field(QStringLiteral("CATEC"), 8, 28);
    for (int i = 0; i < 5; ++i) {
        detalhe.field(colunas[i], x(i), 31).format(dinheiro).right();
        // The looked-up amounts print empty where the classification has none.
        if (i != 3) detalhe.blankWhenZero();
    }
    report::Band& fimSub = subfuncao.footer(6).line(x(0), 0.5, w, 0.5);
    somas(fimSub, false);
    report::Band& fimFuncao = funcao.footer(7).line(x(0), 0.5, w, 0.5);
    somas(fimFuncao, true);
    report::Band& total = r.summary(7).hline(0.5).pen(0.3).label(QStringLiteral("Total Geral"), 8, 40).bold().at(1, 4);
    somas(total, true);
    r.setData(dados(catalogo));
    return r;
}

}  // namespace prestador::lrf
