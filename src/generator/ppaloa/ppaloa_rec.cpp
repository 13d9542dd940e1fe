#include "generator/ppaloa/ppaloa_rec.h"

#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/especificacao_receita.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/generation_context.h"

namespace prestador {

void PPALOA_RECORCAM_TXT(GenerationContext& ctx) {
    const EspecificacaoReceita especificacao(ctx.courtTable(QStringLiteral("MS_Receitas.xml")));
    criaArquivo(ctx, FileSet::PpaLoa, QStringLiteral("REC"));
    const Rows receitas = ctx.db.query(QStringLiteral(
        "SELECT B.CODAUDESP AS CODORGAO, CAST(SUBSTRING(D.COD_MS FROM 1 FOR 10) AS VARCHAR(10)) AS RUBRICA, "
        "SUM(A.TOTOR) AS VLPREVISTO FROM RECORC A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA "
        "INNER JOIN RECDIS D ON D.FICHA = A.FICHA INNER JOIN RECTAB C ON C.CODRE = A.CODRE "
        "GROUP BY 1,2 ORDER BY 1,2"));
    gravaRegistros(ctx, receitas, [&](const Row& receita) {
        verificaOrgao(ctx, receita.text("CODORGAO"));
        CourtRecord r = ctx.out.record(QStringLiteral("10"));
        r.set("CODORGAO", receita.text("CODORGAO").trimmed())
            .set("RUBRICA", receita.value("RUBRICA"))
            .set("ESPECIFICACAO", especificacao(receita.text("RUBRICA")))
            .set("VLPREVISTO", valor(receita, "VLPREVISTO").toDecimal().abs());
        return r;
    });
}

}  // namespace prestador
