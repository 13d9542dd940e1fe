#pragma once

#include "data/database.h"

#include <QString>

namespace prestador::balancetes {

// One signatory of a report: name, position and personal tax number.
struct Signatario {
    QString nome;
    QString cargo;
    QString cpf;
};

// The signature trio at the end of the monthly reports: the authority (left),
// the finance officer (middle) and the accountant (right).
struct Assinaturas {
    Signatario autoridade;
    Signatario financas;
    Signatario contador;
};

// The header and signature look-ups of the printed reports, over the entity
// table (TABEMPRESA) and the municipality's client record (CADCLI).
class CabecalhoEntidade {
public:
    explicit CabecalhoEntidade(Database& db) : m_db(db) {}

    // The name ("NOME"), address ("ENDERECO") or tax number ("CNPJ") the
    // report header prints for an entity: the entity's own when its MNOME is
    // "T", otherwise the municipality's (also for an entity that does not
    // exist, such as 0 in the consolidated view).
    QString Retorna_Entidade(const QString& Campo, int entidade);

    // The name ("NOME"), position ("CARGO") or tax number ("CPF") of a
    // signatory: "TESOUREIRO", "AUTORIDADE", "CONTADOR" or "FINANCAS". The
    // entity's own signatory when its name is filled in on the entity,
    // otherwise the municipality's. The accountant's position carries the CRC
    // number; an accountant recorded without one has an empty position.
    QString Retorna_Cargo(const QString& Cargo, const QString& Campo, int entidade);
    Signatario signatario(const QString& Cargo, int entidade);
    Assinaturas assinaturas(int entidade);

    // Whether the italic subtitle with the chosen entity's name prints under
    // the header: only for one entity whose header is not its own (MNOME not
    // "T", or no such entity), since the header then names the municipality.
    bool subtituloVisivel(bool entidadeSelecionada, int entidade);

private:
    Database& m_db;
};

}  // namespace prestador::balancetes
