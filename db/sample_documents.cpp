#include "sample_documents.h"

#include <array>

namespace prestador::sample {

namespace {

int checkDigit(const QString& digits, const int* weights, int count) {
    int sum = 0;
    for (int i = 0; i < count; ++i) sum += digits.at(i).digitValue() * weights[i];
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

constexpr std::array<int, 10> CpfWeights{11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
constexpr std::array<int, 13> CnpjWeights{6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};

QString withCpfDigits(QString d) {
    d.append(QString::number(checkDigit(d, CpfWeights.data() + 1, 9)));
    d.append(QString::number(checkDigit(d, CpfWeights.data(), 10)));
    return d;
}

QString withCnpjDigits(QString d) {
    d.append(QString::number(checkDigit(d, CnpjWeights.data() + 1, 12)));
    d.append(QString::number(checkDigit(d, CnpjWeights.data(), 13)));
    return d;
}

}  // namespace

QString SampleDocuments::cpf(qint64 base) {
    const QString d = withCpfDigits(QStringLiteral("%1").arg(base % 1000000000, 9, 10, QLatin1Char('0')));
    return d.mid(0, 3) + QLatin1Char('.') + d.mid(3, 3) + QLatin1Char('.') + d.mid(6, 3) + QLatin1Char('-') + d.mid(9, 2);
}

QString SampleDocuments::cnpj(qint64 root, int branch) {
    const QString d = withCnpjDigits(QStringLiteral("%1%2")
                                         .arg(root % 100000000, 8, 10, QLatin1Char('0'))
                                         .arg(branch % 10000, 4, 10, QLatin1Char('0')));
    return d.mid(0, 2) + QLatin1Char('.') + d.mid(2, 3) + QLatin1Char('.') + d.mid(5, 3) + QLatin1Char('/') +
           d.mid(8, 4) + QLatin1Char('-') + d.mid(12, 2);
}

}  // namespace prestador::sample
