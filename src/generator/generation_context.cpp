#include "generator/generation_context.h"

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

}  // namespace prestador
