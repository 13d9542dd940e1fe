/*
 * Lists the extra-budgetary sub-types through a BufferedTable and turns a listed row into its type
 * and sub-type codes.
 */
#include "config/pesquisa_sub_tipo.h"

namespace prestador {

PesquisaSubTipo::PesquisaSubTipo(Database& db) : m_lista(db) {
    m_lista.setTitle(u"CODTIPO", QStringLiteral("Código Tipo"));
    m_lista.setTitle(u"CODSUBTIPO", QStringLiteral("Código Sub Tipo"));
    m_lista.setTitle(u"DESCSUBTIPO", QStringLiteral("Descrição Sub Tipo"));
}

void PesquisaSubTipo::abrir() {
    m_lista.setQuery(QStringLiteral("SELECT * FROM TCEMS_TIPOEXTRA ORDER BY CODTIPO ASCENDING"));
    m_lista.open();
}

void PesquisaSubTipo::pesquisar(const QString& texto) {
    const QString t = texto.trimmed();
    // The typed text goes in as a bound parameter wrapped in % for LIKE. An empty text keeps the
    // previous query, so open repeats the last search.
    if (!t.isEmpty())
        m_lista.setQuery(QStringLiteral("SELECT * FROM TCEMS_TIPOEXTRA WHERE DESCSUBTIPO LIKE ? "
                                        "ORDER BY DESCSUBTIPO ASCENDING"),
                         {QLatin1Char('%') + t + QLatin1Char('%')});
    m_lista.open();
}

PesquisaSubTipo::Escolha PesquisaSubTipo::escolha(int linha) const {
    // Out of range gives both codes as zero.
    if (linha < 0 || linha >= m_lista.rowCount()) return {};
    return {m_lista.value(linha, u"CODTIPO").toInt(), m_lista.value(linha, u"CODSUBTIPO").toInt()};
}

}  // namespace prestador
