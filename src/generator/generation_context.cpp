#include "generator/generation_context.h"

#include "generator/court_layouts.h"

namespace prestador {

QDate GenerationContext::inicio() const {
    return QDate(exerc.trimmed().toInt(), mes.toInt(), 1);
}

QDate GenerationContext::fim() const {
    const QDate first = inicio();
    return first.isValid() ? QDate(first.year(), first.month(), first.daysInMonth()) : QDate();
}

const CourtTable& GenerationContext::courtTable(const QString& fileName) {
    const QString key = fileName.toUpper();
    auto it = m_tables.find(key);
    if (it == m_tables.end()) it = m_tables.insert(key, CourtTable::load(m_tableFolder, fileName));
    return *it;
}

void GenerationContext::registraSql(const QString& arquivo, const QString& registro, const QString& sql) {
    sqlMemo << QStringLiteral(" ");
    sqlMemo << QStringLiteral("-- ### ") + arquivo + QStringLiteral(" - Registro ") + registro + QStringLiteral(" ###");
    sqlMemo << sql;
}

const FileLayout& criaArquivo(GenerationContext& ctx, FileSet set, const QString& codigo) {
    const FileLayout& layout = CourtLayouts::get(set, codigo);
    ctx.out.Criar_Arquivo(layout, layout.baseName(ctx.exerc, ctx.mes));
    return layout;
}

void gravaRegistros(GenerationContext& ctx, const Rows& linhas,
                    const std::function<CourtRecord(const Row&)>& registro) {
    ctx.progress(0, linhas.size());
    int feitos = 0;
    for (const Row& linha : linhas) {
        ctx.out.write(registro(linha));
        ctx.progress(++feitos, linhas.size());
    }
    const bool temRegistros = !linhas.empty();
    if (temRegistros) ctx.out.writeTrailer();
    ctx.out.Fechar_Arquivo(temRegistros);
}

}  // namespace prestador
