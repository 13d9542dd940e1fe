#include "errors/descricao_erro.h"

#include "data/database.h"

#include <QRegularExpression>

namespace prestador {

namespace {

constexpr long kConversionError = 335544334;  // conversion error from string

QString texto(const std::exception& e) {
    return QString::fromUtf8(e.what());
}

}  // namespace

QString classLibraryWording(const QString& message) {
    // Firebird: validation error for column "CADRESP"."NOME", value "*** null ***"
    static const QRegularExpression nulo(
        QString::fromLatin1(R"re(validation error for column (?:"[^"]*"\.)?"?([^",]+)"?, value "\*\*\* null \*\*\*")re"));
    if (const auto m = nulo.match(message); m.hasMatch())
        return QStringLiteral("Field '") + m.captured(1) + QStringLiteral("' must have a value");
    // The data layer: a row asked of a query that returned none.
    if (message == QLatin1String("consulta sem registros"))
        return QStringLiteral("Cannot perform this operation on an empty dataset");
    return message;
}

ErrorDescription describeError(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const DbError& e) {
        if (e.iscCode() == 0) return {ErrorKind::Database, e.message(), 0};
        const QString wording = classLibraryWording(e.message());
        if (wording != e.message()) return {ErrorKind::Database, wording, 0};
        if (e.iscCode() == kConversionError) return {ErrorKind::Conversion, e.message(), 0};
        long code = e.iscCode();
        for (long c : e.codes())
            if (TrataErroIBConhece(c)) {
                code = c;
                break;
            }
        return {ErrorKind::Server, e.message(), code};
    } catch (const FieldNotFound& e) {
        return {ErrorKind::Database, texto(e), 0};
    } catch (const ClientLibraryError& e) {
        return {ErrorKind::Database, texto(e), 0};
    } catch (const std::invalid_argument& e) {
        return {ErrorKind::Conversion, texto(e), 0};
    } catch (const std::out_of_range& e) {
        const QString wording = classLibraryWording(texto(e));
        return {wording != texto(e) ? ErrorKind::Database : ErrorKind::Other, wording, 0};
    } catch (const std::exception& e) {
        return {ErrorKind::Other, texto(e), 0};
    } catch (...) {
        return {ErrorKind::Other, QString(), 0};
    }
}

}  // namespace prestador
