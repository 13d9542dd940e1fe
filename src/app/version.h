#pragma once

#include <QString>

namespace prestador {

// The program's version: four numbers joined by "." (major.minor.release.build).
QString GetBuildInfo();

// Names the program shows and writes into its documents.
inline const QString& productName() {
    static const QString name = QStringLiteral("ZUNA 8.0 - MÓDULO TCE/MS (SICOM)");
    return name;
}
inline const QString& makerName() {
    static const QString name = QStringLiteral("Quorvel");
    return name;
}

}  // namespace prestador
