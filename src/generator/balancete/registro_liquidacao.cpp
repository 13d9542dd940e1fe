#include "generator/balancete/registro_liquidacao.h"

#include "generator/generation_context.h"

namespace prestador {

CourtRecord registroLiquidacao(GenerationContext& ctx, const Row& row) {
    CourtRecord r = ctx.out.record(QStringLiteral("10"));
    for (const char* campo : {"CODPROGRAMA", "CODORGAO", "CODUNIDADE", "CODFUNCAO", "CODSUBFUNCAO", "NATUREZAACAO",
                              "NROPROJATIV", "SUBELEMENTO", "NROEMPENHO", "DTLIQUIDACAO", "TPLIQUIDACAO",
                              "VLLIQUIDADO"})
        r.set(campo, row.value(campo));
    r.set("ELEMENTODESPESA", row.text("ELEMENTODESPESA").remove(QLatin1Char('.')));
    return r;
}

}  // namespace prestador
