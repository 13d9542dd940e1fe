#pragma once

#include "data/value.h"

#include <QString>
#include <vector>

namespace prestador {

// A search condition for a WHERE clause with its values, to be bound in order.
struct CondicaoPesquisa {
    QString sql;
    std::vector<Value> params;
};

// The condition that finds rows whose column `campo` holds every term of
// `valor` (terms separated by ";", each trimmed): the first at the start of the
// text, the others anywhere, without regard to case. "ana; silva " on NOME:
//   sql    " (Upper(NOME) like ?) AND  (Upper(NOME) like ?)"
//   params "ANA%", "%SILVA%"
// `campo` is a column name written by the program, never text typed by the user.
CondicaoPesquisa PESQUISA(const QString& campo, const QString& valor);

}  // namespace prestador
