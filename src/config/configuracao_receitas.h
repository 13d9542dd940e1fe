#pragma once

#include "common/interaction.h"
#include "data/buffered_table.h"
#include "data/court_table.h"

#include <QString>

namespace prestador {

// The court's revenue rubric of every budget revenue ficha: RECDIS.COD_MS, the
// court code of MS_Receitas.xml without its points. Proposals, rubrics chosen
// in the court's table and rubrics erased stay pending until confirmar().
class ConfiguracaoReceitas {
public:
    static const QString kArquivo;  // "MS_Receitas.xml"

    ConfiguracaoReceitas(Database& db, Interaction& ui, const QString& pastaTabelas);

    // The budget revenue fichas (FICHA, CODRE, COD_MS) with the suite's
    // revenue name NOMRE.
    BufferedTable& fichas() { return m_fichas; }

    // Opens the fichas. When no ficha has a rubric yet, proposes one for each:
    // the ficha's revenue code without its last three characters, when the
    // court's table has it (compared without points), becomes its rubric
    // without points; the others stay empty. Returns how many were proposed.
    int abrir();

    // Delete on the grid: erases the ficha's rubric (pending); nothing for a
    // ficha without one.
    void apagarRubrica(int linha);

    // Whether the court's TIPO marks an analytic account: "Analítica", or
    // "A" in the tables that abbreviate it.
    static bool contaAnalitica(const QString& tipo);
    // Whether a court account may be given to a ficha: analytic accounts only,
    // and never "90000.00.00" or "91722.01.00".
    static bool podeUsar(const QString& codigo, const QString& tipo);
    // Transfer from the search: the ficha takes the rubric (pending). A
    // synthetic account is refused with its message and false.
    bool transferir(int linha, const QString& codigo, const QString& tipo);

    // "Confirmar": stores every pending change in one transaction and says so.
    bool confirmar();

    const QString& pastaTabelas() const { return m_pasta; }

private:
    Interaction& m_ui;
    QString m_pasta;
    BufferedTable m_fichas;
};

}  // namespace prestador
