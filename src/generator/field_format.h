#pragma once

#include "common/decimal.h"

#include <QDate>
#include <QString>
#include <stdexcept>

namespace prestador {

// The kinds of field of the court's fixed-width files.
//  S            text, left-aligned, blanks on the right, always exactly the width
//  N            whole number, "0" on the left (never cut: a longer value stays longer)
//  V            money with two decimals and a decimal comma, "0" on the left, the
//               sign in the first position
//  D            date "DD/MM/YYYY" (10 characters whatever the width)
//  DSBarra      date "DDMMYYYY" (8 characters whatever the width)
//  CPFSemPontos CPF/CNPJ without ".", "-", "/" and ",", "0" on the left
//  Texto        a value the writer has already formatted, written as it is
//               (record layouts only; Ret has no such kind)
enum class FieldKind { S, N, V, D, DSBarra, CPFSemPontos, Texto };

// A value that a field of kind V, D or DSBarra cannot read as a number or a date
// (an empty value included). Not caught by the file writers: it ends the
// generation run like the platform's conversion error did.
class ConversionError : public std::invalid_argument {
public:
    explicit ConversionError(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The field formatter. `tipo` is the kind's name as the writers spell it ("S",
// "N", "V", "D", "DSBarra", "CPFSemPontos", compared exactly); for any other
// name the result is the value without its CR LF pairs, cut to the width.
QString Ret(const QString& tipo, const QString& valor, int tamanho);
QString Ret(FieldKind tipo, const QString& valor, int tamanho);

// Kind V from an exact amount: rounded to four decimals and then to two, half
// away from zero, written "#0.00" with a decimal comma, filled with "0" on the
// left to the width, the sign in the first position.
QString RetValor(const Decimal& valor, int tamanho);
// Kinds D ("DD/MM/YYYY") and DSBarra ("DDMMYYYY") from a date; throws
// ConversionError for an invalid date.
QString RetData(FieldKind tipo, const QDate& data);

// The text without any carriage return or line feed.
QString TiraEnter(const QString& texto);

// The number of lines of a text file after the first one (0 for an empty file
// or a file of one line). A line ends at CR LF, at a lone CR or at a lone LF.
int QuantasLin(const QString& nomeDoArquivo);

// Length of the text without leading and trailing blanks (and other control
// characters), as the formatter measures it.
int trimmedLength(const QString& text);

}  // namespace prestador
