#pragma once

#include "data/buffered_table.h"

#include <QString>

namespace prestador {

// The search of a code of the expenditure classification (powers, organs,
// units, functions, ... economic categories). The caller sets the tag, which
// chooses the table and how a typed code is cut into its parts:
//   1 TABPODER, 2 TABORGAO, 3 TABUNIDADE, 4 TABFUNCAO, 5 TABSUBFUNCAO,
//   6 TABPROGRAMA, 7 TABPROJATIV, 8 TABACAO, 9 TABCATEGORIA, 10 TABGRUPO,
//   11 TABMODALIDADE, 12 TABELEMENTO, 13 TABCATEC.
// Typed codes and names reach SQL only as bound parameters.
class LocalizaClassificacao {
public:
    explicit LocalizaClassificacao(Database& db);

    void setTag(int tag) { m_tag = tag; }
    int tag() const { return m_tag; }
    // The statement the list opens with (written by the caller's program).
    void setInstrucaoInicial(const QString& sql, const Params& params = {});
    // Opens the list with the initial statement, when one was set.
    void ativar();

    BufferedTable& lista() { return m_lista; }

    struct Consulta {
        QString sql;
        Params params;
    };
    // The code as the code box shows it (blanks where nothing was typed): each
    // blank matches any one character, each part the start of its column.
    Consulta consultaCodigo(const QString& codigo) const;
    // Words separated by ";": the name starts with the first and contains the
    // others, in any case.
    Consulta consultaNome(const QString& nome) const;
    void pesquisarCodigo(const QString& codigo);
    void pesquisarNome(const QString& nome);

private:
    void abrir(const Consulta& c);

    Database& m_db;
    BufferedTable m_lista;
    int m_tag = 0;
    Consulta m_inicial;
};

}  // namespace prestador
