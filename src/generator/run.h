#pragma once

#include "common/interaction.h"
#include "data/database.h"
#include "generator/file_list.h"
#include "generator/generation_log.h"
#include "generator/record_layout.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace prestador {

class CourtFileWriter;
struct GenerationContext;

// What the generator window shows when "Confirmar" is pressed.
struct PedidoGeracao {
    QString caminho;        // the output folder (edtLocal)
    bool ppaLoa = false;    // "PPA/LOA" ticked
    bool balancete = false; // "BALANCETES" ticked
    int cbMes = -1;         // index of the month box, -1 when it shows none
    int cbTipoBal = -1;     // index of the entity box, -1 when it shows none
    QString textoMes;       // the month box's text ("03 - MARÇO"), empty when none
    QString textoEntidade;  // the entity box's text ("0001 - PREFEITURA MUNICIPAL"), empty when none
    bool zipar = true;      // "Zipar Arquivos Gerados?"
};

// One generation run of the SICOM text files, without widgets: the window
// (and the command line) hand it what the user chose, it talks to the user
// through the interaction, shows progress on channel 0 (files, "p1") and 1
// (records of the current file, "p2"), and keeps the run state, the file list
// and the generation log from one run to the next for as long as its window
// is open.
//
// Confirmar does, in order: the configuration checks, the parameter file, the
// folder and entity checks, the inconsistency analysis (BALANCETES), the
// PPA/LOA set, the payment-apportionment checks and the BALANCETE set, the
// summary, the ZIP archives and the run record. Each file writer writes into
// the set's folder of the output folder (PPA_LOA, Balancete). The stop flag
// (Fechar) is read between two writers only.
class GeracaoSicom : public QObject {
    Q_OBJECT
public:
    // How a run ended (errors thrown by the writers or the database are not
    // caught: they end the run and pass to the caller).
    enum class Fim {
        Concluida,    // every set ticked was written; summary, archives and run record done
        Parada,       // stopped by a check (see motivo()); no summary and no run record
        Interrompida, // the stop flag ended it between two writers; the files written so far stay
    };
    enum class Motivo {
        Nenhum,
        Configuracao,       // an entity, revenue ficha or budget unit without its court code
        Pasta,              // no output folder
        Entidade,           // BALANCETES without an entity
        Analise,            // the inconsistency analysis found something
        PagamentoSemRateio, // a paid order of the month without apportionment
        RateioDivergente,   // apportioned and paid amounts differ
    };

    // The inconsistency analysis of the month ("01".."12") and entity: true
    // when it found something, with its report's lines.
    using Analise = std::function<bool(const QString& mes, const QString& ent, QStringList& linhas)>;

    // `pastaDados`: the exercise's data folder (TCEMSPARAM.INI); `pastaTabelas`:
    // the folder of the court's tables.
    GeracaoSicom(Database& db, Interaction& ui, const QString& pastaDados, const QString& pastaTabelas,
                 QObject* parent = nullptr);
    ~GeracaoSicom() override;

    // The entity box: every entity as "0001 - NOME", in code order.
    QStringList entidades();
    // The month box: "01 - JANEIRO" ... "12 - DEZEMBRO".
    static QStringList meses();
    // TCEMSPARAM.INI of the data folder.
    QString pastaDados() const { return m_pastaDados; }

    // Runs the generation; see the class comment.
    Fim Confirmar(const PedidoGeracao& pedido);
    Motivo motivo() const { return m_motivo; }

    // The stop flag: the run ends after the file being written.
    void pararGeracao() { m_Fechar = true; }
    bool Fechar() const { return m_Fechar; }

    // The analysis run before the BALANCETE set (the inconsistency analysis
    // unless replaced).
    void setAnalise(Analise analise) { m_analise = std::move(analise); }

    // Run state, as the last run left it.
    const QString& Exerc() const { return m_Exerc; }
    const QString& CodMunic() const { return m_CodMunic; }
    const QString& Mes() const { return m_Mes; }
    const QString& ENT() const { return m_ENT; }
    const QString& LOGNOMEEMP() const { return m_LOGNOMEEMP; }
    const QString& TIPOGERACAO() const { return m_TIPOGERACAO; }
    int Posicao() const { return m_Posicao; }
    // Files closed with errors in the last run.
    int Erro() const { return m_Erro; }
    // The archives the last run wrote.
    const QStringList& arquivosZip() const { return m_zips; }

    FileList& arquivos() { return m_files; }
    GenerationLog& log() { return m_log; }
    // "SQL Utilizado": the main queries of the balance writers of the last run.
    const QStringList& sqlUtilizado() const { return m_sql; }

    // The log is kept in LOG_ERROS.XML of the output folder of the run that
    // filled it, saved when the next run starts and when the run object goes
    // away. Empty before the first run.
    QString arquivoLog() const;

    // For tests: the clock of the file list, the log, the writers and the run
    // record.
    void setClock(std::function<QDateTime()> clock);

signals:
    // The analysis found inconsistencies (before the run stops): its report.
    void analiseComInconsistencias(const QStringList& linhas);
    // A file was closed: its row in the file list.
    void arquivoFechado(int linha);
    // A set is being packed into the archive of this folder.
    void compactando(const QString& pasta);

private:
    struct Execucao;

    Fim parar(Motivo motivo);
    bool verificaConfiguracao();
    bool verificaRateios(GenerationContext& ctx);
    // The payment dialog "DIARIO TCE": true when closed without a button (the
    // run goes on); the second button shows `jaEfetuado`; both buttons stop.
    bool dialogoRateio(const QString& texto, const QString& jaEfetuado, Motivo motivo);
    void geraConjunto(Execucao& run, FileSet set);
    void salvaLog();
    void message(const QString& text);  // a plain message box of the system

    Database& m_db;
    Interaction& m_ui;
    QString m_pastaDados;
    QString m_pastaTabelas;
    Analise m_analise;
    std::function<QDateTime()> m_clock;

    FileList m_files;
    GenerationLog m_log;
    QStringList m_sql;
    QStringList m_zips;
    QString m_pastaLog;

    QString m_Exerc;
    QString m_CodMunic;
    QString m_Mes;
    QString m_ENT;
    QString m_LOGNOMEEMP;
    QString m_TIPOGERACAO;
    int m_Posicao = 0;
    int m_Erro = 0;
    bool m_Fechar = false;
    Motivo m_motivo = Motivo::Nenhum;
    int m_p1 = 0;
    int m_p1Total = 0;
};

}  // namespace prestador
