#pragma once

#include "common/interaction.h"
#include "data/buffered_table.h"

#include <QString>
#include <QStringList>

namespace prestador {

// Which municipality of the court's list the database belongs to: CADCLI.COD_MUNIC,
// the municipality code of the identification files, chosen from
// MS_municipio_orgaos.xml.
class ConfiguracaoMunicipio {
public:
    ConfiguracaoMunicipio(Database& db, Interaction& ui, const QString& pastaTabelas);

    // Reads the stored code and the court's list: one item "code - name" per
    // municipality in file order; the stored one selected, or the first item
    // when the list does not have it.
    void abrir();
    const QStringList& itens() const { return m_itens; }
    int selecionado() const { return m_selecionado; }
    // The stored code as text (empty when none).
    QString codigoGravado() const;

    // "Confirmar": stores the code of the chosen item and says so; on a
    // database error, "Erro ao Gravar o Registro!" and false.
    bool confirmar(const QString& item);

    BufferedTable& cliente() { return m_cliente; }

private:
    Interaction& m_ui;
    QString m_pasta;
    BufferedTable m_cliente;
    QStringList m_itens;
    int m_selecionado = -1;
};

}  // namespace prestador
