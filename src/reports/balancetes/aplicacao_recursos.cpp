/*
 * Prints the health, education and FUNDEB/FUNDEF application statements with one layout. Each
 * public entry point calls relatorio with its type. relatorio reads the city and the exercise from
 * CADCLI and picks the title. It then builds a letter-portrait report grouped by GRUPO. Its rows
 * come from the stored procedure that dados chooses, called with the catalogue's period.
 */
#include "reports/balancetes/aplicacao_recursos.h"

#include "reports/balancetes/catalogo_balancetes.h"
#include "reports/balancetes/relatorio_mensal.h"

namespace prestador::balancetes {

// For Fundeb the switch falls through to the year test: 2007 or later gives the FUNDEB title, and
// 2006 or earlier gives FUNDEF.
QString AplicacaoRecursos::titulo(Tipo tipo, int exercicio) {
    switch (tipo) {
    case Tipo::Saude: return QStringLiteral("APLICAÇÃO NA SAÚDE - E.C. 29");
    case Tipo::Ensino: return QStringLiteral("APLICAÇÃO NO ENSINO - Art. 212 C.F.");
    case Tipo::Fundeb: break;
    }
    return exercicio > 2006 ? QStringLiteral("DEMONSTRATIVO DA APLICAÇÃO DO FUNDEB - Lei 11.494/07")
                            : QStringLiteral("DEMONSTRATIVO DA APLICAÇÃO DO FUNDEF - Lei 9424/96");
}

// The month names are fixed Portuguese strings, independent of the locale. For example, "  Cidade
// " with 2016-03-05 gives "Cidade, 05 de março de 2016". The date must be valid so that month() -
// 1 indexes 0 to 11.
QString AplicacaoRecursos::cidadeEData(const QString& cidade, const QDate& data) {
    static const char* const meses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                        "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    return cidade.trimmed() + QStringLiteral(", ") + QStringLiteral("%1 de %2 de %3")
                                                          .arg(data.day(), 2, 10, QLatin1Char('0'))
                                                          .arg(QString::fromUtf8(meses[data.month() - 1]))
                                                          .arg(data.year());
}

report::ReportTable AplicacaoRecursos::dados(CatalogoBalancetes& catalogo, Tipo tipo) {
    // Fundeb reads FUNDEF_MS whatever the year. Each procedure takes the period's start and end
    // dates.
    const char* const procedimento = tipo == Tipo::Saude ? "SAUDE_MS" : tipo == Tipo::Ensino ? "ENSINO_MS" : "FUNDEF_MS";
    const PeriodoMes& p = catalogo.periodo();
    return report::ReportTable::fromRows(catalogo.db().query(
        QStringLiteral("SELECT * FROM %1(?, ?)").arg(QLatin1String(procedimento)), {p.inicio, p.DtFim}));
}

report::Report AplicacaoRecursos::relatorio(CatalogoBalancetes& catalogo, Tipo tipo) {
    const Rows cliente = catalogo.db().query(QStringLiteral("SELECT CID, MEXER FROM CADCLI"));
    const QString cidade = cliente.empty() ? QString() : cliente.first().text("CID");
    // With no CADCLI row, the catalogue's year is used instead. A MEXER value that toInt cannot
    // read gives 0, which selects the FUNDEF title.
    const int exercicio = cliente.empty() ? catalogo.ano() : cliente.first().text("MEXER").trimmed().toInt();
    // The heading is built with an empty title, and tit2 is then replaced by the statement's
    // title.
    CabecalhoRelatorio cab = catalogo.cabecalho(QString());
    cab.tit2 = titulo(tipo, exercicio);
    const bool fundo = tipo == Tipo::Fundeb;
    report::Report r = RelatorioMensal::novo(report::PageSetup::letter().portrait(),
                                             tipo == Tipo::Saude    ? QStringLiteral("Aplicação dos Recursos na Saúde")
                                             : tipo == Tipo::Ensino ? QStringLiteral("Aplicação na Manutenção do Ensino")
                                                                    : QStringLiteral("Aplicação do FUNDEF/FUNDEB"),
                                             cab);
    const double w = r.width();
    // Fundeb moves the value column 6 mm further left. This leaves room for the "%" label at
    // xValor + 31, which is 5 mm wide and ends at w - 4.
    const double xValor = w - (fundo ? 40 : 34);
    report::Band& t = r.columnHeader(6).fontSize(8);
    RelatorioMensal::titulos(t, {{QStringLiteral("Código"), 0, 20},
                                 {QStringLiteral("Descrição"), 22, xValor - 23},
                                 {fundo ? QStringLiteral("VALOR R$") : QStringLiteral("Valor"), xValor, 30, true}},
                             1);
    // "Liquidada" sits just left of the value column and right-aligned, so it reads as a prefix to
    // "VALOR R$".
    if (fundo) t.label(QStringLiteral("Liquidada"), xValor - 30, 28).at(1, 3.5).right().bold();
    t.hline(5.2);
    r.group(QStringLiteral("GRUPO")).header(6).fontSize(8)
        .field(QStringLiteral("NGRUPO"), 0, 20).at(1, 4).bold().underline()
        .field(QStringLiteral("DADOS"), 22, w - 22).at(1, 4).bold().underline();
    report::Band& d = r.detail(4.2).fontSize(8);
    d.field(QStringLiteral("CODIGO"), 0, 20).memo(QStringLiteral("NOME"), 22, xValor - 23)
        .field(QStringLiteral("ATUAL"), xValor, 30).money();
    if (fundo)
        d.label(QStringLiteral("%"), xValor + 31, 5).name(QStringLiteral("PERCENTUAL")).beforePrint([](report::BandEvent& e) {
            // Amount lines ("   5...") carry no percentage sign.
            if (e.context.text("NOME").startsWith(QLatin1String("   5"))) e.setVisible(QStringLiteral("PERCENTUAL"), false);
        });
    report::Band& s = r.summary(34).fontSize(8);
    // The city and date line uses the catalogue's end date and sits 6 mm into the summary, above
    // the signatures at 24 mm.
    s.label(cidadeEData(cidade, catalogo.DtFim()), 0, w).at(6, 4).center();
    MolduraRelatorio::assinaturas(s, 24, catalogo.assinaturas(), w);
    r.setData(dados(catalogo, tipo));
    return r;
}

// The three entry points ignore ui, and each always returns a report, never an empty result.
std::optional<report::Report> AplicacaoRecursos::saude(CatalogoBalancetes& catalogo, Interaction&) {
    return relatorio(catalogo, Tipo::Saude);
}

std::optional<report::Report> AplicacaoRecursos::ensino(CatalogoBalancetes& catalogo, Interaction&) {
    return relatorio(catalogo, Tipo::Ensino);
}

std::optional<report::Report> AplicacaoRecursos::fundeb(CatalogoBalancetes& catalogo, Interaction&) {
    return relatorio(catalogo, Tipo::Fundeb);
}

}  // namespace prestador::balancetes
