/*
 * Writes the LPP file: one record "10" per enacted PPA law. Each record carries the number and
 * dates of the amendment law with the highest LEI, which is looked up once before the records.
 * Dates go through dataOuZeros and are set verbatim, so an absent date appears as eight zeros.
 */
#include "generator/ppaloa/ppaloa_lpp.h"

#include "generator/generation_context.h"
#include "generator/ppaloa/campos_ppaloa.h"

namespace prestador {

void PPALOA_LEISPPA_TXT(GenerationContext& ctx) {
    criaArquivo(ctx, FileSet::PpaLoa, QStringLiteral("LPP"));

    // The amendment law of the highest number.
    const Rows alteracoes = ctx.db.query(
        QStringLiteral("SELECT FIRST 1 A.LEI, A.DTLEI, A.DTPUBL FROM PPA_CADASTRO A "
                       "WHERE A.MODULO = 'ALT' AND A.TIPO_LANC = 'AL' ORDER BY A.LEI DESC"));
    QString nroAlteracao;
    // Without an amendment law, the number stays empty and both dates stay as zeros.
    QString dataAlteracao = dataOuZeros(Value());
    QString publicacaoAlteracao = dataOuZeros(Value());
    if (!alteracoes.empty()) {
        const Row& alteracao = alteracoes.first();
        nroAlteracao = alteracao.text("LEI");
        dataAlteracao = dataOuZeros(alteracao.value("DTLEI"));
        publicacaoAlteracao = dataOuZeros(alteracao.value("DTPUBL"));
    }

    // The law number is cut to its first six characters. Ordering by the constant ORDEM leaves the
    // rows in whatever order the database returns them.
    const Rows leis = ctx.db.query(
        QStringLiteral("SELECT CAST('1' AS VARCHAR(1)) AS ORDEM, "
                       "CAST(SUBSTRING(A.LEI FROM 1 FOR 6) AS VARCHAR(6)) AS NROLEIPPA, "
                       "A.DTLEI AS DATALEIPPA, A.DTPUBL AS DATAPUBLEIPPA "
                       "FROM PPA_CADASTRO A WHERE A.TIPO_LANC = 'NV' AND A.MODULO = 'PPA' ORDER BY 1"));
    // The current time is taken once, so every law is compared against the same moment.
    const QDateTime agora = ctx.out.now();

    gravaRegistros(ctx, leis, [&](const Row& lei) {
        if (lei.text("NROLEIPPA").trimmed().isEmpty())
            ctx.out.logError(QStringLiteral("Número Lei PPA"), QStringLiteral("O número da Lei do PPA não pode ser vazio"),
                             QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Lei"));
        // A null law date is logged, but the record still receives eight zeros for it.
        if (lei.isNull("DATALEIPPA"))
            ctx.out.logError(QStringLiteral("Data Lei PPA"), QStringLiteral("A data da Lei do PPA não pode ser vazio"),
                             QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Data da Lei"));
        // A publication still to come is no publication.
        const bool publicada =
            !lei.isNull("DATAPUBLEIPPA") && lei.value("DATAPUBLEIPPA").toDateTime() <= agora;
        // A null or future publication date is logged and written as zeros instead of the date.
        if (!publicada)
            ctx.out.logError(QStringLiteral("Data Lei Publicação PPA"),
                             QStringLiteral("A data de publicação da Lei do PPA não pode ser maior que a data atual ou "
                                            "vazia"),
                             QStringLiteral("Módulo PPA/LDO > Lei do PPA > Campo Data de Publicação"));

        CourtRecord r = ctx.out.record(QStringLiteral("10"));
        r.set("NROLEIPPA", lei.text("NROLEIPPA"))
            .setVerbatim("DATALEIPPA", dataOuZeros(lei.value("DATALEIPPA")))
            .setVerbatim("DATAPUBLEIPPA", publicada ? dataOuZeros(lei.value("DATAPUBLEIPPA")) : dataOuZeros(Value()))
            .set("NROLEIALTERACAO", nroAlteracao)
            .setVerbatim("DATALEIALTERACAO", dataAlteracao)
            .setVerbatim("DATAPUBLEIALTERACAO", publicacaoAlteracao);
        return r;
    });
}

}  // namespace prestador
