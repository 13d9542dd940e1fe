#pragma once

#include "errors/regras_erro.h"

#include <QString>
#include <exception>

namespace prestador {

// An error as the explanation rules see it.
struct ErrorDescription {
    ErrorKind kind = ErrorKind::Other;
    QString message;
    long serverCode = 0;
};

// Describes an error caught anywhere in the program in the terms of the
// explanation rules. Situations that the database server or this program's
// data layer word differently from the class library the rules were written
// for are brought into that wording:
// - a server error counts by the first of its codes that the server-code
//   table explains (Firebird reports an update conflict as "deadlock" first);
// - a NOT NULL column left empty ("validation error for column ... value
//   "*** null ***"") is the field's "must have a value";
// - the server's "conversion error from string" is a conversion error;
// - a row asked of an empty result is the operation on an empty dataset;
// - DbError without a server code, FieldNotFound and ClientLibraryError are
//   the data layer's own errors; std::invalid_argument is a conversion error.
ErrorDescription describeError(std::exception_ptr error);

// The same, for a message alone (the post-error handlers pass only the text).
QString classLibraryWording(const QString& message);

}  // namespace prestador
