#include "generator/balancete/bal_lqd.h"

#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/registro_liquidacao.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/generation_context.h"

namespace prestador {

namespace {

const QString kTabelas = QStringLiteral(
    " from viewliq a inner join DesPes b on b.pkemp = a.pkemp inner join desdis c on c.ficha = b.ficha"
    " inner join TabEmpresa d on d.empresa = c.empresa");

const QString kFiltros = QStringLiteral(
    " WHERE D.EMPRESA = ? AND CAST(A.VADEM AS NUMERIC(14,2)) > 0 AND CAST(b.VADEM AS NUMERIC(14,2)) <> 0"
    " AND EXTRACT(MONTH FROM A.datae) = ?");

// The exercise's commitments, one row per liquidation; then the restos a pagar,
// classified by the codes of their exercise, one row per liquidation number
// and date.
const QString kSql =
    QStringLiteral(
        "SELECT CAST(C.programa AS VARCHAR(4)) AS CODPROGRAMA, d.codaudesp AS CODORGAO,"
        " CAST(c.orgao AS VARCHAR(2)) AS ORG, TABORGAO.CODAUDESP AS CODUNIDADE,"
        " CAST(C.funcao AS VARCHAR(2)) AS CODFUNCAO, CAST(C.subfuncao AS VARCHAR(3)) AS CODSUBFUNCAO,"
        " CAST(substr(C.projativ,1,1) AS VARCHAR(1)) AS NATUREZAACAO,"
        " CAST(substr(C.projativ,2,4) AS VARCHAR(3)) AS NROPROJATIV,"
        " CAST(C.CATEGORIA||C.GRUPO||C.MODALIDADE||C.ELEMENTO AS VARCHAR(9)) AS ELEMENTODESPESA,"
        " CAST(C.desdobro AS VARCHAR(2)) AS SUBELEMENTO, B.nempg AS NROEMPENHO, B.DATAE AS DTEMPENHO,"
        " A.datae AS DTLIQUIDACAO, A.numsub AS NRLIQUIDACAO, '1' AS TPLIQUIDACAO,"
        " CAST(A.vadem as numeric(14,2)) AS VLLIQUIDADO") +
    kTabelas + QStringLiteral(" INNER JOIN TABORGAO ON TABORGAO.PODER = C.PODER AND TABORGAO.ORGAO = C.ORGAO") +
    kFiltros +
    QStringLiteral(
        " AND C.extra = 'N' and EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.mexer FROM cadcli)"
        " union all "
        "SELECT CAST(substring(B.cfpro_ant FROM 8 FOR 4) AS VARCHAR(4)) AS CODPROGRAMA, d.codaudesp AS CODORGAO,"
        " CAST(substring(B.codlo_ant FROM 3 FOR 2) AS VARCHAR(2)) AS ORG, TABORGAO.CODAUDESP AS CODUNIDADE,"
        " CAST(substring(B.cfpro_ant FROM 1 FOR 2) AS VARCHAR(2)) AS CODFUNCAO,"
        " CAST(substring(B.cfpro_ant FROM 4 FOR 3) AS VARCHAR(3)) AS CODSUBFUNCAO,"
        " CAST(substring(B.cfpro_ant FROM 13 FOR 1) AS VARCHAR(1)) AS NATUREZAACAO,"
        " CAST(substring(B.cfpro_ant FROM 14 FOR 3) AS VARCHAR(3)) AS NROPROJATIV,"
        " CAST(substring(B.catec_ant FROM 1 FOR 9) AS VARCHAR(9)) AS ELEMENTODESPESA,"
        " CAST('00' AS VARCHAR(2)) AS SUBELEMENTO, b.nempg AS NROEMPENHO, b.DATAE AS DTEMPENHO,"
        " a.datae AS DTLIQUIDACAO, a.numsub AS NRLIQUIDACAO, '2' AS TPLIQUIDACAO,"
        " cast(sum(a.vadem) as numeric(14,2)) AS VLLIQUIDADO") +
    kTabelas +
    QStringLiteral(
        " INNER JOIN TABORGAO ON TABORGAO.PODER = CAST(substring(B.codlo_ant FROM 1 FOR 2) AS VARCHAR(2))"
        " AND TABORGAO.ORGAO = CAST(substring(B.codlo_ant FROM 3 FOR 2) AS VARCHAR(2))") +
    kFiltros +
    QStringLiteral(
        " AND C.BALCO like '3211%' and EXTRACT(YEAR FROM A.DATAE) = ?"
        " GROUP BY CAST(substring(B.cfpro_ant FROM 8 FOR 4) AS VARCHAR(4)),"
        " CAST(substring(B.codlo_ant FROM 3 FOR 2) AS VARCHAR(2)),"
        " CAST(substring(B.cfpro_ant FROM 1 FOR 2) AS VARCHAR(2)),"
        " CAST(substring(B.cfpro_ant FROM 4 FOR 3) AS VARCHAR(3)),"
        " CAST(substring(B.cfpro_ant FROM 13 FOR 1) AS VARCHAR(1)),"
        " CAST(substring(B.cfpro_ant FROM 14 FOR 3) AS VARCHAR(3)),"
        " CAST(substring(B.catec_ant FROM 1 FOR 9) AS VARCHAR(9)),"
        " d.codaudesp, b.nempg, b.DATAE, a.datae, a.numsub, TABORGAO.CODAUDESP");

}  // namespace

void BAL_LQD_TXT(GenerationContext& ctx) {
    criaArquivoDoBalancete(ctx, QStringLiteral("LQD"));

    const int mes = ctx.mes.toInt();
    const Value entidade(ctx.ent);
    const Rows liquidacoes = ctx.db.query(kSql, {entidade, mes, entidade, mes, ctx.exerc.toInt()});
    const bool temRegistros = !liquidacoes.empty();

    for (int i = 0; i < liquidacoes.size(); ++i) {
        const Row& l = liquidacoes[i];
        verificaOrgao(ctx, l.text("CODORGAO"));
        verificaFuncao(ctx, l.text("CODFUNCAO"));
        verificaSubFuncao(ctx, l.text("CODSUBFUNCAO"));
        CourtRecord r = registroLiquidacao(ctx, l);
        r.set("DTEMPENHO", l.value("DTEMPENHO")).set("NRLIQUIDACAO", l.value("NRLIQUIDACAO"));
        ctx.out.write(r);
        ctx.progress(i + 1, liquidacoes.size());
    }

    if (temRegistros) ctx.out.writeTrailer();
    ctx.out.Fechar_Arquivo(temRegistros);
}

}  // namespace prestador
