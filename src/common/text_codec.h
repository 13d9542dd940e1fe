#pragma once

#include <QByteArray>
#include <QString>

namespace prestador {

// Windows-1252, one byte per character: what the court's files and the suite's
// legacy databases hold. Text is composed (NFC) first, so "a" + combining tilde
// becomes "ã"; a character the code page cannot hold becomes "?".
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);
// True when every character of the text fits the code page.
bool fitsWindows1252(const QString& text);

// Encoding and decoding by a Firebird character set name (WIN1252, NONE, UTF8,
// UNICODE_FSS, ISO8859_1, ...). NONE is treated as Windows-1252: the suite's
// legacy databases store Windows-1252 bytes without declaring it.
class TextCodec {
public:
    explicit TextCodec(const QString& firebirdCharset = QStringLiteral("WIN1252"));
    QByteArray encode(const QString& text) const;
    QString decode(const char* data, qsizetype size) const;
    QString decode(const QByteArray& bytes) const { return decode(bytes.constData(), bytes.size()); }
    // Bytes per character the server reserves for this character set.
    int maxBytesPerChar() const { return m_kind == Kind::Utf8 ? 4 : 1; }
    const QString& charset() const { return m_charset; }

private:
    enum class Kind { Win1252, Latin1, Utf8 };
    QString m_charset;
    Kind m_kind;
};

}  // namespace prestador
