#include "common/ini_file.h"

#include "common/text_codec.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace prestador {

IniFile::IniFile(const QString& path) : m_path(path) {
    load();
}

bool IniFile::exists() const {
    return QFile::exists(m_path);
}

bool IniFile::load() {
    m_sections.clear();
    QFile f(m_path);
    if (!f.exists()) return true;
    if (!f.open(QIODevice::ReadOnly)) return false;
    QByteArray bytes = f.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    m_utf8 = !utf8.hasError();
    if (!m_utf8) text = fromWindows1252(bytes);

    Section* current = nullptr;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            current = find(name);
            if (!current) {
                m_sections.push_back({name, {}});
                current = &m_sections.back();
            }
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || !current) continue;
        const QString key = line.left(eq).trimmed();
        const QString value = line.mid(eq + 1).trimmed();
        bool replaced = false;
        for (Entry& e : current->entries) {
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
                // The first occurrence wins, as with the Windows profile functions.
                replaced = true;
                break;
            }
        }
        if (!replaced) current->entries.push_back({key, value});
    }
    return true;
}

bool IniFile::save() const {
    QString text;
    for (const Section& s : m_sections) {
        text += QLatin1Char('[') + s.name + QStringLiteral("]\r\n");
        for (const Entry& e : s.entries) text += e.key + QLatin1Char('=') + e.value + QStringLiteral("\r\n");
        text += QStringLiteral("\r\n");
    }
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(m_utf8 ? text.toUtf8() : toWindows1252(text));
    return f.commit();
}

IniFile::Section* IniFile::find(const QString& section) {
    for (Section& s : m_sections)
        if (s.name.compare(section, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

const IniFile::Section* IniFile::find(const QString& section) const {
    for (const Section& s : m_sections)
        if (s.name.compare(section, Qt::CaseInsensitive) == 0) return &s;
    return nullptr;
}

QString IniFile::value(const QString& section, const QString& key, const QString& defaultValue) const {
    if (const Section* s = find(section))
        for (const Entry& e : s->entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) return e.value;
    return defaultValue;
}

bool IniFile::contains(const QString& section, const QString& key) const {
    if (const Section* s = find(section))
        for (const Entry& e : s->entries)
            if (e.key.compare(key, Qt::CaseInsensitive) == 0) return true;
    return false;
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value) {
    Section* s = find(section);
    if (!s) {
        m_sections.push_back({section, {}});
        s = &m_sections.back();
    }
    for (Entry& e : s->entries) {
        if (e.key.compare(key, Qt::CaseInsensitive) == 0) {
            e.value = value;
            return;
        }
    }
    s->entries.push_back({key, value});
}

QStringList IniFile::keys(const QString& section) const {
    QStringList out;
    if (const Section* s = find(section))
        for (const Entry& e : s->entries) out << e.key;
    return out;
}

QString IniFile::read(const QString& path, const QString& section, const QString& key, const QString& defaultValue) {
    return IniFile(path).value(section, key, defaultValue);
}

}  // namespace prestador
