#pragma once

#include "data/database.h"

#include <QStringList>

namespace prestador::test {

// Every row of a query, its columns joined by "|" (null written "null").
inline QStringList linhas(Database& db, const QString& sql, const Params& params = {}) {
    QStringList out;
    for (const Row& r : db.query(sql, params)) {
        QStringList colunas;
        for (int i = 0; i < r.size(); ++i) colunas << (r.at(i).isNull() ? QStringLiteral("null") : r.at(i).toText());
        out << colunas.join(QLatin1Char('|'));
    }
    return out;
}

// The first column of the first row; "<sem linha>" when there is none.
inline QString valor(Database& db, const QString& sql, const Params& params = {}) {
    const Rows r = db.query(sql, params);
    return r.empty() ? QStringLiteral("<sem linha>") : r.first().at(0).toText();
}

}  // namespace prestador::test
