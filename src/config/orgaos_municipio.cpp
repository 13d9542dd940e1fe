/*
 * Reads the court's municipality and organ table through CourtTable. It derives the list of
 * municipalities and each municipality's organs from its rows, and provides the helper that takes
 * the code from a list item.
 */
#include "config/orgaos_municipio.h"

#include <QRegularExpression>

namespace prestador {

const QString OrgaosMunicipio::kArquivo = QStringLiteral("MS_municipio_orgaos.xml");

OrgaosMunicipio OrgaosMunicipio::carregar(const QString& pastaTabelas) {
    OrgaosMunicipio o;
    o.m_tabela = CourtTable::load(pastaTabelas, kArquivo);
    return o;
}

std::vector<OrgaosMunicipio::Municipio> OrgaosMunicipio::municipios() const {
    std::vector<Municipio> out;
    QString ultimo;
    for (int r = 0; r < m_tabela.rowCount(); ++r) {
        const QString codigo = m_tabela.text(r, u"CodMunicipio");
        // Only repeats on consecutive rows are skipped, so a municipality whose rows are split in
        // the file appears once for each run.
        if (codigo == ultimo) continue;
        out.push_back({codigo, m_tabela.text(r, u"Municipio")});
        ultimo = codigo;
    }
    return out;
}

std::vector<OrgaosMunicipio::Orgao> OrgaosMunicipio::orgaos(const QString& codMunicipio) const {
    std::vector<Orgao> out;
    for (int r = 0; r < m_tabela.rowCount(); ++r) {
        // Codes are compared as exact text, so "0001" and "1" are different municipalities.
        if (m_tabela.text(r, u"CodMunicipio") != codMunicipio) continue;
        out.push_back({codMunicipio, m_tabela.text(r, u"CodOrgao"), m_tabela.text(r, u"Orgao"),
                       m_tabela.text(r, u"CodTipoOrgao"), m_tabela.text(r, u"Tipo")});
    }
    return out;
}

QString codigoDoItem(const QString& item) {
    static const QRegularExpression separadores(QStringLiteral("[- ]"));
    // Example: "9999 - Município Modelo" splits into "9999", "Município" and "Modelo", and
    // SkipEmptyParts drops the empty pieces around " - ". An item made only of separators gives an
    // empty string.
    const QStringList partes = item.split(separadores, Qt::SkipEmptyParts);
    return partes.isEmpty() ? QString() : partes.first();
}

}  // namespace prestador
