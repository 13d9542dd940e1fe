/*
 * Shared helpers for the PPA/LOA writers. They format dates with a zero fallback, build the SQL
 * conditions that decide which plan actions and amendments count, spell amounts for messages and
 * run the duplicate organ check.
 */
#include "generator/ppaloa/campos_ppaloa.h"

#include "common/funcoes_tce.h"
#include "generator/court_record.h"
#include "generator/generation_context.h"

namespace prestador {

QString dataOuZeros(const Value& data) {
    // A null value and a text that is blank after trimming both count as no date, so a date
    // holding only spaces also gives the eight zeros.
    if (data.isNull() || data.toText().trimmed().isEmpty()) return QStringLiteral("00000000");
    return CourtRecord::format(FieldKind::DSBarra, data, 8);
}

QString resolverCodigoOrgao() { return QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão "); }

namespace {

// The laws whose amendments are in force on the first day of the exercise.
const QString kLeisEmVigor = QStringLiteral(
    "(SELECT Z.CODLEI FROM PPA_CADASTRO Z "
    "WHERE Z.DTINIALT <= '01.01.' || (SELECT CAST(CADCLI.MEXER AS VARCHAR(4)) FROM CADCLI))");

}  // namespace

QString acaoQueConta(const QString& a) {
    // The alias fills every %1, and %2 is the subquery of laws whose amendment start date is on or
    // before the string '01.01.' followed by the CADCLI exercise year.
    return QStringLiteral("((%1.TIPO_LANC = 'NV') OR (%1.TIPO_LANC = 'IN' AND %1.CODLEI IN %2))").arg(a, kLeisEmVigor);
}

QString alteracaoQueConta(const QString& y) {
    return QStringLiteral("(%1.SITUACAO = 'AL' AND %1.CODLEI IN %2)").arg(y, kLeisEmVigor);
}

QString textoMoeda(const Decimal& valor) {
    // All digits of the value's own scale are written with a comma, then trailing zeros and a
    // dangling comma are stripped: 1500,00 becomes 1500 and 1500,50 becomes 1500,5. The comma
    // check keeps the zeros of a whole number written with scale zero, such as 1500.
    QString texto = valor.toString(valor.scale(), QLatin1Char(','));
    if (texto.contains(QLatin1Char(','))) {
        while (texto.endsWith(QLatin1Char('0'))) texto.chop(1);
        if (texto.endsWith(QLatin1Char(','))) texto.chop(1);
    }
    return texto;
}

void verificaOrgaoDuplicado(GenerationContext& ctx) {
    // At most one error is logged per call, and only when the check reports a duplicate.
    if (VerificaOrgaoDuplicado(ctx.db))
        ctx.out.logError(QStringLiteral("Código do Órgão"),
                         QStringLiteral("Existe código de órgão Duplicado entre as Entidades."), resolverCodigoOrgao());
}

}  // namespace prestador
