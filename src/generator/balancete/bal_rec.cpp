/*
 * Writes the REC file of the balancete: one record "10" per organ and ten-character revenue
 * rubric, with its updated forecast and its collection in the month and up to it. The query is
 * built from two branches of ramo. Branch 1 keeps values as entered, and branch 2 turns the
 * collection over for deduction rubrics starting with 9. A first pass writes every row with a
 * positive month value. A second pass writes, as absolute values, deductions entered positive that
 * the first pass did not write, and the trailer is written only when some record was.
 */
#include "generator/balancete/bal_rec.h"

#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/consulta_parametrizada.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/balancete/especificacao_receita.h"

#include <QSet>
#include <vector>

namespace prestador {

// Correlated subquery summing column valor of tabela over the rubric's first ten COD_MS characters
// and the organ code, in the months matched by mes and the year CADCLI.MEXER holds. It reads the
// outer aliases A (RECDIS) and C (TABEMPRESA), so it works only inside a query that defines them;
// the two COALESCEs make a rubric without entries give 0.
QString somaDaRubrica(const QString& tabela, const QString& valor, const QString& mes) {
    return QStringLiteral(
               "COALESCE((SELECT COALESCE(CAST(SUM(Z.%2) AS NUMERIC(14,2)),0) FROM %1 Z "
               "INNER JOIN RECDIS R ON R.FICHA = Z.FICHA "
               "INNER JOIN TABEMPRESA T ON T.EMPRESA = R.EMPRESA "
               "WHERE EXTRACT(MONTH FROM Z.DTLAN) %3 "
               "AND EXTRACT(YEAR FROM Z.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) "
               "AND SUBSTRING(R.COD_MS FROM 1 FOR 10) = SUBSTRING(A.COD_MS FROM 1 FOR 10) "
               "AND T.CODAUDESP = C.CODAUDESP),0)")
        .arg(tabela, valor, mes);
}

namespace {

// One branch of the revenue query: ordinary rubrics and deductions other than
// 95 and 97 as they are (1), or every deduction with its collection turned over (2).
QString ramo(int numero) {
    // Forecast: the summed TOTOR of the rubric's RECDIS rows plus the RECALP entries up to the
    // month.
    const QString previsao = QStringLiteral("CAST(SUM(A.TOTOR) AS NUMERIC(14,2)) + ") +
                             somaDaRubrica(QStringLiteral("RECALP"), QStringLiteral("VALOR"), QStringLiteral("<= :MES"));
    // Branch 2 negates the month and accumulated sums; the forecast keeps its sign and is made
    // absolute by the CASE below.
    const QString sinal = numero == 2 ? QStringLiteral(" * -1") : QString();
    // A rubric starting with 9 other than 95 or 97 falls in both branches, once with each sign.
    // For example, a '91' rubric collecting -50 gives -50 in branch 1 and +50 in branch 2, while a
    // '95' rubric collecting +30 appears only in branch 2, as -30.
    const QString filtro = numero == 1 ? QStringLiteral("AND SUBSTRING(A.COD_MS FROM 1 FOR 2) NOT IN ('95', '97') ")
                                       : QStringLiteral("AND SUBSTRING(A.COD_MS FROM 1 FOR 1) IN ('9') ");
    // The forecast is wrapped in brackets before substitution so that * -1 in the CASE applies to
    // the whole sum; grouping merges every ficha of the same organ and rubric.
    return QStringLiteral("SELECT C.CODAUDESP AS CODORGAO, SUBSTRING(A.COD_MS FROM 1 FOR 10) AS RUBRICA, "
                          "CASE WHEN %1 < 0 THEN (%1) * -1 ELSE %1 END AS VLRPREVISTOATUALIZADO, "
                          "%2%3 AS VLARRECADADOMES, "
                          "%4%3 AS VLARRECADADOACUMULADO "
                          "FROM RECDIS A "
                          "INNER JOIN RECTAB B ON B.CODRE = A.CODRE "
                          "INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA "
                          "WHERE A.EXTRA = 'N' %5AND C.EMPRESA = :ENT "
                          "GROUP BY C.CODAUDESP, SUBSTRING(A.COD_MS FROM 1 FOR 10)")
        .arg(QStringLiteral("(") + previsao + QStringLiteral(")"),
             somaDaRubrica(QStringLiteral("RECEIT"), QStringLiteral("VAREC"), QStringLiteral("= :MES")), sinal,
             somaDaRubrica(QStringLiteral("RECEIT"), QStringLiteral("VAREC"), QStringLiteral("<= :MES")), filtro);
}

}  // namespace

void BAL_REC_TXT(GenerationContext& ctx) {
    CourtFileWriter& out = ctx.out;
    const EspecificacaoReceita especificacao(ctx.courtTable(QStringLiteral("MS_Receitas.xml")));
    criaArquivoDoBalancete(ctx, QStringLiteral("REC"));
    const QHash<QString, Value> valores = parametrosDoBalancete(ctx);

    // Shared by both passes; the month and accumulated values come as arguments because pass 2
    // writes them turned positive. verificaOrgao gets the untrimmed code and the record gets the
    // trimmed one.
    auto escreve = [&](const Row& linha, const Value& noMes, const Value& acumulado) {
        const QString codOrgao = linha.text("CODORGAO");
        verificaOrgao(ctx, codOrgao);
        CourtRecord r = out.record(QStringLiteral("10"));
        r.set("CODORGAO", codOrgao.trimmed())
            .set("RUBRICA", linha.value("RUBRICA"))
            .set("ESPECIFICACAO", especificacao(linha.text("RUBRICA")))
            .set("VLRPREVISTOATUALIZADO", valor(linha, "VLRPREVISTOATUALIZADO"))
            .set("VLARRECADADOMES", noMes)
            .set("VLARRECADADOACUMULADO", acumulado);
        out.write(r);
    };

    // Pass 1: the rubrics whose collection of the month, as each branch gives
    // it, is positive.
    const ConsultaParametrizada passo1(ramo(1) + QStringLiteral(" UNION ALL ") + ramo(2));
    ctx.registraSql(QStringLiteral("REC"), QStringLiteral("10"), passo1.sql());
    std::vector<Row> positivas;
    // Zero rows are dropped. Of a rubric present in both branches only the positive row passes, so
    // the '91' example writes 50.
    for (const Row& linha : passo1.executa(ctx.db, valores))
        if (valor(linha, "VLARRECADADOMES").toDecimal() > Decimal(0)) positivas.push_back(linha);
    // Keyed by the untrimmed organ code and rubric, read the same way as pass 2 reads them from
    // the same branch columns.
    QSet<QPair<QString, QString>> escritas;
    for (size_t i = 0; i < positivas.size(); ++i) {
        const Row& linha = positivas[i];
        escritas.insert({linha.text("CODORGAO"), linha.text("RUBRICA")});
        escreve(linha, valor(linha, "VLARRECADADOMES"), valor(linha, "VLARRECADADOACUMULADO"));
        ctx.progress(static_cast<int>(i) + 1, static_cast<int>(positivas.size()));
    }

    // Pass 2: deductions whose collection of the month is positive as entered
    // (turned over by branch 2), unless pass 1 wrote them already; written
    // turned positive.
    const ConsultaParametrizada passo2(ramo(2));
    ctx.registraSql(QStringLiteral("REC"), QStringLiteral("10"), passo2.sql());
    std::vector<Row> deducoes;
    // A negative value here is a collection entered positive, so the '95' rubric's -30 is kept and
    // later written as 30.
    for (const Row& linha : passo2.executa(ctx.db, valores))
        if (valor(linha, "VLARRECADADOMES").toDecimal() < Decimal(0)) deducoes.push_back(linha);
    for (size_t i = 0; i < deducoes.size(); ++i) {
        const Row& linha = deducoes[i];
        // A '91' rubric with +30 was already written by pass 1 through branch 1, so it is skipped
        // here.
        if (!escritas.contains({linha.text("CODORGAO"), linha.text("RUBRICA")})) {
            const Decimal noMes = valor(linha, "VLARRECADADOMES").toDecimal().abs();
            const Decimal acumulado = valor(linha, "VLARRECADADOACUMULADO").toDecimal().abs();
            // When the accumulated sum comes out zero, the month's value is written in its place.
            escreve(linha, noMes, acumulado.isZero() ? noMes : acumulado);
        }
        // Counts every deduction row, the skipped ones included.
        ctx.progress(static_cast<int>(i) + 1, static_cast<int>(deducoes.size()));
    }

    const bool temRegistros = !positivas.empty() || !deducoes.empty();
    // A month without any written record gets no trailer; the same flag goes to Fechar_Arquivo.
    if (temRegistros) out.writeTrailer();
    out.Fechar_Arquivo(temRegistros);
}

}  // namespace prestador
