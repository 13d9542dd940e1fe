#include "generator/balancete/bal_alq.h"

#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/registro_liquidacao.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/generation_context.h"

namespace prestador {

namespace {

const QString kArquivo = QStringLiteral("ALQ");

const QString kTabelas = QStringLiteral(
    " from viewliq a inner join DesPes b on b.pkemp = a.pkemp inner join desdis c on c.ficha = b.ficha"
    " inner join TabEmpresa d on d.empresa = c.empresa");

const QString kFiltros = QStringLiteral(
    " where D.EMPRESA = ? and CAST(A.VADEM AS NUMERIC(14,2)) < 0 and CAST(b.VADEM AS NUMERIC(14,2)) <> 0"
    " and EXTRACT(MONTH FROM A.datae) = ?");

const QString kClassificacao = QStringLiteral(
    "select CAST(C.programa AS VARCHAR(4)) AS CODPROGRAMA, d.codaudesp AS CODORGAO,"
    " CAST(c.orgao AS VARCHAR(2)) AS CODUNIDADE, CAST(C.funcao AS VARCHAR(2)) AS CODFUNCAO,"
    " CAST(C.subfuncao AS VARCHAR(3)) AS CODSUBFUNCAO, CAST(substr(C.projativ,1,1) AS VARCHAR(1)) AS NATUREZAACAO,"
    " CAST(substr(C.projativ,2,4) AS VARCHAR(3)) AS NROPROJATIV,"
    " CAST(C.CATEGORIA||C.GRUPO||C.MODALIDADE||C.ELEMENTO AS VARCHAR(9)) AS ELEMENTODESPESA,"
    " CAST(C.desdobro AS VARCHAR(2)) AS SUBELEMENTO, B.nempg AS NROEMPENHO, A.datae AS DTANULACAO,");

// The value of the liquidation annulled, taken on one of its annulments of
// the day only: when a liquidation is annulled twice on one date, the record
// adds the annulled values but gives the liquidated value once.
const QString kValorLiquidado = QStringLiteral(
    " sum(CASE WHEN A.numsub = (SELECT MIN(X.numsub) FROM viewliq X WHERE X.pkemp = A.pkemp"
    " AND X.numsuba = A.numsuba AND X.datae = A.datae AND CAST(X.VADEM AS NUMERIC(14,2)) < 0)"
    " THEN E.VADEM ELSE 0 END) AS VLLIQUIDADO");

const QString kAgrupamento = QStringLiteral(" group by 1,2,3,4,5,6,7,8,9,10,11,12,13,14 ");

// Annulments of the exercise's commitments with the liquidation they annul;
// annulments of 'DA' commitments with the liquidations of the commitment they
// point to; annulments of restos a pagar, classified by the codes of their
// exercise. An annulment whose liquidation is not in the exercise is left out.
const QString kSql =
    kClassificacao +
    QStringLiteral(" E.DATAE AS DTLIQUIDACAO, A.numsuba AS NRLIQUIDACAOANL, '1' AS TPLIQUIDACAO,"
                   " sum(A.vadem)*-1 AS VLLIQUIDADOANULADO,") +
    kValorLiquidado + kTabelas + QStringLiteral(" LEFT join viewliq e on e.pkemp = a.pkemp and e.numsub = a.numsuba") + kFiltros +
    QStringLiteral(" and C.extra = 'N' and EXTRACT(YEAR FROM E.DATAE) = ? and B.tpem <> 'DA'") + kAgrupamento +
    QStringLiteral("union ALL ") + kClassificacao +
    QStringLiteral(" vv.DATAE AS DTLIQUIDACAO, A.numsub AS NRLIQUIDACAOANL, '1' AS TPLIQUIDACAO,"
                   " sum(A.vadem)*-1 AS VLLIQUIDADOANULADO, sum(a.VADEM)*-1 AS VLLIQUIDADO") +
    kTabelas +
    QStringLiteral(" inner join despes bb on bb.pkemp = b.pkempa inner join viewliq vv on vv.pkemp = bb.pkemp") +
    kFiltros + QStringLiteral(" and C.extra = 'N' and EXTRACT(YEAR FROM vv.DATAE) = ? and B.tpem = 'DA'") +
    kAgrupamento + QStringLiteral("union ALL ") +
    QStringLiteral(
        "select CAST(substring(B.cfpro_ant FROM 8 FOR 4) AS VARCHAR(4)) AS CODPROGRAMA, d.codaudesp AS CODORGAO,"
        " CAST(substring(B.codlo_ant FROM 3 FOR 2) AS VARCHAR(2)) AS CODUNIDADE,"
        " CAST(substring(B.cfpro_ant FROM 1 FOR 2) AS VARCHAR(2)) AS CODFUNCAO,"
        " CAST(substring(B.cfpro_ant FROM 4 FOR 3) AS VARCHAR(3)) AS CODSUBFUNCAO,"
        " CAST(substring(B.cfpro_ant FROM 13 FOR 1) AS VARCHAR(1)) AS NATUREZAACAO,"
        " CAST(substring(B.cfpro_ant FROM 14 FOR 3) AS VARCHAR(3)) AS NROPROJATIV,"
        " CAST(substring(B.catec_ant FROM 1 FOR 9) AS VARCHAR(9)) AS ELEMENTODESPESA,"
        " CAST('00' AS VARCHAR(2)) AS SUBELEMENTO, B.nempg AS NROEMPENHO, a.DATAE AS DTANULACAO,"
        " e.datae AS DTLIQUIDACAO, A.numsuba AS NRLIQUIDACAOANL, '2' AS TPLIQUIDACAO,"
        " sum(A.vadem)*-1 AS VLLIQUIDADOANULADO,") +
    kValorLiquidado + kTabelas + QStringLiteral(" LEFT JOIN VIEWLIQ E ON E.PKEMP = A.PKEMP AND E.NUMSUB = A.NUMSUBA") + kFiltros +
    QStringLiteral(" and C.BALCO like '3211%' and EXTRACT(YEAR FROM E.DATAE) = ?") + kAgrupamento;

}  // namespace

void BAL_ALQ_TXT(GenerationContext& ctx) {
    criaArquivoDoBalancete(ctx, kArquivo);

    const int mes = ctx.mes.toInt();
    const int exercicio = ctx.exerc.toInt();
    const Value entidade(ctx.ent);
    ctx.registraSql(kArquivo, QStringLiteral("10"), kSql);
    const Rows anulacoes =
        ctx.db.query(kSql, {entidade, mes, exercicio, entidade, mes, exercicio, entidade, mes, exercicio});
    const bool temRegistros = !anulacoes.empty();

    for (int i = 0; i < anulacoes.size(); ++i) {
        const Row& a = anulacoes[i];
        verificaFuncao(ctx, a.text("CODFUNCAO"));
        verificaSubFuncao(ctx, a.text("CODSUBFUNCAO"));
        verificaOrgao(ctx, a.text("CODORGAO"));
        CourtRecord r = registroLiquidacao(ctx, a);
        r.set("DTANULACAO", a.value("DTANULACAO"))
            .set("NRLIQUIDACAOANL", a.value("NRLIQUIDACAOANL"))
            .set("VLLIQUIDADOANULADO", a.value("VLLIQUIDADOANULADO"));
        ctx.out.write(r);
        ctx.progress(i + 1, anulacoes.size());
    }

    if (temRegistros) ctx.out.writeTrailer();
    ctx.out.Fechar_Arquivo(temRegistros);
}

}  // namespace prestador
