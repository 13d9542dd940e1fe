#pragma once

#include "data/database.h"

#include <QHash>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace prestador {

// The rows of a level below the commitment (sources, works, creditors), read
// once for the whole month and kept by the key of the record they belong to,
// in the order the query gives them. Every key column is one of the query's
// grouping columns, so each key's rows come in the order a query filtered on
// that key alone gives them. A row with a null key value belongs to nothing,
// as a filter on a null matches nothing.
class LinhasPorEmpenho {
public:
    using Chave = std::function<std::optional<QString>(const Row&)>;

    LinhasPorEmpenho(const Rows& rows, const Chave& chave);

    // The rows of a key; none for a missing key.
    const std::vector<Row>& de(const std::optional<QString>& chave) const;

private:
    QHash<QString, std::vector<Row>> m_linhas;
};

}  // namespace prestador
