#pragma once

#include <QString>

namespace prestador {

// Brazilian taxpayer numbers, checked by the published rule of the federal
// register: the number may come punctuated ("529.982.247-25",
// "11.222.333/0001-81") or bare; it is valid when its digits are eleven (CPF)
// or fourteen (CNPJ), not all the same, and both check digits are right.
// Any character other than digits, ".", "-", "/" and blanks makes it invalid.
bool CpfValido(const QString& cpf);
bool CnpjValido(const QString& cnpj);

}  // namespace prestador
