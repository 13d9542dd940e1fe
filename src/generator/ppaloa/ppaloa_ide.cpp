/*
 * Writes the single record "40" of the IDE file. It uses the municipality code from the context
 * and the exercise and plan years from the first CADCLI row. The record is written even when
 * CADCLI has no rows, with empty years, and the file is closed according to whether any row came
 * back.
 */
#include "generator/ppaloa/ppaloa_ide.h"

#include "generator/generation_context.h"

namespace prestador {

void PPALOA_IDE_TXT(GenerationContext& ctx) {
    // Progress is reported as complete before any work, since the file holds one record.
    ctx.progress(1, 1);
    criaArquivo(ctx, FileSet::PpaLoa, QStringLiteral("IDE"));

    // The exercise of the client record and the years of the plan law.
    const Rows rows = ctx.db.query(QStringLiteral(
        "SELECT Z.MEXER AS ANOREFERENCIALOA, "
        "(SELECT FIRST 1 Y.ANOINI FROM PPA_CADASTRO Y WHERE Y.MODULO = 'PPA' AND Y.TIPO_LANC = 'NV') AS ANOINICIALPPA, "
        "(SELECT FIRST 1 Y.ANOFIM FROM PPA_CADASTRO Y WHERE Y.MODULO = 'PPA' AND Y.TIPO_LANC = 'NV') AS ANOFINALPPA "
        "FROM CADCLI Z"));
    const bool temRegistros = !rows.empty();
    // When CADCLI has no row, an empty Row is used, and coluna returns empty texts without reading
    // it.
    const Row cliente = temRegistros ? rows.first() : Row();
    const auto coluna = [&](const char* nome) { return temRegistros ? cliente.text(nome).trimmed() : QString(); };
    const QString anoReferencia = coluna("ANOREFERENCIALOA");

    // Both checks only log, and the record is written regardless.
    if (ctx.codMunic.trimmed().isEmpty())
        ctx.out.logError(QStringLiteral("Código do Municipio"), QStringLiteral("O código do municipio não pode ser vazio"),
                         QStringLiteral("SICOM > Configurações > Municipio > Campo Municipio"));
    if (anoReferencia.isEmpty())
        ctx.out.logError(QStringLiteral("Ano Referência LOA"), QStringLiteral("O ano de referência LOA não pode ser vazio"),
                         QStringLiteral("Módulo Orçamento > Parâmetros > Orçamentário"));

    CourtRecord r = ctx.out.record(QStringLiteral("40"));
    r.set("CODMUNICIPIO", ctx.codMunic)
        .set("ANOREFERENCIALOA", anoReferencia)
        .set("ANOINICIALPPA", coluna("ANOINICIALPPA"))
        .set("ANOFINALPPA", coluna("ANOFINALPPA"))
        .set("DATAGERACAO", ctx.out.now().date());
    ctx.out.write(r);
    // Only the presence of a CADCLI row decides the argument; the logged errors do not.
    ctx.out.Fechar_Arquivo(temRegistros);
}

}  // namespace prestador
