#pragma once

#include "generator/field_format.h"

#include <QString>
#include <vector>

namespace prestador {

// The two sets of court files, with the text that names them in the file list
// ("PPA/LOA", "BALANCETE") and the folder they are written to.
enum class FileSet { PpaLoa, Balancete };
QString fileSetName(FileSet set);
QString fileSetFolder(FileSet set);

// One field of a record: its name (what the writer sets, compared without regard
// to case), kind and width. A field with a preset value (fillers, zeros,
// constants) needs no value from the writer; a field that repeats another one
// (`sameAs`) takes that field's value unless the writer sets it.
struct FieldSpec {
    QString name;
    FieldKind kind = FieldKind::S;
    int width = 0;
    bool hasPreset = false;
    QString preset;
    QString sameAs;
};

FieldSpec field(const QString& name, FieldKind kind, int width);
// Blanks (kind S of an empty value).
FieldSpec filler(int width, const QString& name = QStringLiteral("BRANCOS"));
// "0" written as `width` zeros (kind N).
FieldSpec zeros(int width, const QString& name = QStringLiteral("ZEROS"));
FieldSpec constant(const QString& name, FieldKind kind, int width, const QString& value);
FieldSpec sameAs(const QString& name, FieldKind kind, int width, const QString& source);

// One record type of a file: the two-character type, the fields between the type
// and the six-digit sequence.
struct RecordLayout {
    QString type;
    std::vector<FieldSpec> fields;

    int fieldsWidth() const;                       // the fields only
    int width() const { return 2 + fieldsWidth() + 6; }  // type, fields, sequence
    int indexOf(const QString& name) const;        // -1 when absent
};

// How a file's base name is formed (the run adds ".TXT").
enum class FileNaming {
    Plain,         // the code alone: IDE, ORGAO
    WithYear,      // code + exercise year: LPP2011
    WithMonthYear  // code + month (two digits) + the exercise's last two digits: REC0311
};

// How a file ends.
enum class TrailerKind {
    None,    // no trailer; the file's single record has no line break (IDE)
    Blanks,  // "99", blanks, sequence
    Fields   // "99" with fields of its own (EXT's balances)
};

// The layout of one court file: its record types and its trailer.
struct FileLayout {
    FileSet set = FileSet::Balancete;
    QString code;  // "IDE", "ORGAO", "REC", "EMP", ...
    FileNaming naming = FileNaming::WithMonthYear;
    TrailerKind trailer = TrailerKind::Blanks;
    int trailerBlanks = 0;         // for TrailerKind::Blanks
    RecordLayout trailerRecord;    // for TrailerKind::Fields (type "99")
    std::vector<RecordLayout> records;

    // Whether a record ends with CR LF (every file but those without trailer).
    bool lineBreak() const { return trailer != TrailerKind::None; }
    // Length of the trailer as written (no line break); 0 when there is none.
    int trailerWidth() const;
    // The record type; throws std::logic_error when the file has no such type.
    const RecordLayout& record(const QString& type) const;
    // The file's base name for the exercise ("2011") and the month ("03").
    QString baseName(const QString& exercicio, const QString& mes) const;
};

}  // namespace prestador
