#include "reports/sample_listing.h"

namespace prestador::report {

Report SampleListing::build(ReportTable rows, const Heading& heading) {
    Report r(PageSetup::a4().portrait().margins(10, 10, 10, 10));
    r.setName(QStringLiteral("Relação de Empenhos Emitidos"));
    const double w = r.width();  // 190 mm

    r.pageHeader(22)
        .label(heading.entity, 0, w).center().bold().size(12)
        .label(QStringLiteral("TCE-MS"), 0, w).at(6, 5).center().bold().size(10)
        .label(QStringLiteral("RELAÇÃO DE EMPENHOS EMITIDOS - MÊS DE ") + heading.month, 0, w).at(11, 5).center().bold().size(10)
        .hline(20).pen(0.3);

    r.columnHeader(6)
        .label(QStringLiteral("Empenho"), 0, 16).bold()
        .label(QStringLiteral("Data"), 17, 17).bold()
        .label(QStringLiteral("Credor"), 35, 45).bold()
        .label(QStringLiteral("Histórico"), 81, 60).bold()
        .label(QStringLiteral("Valor"), 142, 28).right().bold()
        .label(QStringLiteral("% Mês"), 171, 19).right().bold()
        .hline(5.5);

    // Groups nest in the order they are named. reprintHeader() repeats a header
    // on the pages a group continues on; keepTogether() would move a whole group
    // to the next page instead, newPage() start each one on a page of its own.
    Group& entity = r.group(QStringLiteral("EMPRESA")).reprintHeader();
    entity.header(6).label(QStringLiteral("Entidade:"), 0, 16).bold().at(1, 5).field(QStringLiteral("NOME_EMPRESA"), 17, 120).bold().at(1, 5);
    Group& unit = r.group(QStringLiteral("UNIDADE")).reprintHeader();
    unit.header(5).label(QStringLiteral("Unidade:"), 4, 14).italic().field(QStringLiteral("NOME_UNIDADE"), 19, 120).italic();

    r.detail(4.5).shaded()
        .field(QStringLiteral("NEMPG"), 0, 14).integer()
        .field(QStringLiteral("DATAE"), 17, 17).date()
        .field(QStringLiteral("CREDOR"), 35, 45)
        .memo(QStringLiteral("HISTORICO"), 81, 60)
        .field(QStringLiteral("VALOR"), 142, 28).money()
        .calc([](const PrintContext& c) -> Value {
            const Decimal total = c.reportSum(QStringLiteral("VALOR"));
            if (total.isZero()) return Value();
            return (c.decimal(QStringLiteral("VALOR")) * Decimal(100)).dividedBy(total, 2);
        }, 171, 19).format(QStringLiteral("0.00")).right();

    unit.footer(6)
        .label(QStringLiteral("Total da Unidade"), 81, 60).italic().middle()
        .line(142, 0.5, 170, 0.5)
        .sum(QStringLiteral("VALOR"), 142, 28).italic().middle();
    entity.footer(8)
        .label(QStringLiteral("Total da Entidade"), 81, 60).bold().middle()
        .sum(QStringLiteral("VALOR"), 142, 28).bold().middle()
        .calc([](const PrintContext& c) -> Value {
            const Decimal total = c.reportSum(QStringLiteral("VALOR"));
            return total.isZero() ? Value() : Value((c.sum(QStringLiteral("VALOR")) * Decimal(100)).dividedBy(total, 2));
        }, 171, 19).format(QStringLiteral("0.00")).right().bold().middle();

    const double third = w / 3;
    Band& summary = r.summary(40)
        .hline(1).pen(0.3)
        .label(QStringLiteral("TOTAL GERAL"), 81, 60).bold().at(2, 5)
        .sum(QStringLiteral("VALOR"), 142, 28).bold().at(2, 5)
        .calc([](const PrintContext& c) -> Value { return QStringLiteral("%1 empenhos").arg(c.count()); }, 0, 60)
        .at(2, 5);
    const QString* people[3][2] = {{&heading.authority[0], &heading.authority[1]},
                                   {&heading.finance[0], &heading.finance[1]},
                                   {&heading.accountant[0], &heading.accountant[1]}};
    for (int i = 0; i < 3; ++i) {
        const double x = i * third;
        summary.line(x + 8, 28, x + third - 8, 28)
            .label(*people[i][0], x, third).at(29, 4).center()
            .label(*people[i][1], x, third).at(33, 4).center();
    }

    r.pageFooter(7)
        .hline(1)
        .printDate(0, 60, QStringLiteral("'Impresso em' dd/MM/yyyy 'às' HH:mm")).at(2, 4).size(7)
        .pageNumber(QStringLiteral("Página %1 de %2"), w - 60, 60).at(2, 4).right().size(7);

    r.setData(std::move(rows));
    return r;
}

ReportTable SampleListing::demoRows(int count) {
    ReportTable t({QStringLiteral("EMPRESA"), QStringLiteral("NOME_EMPRESA"), QStringLiteral("UNIDADE"),
                   QStringLiteral("NOME_UNIDADE"), QStringLiteral("NEMPG"), QStringLiteral("DATAE"),
                   QStringLiteral("CREDOR"), QStringLiteral("HISTORICO"), QStringLiteral("VALOR")});
    const QString entities[2] = {QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOSÉ"), QStringLiteral("FUNDO MUNICIPAL DE SAÚDE")};
    const QString units[4] = {QStringLiteral("Gabinete do Prefeito"), QStringLiteral("Secretaria de Finanças"),
                              QStringLiteral("Atenção Básica"), QStringLiteral("Vigilância Sanitária")};
    const QString creditors[5] = {QStringLiteral("Auto Posto Confiança Ltda"), QStringLiteral("Papelaria Estrela"),
                                  QStringLiteral("Companhia de Energia Elétrica"), QStringLiteral("José da Silva"),
                                  QStringLiteral("Distribuidora Farmacêutica Oeste")};
    for (int i = 0; i < count; ++i) {
        const int e = i * 2 / qMax(1, count);          // first half entity 1, second half entity 2
        const int u = e * 2 + (i * 4 / qMax(1, count)) % 2;
        const QString history = i % 7 == 3
            ? QStringLiteral("Aquisição de combustível e lubrificantes para os veículos da frota municipal, conforme "
                             "processo licitatório e contrato firmado no exercício")
            : QStringLiteral("Despesa do mês");
        const qint64 cents = 10000 + (i * 7919) % 250000 + (i % 3 == 0 ? 123456 : 0);
        t.append({Value(e + 1), entities[e], Value(u + 1), units[u], Value(1000 + i), QDate(2024, 1, 1 + i % 28),
                  creditors[i % 5], history, Decimal(cents, 2)});
    }
    return t;
}

}  // namespace prestador::report
