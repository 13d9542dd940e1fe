#pragma once

#include "data/value.h"

#include <QString>
#include <map>
#include <stdexcept>

namespace prestador::cadastros {

// What a registry window's form shows and what the user typed, by column.
using TextosFormulario = std::map<QString, QString>;

// A typed text that its column cannot take; the message names the field.
class CampoInvalido : public std::invalid_argument {
public:
    CampoInvalido(const QString& coluna, const QString& mensagem);
    const QString& coluna() const { return m_coluna; }
    const QString& mensagem() const { return m_mensagem; }

private:
    QString m_coluna;
    QString m_mensagem;
};

// One entry field of a registry form: the column it edits, its label and how
// its text becomes the column's value and back. Amounts are typed and shown
// the Brazilian way (1.234,56), dates as dd/mm/aaaa.
struct CampoFormulario {
    enum class Tipo { Texto, Inteiro, Valor, Data, Mes };

    QString coluna;
    QString rotulo;
    Tipo tipo = Tipo::Texto;
    int tamanho = 0;  // characters a text can hold (0: no limit)

    // The value of the typed text: null for a blank text; a month is written
    // with two digits (3 becomes 03). Throws CampoInvalido.
    Value valor(const QString& texto) const;
    // The text the form shows for a value.
    QString texto(const Value& valor) const;
};

}  // namespace prestador::cadastros
