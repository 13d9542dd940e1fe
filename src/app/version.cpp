#include "app/version.h"

namespace prestador {

QString GetBuildInfo() {
    return QStringLiteral(PRESTADOR_VERSION);
}

}  // namespace prestador
