// The sample municipality: São José do Sul (MS), exercise 2016 by default.
//
// Entities (court organ code / organ type):
//   1 Prefeitura Municipal (01/02), 2 Câmara Municipal (02/01),
//   3 Fundo Municipal de Saúde (03/05), 4 Fundo Municipal de Previdência
//   Social - FUNPREV (04/06).
// Budget: programs, actions and units with the enacted budget (DESORC) equal
// to the multi-year plan's resources for the exercise (PPA 2014-2017, one
// amendment in force from 1 January and one from July); revenue fichas with
// their court rubrics, FUNDEB deductions and collections through the year;
// expenditure fichas with commitments, reinforcements, annulments,
// liquidations (with invoices), payment orders apportioned to the
// commitments, retentions (ISS and IRRF as revenue of the prefeitura; INSS,
// RPPS, IRRF of the other entities and bank consignações as extra-budgetary
// deposits paid over the next month), transfers to the Câmara and to the
// health fund, restos a pagar of 2014 and 2015, bank and cash accounts with
// their movements, and a balanced journal whose cash and bank lines match the
// treasury movements account by account. Also works, biddings, contracts and
// their amendments, agreements, assets, travel allowances, a petty-cash
// advance, responsible persons and the hand-entered annexes of March.
//
// Months and entities the pre-generation analysis passes:
//   - the prefeitura (1) in every month but November. March is the reference
//     month: every file of the monthly set has records there (revenue and a
//     revenue correction, amendments with their laws, commitments and an
//     annulment, liquidations and an annulled liquidation, extra-budgetary
//     movements, payments and a payment returned by the bank, restos a pagar
//     paid and registered, contracts with work, amendment and rescission,
//     invoices, accounts);
//   - the Câmara (2) and the health fund (3) in every month;
//   - the pension fund (4) in no month: its registers keep the faults that
//     the analysis finds whatever the month: a work with no situation and a
//     six-digit latitude, a commitment whose creditor is not its contract's,
//     a contract whose validity ends before it starts, an extra-budgetary
//     account without court type and sub-type, a resto a pagar with
//     incomplete codes, two bank accounts with the same digits
//     (45.678-9 and 456789).
// November in the prefeitura holds the faults of the month: commitments to a
// creditor with an invalid CNPJ and to one with an invalid CPF (paid in
// December, so the December files carry them while December's analysis
// passes), a works commitment without its work, a reinforcement, a works
// commitment whose work belongs to another unit, a contract published next
// year, an order whose whole value was withheld, an order without history;
// and, for the run's apportionment checks, a paid order never apportioned and
// one apportioned a cent short (those two checks look at every entity, so
// November fails them for all).
//
// Sizes: Small (the default, for tests) holds some 700 commitments and some
// 17 thousand journal lines; Large (for benchmarks) multiplies the units of
// the big entities and the commitments of each ficha into about 30 thousand
// commitments and 700 thousand journal lines.
//
// Everything comes from the sample's own pseudo-random sequence (SampleRandom)
// seeded by Options::seed: the same options always give the same database.

#include "sample_municipality.h"

#include "sample_builder.h"

namespace prestador::sample {

void fill(Database& db, const Options& options, Interaction* progress) {
    SampleBuilder(db, options, progress).run();
}

}  // namespace prestador::sample
