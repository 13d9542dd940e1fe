#include "common/funcoes.h"

#include <QDate>
#include <stdexcept>

namespace prestador {

namespace {

const QString kDigitos = QStringLiteral("0123456789");

bool ehDigito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The integer of a text as the conversion routines read it (blanks around
// allowed); anything else is the conversion error.
int inteiro(const QString& texto) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok) throw std::invalid_argument(QStringLiteral("'%1' is not a valid integer value").arg(texto).toStdString());
    return n;
}

QString ultimos(const QString& texto, int casas) {
    if (casas <= 0) return QString();
    return texto.size() > casas ? texto.right(casas) : texto;
}

}  // namespace

QString StrZero(const QString& Texto, int Casas) {
    if (Casas <= 0) return QString();
    return ultimos(OnlyDigit(Texto).rightJustified(Casas, QLatin1Char('0')), Casas);
}

QString IntZero(qint64 Intei, int Casas) {
    if (Casas <= 0) return QString();
    return ultimos(QString::number(Intei).rightJustified(Casas, QLatin1Char('0')), Casas);
}

QString Replic(int Qtd, QChar Carac) {
    return Qtd <= 0 ? QString() : QString(Qtd, Carac);
}

QString Right(const QString& InString, int NumChars) {
    if (NumChars <= 0) return QString();
    return InString.size() > NumChars ? InString.right(NumChars) : InString;
}

QString OnlyDigit(const QString& InString) {
    QString out;
    out.reserve(InString.size());
    for (QChar c : InString)
        if (ehDigito(c)) out += c;
    return out;
}

bool IsDigit(const QString& Campo) {
    return !Campo.isEmpty() && kDigitos.contains(Campo);
}

QString AllTrim(const QString& Texto) {
    QString out = Texto;
    out.remove(QLatin1Char(' '));
    return out;
}

bool Empty(const QString& InString) {
    for (QChar c : InString)
        if (c != QLatin1Char(' ')) return false;
    return true;
}

QString Upper(const QString& InString) {
    QString out = InString;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - ('a' - 'A'));
    return out;
}

double VarToFloat(const QVariant& Valor) {
    if (Valor.isNull() || !Valor.isValid()) return 0.0;
    return Valor.toDouble();
}

QString MascaraCnpjCpfCei(const QString& Codigo) {
    const QString d = OnlyDigit(Codigo);
    switch (d.size()) {
    case 14:
        return d.mid(0, 2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 3) + '/' + d.mid(8, 4) + '-' + d.mid(12, 2);
    case 12:
        return d.mid(0, 2) + '.' + d.mid(2, 3) + '.' + d.mid(5, 5) + '-' + d.mid(10, 2);
    case 11:
        return d.mid(0, 3) + '.' + d.mid(3, 3) + '.' + d.mid(6, 3) + '-' + d.mid(9, 2);
    default:
        return d;
    }
}

bool AnoBiSexto(int Year) {
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

QString PegaDia(const QString& mes, const QString& ano) {
    const int m = inteiro(mes);
    const int a = inteiro(ano);
    switch (m) {
    case 1: case 3: case 5: case 7: case 8: case 10: case 12:
        return QStringLiteral("31");
    case 4: case 6: case 9: case 11:
        return QStringLiteral("30");
    case 2:
        return AnoBiSexto(a) ? QStringLiteral("29") : QStringLiteral("28");
    default:
        return QString();
    }
}

int retorna_ultimo_dia_mes(int wmes, int wano) {
    if (wmes >= 12 || wmes <= 0) return 31;
    return QDate(wano, wmes + 1, 1).addDays(-1).day();
}

QString DecPeri(const QString& Peri, int Qtd) {
    const QString p = Peri.trimmed();
    const bool barra = p.contains(QLatin1Char('/'));
    const bool anoLongo = p.size() > 5;
    int mes = 0;
    int ano = 0;
    if (barra) {
        const qsizetype i = p.indexOf(QLatin1Char('/'));
        mes = inteiro(p.left(i));
        ano = inteiro(p.mid(i + 1));
    } else {
        const int digitosAno = anoLongo ? 4 : 2;
        ano = inteiro(p.left(digitosAno));
        mes = inteiro(p.mid(digitosAno, 2));
    }
    mes -= Qtd;
    while (mes <= 0) {
        mes += 12;
        --ano;
    }
    // Moving forward (a negative count) rolls into the next years the same way.
    while (mes > 12) {
        mes -= 12;
        ++ano;
    }
    if (ano < 0) ano = 99;
    const QString anoTexto = ano >= 100 ? IntZero(ano, 4) : IntZero(ano, 2);
    const QString mesTexto = IntZero(mes, 2);
    return barra ? mesTexto + QLatin1Char('/') + anoTexto : anoTexto + mesTexto;
}

QString Formatar(const QString& Forma, const Decimal& Campo) {
    const qsizetype virgula = Forma.indexOf(QLatin1Char(','));
    const int decimais = virgula < 0 ? 0 : static_cast<int>(Forma.size() - virgula - 1);

    // The number in the Brazilian form with the picture's decimals, only its
    // digits, sign and decimal comma kept.
    QString numero;
    for (QChar c : Campo.toBrazilian(decimais))
        if (ehDigito(c) || c == QLatin1Char('-') || c == QLatin1Char(',')) numero += c;
    if (!numero.contains(QLatin1Char(','))) numero += QLatin1Char(',');
    numero += QStringLiteral("00000000000");
    numero.truncate(numero.indexOf(QLatin1Char(',')) + 1 + decimais);
    // Without decimals in the picture the number ends at its units (a bare
    // comma would shift every thousands mark one place).
    if (decimais == 0) numero.chop(1);

    // Thousands marks where the picture has them, walking both from the right.
    qsizetype k = numero.size();
    for (qsizetype i = Forma.size() - 1; i >= 0 && k > 0; --i) {
        if (Forma[i] == QLatin1Char('.'))
            numero.insert(k, QLatin1Char('.'));
        else
            --k;
    }

    QString out = numero.rightJustified(Forma.size(), QLatin1Char(' '));
    qsizetype primeiro = 0;
    while (primeiro < out.size() && out[primeiro] == QLatin1Char(' ')) ++primeiro;
    if (primeiro + 1 < out.size() && out[primeiro] == QLatin1Char('-') &&
        out[primeiro + 1] == QLatin1Char('.')) {
        out[primeiro] = QLatin1Char(' ');
        out[primeiro + 1] = QLatin1Char('-');
    }
    return out;
}

}  // namespace prestador
