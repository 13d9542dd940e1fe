#include "generator/balancete/bal_arc.h"

#include "common/funcoes.h"
#include "generator/balancete/bal_rec.h"
#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/consulta_parametrizada.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/balancete/especificacao_receita.h"

namespace prestador {

namespace {

QString consultaAnulacoes() {
    return QStringLiteral("SELECT DISTINCT C.CODAUDESP AS CODORGAO, SUBSTRING(A.COD_MS FROM 1 FOR 10) AS RUBRICADED, "
                          "%1 AS VLARRECADADOMES "
                          "FROM RECDIS A "
                          "INNER JOIN RECTAB B ON B.CODRE = A.CODRE "
                          "INNER JOIN TABEMPRESA C ON C.EMPRESA = A.EMPRESA "
                          "WHERE A.EXTRA = 'N' AND SUBSTRING(A.COD_MS FROM 1 FOR 1) NOT IN ('9') "
                          "AND C.EMPRESA = :ENT AND %1 < 0 "
                          "GROUP BY C.CODAUDESP, SUBSTRING(A.COD_MS FROM 1 FOR 10)")
        .arg(somaDaRubrica(QStringLiteral("RECEIT"), QStringLiteral("VAREC"), QStringLiteral("= :MES")));
}

}  // namespace

void BAL_ARC_TXT(GenerationContext& ctx) {
    CourtFileWriter& out = ctx.out;
    const EspecificacaoReceita especificacao(ctx.courtTable(QStringLiteral("MS_Receitas.xml")));
    criaArquivoDoBalancete(ctx, QStringLiteral("ARC"));

    static const ConsultaParametrizada consulta(consultaAnulacoes());
    const Rows linhas = consulta.executa(ctx.db, parametrosDoBalancete(ctx));
    int feitas = 0;
    for (const Row& linha : linhas) {
        const QString rubrica = linha.text("RUBRICADED");
        const QString descricao = especificacao(rubrica);
        const QString codOrgao = linha.text("CODORGAO");
        verificaOrgao(ctx, codOrgao);
        if (descricao.isEmpty())
            out.logError(QStringLiteral("Especificação"),
                         QStringLiteral("A especificação da receita é de preenchimento obrigatório"), QString());
        CourtRecord r = out.record(QStringLiteral("10"));
        r.set("CODORGAO", codOrgao.trimmed())
            .setVerbatim("RUBRICADED", StrZero(rubrica, 9))
            .set("ESPECIFICACAO", descricao)
            .set("VLARRECADADOMES", valor(linha, "VLARRECADADOMES").toDecimal().abs());
        out.write(r);
        ctx.progress(++feitas, linhas.size());
    }

    if (!linhas.empty()) out.writeTrailer();
    out.Fechar_Arquivo(!linhas.empty());
}

}  // namespace prestador
