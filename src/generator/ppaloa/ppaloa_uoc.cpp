#include "generator/ppaloa/ppaloa_uoc.h"

#include "generator/generation_context.h"
#include "generator/ppaloa/campos_ppaloa.h"

namespace prestador {

namespace {

// A unit code made of zeros only ("0", "00"): the court has no unit zero.
bool unidadeZero(const QString& codUnid) {
    const QString codigo = codUnid.trimmed();
    return !codigo.isEmpty() && codigo.count(QLatin1Char('0')) == codigo.size();
}

}  // namespace

void PPALOA_UNIORCAM_TXT(GenerationContext& ctx) {
    criaArquivo(ctx, FileSet::PpaLoa, QStringLiteral("UOC"));

    const Rows rows = ctx.db.query(QStringLiteral(
        "SELECT DISTINCT B.CODAUDESP AS CODORGAO, C.CODAUDESP AS CODUNID, C.NOME AS DESCUNID FROM PPA_ACOES A "
        "INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA "
        "INNER JOIN TABORGAO C ON C.PODER = A.PODER AND C.ORGAO = A.ORGAO "
        "WHERE ") + acaoQueConta(QStringLiteral("A")));
    verificaOrgaoDuplicado(ctx);

    gravaRegistros(ctx, rows, [&](const Row& row) {
        const QString codOrgao = row.text("CODORGAO");
        const QString codUnid = row.text("CODUNID");
        const QString descUnid = row.text("DESCUNID");
        if (codOrgao.trimmed().isEmpty())
            ctx.out.logError(QStringLiteral("Código do Órgão"),
                             QStringLiteral("O código do órgão da unidade ") + descUnid +
                                 QStringLiteral(" não pode ser vazio"),
                             resolverCodigoOrgao());
        if (codUnid.isEmpty())
            ctx.out.logError(QStringLiteral("Código da Unidade"),
                             QStringLiteral("O código da unidade ") + descUnid + QStringLiteral(" não pode ser vazio"),
                             QString());
        if (unidadeZero(codUnid))
            ctx.out.logError(QStringLiteral("Código da Unidade"),
                             QStringLiteral("O código da unidade não pode ser igual a zero. "),
                             QStringLiteral("Corrigir o cadastro: Ações e Metas do PPA do Órgão: ") + codOrgao +
                                 QStringLiteral(", Unidade: ") + descUnid);
        if (descUnid.isEmpty())
            ctx.out.logError(QStringLiteral("Nome da Unidade"),
                             QStringLiteral("O nome da unidade ") + codUnid + QStringLiteral(" não pode ser vazio"),
                             QString());

        CourtRecord r = ctx.out.record(QStringLiteral("10"));
        r.set("CODORGAO", codOrgao).set("CODUNID", codUnid).set("DESCUNID", descUnid.left(50).trimmed());
        return r;
    });
}

}  // namespace prestador
