#pragma once

#include <QString>

namespace prestador {

// The generator's own parameter file TCEMSPARAM.INI, section "TCEMS", in the
// exercise's data folder: what the generator window showed at the last run
// ("CAMINHO" the output folder, "CBMES" the month's index with 0 for January,
// "CBTIPOBAL" the entity's index in the entity box, "TIPOARQUIVO" 0 when the
// PPA/LOA set was ticked, otherwise 1 when the BALANCETES set was, otherwise -1).
struct ParametrosGerador {
    QString caminho;
    int cbMes = 0;
    int cbTipoBal = 0;
    int tipoArquivo = 0;

    static QString nomeArquivo() { return QStringLiteral("TCEMSPARAM.INI"); }
    // The file in `pasta`; a missing file or key gives its default.
    static ParametrosGerador ler(const QString& pasta);
    // Writes the four keys, keeping whatever else the file holds. False when
    // the file cannot be written.
    bool gravar(const QString& pasta) const;
    // "TIPOARQUIVO" for the sets ticked.
    static int tipoArquivoDe(bool ppaLoa, bool balancete) { return ppaLoa ? 0 : (balancete ? 1 : -1); }
};

}  // namespace prestador
