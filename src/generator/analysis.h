#pragma once

#include "common/interaction.h"
#include "data/database.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace prestador {

// One bank account in the look-up of accounts that the CTB file would write
// with the same number.
struct ContaTemp {
    QString CONTANORMAL;  // the account number as registered ("12.345-6")
    QString CONTASICOM;   // its digits only, as the CTB file writes it ("123456")
    QString DUPL;         // "S" duplicated, "N" not
};

// The inconsistency analysis run before the monthly BALANCETE set is written:
// thirteen checks over the entity's data of the month, each listed in the
// report with its findings or "Verificação OK...". Any finding stops the
// generation so that the user can correct the data first. Only reads the
// database.
class AnaliseInconsistencias {
public:
    AnaliseInconsistencias(Database db, Interaction& ui);

    // Runs every check for the month `MES` ("01" to "12", or "1" to "12") and
    // the entity `ENT`, in the exercise of the open database (CADCLI.MEXER).
    // Returns true when at least one inconsistency was listed. Throws
    // std::invalid_argument for a month outside 1 to 12, std::runtime_error
    // when the client record holds no exercise, DbError from the database.
    bool ANALISAR(const QString& MES, int ENT);

    // The report, line by line, as the analysis window shows it.
    const QStringList& linhas() const { return m_linhas; }
    QString texto() const { return m_linhas.join(QLatin1Char('\n')); }
    // True when the last analysis found anything.
    bool resultado() const { return m_resultado; }
    // The exercise year the last analysis read from the client record.
    const QString& exercicio() const { return m_exercicio; }
    // The bank accounts of the last analysis, in the order they were read.
    const std::vector<ContaTemp>& CdsContaTemp() const { return m_contas; }

    // The number of checks, for progress bars.
    static constexpr int Verificacoes = 13;

private:
    // Report building: a check's header, its findings, its closing lines.
    void linha(const QString& texto);
    void cabecalho(const QString& texto);
    void achado(const QString& texto);
    void encerra(int linhasEmBranco);
    // Walks the rows of a check, reporting progress after each.
    void percorre(const Rows& rows, const std::function<void(const Row&)>& cadaRegistro);

    void verificaFornecedores();
    void verificaEmpenhosObras();
    void verificaEmpenhosReforco();
    void verificaUnidadeExecutoraObra();
    void verificaCadastroObras();
    void verificaFornecedorContrato();
    void verificaVigenciaContratos();
    void verificaPublicacaoContratos();
    void verificaValorPagamento();
    void verificaHistoricoOrdem();
    void verificaFichasExtra();
    void verificaRestosPagar();
    void verificaContasBancarias();

    Database m_db;
    Interaction& m_ui;
    int m_mes = 0;
    int m_ent = 0;
    int m_ano = 0;
    QString m_exercicio;
    QStringList m_linhas;
    bool m_resultado = false;
    bool m_achouNaVerificacao = false;
    std::vector<ContaTemp> m_contas;
};

}  // namespace prestador
