/*
 * Builds "Disponibilidade por Codigo de Aplicação". dados makes four grouped sums per resource
 * link: committed, liquidated and paid up to the end of the month, plus the cash balance of the
 * link's accounts. It joins them onto the list of links under the key "grupo/codigo" and derives
 * what is left to pay and a shortfall marker. contas lists every account with its balance and cash
 * class. montar prints one line per link, with that link's accounts nested beneath it as a
 * subreport joined on the two link fields, then group sums and a total with signatures.
 */
#include "reports/balancetes/disponibilidade_vinculo.h"

#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/relatorio_mensal.h"

#include <QHash>

namespace prestador::balancetes {

namespace {

// The value columns in print order; kTitulos holds their captions at the same index, where "\n"
// splits a caption over two lines.
const char* const kValores[] = {"EMP", "VALIQ", "VAPAG", "APAGARLIQ", "APAGAR", "SALDO"};
const char* const kTitulos[] = {"Empenhado", "Liquidado", "Pago", "A Pagar\nLiquidado", "A Pagar\nTotal",
                                "Disponibilidade\nFinanceira"};

// Both parts are trimmed, so the four sums and the list of links agree on the key whatever padding
// each table stores.
QString chave(const Row& r) {
    return r.text("VINGRUPO").trimmed() + QLatin1Char('/') + r.text("VINCODIGO").trimmed();
}

// The cash classes of the chart.
QString classe(const QString& balco) {
    // The first prefix that matches gives the class. An account matching none gets an empty class
    // and is footed as its own unnamed class.
    static const std::pair<const char*, const char*> classes[] = {
        {"3111", "TESOURARIA"},           {"3112", "BANCOS, CONTA MOVIMENTO"}, {"3113", "BANCOS, CONTA ESPECIAL"},
        {"3114", "APLICAÇÕES FINANCEIRAS"}, {"3115", "OUTRAS DISPONIBILIDADES"}, {"3121", "BANCOS, CONTA VINCULADA"}};
    for (const auto& [prefixo, nome] : classes)
        if (balco.startsWith(QLatin1String(prefixo))) return QString::fromUtf8(nome);
    return QString();
}

}  // namespace

report::ReportTable DisponibilidadeVinculo::dados(CatalogoBalancetes& catalogo) {
    Database& db = catalogo.db();
    const QDate fim = catalogo.DtFim();
    // Commitments, liquidations and payments are filtered by entity through DESDIS, and the cash
    // balances through DESCON.
    const CondicaoPesquisa desdis = catalogo.filtroEntidade().condicao(QStringLiteral("DESDIS"));
    const CondicaoPesquisa descon = catalogo.filtroEntidade().condicao(QStringLiteral("DESCON"));
    // soma binds the date first, then the entity values. The SQL must end in a condition, select
    // the group and code as columns 1 and 2, and name the amount VALOR. A key seen twice keeps its
    // last value.
    auto soma = [&](const QString& sql, const CondicaoPesquisa& entidade) {
        Params params{fim};
        params.insert(params.end(), entidade.params.begin(), entidade.params.end());
        QHash<QString, Money> out;
        for (const Row& r : db.query(sql + entidade.sql + QStringLiteral(" GROUP BY 1, 2"), params))
            out.insert(chave(r), r.money("VALOR"));
        return out;
    };
    // Committed by commitment date, only for DESDIS rows with EXTRA = 'N'.
    const auto emp = soma(QStringLiteral("SELECT DESPES.VINGRUPO, DESPES.VINCODIGO, SUM(DESPES.VADEM) AS VALOR FROM DESPES "
                                         "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                                         "WHERE DESDIS.EXTRA = 'N' AND DESPES.DATAE <= ?"),
                          desdis);
    // Liquidated amounts from VIEWLIQ by liquidation date, reaching the link through the
    // commitment (PKEMP).
    const auto liq = soma(QStringLiteral("SELECT DESPES.VINGRUPO, DESPES.VINCODIGO, SUM(VIEWLIQ.VADEM) AS VALOR FROM VIEWLIQ "
                                         "INNER JOIN DESPES ON DESPES.PKEMP = VIEWLIQ.PKEMP "
                                         "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                                         "WHERE DESDIS.EXTRA = 'N' AND VIEWLIQ.DATAE <= ?"),
                          desdis);
    // Paid amounts by payment date; VIEWVAPAG carries the link fields itself.
    const auto pag = soma(QStringLiteral("SELECT VIEWVAPAG.VINGRUPO, VIEWVAPAG.VINCODIGO, SUM(VIEWVAPAG.VAPAG) AS VALOR "
                                         "FROM VIEWVAPAG INNER JOIN DESDIS ON DESDIS.FICHA = VIEWVAPAG.FICHA "
                                         "WHERE DESDIS.EXTRA = 'N' AND VIEWVAPAG.DTPAG <= ?"),
                          desdis);
    // Credits minus debits on each account of the link. COALESCE makes a missing side count as
    // zero instead of nulling the row.
    const auto saldo = soma(QStringLiteral("SELECT DESCON.VINGRUPO, DESCON.VINCODIGO, "
                                           "SUM(COALESCE(ORDCAI.CREDI, 0) - COALESCE(ORDCAI.DEBIT, 0)) AS VALOR FROM ORDCAI "
                                           "INNER JOIN DESCON ON DESCON.CONTA = ORDCAI.CONTA WHERE ORDCAI.DTLAN <= ?"),
                            descon);

    const QString grupo = catalogo.vinculo().grupo.trimmed();
    const QString codigo = catalogo.vinculo().codigo.trimmed();
    report::ReportTable t({QStringLiteral("VINGRUPO"), QStringLiteral("VINGRUPONOME"), QStringLiteral("VINCODIGO"),
                           QStringLiteral("VINCODIGONOME"), QStringLiteral("EMP"), QStringLiteral("VALIQ"),
                           QStringLiteral("VAPAG"), QStringLiteral("APAGARLIQ"), QStringLiteral("APAGAR"),
                           QStringLiteral("SALDO"), QStringLiteral("INSUFICIENCIA")});
    // Every link known to VINCODIGO, ordered by group and code, which is also the order the report
    // groups break on.
    for (const Row& r : db.query(QStringLiteral(
             "SELECT DISTINCT VINCODIGO.VINGRUPO, VINCODIGO.VINCODIGO, VINCODIGONOME, VINGRUPONOME FROM VINCODIGO "
             "INNER JOIN VINGRUPO ON VINGRUPO.VINGRUPO = VINCODIGO.VINGRUPO ORDER BY 1, 2"))) {
        const QString k = chave(r);
        const Money e = emp.value(k), l = liq.value(k), p = pag.value(k), s = saldo.value(k);
        // A link with zero commitments and zero cash is dropped, even if it has liquidations or
        // payments.
        if (e.isZero() && s.isZero()) continue;
        if (!grupo.isEmpty() && r.text("VINGRUPO").trimmed() != grupo) continue;
        if (!codigo.isEmpty() && r.text("VINCODIGO").trimmed() != codigo) continue;
        // For example, with e = 1000, l = 800, p = 600 and s = 300: APAGARLIQ is 200 and APAGAR is
        // 400. Since 300 < 400, INSUFICIENCIA gets "-->".
        const Money apagar = e - p;
        t.append({r.value("VINGRUPO"), r.value("VINGRUPONOME"), r.value("VINCODIGO"), r.value("VINCODIGONOME"), e, l, p,
                  l - p, apagar, s, s < apagar ? QStringLiteral("-->") : QString()});
    }
    return t;
}

// Unlike dados, no link filter is applied here; the subreport's link picks each link's rows. An
// account without ORDCAI rows gets a null SALDO from the subquery.
report::ReportTable DisponibilidadeVinculo::contas(CatalogoBalancetes& catalogo) {
    const CondicaoPesquisa entidade = catalogo.filtroEntidade().condicao(QStringLiteral("DESCON"));
    Params params{catalogo.DtFim()};
    params.insert(params.end(), entidade.params.begin(), entidade.params.end());
    report::ReportTable t = report::ReportTable::fromRows(catalogo.db().query(
        QStringLiteral("SELECT DESCON.VINGRUPO, DESCON.VINCODIGO, DESCON.BALCO, DESCON.CONTA, BANCOS.NOME AS BANCO, "
                       "DESCON.RECUR, (SELECT SUM(COALESCE(O.CREDI, 0) - COALESCE(O.DEBIT, 0)) FROM ORDCAI O "
                       "WHERE O.CONTA = DESCON.CONTA AND O.DTLAN <= ?) AS SALDO FROM DESCON "
                       "LEFT JOIN BANCOS ON BANCOS.BANCO = DESCON.BANCO WHERE 1 = 1") +
            entidade.sql + QStringLiteral(" ORDER BY DESCON.VINGRUPO, DESCON.VINCODIGO, DESCON.BALCO, DESCON.CONTA"),
        params));
    const int c = t.addColumn(QStringLiteral("CLASSE"));
    // The class comes from BALCO. Rows are ordered by BALCO within a link, so the accounts of one
    // class stay together for the CLASSE group.
    for (int i = 0; i < t.rowCount(); ++i) t.setValue(i, t.columns().at(c), classe(t.value(i, "BALCO").toText()));
    return t;
}

std::optional<report::Report> DisponibilidadeVinculo::montar(CatalogoBalancetes& catalogo, Interaction&) {
    report::Report r = RelatorioMensal::novo(
        report::PageSetup::letter().portrait(), QStringLiteral("Disponibilidade por Codigo de Aplicação"),
        catalogo.cabecalho(QStringLiteral("DISPONIBILIDADE POR CÓDIGO DE APLICAÇÃO - MÊS DE ")));
    const double w = r.width();
    const double xValor = 82;
    // The six values share the width right of x = 82, lv each.
    const double lv = (w - xValor) / 6;
    auto x = [&](int i) { return xValor + lv * i; };
    const QString formato = QStringLiteral("#,#00.00");
    // The captions start at 0.5 and take two lines; the code captions sit below them at 4, and the
    // rule at 8.3.
    report::Band& t = r.columnHeader(9).fontSize(6.5);
    std::vector<RelatorioMensal::Coluna> colunas{{QStringLiteral("GRUPO"), 0, 10},
                                                 {QStringLiteral("NOME GRUPO"), 11, xValor - 12}};
    for (int i = 0; i < 6; ++i) colunas.push_back({QString::fromUtf8(kTitulos[i]), x(i), lv - 0.5, true});
    RelatorioMensal::titulos(t, colunas, 0.5);
    t.label(QStringLiteral("CÓDIGO"), 0, 10).at(4, 3.5).bold()
        .label(QStringLiteral("NOME DO CÓDIGO DE APLICAÇÃO"), 11, xValor - 12).at(4, 3.5).bold();
    t.hline(8.3);
    // The same six sums, with the same format, go in both group headers and the summary, at height
    // y.
    auto somas = [&](report::Band& b, double y) {
        for (int i = 0; i < 6; ++i) b.sum(QLatin1String(kValores[i]), x(i), lv - 0.5).format(formato).right().at(y, 3.5).bold();
    };
    // The group header sums every link of the group.
    report::Band& hg = r.group(QStringLiteral("VINGRUPO")).header(4.5).fontSize(6.5);
    hg.field(QStringLiteral("VINGRUPO"), 0, 10).at(0.5, 3.5).bold()
        .memo(QStringLiteral("VINGRUPONOME"), 11, xValor - 12).at(0.5, 3.5).bold();
    somas(hg, 0.5);
    // dados has one row per link, so this header is the link's own line, with the shortfall marker
    // before its code.
    report::Band& hc = r.group(QStringLiteral("VINCODIGO")).header(4.5).fontSize(6.5);
    hc.field(QStringLiteral("INSUFICIENCIA"), 0, 5).at(0.5, 3.5).bold()
        .field(QStringLiteral("VINCODIGO"), 5, 6).at(0.5, 3.5)
        .memo(QStringLiteral("VINCODIGONOME"), 11, xValor - 12).at(0.5, 3.5);
    somas(hc, 0.5);

    // The accounts of the link, by cash class.
    auto sub = std::make_shared<report::Report>(report::PageSetup::letter().portrait());
    // The subreport is indented 11 units and narrowed by as much; its columns are laid out against
    // ws.
    const double ws = w - 11;
    report::Band& ts = sub->title(4).fontSize(6);
    RelatorioMensal::titulos(ts, {{QStringLiteral("COD.BALCO"), 0, 14},
                                  {QStringLiteral("TITULO"), 15, 38},
                                  {QStringLiteral("BANCO"), 54, 40},
                                  {QStringLiteral("CONTA"), 95, 22},
                                  {QStringLiteral("RECURSO"), 118, ws - 118 - 26},
                                  {QStringLiteral("Saldo da Conta"), ws - 25, 25, true}},
                             0.2);
    // A link without accounts prints no captions.
    ts.beforePrint([](report::BandEvent& e) { e.visible = e.context.hasRow(); });
    // The footer of each class prints its name and the sum of its accounts' balances.
    report::Group& cls = sub->group(QStringLiteral("CLASSE"));
    cls.footer(3.8).fontSize(6).field(QStringLiteral("CLASSE"), 15, 60).at(0.2, 3.3).italic()
        .sum(QStringLiteral("SALDO"), ws - 25, 25).at(0.2, 3.3).italic();
    sub->detail(3.3).fontSize(6)
        .field(QStringLiteral("BALCO"), 0, 14)
        .field(QStringLiteral("CLASSE"), 15, 38)
        .field(QStringLiteral("BANCO"), 54, 40)
        .field(QStringLiteral("CONTA"), 95, 22)
        .field(QStringLiteral("RECUR"), 118, ws - 118 - 26)
        .field(QStringLiteral("SALDO"), ws - 25, 25).money();
    sub->setData(contas(catalogo));
    // The 1-high detail band carries only the subreport. Linking on VINGRUPO and VINCODIGO makes
    // each link print just its own accounts.
    r.detail(1).subReport(sub, 11, ws).link({QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")});

    // The page footer explains the marker INSUFICIENCIA prints.
    r.pageFooter(10).label(QStringLiteral("--> Insuficiência financeira"), 0, 60).at(6, 3.5).size(7);
    report::Band& s = r.summary(32).fontSize(6.5);
    s.hline(0.5).label(QStringLiteral("TOTAL"), 11, 40).at(1.2, 3.5).bold();
    somas(s, 1.2);
    MolduraRelatorio::assinaturas(s, 22, catalogo.assinaturas(), w);
    // The data is set after every band that reads its columns is defined.
    r.setData(dados(catalogo));
    return r;
}

}  // namespace prestador::balancetes
