#pragma once

#include <QString>
#include <QStringList>

namespace prestador {

class Interaction;

// The ZIP archive of a set of generated files: a standard archive that any
// unzip program opens.
class ArquivoZip {
public:
    // The archive's file name: `nome` with ".zip" unless its last "." already
    // starts ".zip" (in any case).
    static QString SetNewZipFile(const QString& nome);

    // Packs every *.TXT and *.DOC file (in any case) of `caminho` and of its
    // sub-folders into `caminho` + `nome` + ".zip", names in the archive
    // relative to `caminho`. An earlier archive of that name is deleted first;
    // when it cannot be, the user is asked "Substituir Arquivo Existente: ...?"
    // and any answer but Yes gives the archive up. The archive is written under
    // a temporary name and takes its own only when complete. Returns the path of
    // the archive written, empty when none was (the files are then left as they
    // are).
    static QString Zipar(const QString& caminho, const QString& nome, Interaction& ui);

    // The files Zipar packs from `caminho`, relative to it, in name order.
    static QStringList arquivosParaZipar(const QString& caminho);
};

}  // namespace prestador
