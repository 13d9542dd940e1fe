#pragma once

#include "data/database.h"

#include <QString>
#include <optional>

namespace prestador {

class CourtFileWriter;
class CourtRecord;

// The ten fields that open every record of the commitment files (EMP, ANL):
// program, organ, unit, function, sub-function, nature and number of the
// action, element, sub-element and commitment number, as the commitment's row
// gives them (columns CODPROGRAMA, CODORGAO, CODUNIDADE, CODFUNCAO,
// CODSUBFUNCAO, NATUREZAACAO, NROPROJATIV, ELEMENTODESPESA, SUBELEMENTO,
// NROEMPENHO). The records written under a commitment repeat them, and the
// rows of those records are found by them.
class ChaveEmpenho {
public:
    // With `aparados`, the nature, number, element, sub-element and commitment
    // number are written without their surrounding blanks.
    ChaveEmpenho(const Row& row, bool aparados);

    const Row& row() const { return m_row; }
    // A new record of the open file with the ten fields filled.
    CourtRecord registro(const CourtFileWriter& out, const QString& tipo) const;

    // The ten values of a row as one text, to find the rows of the levels below
    // that belong to the commitment: compared as the database compares them
    // (trailing blanks do not count); none when one of them is null, which
    // matches nothing.
    static std::optional<QString> texto(const Row& row);
    std::optional<QString> texto() const { return texto(m_row); }

private:
    Row m_row;
    bool m_aparados;
};

}  // namespace prestador
