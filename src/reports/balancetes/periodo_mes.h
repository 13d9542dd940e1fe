#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace prestador::balancetes {

// The twelve entries of the month lists: "01 - Janeiro" ... "12 - Dezembro".
const QStringList& mesesReferencia();
// The month's name as the titles and texts print it: "Janeiro", "Março".
QString nomeMes(int mes);

// The dates of a reference month as the monthly reports read them.
//
// `DtIni` is the first day of the month except in January, where it is the
// 2nd (the opening balances of the exercise are entered on the 1st);
// `inicio` is always the first day, the start of the reports' own period.
// `sDtIni` and `sDtFim` are the same days as the database writes a date,
// day.month.year in apostrophes ('01.03.2016', '31.03.2016'); statements
// bind `inicio` and `DtFim` as parameters instead of pasting these texts.
struct PeriodoMes {
    int ano = 0;
    int mes = 0;          // 1 to 12
    QDate DtIni;
    QDate DtFim;          // last day of the month
    QDate inicio;         // first day of the month
    QString sDtIni;
    QString sDtFim;
    QString MesGeral;     // "01" to "12"

    static PeriodoMes doMes(int ano, int mes);
};

}  // namespace prestador::balancetes
