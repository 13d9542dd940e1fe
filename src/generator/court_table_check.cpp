#include "generator/court_table_check.h"

#include "data/court_table.h"

namespace prestador {

namespace {

const QString kCodigo = QStringLiteral("Codigo");

QString withoutPoints(QString text) { return text.remove(QLatin1Char('.')); }

}  // namespace

CourtTableCheck::CourtTableCheck(const QString& tableFolder) : m_folder(tableFolder) {}

const QSet<QString>& CourtTableCheck::codes(const QString& fileName) {
    auto it = m_codes.find(fileName);
    if (it == m_codes.end()) {
        const CourtTable table = CourtTable::load(m_folder, fileName);
        ++m_loads;
        const QStringList values = table.values(kCodigo);
        it = m_codes.insert(fileName, QSet<QString>(values.begin(), values.end()));
    }
    return *it;
}

bool CourtTableCheck::Valida_Campos_Arquivos(const QString& valor, const QString& tipo) {
    if (tipo == QLatin1String("F")) {
        // Both tables are read, as a run reads them both at its first check.
        const bool direta = codes(QStringLiteral("MS_Fontes_Recursos.xml")).contains(valor);
        const bool indireta = codes(QStringLiteral("MS_fonte_recursos_indireta_fundos.xml")).contains(valor);
        return direta || indireta;
    }
    if (tipo == QLatin1String("R")) {
        if (!m_revenueLoaded) {
            const CourtTable table = CourtTable::load(m_folder, QStringLiteral("MS_Receitas.xml"));
            ++m_loads;
            for (const QString& codigo : table.values(kCodigo)) {
                m_revenue.insert(withoutPoints(codigo));
                m_deductions.insert(withoutPoints(codigo.left(1) + codigo.mid(2, 15)));
            }
            m_revenueLoaded = true;
        }
        const QString conta = withoutPoints(valor);
        return conta.startsWith(QLatin1Char('9')) ? m_deductions.contains(conta) : m_revenue.contains(conta);
    }
    if (tipo == QLatin1String("FC")) return codes(QStringLiteral("MS_Funcao.xml")).contains(valor);
    if (tipo == QLatin1String("SF")) return codes(QStringLiteral("MS_SubFuncao.xml")).contains(valor);
    return false;
}

}  // namespace prestador
