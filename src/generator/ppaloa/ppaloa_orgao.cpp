/*
 * Writes the ORGAO file: one record "10" per TABEMPRESA row, ordered by organ code, after the
 * duplicate organ codes are logged. A row with an empty organ code, empty organ type or empty CPF
 * is logged but still written.
 */
#include "generator/ppaloa/ppaloa_orgao.h"

#include "generator/generation_context.h"
#include "generator/ppaloa/campos_ppaloa.h"

namespace prestador {

void PPALOA_ORGAO_TXT(GenerationContext& ctx) {
    criaArquivo(ctx, FileSet::PpaLoa, QStringLiteral("ORGAO"));

    const Rows rows = ctx.db.query(
        QStringLiteral("SELECT A.CODAUDESP AS CODORGAO, A.CPF_AUTORID AS CPFGESTOR, A.TIPO_TCE AS TIPOORGAO, A.NOME "
                       "FROM TABEMPRESA A ORDER BY A.CODAUDESP"));
    // This runs after the query and before gravaRegistros, so the duplicate message comes before
    // the per-entity messages.
    verificaOrgaoDuplicado(ctx);

    gravaRegistros(ctx, rows, [&](const Row& row) {
        const QString nome = row.text("NOME");
        // Either field being blank after trimming triggers the same organ code message, naming the
        // entity.
        if (row.text("CODORGAO").trimmed().isEmpty() || row.text("TIPOORGAO").trimmed().isEmpty())
            ctx.out.logError(QStringLiteral("Código do Órgão"),
                             QStringLiteral("O código do órgão da entidade ") + nome +
                                 QStringLiteral(" não pode ser vazio"),
                             resolverCodigoOrgao());
        if (row.text("CPFGESTOR").trimmed().isEmpty())
            ctx.out.logError(QStringLiteral("CPF do Gestor"),
                             QStringLiteral("O número do CPF do gestor da entidade ") + nome +
                                 QStringLiteral(" não pode ser vazio"),
                             QStringLiteral("SICOM > Configurações > Entidade > Aba Autoridade > Campo CPF "));

        CourtRecord r = ctx.out.record(QStringLiteral("10"));
        // The untrimmed texts are written; trimming is used only for the checks.
        r.set("CODORGAO", row.text("CODORGAO"))
            .set("CPFGESTOR", row.text("CPFGESTOR"))
            .set("TIPOORGAO", row.text("TIPOORGAO"));
        return r;
    });
}

}  // namespace prestador
