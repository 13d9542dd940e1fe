/*
 * Sets the court type and sub-type of extra-budgetary accounts in a buffered table where only
 * TIPO_TCE and SUBTIPO_TCE are writable. Choosing a type resets the sub-type. The sub-type list is
 * queried from TCEMS_TIPOEXTRA for the row's current type, which may still be unsaved. Nothing
 * reaches the database until confirmar saves all the pending rows.
 */
#include "config/configuracao_fichas_extra.h"

#include "config/configuracao_comum.h"

namespace prestador {

const std::vector<ConfiguracaoFichasExtra::Tipo>& ConfiguracaoFichasExtra::tipos() {
    // Built on the first call and kept for the rest of the program.
    static const std::vector<Tipo> lista = {
        {1, QStringLiteral("Depósitos / Consignações")},
        {2, QStringLiteral("Débitos / Tesouraria")},
        {3, QStringLiteral("Ativo / Realizável")},
        {4, QStringLiteral("Transferências Financeiras")},
        {99, QStringLiteral("Outros")},
    };
    return lista;
}

ConfiguracaoFichasExtra::ConfiguracaoFichasExtra(Database& db, Interaction& ui)
    : m_ui(ui), m_contas(db, QStringLiteral("EXTRA"), {QStringLiteral("EXTRA")}) {
    m_contas.setQuery(QStringLiteral(
        "SELECT EXTRA.EMPRESA, EXTRA.EXTRA, EXTRA.BALCO,\r\n        EXTRA.DESCRICAO, EXTRA.VINGRUPO, "
        "EXTRA.VINCODIGO,\r\n        EXTRA.tipo_tce, EXTRA.subtipo_tce\r\nFROM EXTRA\r\nWHERE\r\nEXTRA.BALCO\r\n"
        "NOT LIKE '3211%' ORDER BY EXTRA.EXTRA"));
    m_contas.setWritableColumns({QStringLiteral("TIPO_TCE"), QStringLiteral("SUBTIPO_TCE")});
    m_contas.setTitle(u"TIPO_TCE", QStringLiteral("Tipo (F3)"));
    m_contas.setTitle(u"SUBTIPO_TCE", QStringLiteral("Sub Tipo (F4)"));
    m_contas.setTitle(u"EMPRESA", QStringLiteral("Código"));
    m_contas.setTitle(u"DESCRICAO", QStringLiteral("Descrição"));
    m_contas.setTitle(u"EXTRA", QStringLiteral("Extra"));
    m_contas.setTitle(u"BALCO", QStringLiteral("Conta"));
    tingirSomenteLeitura(m_contas, {u"EMPRESA", u"DESCRICAO", u"EXTRA", u"BALCO", u"VINGRUPO", u"VINCODIGO"});
}

void ConfiguracaoFichasExtra::abrir() {
    m_contas.open();
}

void ConfiguracaoFichasExtra::escolherTipo(int linha, int tipo) {
    m_contas.setValue(linha, u"TIPO_TCE", tipo);
    // Example: type 2 stores SUBTIPO_TCE 0, while type 4 stores null, leaving the sub-type to be
    // picked from subTipos.
    m_contas.setValue(linha, u"SUBTIPO_TCE", temSubTipo(tipo) ? Value() : Value(0));
}

std::optional<std::vector<ConfiguracaoFichasExtra::SubTipo>> ConfiguracaoFichasExtra::subTipos(int linha) {
    // A null type or a row out of range gives nullopt, the same as a type without sub-types. An
    // empty vector means the type has sub-types but none are registered.
    if (linha < 0 || linha >= m_contas.rowCount() || m_contas.isNull(linha, u"TIPO_TCE")) return std::nullopt;
    const qint64 tipo = m_contas.value(linha, u"TIPO_TCE").toInt();
    if (!temSubTipo(tipo)) return std::nullopt;
    std::vector<SubTipo> lista;
    for (const Row& r : m_contas.database().query(QStringLiteral("SELECT CODSUBTIPO, DESCSUBTIPO\r\nFROM TCEMS_TIPOEXTRA\r\n"
                                                                 "WHERE\r\nCODTIPO = ?\r\nORDER BY CODSUBTIPO ASCENDING"),
                                                  {tipo}))
        lista.push_back({r.integer("CODSUBTIPO"), r.text("DESCSUBTIPO")});
    return lista;
}

void ConfiguracaoFichasExtra::escolherSubTipo(int linha, qint64 subTipo) {
    m_contas.setValue(linha, u"SUBTIPO_TCE", subTipo);
}

bool ConfiguracaoFichasExtra::confirmar() {
    // save receives the interaction; the success notice follows only when save returns true.
    if (!m_contas.save(m_ui)) return false;
    avisarSalvo(m_ui);
    return true;
}

}  // namespace prestador
