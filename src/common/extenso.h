#pragma once

#include "common/decimal.h"

#include <QString>

namespace prestador {

// An amount of money written out in Portuguese words, rounded to centavos
// half away from zero: 1234.56 -> "mil duzentos e trinta e quatro reais e
// cinquenta e seis centavos"; 1 -> "um real"; 0.01 -> "um centavo";
// 2000000 -> "dois milhões de reais"; a negative amount starts with "menos".
QString ValorExtenso(const Money& valor);

}  // namespace prestador
