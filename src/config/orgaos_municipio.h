#pragma once

#include "data/court_table.h"

#include <QString>
#include <vector>

namespace prestador {

// The court's list of municipalities and their organs, MS_municipio_orgaos.xml
// of the table-definition folder: one row per organ, the rows of one
// municipality next to each other. Read again at every use, so a replaced
// file is seen at once.
class OrgaosMunicipio {
public:
    static const QString kArquivo;  // "MS_municipio_orgaos.xml"

    struct Municipio {
        QString codigo;
        QString nome;
        // The item of the municipality list: "9999 - Município Modelo".
        QString item() const { return codigo + QStringLiteral(" - ") + nome; }
    };
    struct Orgao {
        QString codMunicipio;
        QString codOrgao;
        QString orgao;
        QString codTipoOrgao;
        QString tipo;
        // The item of the organ selector: "01 - Prefeitura Municipal ...".
        QString item() const { return codOrgao + QStringLiteral(" - ") + orgao; }
        // What the window shows beside "Tipo de Órgão": "1 - Prefeitura".
        QString tipoTexto() const { return codTipoOrgao + QStringLiteral(" - ") + tipo; }
    };

    // Throws CourtTableError when the file is missing or unreadable.
    static OrgaosMunicipio carregar(const QString& pastaTabelas);

    // One entry per run of rows of the same municipality, in file order.
    std::vector<Municipio> municipios() const;
    // The organs of a municipality (codes compared as text), in file order.
    std::vector<Orgao> orgaos(const QString& codMunicipio) const;

private:
    CourtTable m_tabela;
};

// The code that starts a list item: the item cut at "-" and at blanks, the
// first piece ("9999 - Município Modelo" gives "9999").
QString codigoDoItem(const QString& item);

}  // namespace prestador
