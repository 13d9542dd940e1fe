#pragma once

#include <QDateTime>
#include <QString>

namespace prestador {

class Database;

// The record every completed generation run leaves in LOG_PRESTACAO_CONTAS.
struct RunRecord {
    QString exercicio;       // the run's exercise year
    QString mes;             // "01".."12", empty when the month box showed none
    QString empresa;         // the entity code (ENT), empty while none was chosen
    QString nomeEmpresa;     // the entity box's text at the start of the run (LOGNOMEEMP)
    QString tipoGeracao;     // " Arquivos Gerados: PPA/LOA; BALANCETE;" (TIPOGERACAO)
    QDateTime momento;       // end of the run

    // " Arquivos Gerados:" followed by " PPA/LOA;" and/or " BALANCETE;".
    static QString tipoGeracaoDe(bool ppaLoa, bool balancete);
    // "TIPOBAL: " + entity text + ";" + sets generated, cut to the column's 255.
    QString obs() const;

    // Inserts the row (ID 0: the database gives the key) in a transaction of
    // its own, every value as a parameter. Database errors pass to the caller.
    void LOG_GERACAO_SICOM(Database& db) const;
};

}  // namespace prestador
