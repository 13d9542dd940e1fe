#pragma once

#include "sample_municipality.h"

#include <QString>

namespace prestador::sample {

// A complete installation inside one folder: the configuration file, the
// exercise's database filled with the sample municipality and the court's
// reference tables in the table-definition folder.
//   DIR/ZUNA.INI
//   DIR/ZUNA_8/dados/ARQ<ano>/ZUNA<ano>.FDB
//   DIR/ZUNA_8/TABDEF/*.xml
struct DemoInstallation {
    QString folder;
    QString iniPath;
    QString databasePath;
    QString tabdefFolder;
    QString dataFolder;

    static DemoInstallation at(const QString& folder, int exercicio);
    // False when the folder already holds an installation (nothing is touched).
    bool exists() const;
    // Creates it; `overwrite` replaces an existing installation.
    void create(const Options& options, bool overwrite, Interaction* progress = nullptr) const;
};

}  // namespace prestador::sample
