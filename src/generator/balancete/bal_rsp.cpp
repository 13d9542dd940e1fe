#include "generator/balancete/bal_rsp.h"

#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/consulta_parametrizada.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/generation_context.h"

#include <QSet>

namespace prestador {

namespace {

const QString kArquivo = QStringLiteral("RSP");

// The budget appropriation of the commitment's exercise, from the codes kept
// on it: program, unit, function, sub-function, nature and number of the
// action, the economic category (points removed when written) and the
// sub-element 00.
const QString kPartesDotacao = QStringLiteral(
    "SUBSTRING(B.CFPRO_ANT FROM 8 FOR 4), SUBSTRING(B.CODLO_ANT FROM 3 FOR 2), SUBSTRING(B.CFPRO_ANT FROM 1 FOR 2),"
    " SUBSTRING(B.CFPRO_ANT FROM 4 FOR 3), SUBSTRING(B.CFPRO_ANT FROM 13 FOR 1), SUBSTRING(B.CFPRO_ANT FROM 14 FOR 3),"
    " SUBSTRING(B.CATEC_ANT FROM 1 FOR 9)");

// The restos a pagar of the entity with a positive value, one row per
// commitment, with what was paid on the commitment (same number and year, the
// entity's restos fichas) in the month. `filtro` narrows the commitments.
QString consulta(const QString& filtro) {
    QString dotacao = kPartesDotacao;
    dotacao.replace(QStringLiteral(", "), QStringLiteral(" || "));
    return QStringLiteral("SELECT ") + dotacao +
           QStringLiteral(
               " || '00' AS DOTORIGP2002, D.CODAUDESP AS CODORGAO, C.EMPRESA, EXTRACT(YEAR FROM B.DATAE) AS ANO_RESTO,"
               " B.NEMPG AS NROEMPENHO, B.DATAE AS DTEMPENHO, E.NOME AS NOMECREDOR,"
               " CAST(SUM(B.VADEM) AS NUMERIC(14,2)) AS VLORIGINAL,"
               " (SELECT COALESCE(CAST(SUM(Z.VALOR) AS NUMERIC(14,2)), 0) FROM RATEIO_PAGAMENTO Z"
               " INNER JOIN DESPES Y ON Y.PKEMP = Z.PKEMP INNER JOIN DESDIS W ON W.FICHA = Y.FICHA"
               " WHERE W.BALCO LIKE '3211%' AND Y.NEMPG = B.NEMPG"
               " AND EXTRACT(YEAR FROM Y.DATAE) = EXTRACT(YEAR FROM B.DATAE) AND W.EMPRESA = C.EMPRESA"
               " AND EXTRACT(MONTH FROM Z.DTLAN) = :MES"
               " AND EXTRACT(YEAR FROM Z.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI)) AS VLBAIXAPGTO"
               " FROM DESPES B INNER JOIN DESDIS C ON C.FICHA = B.FICHA INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA"
               " INNER JOIN DESFOR E ON E.CODIF = B.CODIF"
               " WHERE C.BALCO LIKE '3211%' AND C.EMPRESA = :ENT AND CAST(B.VADEM AS NUMERIC(14,2)) > 0"
               " AND EXTRACT(YEAR FROM B.DATAE) < (SELECT CADCLI.MEXER FROM CADCLI)") +
           filtro + QStringLiteral(" GROUP BY ") + kPartesDotacao +
           QStringLiteral(
               ", D.CODAUDESP, C.EMPRESA, EXTRACT(YEAR FROM B.DATAE), B.NEMPG, B.DATAE, E.NOME"
               " ORDER BY 1, 2, 3, 5, 6, 7");
}

// What tells two restos apart.
QString chave(const Row& resto) {
    return chaveDasColunas(resto, {"DOTORIGP2002", "CODORGAO", "EMPRESA", "NROEMPENHO", "DTEMPENHO", "NOMECREDOR"});
}

void grava(GenerationContext& ctx, const Row& resto) {
    verificaOrgao(ctx, resto.text("CODORGAO"));
    const QString dotacao = resto.text("DOTORIGP2002");
    CourtRecord r = ctx.out.record(QStringLiteral("10"));
    r.set("CODORGAO", resto.text("CODORGAO").trimmed())
        .set("DOTORIGP2002", dotacao.isEmpty() ? QStringLiteral("0") : dotacao)
        .set("NROEMPENHO", resto.value("NROEMPENHO"))
        .set("DTEMPENHO", resto.value("DTEMPENHO"))
        .set("NOMECREDOR", resto.value("NOMECREDOR"))
        .set("VLORIGINAL", valor(resto, "VLORIGINAL"))
        .set("VLBAIXAPGTO", valor(resto, "VLBAIXAPGTO"));
    ctx.out.write(r);
}

}  // namespace

void BAL_RSP_TXT(GenerationContext& ctx) {
    criaArquivoDoBalancete(ctx, kArquivo);
    static const ConsultaParametrizada todos(consulta(QString()));
    static const ConsultaParametrizada inscritosNoMes(consulta(QStringLiteral(
        " AND EXTRACT(MONTH FROM B.DT_INSERIR) = :MES AND EXTRACT(YEAR FROM B.DT_INSERIR) = :ANO")));
    QHash<QString, Value> valores = parametrosDoBalancete(ctx);
    valores.insert(QStringLiteral("ANO"), ctx.exerc.trimmed().toInt());

    ctx.registraSql(kArquivo, QStringLiteral("10 (1)"), todos.sql());
    const Rows restos = todos.executa(ctx.db, valores);
    ctx.registraSql(kArquivo, QStringLiteral("10 (2)"), inscritosNoMes.sql());
    const Rows inscritos = inscritosNoMes.executa(ctx.db, valores);

    // January lists every resto; the other months, those paid in the month.
    const bool janeiro = ctx.mes.startsWith(QLatin1String("01"));
    std::vector<Row> listados;
    QSet<QString> chavesListadas;
    for (const Row& resto : restos)
        if (janeiro || valor(resto, "VLBAIXAPGTO").toDecimal() != Decimal(0, 2)) {
            listados.push_back(resto);
            chavesListadas.insert(chave(resto));
        }
    const bool temRegistros = !listados.empty() || !inscritos.empty();

    const int total = inscritos.size() + static_cast<int>(listados.size());
    int feitos = 0;
    ctx.progress(0, total);
    // The restos registered in the month that the second pass does not list.
    for (const Row& resto : inscritos) {
        if (!chavesListadas.contains(chave(resto))) grava(ctx, resto);
        ctx.progress(++feitos, total);
    }
    for (const Row& resto : listados) {
        grava(ctx, resto);
        ctx.progress(++feitos, total);
    }

    if (temRegistros) ctx.out.writeTrailer();
    ctx.out.Fechar_Arquivo(temRegistros);
}

}  // namespace prestador
