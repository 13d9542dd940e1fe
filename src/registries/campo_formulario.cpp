/*
 * Turns the text typed in a registry form field into its column's value and back, by the field's
 * type. When a text does not fit its type, valor throws CampoInvalido carrying the column, so the
 * window can put the focus back on that field. Every type trims the text before testing it for
 * blank or for its form, but a text field stores what was typed untrimmed.
 */
#include "registries/campo_formulario.h"

#include "common/funcoes.h"

#include <QDate>
#include <QRegularExpression>

namespace prestador::cadastros {

CampoInvalido::CampoInvalido(const QString& coluna, const QString& mensagem)
    : std::invalid_argument(mensagem.toStdString()), m_coluna(coluna), m_mensagem(mensagem) {}

// A text made only of blanks gives a null Value for every type, so clearing a box stores null
// rather than an empty text or zero.
Value CampoFormulario::valor(const QString& texto) const {
    const QString t = texto.trimmed();
    if (t.isEmpty()) return Value();
    auto invalido = [&](const QString& esperado) {
        return CampoInvalido(coluna, QStringLiteral("O campo ") + rotulo + QStringLiteral(" deve conter ") + esperado +
                                         QStringLiteral(": \"") + t + QStringLiteral("\" não serve."));
    };
    switch (tipo) {
    case Tipo::Texto:
        // The limit counts the untrimmed text, so blanks typed around it count toward tamanho and
        // are stored with it.
        if (tamanho > 0 && texto.size() > tamanho)
            throw CampoInvalido(coluna, QStringLiteral("O campo ") + rotulo + QStringLiteral(" aceita no máximo ") +
                                            QString::number(tamanho) + QStringLiteral(" caracteres."));
        return Value(texto);
    case Tipo::Inteiro: {
        bool ok = false;
        const qint64 n = t.toLongLong(&ok);
        if (!ok) throw invalido(QStringLiteral("um número inteiro"));
        return Value(n);
    }
    case Tipo::Mes: {
        bool ok = false;
        const int n = t.toInt(&ok);
        // Any number from 0 to 99 passes; it is written with two digits, so "3" becomes "03".
        if (!ok || n < 0 || n > 99) throw invalido(QStringLiteral("o número do mês"));
        return Value(IntZero(n, 2));
    }
    case Tipo::Valor: {
        // Typed the Brazilian way: the comma before the cents, dots only
        // between groups of thousands (1234.56 is refused, not read as 123456).
        static const QRegularExpression forma(
            QStringLiteral("^[-+]?(\\d{1,3}(\\.\\d{3})+|\\d+)(,\\d{1,2})?$"));
        Decimal d;
        // Example: "1.234,56" and "1234,5" pass; "12.34" is refused because a group after a dot
        // must have three digits. The text is then parsed with the comma as the decimal separator.
        if (!forma.match(t).hasMatch() || !Decimal::tryParse(t, &d, QLatin1Char(',')))
            throw invalido(QStringLiteral("um valor como 1.234,56"));
        return Value(d.rounded(2));
    }
    case Tipo::Data: {
        // A day that does not exist, such as 31/02/2016, gives an invalid QDate and is refused.
        const QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) throw invalido(QStringLiteral("uma data como 31/12/2016"));
        return Value(d);
    }
    }
    return Value(texto);
}

// A null value shows as empty text. Inteiro and Mes lose blanks on both sides, while Texto loses
// only trailing ones, so leading blanks typed on purpose come back as typed.
QString CampoFormulario::texto(const Value& valor) const {
    if (valor.isNull()) return QString();
    switch (tipo) {
    case Tipo::Valor: return valor.toDecimal().toBrazilian(2);
    case Tipo::Data: return valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case Tipo::Texto: {
        // Blanks that pad fixed-width columns are not part of what was typed.
        QString s = valor.toText();
        while (s.endsWith(QLatin1Char(' '))) s.chop(1);
        return s;
    }
    default: return valor.toText().trimmed();
    }
}

}  // namespace prestador::cadastros
