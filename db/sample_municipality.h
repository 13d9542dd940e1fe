#pragma once

#include "common/interaction.h"
#include "data/database.h"

#include <QString>

namespace prestador::sample {

// A sample municipality for one exercise, always the same for the same options:
// the prefeitura, the câmara and two funds with their budget, revenue and
// expenditure execution, treasury, journal, contracts, works and documents.
enum class Size {
    Small,  // a few hundred records: tests
    Large,  // a big municipality's year: benchmarks
};

struct Options {
    Size size = Size::Small;
    int exercicio = 2016;
    quint32 seed = 2016;
};

// Fills a database that holds the accounting schema and nothing else.
void fill(Database& db, const Options& options, Interaction* progress = nullptr);

// Writes the court's reference tables (DATAPACKET XML files) into `folder`.
void writeCourtTables(const QString& folder);

}  // namespace prestador::sample
