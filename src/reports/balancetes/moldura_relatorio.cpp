/*
 * Builds the parts the monthly reports share: the stacked heading labels, the three-column
 * signature block, and the data columns that let a layout print the same heading and signatures as
 * fields. colunasComuns and camposComuns work as a pair, since each column is filled from the
 * value at the same index.
 */
#include "reports/balancetes/moldura_relatorio.h"

#include "reports/text_measure.h"

namespace prestador::balancetes {

const QStringList& MolduraRelatorio::colunasComuns() {
    // The order matters because camposComuns pairs the entry at each index with its own value
    // array. Adding or moving a name here needs the same change there.
    static const QStringList cols = {QStringLiteral("NOME_ENTIDADE"),    QStringLiteral("NOME_AUTORIDADE"),
                                     QStringLiteral("CARGO_AUTORIDADE"), QStringLiteral("NOME_FINANCA"),
                                     QStringLiteral("CARGO_FINANCA"),    QStringLiteral("NOME_CONTADOR"),
                                     QStringLiteral("CARGO_CONTADOR")};
    return cols;
}

void MolduraRelatorio::cabecalho(report::Band& band, const CabecalhoRelatorio& cab, double largura) {
    // The rows sit at 0, 7, 12 and 17 mm with heights of 6, 5, 5 and 5 mm, so the heading ends at
    // 22 mm. The trailing hidden() applies only to the subtitle.
    band.label(cab.nomeEntidade, 0, largura).name(QStringLiteral("NOME_ENTIDADE")).at(0, 6).center().bold().size(14)
        .label(cab.tit, 0, largura).name(QStringLiteral("TIT")).at(7, 5).center().bold().size(10)
        .label(cab.tit2, 0, largura).name(QStringLiteral("TIT2")).at(12, 5).center().bold().size(10)
        .label(cab.subtitulo, 0, largura).name(QStringLiteral("SUBTITULO")).at(17, 5).center().italic().size(9)
        .hidden(!cab.subtituloVisivel);
}

void MolduraRelatorio::assinaturas(report::Band& band, double y, const Assinaturas& ass, double largura) {
    const double terco = largura / 3;
    const Signatario* pessoas[3] = {&ass.autoridade, &ass.financas, &ass.contador};
    // Long names and positions wrap inside their third of the line; the
    // position goes under however many lines the name takes.
    report::TextStyle estilo = band.textStyle();
    estilo.wrap = true;
    const report::TextMeasure medida;
    const double linha = medida.lineHeight(estilo);
    for (int i = 0; i < 3; ++i) {
        const double x = i * terco;
        const double largo = terco - 4;
        // For example, with largura 180 each third is 60 mm and the text gets 56 mm starting at x
        // + 2. The rule stops 8 mm short of each side. A name that wraps to two lines takes twice
        // the line height, never less than 4 mm, and the position is printed below that.
        const auto linhasNome = static_cast<double>(qMax<size_t>(1, medida.wrap(pessoas[i]->nome, estilo, largo).size()));
        const double alturaNome = qMax(4.0, linhasNome * linha);
        band.line(x + 8, y, x + terco - 8, y)
            .label(pessoas[i]->nome, x + 2, largo).at(y + 1, alturaNome).center().wrap()
            .label(pessoas[i]->cargo, x + 2, largo).at(y + 1 + alturaNome, 4).center().wrap();
    }
}

void MolduraRelatorio::camposComuns(report::ReportTable& rows, const CabecalhoRelatorio& cab, const Assinaturas& ass) {
    const QString valores[] = {cab.nomeEntidade,         ass.autoridade.nome, ass.autoridade.cargo,
                               ass.financas.nome,        ass.financas.cargo,  ass.contador.nome,
                               ass.contador.cargo};
    const QStringList& cols = colunasComuns();
    for (int c = 0; c < cols.size(); ++c) {
        if (!rows.hasColumn(cols[c])) rows.addColumn(cols[c]);
        // Every row receives the same value. An empty table still gains the columns.
        for (int r = 0; r < rows.rowCount(); ++r) rows.setValue(r, cols[c], valores[c]);
    }
}

}  // namespace prestador::balancetes
