#include "generator/record_layout.h"

#include <stdexcept>

namespace prestador {

QString fileSetName(FileSet set) {
    return set == FileSet::PpaLoa ? QStringLiteral("PPA/LOA") : QStringLiteral("BALANCETE");
}

QString fileSetFolder(FileSet set) {
    return set == FileSet::PpaLoa ? QStringLiteral("PPA_LOA") : QStringLiteral("Balancete");
}

FieldSpec field(const QString& name, FieldKind kind, int width) {
    FieldSpec f;
    f.name = name;
    f.kind = kind;
    f.width = width;
    return f;
}

FieldSpec constant(const QString& name, FieldKind kind, int width, const QString& value) {
    FieldSpec f = field(name, kind, width);
    f.hasPreset = true;
    f.preset = value;
    return f;
}

FieldSpec filler(int width, const QString& name) { return constant(name, FieldKind::S, width, QString()); }

FieldSpec zeros(int width, const QString& name) {
    return constant(name, FieldKind::N, width, QStringLiteral("0"));
}

FieldSpec sameAs(const QString& name, FieldKind kind, int width, const QString& source) {
    FieldSpec f = field(name, kind, width);
    f.sameAs = source;
    return f;
}

int RecordLayout::fieldsWidth() const {
    int w = 0;
    for (const FieldSpec& f : fields) w += f.width;
    return w;
}

int RecordLayout::indexOf(const QString& name) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

int FileLayout::trailerWidth() const {
    switch (trailer) {
    case TrailerKind::None:
        return 0;
    case TrailerKind::Blanks:
        return 2 + trailerBlanks + 6;
    case TrailerKind::Fields:
        return trailerRecord.width();
    }
    return 0;
}

const RecordLayout& FileLayout::record(const QString& type) const {
    for (const RecordLayout& r : records)
        if (r.type == type) return r;
    throw std::logic_error(QStringLiteral("O arquivo %1 (%2) não tem registro do tipo %3")
                               .arg(code, fileSetName(set), type)
                               .toStdString());
}

QString FileLayout::baseName(const QString& exercicio, const QString& mes) const {
    switch (naming) {
    case FileNaming::Plain:
        return code;
    case FileNaming::WithYear:
        return code + exercicio;
    case FileNaming::WithMonthYear:
        return code + mes.left(2) + exercicio.mid(2, 2);
    }
    return code;
}

}  // namespace prestador
