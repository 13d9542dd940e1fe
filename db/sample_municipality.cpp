#include "sample_municipality.h"

// Provisional: the full generator replaces this file.
namespace prestador::sample {

void fill(Database& db, const Options& options, Interaction*) {
    db.transaction([&] {
        db.execute(QStringLiteral("INSERT INTO CADCLI (CLNT1, MEXER) VALUES (?, ?)"),
                   {QStringLiteral("PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL"), QString::number(options.exercicio)});
    });
}

void writeCourtTables(const QString&) {}

}  // namespace prestador::sample
