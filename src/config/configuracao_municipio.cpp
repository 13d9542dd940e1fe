/*
 * Keeps the database's municipality code in CADCLI's single row and builds the court's
 * municipality list for choosing it. abrir must run before itens and selecionado are read.
 * confirmar writes row 0, adding that row when the table is empty.
 */
#include "config/configuracao_municipio.h"

#include "config/configuracao_comum.h"
#include "config/orgaos_municipio.h"

namespace prestador {

ConfiguracaoMunicipio::ConfiguracaoMunicipio(Database& db, Interaction& ui, const QString& pastaTabelas)
    : m_ui(ui), m_pasta(pastaTabelas), m_cliente(db, QStringLiteral("CADCLI")) {
    // CADCLI has a single row and no key: the row is found by the code read.
    m_cliente.setQuery(QStringLiteral("select Cod_Munic from cadcli"));
}

QString ConfiguracaoMunicipio::codigoGravado() const {
    return m_cliente.rowCount() > 0 ? m_cliente.text(0, u"COD_MUNIC") : QString();
}

void ConfiguracaoMunicipio::abrir() {
    m_itens.clear();
    m_selecionado = -1;
    m_cliente.open();
    const QString gravado = codigoGravado();
    for (const OrgaosMunicipio::Municipio& m : OrgaosMunicipio::carregar(m_pasta).municipios()) {
        // Only the first municipality matching the stored code is selected; with no match, or no
        // stored code, the first item is selected.
        if (m.codigo == gravado && m_selecionado < 0) m_selecionado = static_cast<int>(m_itens.size());
        m_itens << m.item();
    }
    if (m_selecionado < 0 && !m_itens.isEmpty()) m_selecionado = 0;
}

bool ConfiguracaoMunicipio::confirmar(const QString& item) {
    // An empty CADCLI gets its row appended here so setValue on row 0 has a target.
    if (m_cliente.rowCount() == 0) m_cliente.appendRow();
    m_cliente.setValue(0, u"COD_MUNIC", codigoDoItem(item));
    if (!m_cliente.save(m_ui)) return false;
    avisarSalvo(m_ui);
    return true;
}

}  // namespace prestador
