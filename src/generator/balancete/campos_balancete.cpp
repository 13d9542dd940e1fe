#include "generator/balancete/campos_balancete.h"

#include "generator/court_layouts.h"
#include "generator/field_format.h"

namespace prestador {

namespace {

const char* const kChaveAcao[] = {"CODPROGRAMA", "CODORGAO",     "CODUNIDADE", "CODFUNCAO",
                                  "CODSUBFUNCAO", "NATUREZAACAO", "NROPROJATIV"};

// A code checked against one of the court's tables in the form the record
// holds it; only a code that is there or empty passes.
void confereNaTabela(GenerationContext& ctx, const QString& codigo, int largura, const QString& tipo,
                     const QString& campo, const QString& nome) {
    if (codigo.trimmed().isEmpty()) return;
    if (!ctx.check.Valida_Campos_Arquivos(Ret(FieldKind::N, codigo, largura), tipo))
        ctx.out.logError(campo,
                         QStringLiteral("O código ") + codigo + QLatin1Char(' ') + nome +
                             QStringLiteral(" não existe na tabela oficial do TCE"),
                         QString());
}

}  // namespace

void preencheAcao(CourtRecord& registro, const Row& linha) {
    for (const char* coluna : kChaveAcao) registro.set(coluna, linha.value(coluna));
    registro.set("CODORGAO", linha.text("CODORGAO").trimmed());
}

void confereOrgao(CourtFileWriter& out, const QString& codOrgao) {
    if (codOrgao.trimmed().isEmpty())
        out.logError(QStringLiteral("Código do Órgão"), QStringLiteral("O código do órgão não pode ser vazio"),
                     QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão "));
}

void confereFuncao(GenerationContext& ctx, const QString& codFuncao) {
    confereNaTabela(ctx, codFuncao, 2, QStringLiteral("FC"), QStringLiteral("Código Função"),
                    QStringLiteral("de Função"));
}

void confereSubFuncao(GenerationContext& ctx, const QString& codSubFuncao) {
    confereNaTabela(ctx, codSubFuncao, 3, QStringLiteral("SF"), QStringLiteral("Código Sub Função"),
                    QStringLiteral("de Sub Função"));
}

QString confereFonte(GenerationContext& ctx, const Value& fonte) {
    const QString texto = fonte.toText();
    const QString codigo = Ret(FieldKind::N, texto, 2);
    if (!ctx.check.Valida_Campos_Arquivos(codigo, QStringLiteral("F")))
        ctx.out.logError(QStringLiteral("Código Fonte Recursos"),
                         QStringLiteral("O código ") + texto +
                             QStringLiteral(" da fonte de recursos não existe na tabela oficial do TCE"),
                         QString());
    return codigo;
}

Value valor(const Row& linha, QAnyStringView coluna) {
    const Value& v = linha.value(coluna);
    return v.isNull() ? Value(Decimal(0, 2)) : v;
}

void criaArquivoDoBalancete(GenerationContext& ctx, const QString& codigo) {
    const FileLayout& layout = CourtLayouts::get(FileSet::Balancete, codigo);
    ctx.out.Criar_Arquivo(layout, layout.baseName(ctx.exerc, ctx.mes));
}

QHash<QString, Value> parametrosDoBalancete(const GenerationContext& ctx) {
    return {{QStringLiteral("MES"), ctx.mes.trimmed().toInt()}, {QStringLiteral("ENT"), ctx.ent.trimmed().toLongLong()}};
}

void chaveDaAcao(QHash<QString, Value>& valores, const Row& acao) {
    for (const char* coluna : kChaveAcao) valores.insert(QLatin1String(coluna), acao.value(coluna));
}

}  // namespace prestador
