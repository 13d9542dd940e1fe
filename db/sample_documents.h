#pragma once

#include <QString>

namespace prestador::sample {

// Brazilian taxpayer numbers for the sample's people and firms: the check
// digits of the federal registers computed from the base digits, and written
// with their usual punctuation (123.456.789-09, 12.345.678/0001-95).
struct SampleDocuments {
    // `base` holds the first nine digits of a CPF.
    static QString cpf(qint64 base);
    // `root` the eight digits of the firm, `branch` its four-digit branch.
    static QString cnpj(qint64 root, int branch = 1);
};

}  // namespace prestador::sample
