#pragma once

#include "common/decimal.h"

#include <QChar>
#include <QString>
#include <QVariant>

namespace prestador {

// Text, number and date helpers shared by every window and file writer.
// Texts are indexed from 1 in the descriptions below, as the users' manuals do.

// ---------------------------------------------------------------------------
// Leading zeros and digits

// The digits of `Texto` (everything else dropped), filled on the left with "0"
// up to `Casas` characters; with more digits than `Casas`, the last `Casas`.
// StrZero("12.345-6", 5) = "23456"; StrZero("12.345-6", 9) = "000123456".
QString StrZero(const QString& Texto, int Casas);
// The decimal form of `Intei` filled on the left with "0" up to `Casas`
// characters, keeping the last `Casas` when longer. A negative number keeps its
// "-" after the added zeros: IntZero(-5, 3) = "0-5".
QString IntZero(qint64 Intei, int Casas);
// `Carac` repeated `Qtd` times; empty when `Qtd` is 0 or less.
QString Replic(int Qtd, QChar Carac);
// The last `NumChars` characters, or the whole text when it is not longer.
QString Right(const QString& InString, int NumChars);
// The characters "0" to "9" of the text, in order.
QString OnlyDigit(const QString& InString);
inline QString Peganumero(const QString& X) { return OnlyDigit(X); }
// True when `Campo` is a non-empty piece of "0123456789" (for one character:
// it is a digit).
bool IsDigit(const QString& Campo);
// The text without any blank, inside ones too.
QString AllTrim(const QString& Texto);
// True when the text is empty or made only of blanks.
bool Empty(const QString& InString);
// The letters a to z turned into A to Z; every other character unchanged.
QString Upper(const QString& InString);
inline QString IifStr(bool Quest, const QString& Var1, const QString& Var2) { return Quest ? Var1 : Var2; }
// 0 for a null or empty value, otherwise the value as a real number.
double VarToFloat(const QVariant& Valor);

// ---------------------------------------------------------------------------
// Document numbers

// The digits of `Codigo` punctuated by their count: 14 as a CNPJ
// (00.000.000/0000-00), 12 as a CEI (00.000.00000-00), 11 as a CPF
// (000.000.000-00); any other count as bare digits.
QString MascaraCnpjCpfCei(const QString& Codigo);

// ---------------------------------------------------------------------------
// Dates and periods

// The last day of month `mes` ("1" or "01" to "12") of year `ano` as two
// characters; empty for a month outside 1 to 12. A month or year that is not a
// number raises std::invalid_argument.
QString PegaDia(const QString& mes, const QString& ano);
// Gregorian leap year.
bool AnoBiSexto(int Year);
// The last day of month `wmes` of `wano`: a month above 12 counts as December,
// month 0 (or less) as December of the year before.
int retorna_ultimo_dia_mes(int wmes, int wano);
// The period `Peri` moved back by `Qtd` months, in the layout it came in:
// "AAMM", "AAAAMM", "MM/AA" or "MM/AAAA". DecPeri("01/2016", 1) = "12/2015";
// DecPeri("1601", 13) = "1412".
QString DecPeri(const QString& Peri, int Qtd);

// ---------------------------------------------------------------------------
// Numbers by a picture

// `Campo` written after the picture `Forma` ("." the thousands mark, ","
// before the decimals, e.g. "###.###.##0,00"), rounded half away from zero to
// the picture's decimals and padded with blanks on the left to its length.
// Formatar("###.##0,00", -1234.5) = " -1.234,50".
QString Formatar(const QString& Forma, const Decimal& Campo);

}  // namespace prestador
