#pragma once

#include "common/interaction.h"
#include "data/court_table.h"
#include "data/database.h"
#include "generator/court_file_writer.h"
#include "generator/court_table_check.h"
#include "generator/ppaloa/acoes_amp.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace prestador {

// What every court file writer of a run works with: the database, the output
// file, the court-table checks, the run's parameters and the user.
struct GenerationContext {
    GenerationContext(Database& database, CourtFileWriter& output, CourtTableCheck& tableCheck,
                      Interaction& interaction, const QString& tableFolder)
        : db(database), out(output), check(tableCheck), ui(interaction), m_tableFolder(tableFolder) {}

    Database& db;
    CourtFileWriter& out;
    CourtTableCheck& check;
    Interaction& ui;

    QString exerc;     // exercise year, CADCLI.MEXER
    QString codMunic;  // the court's municipality code, CADCLI.COD_MUNIC
    QString mes;       // "01" ... "12"
    QString ent;       // entity code without leading zeros (balance set)

    // The month of the balance set: its first and last day.
    QDate inicio() const;
    QDate fim() const;

    // A court reference table of the table-definition folder, read once per run.
    const CourtTable& courtTable(const QString& fileName);

    // "SQL Utilizado": a balance writer registers each main query before running it.
    QStringList sqlMemo;
    void registraSql(const QString& arquivo, const QString& registro, const QString& sql);

    // The actions the PPA/LOA action file wrote in this run, for the budget
    // file that follows it.
    AcoesAmp acoesAmp;

    // Progress of the file being written (records done of all), letting the
    // window repaint; writers call it once per record.
    void progress(int part, int parts) { ui.progress(part, parts, 1); }

private:
    QString m_tableFolder;
    QHash<QString, CourtTable> m_tables;
};

// Creates the court file of the set's code for the run (named by the exercise
// and, in the balance set, the month) and returns its layout. Seq is 1.
const FileLayout& criaArquivo(GenerationContext& ctx, FileSet set, const QString& codigo);

// The body of a file of one record per row of its main query: writes the
// record that `registro` builds of each row (logging its checks first), with
// the file's progress, then the trailer when there were rows, and closes the
// file (no records when there were none).
void gravaRegistros(GenerationContext& ctx, const Rows& linhas,
                    const std::function<CourtRecord(const Row&)>& registro);

// One court file writer: its set, its code (the file's name in the court's
// list) and the function that writes it.
struct CourtFileGenerator {
    FileSet set;
    QString code;
    std::function<void(GenerationContext&)> write;
};

// The writers of each set, in the order of generation.
const std::vector<CourtFileGenerator>& ppaLoaGenerators();
const std::vector<CourtFileGenerator>& balanceteGenerators();

}  // namespace prestador
