#include "common/documento.h"

#include <vector>

namespace prestador {

namespace {

// The digits of a number as typed, or nothing when it holds a stray character.
std::vector<int> digitos(const QString& texto) {
    std::vector<int> d;
    for (QChar c : texto) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d.push_back(c.unicode() - '0');
        else if (c != QLatin1Char('.') && c != QLatin1Char('-') && c != QLatin1Char('/') && c != QLatin1Char(' '))
            return {};
    }
    return d;
}

// Check digit of the first `n` digits with the weights given, modulo 11.
int digitoVerificador(const std::vector<int>& d, const std::vector<int>& pesos) {
    int soma = 0;
    for (size_t i = 0; i < pesos.size(); ++i) soma += d[i] * pesos[i];
    const int resto = soma % 11;
    return resto < 2 ? 0 : 11 - resto;
}

bool confere(const std::vector<int>& d, size_t tamanho, const std::vector<int>& pesos1,
             const std::vector<int>& pesos2) {
    if (d.size() != tamanho) return false;
    bool todosIguais = true;
    for (int x : d) todosIguais = todosIguais && x == d.front();
    if (todosIguais) return false;
    return digitoVerificador(d, pesos1) == d[tamanho - 2] && digitoVerificador(d, pesos2) == d[tamanho - 1];
}

}  // namespace

bool CpfValido(const QString& cpf) {
    return confere(digitos(cpf), 11, {10, 9, 8, 7, 6, 5, 4, 3, 2}, {11, 10, 9, 8, 7, 6, 5, 4, 3, 2});
}

bool CnpjValido(const QString& cnpj) {
    return confere(digitos(cnpj), 14, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
}

}  // namespace prestador
