#pragma once

#include "generator/court_record.h"
#include "generator/record_layout.h"

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

namespace prestador {

class FileList;
class GenerationLog;

// An output folder or file that cannot be created or replaced. Ends the run.
class OutputFileError : public std::runtime_error {
public:
    explicit OutputFileError(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The generator's output: the court file being written (`Arq`, its folder, the
// record counter `Seq`, the error flag `Errado`) and what the run keeps of the
// files it closed (the rows of the file list, the number of files with errors
// `Erro`, the paths to pack when zipping).
//
// A file writer does:
//   const FileLayout& layout = CourtLayouts::get(FileSet::Balancete, "ORGAO");
//   out.Criar_Arquivo(layout, layout.baseName(exerc, mes));      // Seq = 1
//   for each row:
//       if (codOrgao.trimmed().isEmpty()) out.logError("Código do Órgão", "...", "...");
//       CourtRecord r = out.record("10");
//       r.set("CODORGAO", row.value("CODORGAO")); ...
//       out.write(r);                                             // Seq + 1
//   if (temRegistros) out.writeTrailer();
//   out.Fechar_Arquivo(temRegistros);
//
// Each record is written in one piece and reaches the file at once, so a run
// that stops on an error leaves every record written before it in the file.
class CourtFileWriter {
public:
    CourtFileWriter(FileList& files, GenerationLog& log);
    ~CourtFileWriter();
    CourtFileWriter(const CourtFileWriter&) = delete;
    CourtFileWriter& operator=(const CourtFileWriter&) = delete;

    // The folder the user chose; the sets go to its sub-folders PPA_LOA and
    // Balancete.
    void setOutputFolder(const QString& folder) { m_outputFolder = folder; }
    const QString& outputFolder() const { return m_outputFolder; }
    QString setFolder(FileSet set) const;
    // Creates the set's folder when it does not exist (the chosen folder itself
    // must exist). Throws OutputFileError.
    void criarPasta(FileSet set) const;

    // When zipping, every closed file's path is kept for the clean-up.
    void setZipping(bool zipping) { m_zipping = zipping; }
    const QStringList& nomesArquivos() const { return m_nomesArquivos; }
    void clearNomesArquivos() { m_nomesArquivos.clear(); }

    // Files closed with errors in this run.
    int Erro() const { return m_erro; }
    void setErro(int erro) { m_erro = erro; }

    // Opens the file `arqu` + ".TXT" of the layout's set (replacing a file of
    // that name), adds its row to the file list and sets Seq to 1 and Errado to
    // false. Throws OutputFileError.
    void Criar_Arquivo(const FileLayout& layout, const QString& arqu);
    bool isOpen() const { return m_layout != nullptr; }
    const FileLayout& layout() const;

    // A new record of the open file's layout.
    CourtRecord record(const QString& type) const;
    // The trailer record of a file whose trailer carries values (EXT).
    CourtRecord trailerRecord() const;
    // Writes the record with the current Seq and CR LF (none for a file without
    // trailer), then adds 1 to Seq. A field whose text does not have the width
    // of its layout is logged and sets Errado; the text is written as it is.
    void write(const CourtRecord& record);
    // "99", blanks and Seq, without line break.
    void writeTrailer();
    // The trailer of a file whose trailer carries values (EXT).
    void writeTrailer(const CourtRecord& trailer);

    int Seq() const { return m_seq; }
    void setSeq(int seq) { m_seq = seq; }
    const QString& Arq() const { return m_arq; }
    // Folder of the file being written, with its trailing separator.
    const QString& NovoLocal() const { return m_novoLocal; }
    QString path() const { return m_novoLocal + m_arq; }

    bool Errado() const { return m_errado; }
    void setErrado(bool errado = true) { m_errado = errado; }
    // Logs a problem of the record being built (file Arq, record number Seq) and
    // marks the file as erroneous.
    void logError(const QString& campo, const QString& descricao, const QString& resolver);
    GenerationLog& log() { return m_log; }

    // Closes the file and fills its row: lines, today's date, size in Kb and the
    // status ("COM ERROS!" when Errado, counted in Erro); a file whose main
    // query returned no row gets the no-records state.
    void Fechar_Arquivo(bool temRegistros);

    // For tests: the clock that dates the file list.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // Now, by that clock: the date a file gives as its date of generation.
    QDateTime now() const { return m_clock(); }

private:
    void put(const QString& line);
    QString frame(const CourtRecord& record);

    FileList& m_files;
    GenerationLog& m_log;
    QString m_outputFolder;
    bool m_zipping = false;
    QStringList m_nomesArquivos;
    int m_erro = 0;

    const FileLayout* m_layout = nullptr;
    QFile m_file;
    QString m_arq;
    QString m_novoLocal;
    int m_row = -1;
    int m_seq = 1;
    bool m_errado = false;
    std::function<QDateTime()> m_clock;
};

}  // namespace prestador
