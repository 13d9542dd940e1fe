#include "generator/balancete/bal_ide.h"

#include "generator/court_layouts.h"
#include "generator/generation_context.h"

namespace prestador {

void BAL_IDE_TXT(GenerationContext& ctx) {
    const FileLayout& layout = CourtLayouts::get(FileSet::Balancete, QStringLiteral("IDE"));
    const QDate hoje = ctx.out.now().date();
    ctx.progress(1, 1);
    ctx.out.Criar_Arquivo(layout, layout.baseName(ctx.exerc, ctx.mes));

    if (ctx.codMunic.trimmed().isEmpty())
        ctx.out.logError(QStringLiteral("Código do Municipio"), QStringLiteral("O código do municipio não pode ser vazio"),
                         QStringLiteral("SICOM > Gerador TXT > Campo Tipo de Balancete"));

    // The organ type of the entity chosen for the month; "00" when the entity
    // code matches no entity.
    const Rows entidade =
        ctx.db.query(QStringLiteral("SELECT TIPO_TCE FROM TABEMPRESA WHERE EMPRESA = ?"), {ctx.ent});
    const bool temRegistros = !entidade.empty();

    CourtRecord r = ctx.out.record(QStringLiteral("10"));
    r.set("CODMUNICIPIO", ctx.codMunic)
        .set("TIPOORGAO", temRegistros ? entidade.first().text("TIPO_TCE") : QString())
        .set("EXERCICIO", ctx.exerc)
        .set("MES", ctx.mes)
        .set("DATAGERACAO", hoje);
    ctx.out.write(r);
    ctx.out.Fechar_Arquivo(temRegistros);
}

}  // namespace prestador
