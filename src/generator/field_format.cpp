#include "generator/field_format.h"

#include <QFile>
#include <QRegularExpression>

namespace prestador {

ConversionError::ConversionError(const QString& message)
    : std::invalid_argument(message.toStdString()), m_message(message) {}

namespace {

using i128 = __int128;

i128 divRound(i128 num, i128 den) {
    i128 q = num / den;
    i128 r = num % den;
    if (r < 0) r = -r;
    if (r * 2 >= den) q += num < 0 ? -1 : 1;
    return q;
}

bool isBlank(QChar c) { return c.unicode() <= 0x20; }

// Puts "0" in front, one at a time, while the text without its surrounding
// blanks is shorter than the width. A blank at the start of the value ends up
// inside the field, as the court's old files have it.
QString padZeros(QString text, int width) {
    while (trimmedLength(text) < width) text.prepend(QLatin1Char('0'));
    return text;
}

QString withoutCrLfPairs(const QString& valor) {
    QString x = valor;
    x.replace(QLatin1String("\r\n"), QString());
    return x;
}

QString invalidNumber(const QString& text) {
    return QStringLiteral("'%1' não é um valor numérico válido").arg(text);
}

// The amount of a V field, read with a decimal comma: optional sign, digits, an
// optional comma and decimals, blanks around. No thousands separator. Returns
// hundredths, rounded first to four decimals and then to two, half away from
// zero.
qint64 readCents(const QString& text) {
    static const QRegularExpression number(QStringLiteral(R"(^[\x00- ]*([+-]?)(\d*)(?:,(\d*))?[\x00- ]*$)"));
    const QRegularExpressionMatch m = number.match(text);
    if (!m.hasMatch()) throw ConversionError(invalidNumber(text));
    const QString whole = m.captured(2);
    const QString decimals = m.captured(3);
    if (whole.isEmpty() && decimals.isEmpty()) throw ConversionError(invalidNumber(text));
    if (whole.size() > 15) throw ConversionError(invalidNumber(text));
    i128 units = whole.isEmpty() ? 0 : whole.toLongLong();
    const QString five = (decimals.left(5) + QStringLiteral("00000")).left(5);
    units = units * 100000 + five.toLongLong();
    if (m.captured(1) == QLatin1String("-")) units = -units;
    const i128 cents = divRound(divRound(units, 10), 100);
    return static_cast<qint64>(cents);
}

QString formatCents(qint64 cents, int width) {
    const bool negative = cents < 0;
    const qint64 magnitude = negative ? -cents : cents;
    const QString unsignedText = QStringLiteral("%1,%2")
                                     .arg(magnitude / 100)
                                     .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
    QString text = padZeros(unsignedText, width);
    if (negative) {
        // The sign takes the place of the first filling zero. A value that
        // already fills the width keeps all its digits and gets longer: the
        // framing reports the oversized field instead of writing a wrong amount.
        if (text.size() > unsignedText.size())
            text[0] = QLatin1Char('-');
        else
            text.prepend(QLatin1Char('-'));
    }
    return text;
}

int twoDigitYear(int yy) {
    // The century window of the workstation's date reader: fifty years back
    // from the current year.
    const int threshold = QDate::currentDate().year() - 50;
    int year = (threshold / 100) * 100 + yy;
    if (year < threshold) year += 100;
    return year;
}

QDate readDate(const QString& valor) {
    static const QRegularExpression date(QStringLiteral(
        R"(^[\x00- ]*(\d{1,2})/(\d{1,2})/(\d{4}|\d{2})(?:[ T]+\d{1,2}:\d{2}(?::\d{2}(?:[.,]\d+)?)?)?[\x00- ]*$)"));
    const QRegularExpressionMatch m = date.match(valor);
    QDate d;
    if (m.hasMatch()) {
        int year = m.captured(3).toInt();
        if (m.captured(3).size() == 2) year = twoDigitYear(year);
        d = QDate(year, m.captured(2).toInt(), m.captured(1).toInt());
    }
    if (!d.isValid()) throw ConversionError(QStringLiteral("'%1' não é uma data válida").arg(valor));
    return d;
}

bool kindFromName(const QString& tipo, FieldKind* kind) {
    static const std::pair<const char*, FieldKind> names[] = {
        {"S", FieldKind::S},       {"N", FieldKind::N},
        {"V", FieldKind::V},       {"D", FieldKind::D},
        {"DSBarra", FieldKind::DSBarra}, {"CPFSemPontos", FieldKind::CPFSemPontos},
    };
    for (const auto& [name, k] : names) {
        if (tipo == QLatin1String(name)) {
            *kind = k;
            return true;
        }
    }
    return false;
}

}  // namespace

int trimmedLength(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text[start])) ++start;
    while (end > start && isBlank(text[end - 1])) --end;
    return static_cast<int>(end - start);
}

QString Ret(const QString& tipo, const QString& valor, int tamanho) {
    FieldKind kind;
    if (kindFromName(tipo, &kind)) return Ret(kind, valor, tamanho);
    return withoutCrLfPairs(valor).left(qMax(0, tamanho));
}

QString Ret(FieldKind tipo, const QString& valor, int tamanho) {
    const int width = qMax(0, tamanho);
    const QString x = withoutCrLfPairs(valor).left(width);
    switch (tipo) {
    case FieldKind::S: {
        QString text = x;
        const int t = trimmedLength(text);
        if (t < width) text.append(QString(width - t, QLatin1Char(' ')));
        return text.left(width);
    }
    case FieldKind::N: {
        QString text = valor;
        text.remove(QLatin1Char('.')).remove(QLatin1Char(','));
        return padZeros(text, width);
    }
    case FieldKind::V:
        return formatCents(readCents(x), width);
    case FieldKind::D:
    case FieldKind::DSBarra:
        return RetData(tipo, readDate(valor));
    case FieldKind::CPFSemPontos: {
        QString text = valor;
        text.remove(QLatin1Char('.')).remove(QLatin1Char('-')).remove(QLatin1Char('/')).remove(QLatin1Char(','));
        return padZeros(text, width);
    }
    case FieldKind::Texto:
        break;
    }
    return valor;
}

QString RetValor(const Decimal& valor, int tamanho) {
    return formatCents(valor.rounded(4).unitsAt(2), qMax(0, tamanho));
}

QString RetData(FieldKind tipo, const QDate& data) {
    if (!data.isValid()) throw ConversionError(QStringLiteral("'' não é uma data válida"));
    return data.toString(tipo == FieldKind::D ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("ddMMyyyy"));
}

QString TiraEnter(const QString& texto) {
    QString out = texto;
    out.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    return out;
}

int QuantasLin(const QString& nomeDoArquivo) {
    QFile file(nomeDoArquivo);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray bytes = file.readAll();
    int lines = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            ++lines;
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else if (bytes[i] == '\n') {
            ++lines;
        }
    }
    if (!bytes.isEmpty() && bytes.back() != '\r' && bytes.back() != '\n') ++lines;
    return qMax(0, lines - 1);
}

}  // namespace prestador
