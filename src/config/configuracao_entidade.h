#pragma once

#include "common/interaction.h"
#include "config/orgaos_municipio.h"
#include "data/buffered_table.h"

#include <QString>
#include <QStringList>

namespace prestador {

// What the court files need of every entity (TABEMPRESA): its court organ code
// (CODAUDESP) and organ type (TIPO_TCE), chosen from the organs of the
// database's municipality in MS_municipio_orgaos.xml, its address and the data
// of five responsible persons. One entity is edited at a time and reaches the
// database only through confirmar().
class ConfiguracaoEntidade {
public:
    ConfiguracaoEntidade(Database& db, Interaction& ui, const QString& pastaTabelas);

    // The entities, "SELECT * FROM TABEMPRESA ORDER BY EMPRESA ASC".
    BufferedTable& entidades() { return m_entidades; }
    void abrir();

    // The organ selector of an entity: the organs of the municipality stored
    // in CADCLI.COD_MUNIC, the entity's own selected (the first when its code
    // is not in the list, none when it has no code), and the type text of the
    // entity's organ.
    struct Seletor {
        QStringList itens;
        int selecionado = -1;
        QString tipo;
    };
    Seletor seletorOrgaos(int linha);

    // The user chose an organ item: the entity takes its organ code and type;
    // returns the type text ("1 - Prefeitura"), empty for an unknown item.
    QString escolherOrgao(int linha, const QString& item);

    // Leaving a CPF box: a filled, invalid CPF gives its warning (caption
    // "Atenção"); true when the CPF is empty or valid. Only warns.
    bool verificarCpf(const QString& campo, const QString& cpf);

    // "Confirmar" of the entity being edited with the chosen organ item.
    struct Confirmacao {
        bool gravado = false;
        // When refused by a check: the column whose control takes the focus
        // ("ORGAO" for the organ selector). Empty after a database error.
        QString campo;
    };
    Confirmacao confirmar(int linha, const QString& itemOrgao);

    // "Cancelar": the entity's edits are dropped.
    void cancelar(int linha);

private:
    Interaction& m_ui;
    QString m_pasta;
    BufferedTable m_entidades;
    std::vector<OrgaosMunicipio::Orgao> m_orgaos;  // of the last selector filled
};

}  // namespace prestador
