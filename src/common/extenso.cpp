#include "common/extenso.h"

#include <QStringList>
#include <vector>

namespace prestador {

namespace {

const char* const kUnidades[] = {"zero",  "um",     "dois",     "três",      "quatro",    "cinco",    "seis",
                                 "sete",  "oito",   "nove",     "dez",       "onze",      "doze",     "treze",
                                 "quatorze", "quinze", "dezesseis", "dezessete", "dezoito", "dezenove"};
const char* const kDezenas[] = {"", "", "vinte", "trinta", "quarenta", "cinquenta", "sessenta", "setenta", "oitenta",
                                "noventa"};
const char* const kCentenas[] = {"",           "cento",      "duzentos",   "trezentos",  "quatrocentos",
                                 "quinhentos", "seiscentos", "setecentos", "oitocentos", "novecentos"};
// Singular and plural of each group of three digits above the units.
const char* const kEscalas[][2] = {{"", ""},
                                   {"mil", "mil"},
                                   {"milhão", "milhões"},
                                   {"bilhão", "bilhões"},
                                   {"trilhão", "trilhões"},
                                   {"quatrilhão", "quatrilhões"},
                                   {"quintilhão", "quintilhões"}};

QString u(const char* s) {
    return QString::fromUtf8(s);
}

// 1 to 999.
QString grupo(int n) {
    if (n == 100) return QStringLiteral("cem");
    QStringList partes;
    if (n >= 100) partes << u(kCentenas[n / 100]);
    const int resto = n % 100;
    if (resto >= 20) {
        partes << u(kDezenas[resto / 10]);
        if (resto % 10) partes << u(kUnidades[resto % 10]);
    } else if (resto > 0) {
        partes << u(kUnidades[resto]);
    }
    return partes.join(QStringLiteral(" e "));
}

// A whole number greater than zero.
QString inteiroExtenso(quint64 n) {
    std::vector<int> grupos;  // from the units upwards
    for (; n > 0; n /= 1000) grupos.push_back(static_cast<int>(n % 1000));
    struct Parte {
        QString texto;
        int valor;
    };
    std::vector<Parte> partes;  // from the highest group down, only the non-zero ones
    for (int i = static_cast<int>(grupos.size()) - 1; i >= 0; --i) {
        const int g = grupos[static_cast<size_t>(i)];
        if (g == 0) continue;
        QString texto = (i == 1 && g == 1) ? QString() : grupo(g);
        if (i > 0) {
            const QString escala = u(kEscalas[i][g == 1 ? 0 : 1]);
            texto = texto.isEmpty() ? escala : texto + QLatin1Char(' ') + escala;
        }
        partes.push_back({texto, g});
    }
    QString out;
    for (size_t i = 0; i < partes.size(); ++i) {
        if (i > 0) {
            // "mil e cem", "um milhão e duzentos mil", but "mil duzentos e trinta".
            const bool ultimo = i + 1 == partes.size();
            const int v = partes[i].valor;
            out += (ultimo && (v < 100 || v % 100 == 0)) ? QStringLiteral(" e ") : QStringLiteral(" ");
        }
        out += partes[i].texto;
    }
    return out;
}

}  // namespace

QString ValorExtenso(const Money& valor) {
    const qint64 centavosTotal = valor.unitsAt(2);
    const quint64 absoluto = centavosTotal < 0 ? static_cast<quint64>(-(centavosTotal + 1)) + 1
                                               : static_cast<quint64>(centavosTotal);
    const quint64 reais = absoluto / 100;
    const int centavos = static_cast<int>(absoluto % 100);

    QStringList partes;
    if (reais > 0) {
        QString r = inteiroExtenso(reais);
        if (reais == 1)
            r += QStringLiteral(" real");
        else if (reais % 1000000 == 0)
            r += QStringLiteral(" de reais");  // "um milhão de reais"
        else
            r += QStringLiteral(" reais");
        partes << r;
    }
    if (centavos > 0) partes << grupo(centavos) + (centavos == 1 ? QStringLiteral(" centavo") : QStringLiteral(" centavos"));
    if (partes.isEmpty()) return QStringLiteral("zero reais");
    const QString texto = partes.join(QStringLiteral(" e "));
    return centavosTotal < 0 ? QStringLiteral("menos ") + texto : texto;
}

}  // namespace prestador
