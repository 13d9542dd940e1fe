#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

namespace prestador {

// The check of a code against the court's tables, kept for one generation run:
// each table file is read once, at its first use in the run, and its codes are
// kept for every later check (a run checks thousands of values). A new run
// starts with a new object, so a replaced file is seen at the next run.
//
// Kinds: "F" source of funds (MS_Fontes_Recursos.xml or
// MS_fonte_recursos_indireta_fundos.xml), "R" revenue account (MS_Receitas.xml,
// compared without points; a deduction account, beginning with 9, against the
// court code less its second character), "FC" function (MS_Funcao.xml), "SF"
// sub-function (MS_SubFuncao.xml). Comparisons are exact (case and blanks
// count) on the column "Codigo". A missing or unreadable file raises
// CourtTableError.
class CourtTableCheck {
public:
    explicit CourtTableCheck(const QString& tableFolder);

    // True when the value is in the kind's table; false for an unknown kind.
    bool Valida_Campos_Arquivos(const QString& valor, const QString& tipo);

    // How many table files this run has read (each at most once).
    int loadCount() const { return m_loads; }

private:
    const QSet<QString>& codes(const QString& fileName);

    QString m_folder;
    QHash<QString, QSet<QString>> m_codes;  // file name -> values of Codigo
    QSet<QString> m_revenue;                // MS_Receitas.xml codes without points
    QSet<QString> m_deductions;             // the same, shaped for deduction accounts
    bool m_revenueLoaded = false;
    int m_loads = 0;
};

}  // namespace prestador
