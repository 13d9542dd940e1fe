#include "common/text_codec.h"

#include <QList>
#include <array>

namespace prestador {

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; 0 where the byte is undefined.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int win1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return 0x80 + i;
    return -1;
}

}  // namespace

QByteArray toWindows1252(const QString& text) {
    const QString nfc = text.normalized(QString::NormalizationForm_C);
    QByteArray out;
    out.reserve(nfc.size());
    for (char32_t c : nfc.toUcs4()) {
        const int b = win1252Byte(c);
        out.append(b < 0 ? '?' : static_cast<char>(b));
    }
    return out;
}

QString fromWindows1252(const QByteArray& bytes) {
    QString out;
    out.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0)
            out.append(QChar(kHigh[b - 0x80]));
        else
            out.append(QChar(b));
    }
    return out;
}

bool fitsWindows1252(const QString& text) {
    for (char32_t c : text.normalized(QString::NormalizationForm_C).toUcs4())
        if (win1252Byte(c) < 0) return false;
    return true;
}

TextCodec::TextCodec(const QString& firebirdCharset) : m_charset(firebirdCharset.trimmed().toUpper()) {
    if (m_charset.isEmpty()) m_charset = QStringLiteral("WIN1252");
    if (m_charset == QLatin1String("UTF8") || m_charset == QLatin1String("UNICODE_FSS"))
        m_kind = Kind::Utf8;
    else if (m_charset == QLatin1String("ISO8859_1"))
        m_kind = Kind::Latin1;
    else
        m_kind = Kind::Win1252;
}

QByteArray TextCodec::encode(const QString& text) const {
    switch (m_kind) {
    case Kind::Utf8:
        return text.normalized(QString::NormalizationForm_C).toUtf8();
    case Kind::Latin1: {
        QByteArray out;
        for (char32_t c : text.normalized(QString::NormalizationForm_C).toUcs4())
            out.append(c <= 0xFF ? static_cast<char>(c) : '?');
        return out;
    }
    case Kind::Win1252:
        break;
    }
    return toWindows1252(text);
}

QString TextCodec::decode(const char* data, qsizetype size) const {
    switch (m_kind) {
    case Kind::Utf8:
        return QString::fromUtf8(data, size);
    case Kind::Latin1:
        return QString::fromLatin1(data, size);
    case Kind::Win1252:
        break;
    }
    return fromWindows1252(QByteArray::fromRawData(data, size));
}

}  // namespace prestador
