#include "generator/balancete/campos_balancete.h"

namespace prestador {

namespace {

const char* const kChaveAcao[] = {"CODPROGRAMA", "CODORGAO",     "CODUNIDADE", "CODFUNCAO",
                                  "CODSUBFUNCAO", "NATUREZAACAO", "NROPROJATIV"};

}  // namespace

void preencheAcao(CourtRecord& registro, const Row& linha) {
    for (const char* coluna : kChaveAcao) registro.set(coluna, linha.value(coluna));
    registro.set("CODORGAO", linha.text("CODORGAO").trimmed());
}

Value valor(const Row& linha, QAnyStringView coluna) {
    const Value& v = linha.value(coluna);
    return v.isNull() ? Value(Decimal(0, 2)) : v;
}

QString chaveDasColunas(const Row& linha, std::initializer_list<const char*> colunas) {
    QString chave;
    for (const char* coluna : colunas) {
        const Value& v = linha.value(coluna);
        chave += v.isNull() ? QStringLiteral("\x01") : QLatin1Char('=') + CourtRecord::valueText(v);
        chave += QChar(0x1F);
    }
    return chave;
}

void preencheData(CourtRecord& registro, const char* campo, const Row& linha, const char* coluna) {
    if (linha.isNull(coluna))
        registro.setVerbatim(campo, QStringLiteral("00000000"));
    else
        registro.set(campo, linha.value(coluna));
}

void criaArquivoDoBalancete(GenerationContext& ctx, const QString& codigo) {
    criaArquivo(ctx, FileSet::Balancete, codigo);
}

QHash<QString, Value> parametrosDoBalancete(const GenerationContext& ctx) {
    return {{QStringLiteral("MES"), ctx.mes.trimmed().toInt()}, {QStringLiteral("ENT"), ctx.ent.trimmed().toLongLong()}};
}

void chaveDaAcao(QHash<QString, Value>& valores, const Row& acao) {
    for (const char* coluna : kChaveAcao) valores.insert(QLatin1String(coluna), acao.value(coluna));
}

}  // namespace prestador
