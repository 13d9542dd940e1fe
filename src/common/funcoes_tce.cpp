#include "common/funcoes_tce.h"

namespace prestador {

bool VerificaOrgaoDuplicado(Database& db) {
    return !db.query(QStringLiteral("SELECT   COUNT(*),   CODAUDESP  FROM   TABEMPRESA  GROUP BY   CODAUDESP  "
                                    "HAVING   COUNT(*) > 1 "))
                .empty();
}

}  // namespace prestador
