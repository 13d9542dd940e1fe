#pragma once

#include <QString>
#include <QStringList>
#include <map>

namespace prestador {

// A plain INI file as the suite's Windows programs read and write it: section
// and key names compare without regard to case, values are taken as written
// (no escapes: "C:\ZUNA_8\" stays as it is), surrounding blanks are trimmed.
// Files are read as UTF-8 when they are valid UTF-8 and as Windows-1252
// otherwise; they are written in the encoding they were read in (Windows-1252
// for new files), with CR LF line ends.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QString& path);

    // Re-reads the file; a missing file is an empty one. False when the file
    // exists but cannot be read.
    bool load();
    // Writes the file, replacing it atomically. False on failure.
    bool save() const;

    const QString& path() const { return m_path; }
    bool exists() const;

    QString value(const QString& section, const QString& key, const QString& defaultValue = QString()) const;
    bool contains(const QString& section, const QString& key) const;
    void setValue(const QString& section, const QString& key, const QString& value);
    QStringList keys(const QString& section) const;

    // Reads one value straight from a file (as the suite's programs do).
    static QString read(const QString& path, const QString& section, const QString& key,
                        const QString& defaultValue = QString());

private:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        std::vector<Entry> entries;
    };
    Section* find(const QString& section);
    const Section* find(const QString& section) const;

    QString m_path;
    std::vector<Section> m_sections;
    bool m_utf8 = false;
};

}  // namespace prestador
