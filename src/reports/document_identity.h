#pragma once

#include "app/version.h"

#include <QString>

namespace prestador::report {

// The names written into the properties of every PDF and spreadsheet the
// program produces: the author is the maker's company, the title the suite's
// product name (both kept in app/version.h), the creator this program with
// its version.
struct DocumentIdentity {
    static QString maker() { return makerName(); }
    static QString product() { return productName(); }
    static QString program() { return QStringLiteral("Prestador ") + GetBuildInfo(); }
};

}  // namespace prestador::report
