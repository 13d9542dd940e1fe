#pragma once

#include "data/database.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace prestador {

// A statement written with named markers (":MES", ":ENT", ":PROGRAMA") where the
// values go. The server receives it with "?" in their place, prepared once; each
// run binds the values by name, in the order the markers appear in the text, so
// a value that several sub-selects need is given once.
class ConsultaParametrizada {
public:
    explicit ConsultaParametrizada(const QString& textoComNomes);

    // The statement as the server receives it.
    const QString& sql() const { return m_sql; }
    const QStringList& nomes() const { return m_nomes; }

    // The parameters in marker order. A marker without a value is a fault of the
    // writer: std::logic_error.
    Params parametros(const QHash<QString, Value>& valores) const;

    // Prepares the statement (once per connection and text) and runs it.
    Rows executa(Database& db, const QHash<QString, Value>& valores) const;

private:
    QString m_sql;
    QStringList m_nomes;
};

}  // namespace prestador
