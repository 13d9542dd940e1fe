#pragma once

#include "common/interaction.h"
#include "data/buffered_table.h"
#include "data/court_table.h"

#include <QSet>
#include <QString>
#include <functional>
#include <memory>

namespace prestador {

// Brings the suite's economic classification of expenditure up to date with
// the court's: the full codes (TABCATEC, from MS_TabCatec.xml) and the tables
// of their parts, category, group, element and modality. The import works in
// memory and reaches the database in one transaction: all or nothing.
class AtualizacaoCategoriaEconomica {
public:
    AtualizacaoCategoriaEconomica(Database& db, Interaction& ui, const QString& pastaTabelas);

    // Reads the court's files and the codes already in TABCATEC.
    void carregar();
    // The rows of MS_TabCatec.xml, in file order.
    const CourtTable& catecTCE() const { return m_catec; }
    // Whether the database already has the full code (the grid writes it in red).
    bool existe(const QString& catec) const { return m_existentes.contains(catec); }

    // "Importar Dados": for every court code, the parts the database lacks and
    // the court has are added with the court's name; a code already in the
    // database gets the court's DESDOBRO, NOME and COD_TCE, a new one is added
    // whole. Progress goes one step per court row. Saved and told with "Salvo
    // com sucesso!"; a refused row is explained (the database's message goes
    // to the error handler), the transaction rolled back and "Erro ao Gravar o
    // Registro!" shown.
    bool importar();

    // Where the database's message of a refused row goes (default: the global
    // handler's Tratar_Erro).
    void setExplicacaoErro(std::function<void(const QString&)> explicar) { m_explicar = std::move(explicar); }

private:
    Database& m_db;
    Interaction& m_ui;
    QString m_pasta;
    CourtTable m_catec;
    QSet<QString> m_existentes;
    std::function<void(const QString&)> m_explicar;
};

}  // namespace prestador
