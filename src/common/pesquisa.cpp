#include "common/pesquisa.h"

#include <QStringList>

namespace prestador {

CondicaoPesquisa PESQUISA(const QString& campo, const QString& valor) {
    CondicaoPesquisa c;
    QStringList partes;
    const QStringList termos = valor.split(QLatin1Char(';'));
    for (qsizetype i = 0; i < termos.size(); ++i) {
        // Upper-cased as the database's UPPER does it for the accounting
        // database's character set, accents included ("são" finds "SÃO GABRIEL").
        const QString termo = termos[i].trimmed().toUpper();
        c.params.emplace_back(i == 0 ? termo + QLatin1Char('%') : QLatin1Char('%') + termo + QLatin1Char('%'));
        partes << QStringLiteral(" (Upper(") + campo + QStringLiteral(") like ?)");
    }
    c.sql = partes.join(QStringLiteral(" AND "));
    return c;
}

}  // namespace prestador
