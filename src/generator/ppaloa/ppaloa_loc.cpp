#include "generator/ppaloa/ppaloa_loc.h"

#include "generator/generation_context.h"
#include "generator/ppaloa/campos_ppaloa.h"

namespace prestador {

namespace {

// A column of the first row; null when the query returned none.
Value primeira(const Rows& rows, const char* coluna) { return rows.empty() ? Value() : rows.first().value(coluna); }

}  // namespace

void PPALOA_LEISORCAM_TXT(GenerationContext& ctx) {
    ctx.progress(1, 1);
    criaArquivo(ctx, FileSet::PpaLoa, QStringLiteral("LOC"));

    const Rows ldo = ctx.db.query(
        QStringLiteral("SELECT P.LEI AS NLEI, P.DTLEI AS DATALEI, P.DTPUBL AS DATAPUBLEI FROM PPA_CADASTRO P "
                       "WHERE P.TIPO_LANC = 'NV' AND P.MODULO = 'LDO'"));
    // The budget law's number is followed by the last two digits of its year.
    const Rows loa = ctx.db.query(
        QStringLiteral("SELECT O.LEI AS NLOA, O.DTLEI AS DATALOA, O.DTPUBLICACAO AS DATAPUBLOA, "
                       "COALESCE(O.PERCE, 0) AS PERC, SUBSTR(O.DTLEI, 3, 4) AS ANOLEI FROM PARAMORC O"));

    const QString nLei = primeira(ldo, "NLEI").toText();
    const QString nLoa = primeira(loa, "NLOA").toText();
    if (nLei.trimmed().isEmpty())
        ctx.out.logError(QStringLiteral("Número LDO"), QStringLiteral("O número da LDO não pode ser vazio"),
                         QStringLiteral("Módulo PPA/LDO > LDO > Lei LDO  "));
    if (nLoa.trimmed().isEmpty())
        ctx.out.logError(QStringLiteral("Número LOA"), QStringLiteral("O número da LOA não pode ser vazio"),
                         QStringLiteral("Módulo Orçamento > Parâmetros > Orçamentário"));

    // Without a budget parameter row the percentage is zero, like the record's
    // other fields.
    const Value perc = primeira(loa, "PERC");
    CourtRecord r = ctx.out.record(QStringLiteral("10"));
    r.set("NLEI", nLei)
        .set("DATALEI", dataOuZeros(primeira(ldo, "DATALEI")))
        .set("DATAPUBLEI", dataOuZeros(primeira(ldo, "DATAPUBLEI")))
        .set("NLOA", (nLoa + primeira(loa, "ANOLEI").toText()).trimmed())
        .set("DATALOA", dataOuZeros(primeira(loa, "DATALOA")))
        .set("DATAPUBLOA", dataOuZeros(primeira(loa, "DATAPUBLOA")))
        .set("PERC", perc.isNull() ? Value(Decimal(0, 2)) : perc);
    ctx.out.write(r);

    const bool temRegistros = !ldo.empty() || !loa.empty();
    if (temRegistros) ctx.out.writeTrailer();
    ctx.out.Fechar_Arquivo(temRegistros);
}

}  // namespace prestador
