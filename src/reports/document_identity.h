#pragma once

#include <QString>

namespace prestador::report {

// The names written into the properties of every PDF and spreadsheet the
// program produces: the author is the maker's company, the title the suite's
// product name, the creator this program with its version.
struct DocumentIdentity {
    static QString maker() { return QStringLiteral("Quorvel"); }
    static QString product() { return QStringLiteral("ZUNA"); }
    static QString program() { return QStringLiteral("Prestador " PRESTADOR_VERSION); }
};

}  // namespace prestador::report
