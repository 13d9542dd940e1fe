#include "generator/ppaloa/campos_ppaloa.h"

#include "common/funcoes_tce.h"
#include "generator/court_record.h"
#include "generator/generation_context.h"

namespace prestador {

QString dataOuZeros(const Value& data) {
    if (data.isNull() || data.toText().trimmed().isEmpty()) return QStringLiteral("00000000");
    return CourtRecord::format(FieldKind::DSBarra, data, 8);
}

QString resolverCodigoOrgao() { return QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão "); }

void verificaOrgaoDuplicado(GenerationContext& ctx) {
    if (VerificaOrgaoDuplicado(ctx.db))
        ctx.out.logError(QStringLiteral("Código do Órgão"),
                         QStringLiteral("Existe código de órgão Duplicado entre as Entidades."), resolverCodigoOrgao());
}

}  // namespace prestador
