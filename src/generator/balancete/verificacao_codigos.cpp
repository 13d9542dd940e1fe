#include "generator/balancete/verificacao_codigos.h"

#include "generator/field_format.h"
#include "generator/generation_context.h"

namespace prestador {

void verificaOrgao(GenerationContext& ctx, const QString& codOrgao) {
    if (codOrgao.trimmed().isEmpty())
        ctx.out.logError(QStringLiteral("Código do Órgão"), QStringLiteral("O código do órgão não pode ser vazio"),
                         QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão "));
}

namespace {

// A code the court's table of kind `tipo` does not hold, in its N form of the
// given width: "O código " + the code + " " + `doQue` + " não existe ...".
// Returns that form.
QString verificaNaTabela(GenerationContext& ctx, const QString& codigo, int largura, const QString& tipo,
                         const QString& campo, const QString& doQue) {
    const QString noRegistro = Ret(FieldKind::N, codigo, largura);
    if (!ctx.check.Valida_Campos_Arquivos(noRegistro, tipo))
        ctx.out.logError(campo,
                         QStringLiteral("O código ") + codigo + QLatin1Char(' ') + doQue +
                             QStringLiteral(" não existe na tabela oficial do TCE"),
                         QString());
    return noRegistro;
}

}  // namespace

void verificaFuncao(GenerationContext& ctx, const QString& codFuncao, const QString& semCodigo) {
    if (codFuncao.trimmed() != semCodigo)
        verificaNaTabela(ctx, codFuncao, 2, QStringLiteral("FC"), QStringLiteral("Código Função"),
                         QStringLiteral("de Função"));
}

void verificaSubFuncao(GenerationContext& ctx, const QString& codSubFuncao, const QString& semCodigo) {
    if (codSubFuncao.trimmed() != semCodigo)
        verificaNaTabela(ctx, codSubFuncao, 3, QStringLiteral("SF"), QStringLiteral("Código Sub Função"),
                         QStringLiteral("de Sub Função"));
}

QString verificaFonteRecursos(GenerationContext& ctx, const QString& codFonte) {
    return verificaNaTabela(ctx, codFonte, 2, QStringLiteral("F"), QStringLiteral("Código Fonte Recursos"),
                     QStringLiteral("da fonte de recursos"));
}

}  // namespace prestador
