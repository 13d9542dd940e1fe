#pragma once

#include <QByteArray>
#include <QString>

namespace prestador::report {

// Writes the author into a PDF that the Qt PDF writer produced (it has no
// setting for it): into the document information dictionary and, so that a
// PDF/A file stays consistent, into its XMP metadata as dc:creator. The cross
// reference table is corrected for the inserted bytes. Returns false, leaving
// the bytes untouched, when the file does not have the expected structure.
class PdfDocumentInfo {
public:
    static bool setAuthor(QByteArray& pdf, const QString& author);
};

}  // namespace prestador::report
