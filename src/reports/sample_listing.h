#pragma once

#include "reports/report.h"

namespace prestador::report {

// The worked example of a listing, to copy when writing a report: commitments
// by entity and budget unit, with a group total after each unit and entity,
// each row's share of the month's total (worked out before the rows print),
// rows shaded white and money green, the grand total, the signatures and
// "Página X de Y" at the foot of every page.
//
// A report class of the catalogues does the same: run its query, turn the
// result into a ReportTable (ReportTable::fromRows), build the layout and
// hand it to ReportPrinter::preview.
//
// Columns of the rows: EMPRESA, NOME_EMPRESA, UNIDADE, NOME_UNIDADE, NEMPG,
// DATAE, CREDOR, HISTORICO, VALOR; sorted by EMPRESA, UNIDADE, NEMPG.
class SampleListing {
public:
    struct Heading {
        QString entity;         // the entity or municipality of the header
        QString month;          // "JANEIRO DE 2024"
        QString authority[2];   // name, position
        QString finance[2];
        QString accountant[2];
    };

    static Report build(ReportTable rows, const Heading& heading);
    // Made-up rows for demonstrations and tests: `count` commitments spread
    // over two entities with two units each.
    static ReportTable demoRows(int count);
};

}  // namespace prestador::report
