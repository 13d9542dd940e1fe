#pragma once

#include "common/interaction.h"

#include <QString>
#include <optional>

namespace prestador {

// What kind of error reached the global handler.
enum class ErrorKind {
    Server,      // reported by the database server with its numeric error code
    Database,    // the data layer's own errors (dataset, field, driver) without a server code
    Conversion,  // a text that is not a valid number or date
    Other,       // anything else
};

// One message box: caption, icon, text.
struct ErrorBox {
    QString caption;
    Interaction::Icon icon = Interaction::Icon::Information;
    QString text;
    bool operator==(const ErrorBox&) const = default;
};

// How the global handler answers one error: the box to show (none for some
// errors) and whether the main connection must be reopened after it.
struct Explanation {
    std::optional<ErrorBox> box;
    bool reconnect = false;
};

// The Portuguese explanation of an error that the code did not catch, by its
// kind, its message and (for server errors) the server's error code. The
// messages are matched in the wording of the class library the rules were
// written for; describeError (descricao_erro.h) brings real errors into it.
Explanation explainError(ErrorKind kind, const QString& message, long serverCode = 0);

// The explanation of a server error code; none for a code the table does not
// know. `message` is the error's own text, appended to some explanations.
std::optional<ErrorBox> TrataErroIB(long code, const QString& message);
bool TrataErroIBConhece(long code);

// The maker's download site and support address named in some explanations.
extern const QString kSiteFabricante;
extern const QString kEmailSuporte;

}  // namespace prestador
