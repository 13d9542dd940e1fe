/*
 * Answers the header and signature look-ups of the monthly reports from the entity table
 * TABEMPRESA, falling back to the municipality's CADCLI record. Retorna_Entidade takes name,
 * address and tax number together from one source. signatario first checks whether the entity has
 * the signatory's name column filled, then runs that position's entity query or its municipal one.
 * Retorna_Cargo and assinaturas are built on signatario. kCargos pairs each accepted position with
 * its name column and both queries, all returning NOME, CARGO and CPF.
 */
#include "reports/balancetes/cabecalho_entidade.h"

#include <stdexcept>

namespace prestador::balancetes {

namespace {

struct ConsultaCargo {
    const char* cargo;
    const char* colunaNome;  // the entity's name column for this signatory
    const char* daEntidade;
    const char* doMunicipio;
};

// The municipal queries read the first CADCLI row; the treasurer's and finance officer's CPF is a
// typed NULL because CADCLI has no column for it here.
const ConsultaCargo kCargos[] = {
    {"TESOUREIRO", "NOME_TESOU",
     "SELECT NOME_TESOU AS NOME, 'TESOUREIRO' AS CARGO, CPF_TESOU AS CPF FROM TABEMPRESA WHERE EMPRESA = ?",
     "SELECT TESN AS NOME, TES AS CARGO, CAST(NULL AS VARCHAR(14)) AS CPF FROM CADCLI"},
    {"AUTORIDADE", "NOME_AUTORID",
     "SELECT NOME_AUTORID AS NOME, CARGO_AUTORID AS CARGO, CPF_AUTORID AS CPF FROM TABEMPRESA WHERE EMPRESA = ?",
     "SELECT PREN AS NOME, PRE AS CARGO, CPFPRE AS CPF FROM CADCLI"},
    {"CONTADOR", "NOME_CONT",
     "SELECT NOME_CONT AS NOME, "
     "COALESCE(TABEMPRESA.CARGO_CONTADOR,'CONTADOR')||' - CRC: '||TABEMPRESA.CRC_CONT||'/'||TABEMPRESA.UF_CRC_CONT "
     "AS CARGO, CPF_CONT AS CPF FROM TABEMPRESA WHERE EMPRESA = ?",
     "SELECT CONN AS NOME, CON AS CARGO, CPFCON AS CPF FROM CADCLI"},
    {"FINANCAS", "NOME_FINAN",
     "SELECT NOME_FINAN AS NOME, CARGO_FINAN AS CARGO, CPF_FINAN AS CPF FROM TABEMPRESA WHERE EMPRESA = ?",
     "SELECT DFIN AS NOME, DFI AS CARGO, CAST(NULL AS VARCHAR(14)) AS CPF FROM CADCLI"},
};

// Matching is exact and case-sensitive over the four entries. Any other name throws
// std::invalid_argument, so every public look-up with an unknown position throws instead of
// returning empty.
const ConsultaCargo& consultaDe(const QString& cargo) {
    for (const ConsultaCargo& c : kCargos)
        if (cargo == QLatin1String(c.cargo)) return c;
    throw std::invalid_argument("cargo desconhecido: " + cargo.toStdString());
}

}  // namespace

QString CabecalhoEntidade::Retorna_Entidade(const QString& Campo, int entidade) {
    const Rows ent = m_db.query(QStringLiteral("SELECT NOME, ENDERECO, CGC, MNOME FROM TABEMPRESA WHERE EMPRESA = ?"),
                                {entidade});
    QString nome, endereco, cnpj;
    // The entity's own data is used only when its row exists and MNOME is exactly "T". Otherwise
    // the first CADCLI row is used, and with no CADCLI row all three stay empty.
    if (!ent.empty() && ent.first().text("MNOME") == QLatin1String("T")) {
        nome = ent.first().text("NOME");
        endereco = ent.first().text("ENDERECO");
        cnpj = ent.first().text("CGC");
    } else {
        const Rows cli = m_db.query(QStringLiteral("SELECT CLNT1, ENDERE, CGC FROM CADCLI"));
        if (!cli.empty()) {
            nome = cli.first().text("CLNT1");
            endereco = cli.first().text("ENDERE");
            cnpj = cli.first().text("CGC");
        }
    }
    if (Campo == QLatin1String("NOME")) return nome;
    if (Campo == QLatin1String("ENDERECO")) return endereco;
    if (Campo == QLatin1String("CNPJ")) return cnpj;
    // An unrecognised Campo yields an empty string rather than an error.
    return QString();
}

Signatario CabecalhoEntidade::signatario(const QString& Cargo, int entidade) {
    const ConsultaCargo& c = consultaDe(Cargo);
    // The column name placed by arg comes from kCargos, never from the caller's text.
    const Rows ent = m_db.query(QStringLiteral("SELECT %1 AS NOME FROM TABEMPRESA WHERE EMPRESA = ?")
                                    .arg(QLatin1String(c.colunaNome)),
                                {entidade});
    // A NULL, blank or whitespace-only name counts as not filled, which sends the look-up to the
    // municipality.
    const bool daEntidade = !ent.empty() && !ent.first().text("NOME").trimmed().isEmpty();
    const Rows rows = daEntidade ? m_db.query(QString::fromUtf8(c.daEntidade), {entidade})
                                 : m_db.query(QString::fromUtf8(c.doMunicipio));
    Signatario s;
    // With no row the signatory is returned with all three fields empty.
    if (rows.empty()) return s;
    s.nome = rows.first().text("NOME");
    s.cargo = rows.first().text("CARGO");
    s.cpf = rows.first().text("CPF");
    return s;
}

QString CabecalhoEntidade::Retorna_Cargo(const QString& Cargo, const QString& Campo, int entidade) {
    const Signatario s = signatario(Cargo, entidade);
    if (Campo == QLatin1String("NOME")) return s.nome;
    if (Campo == QLatin1String("CARGO")) return s.cargo;
    if (Campo == QLatin1String("CPF")) return s.cpf;
    return QString();
}

Assinaturas CabecalhoEntidade::assinaturas(int entidade) {
    // Runs six queries in all, two per signatory, in the field order of Assinaturas.
    return {signatario(QStringLiteral("AUTORIDADE"), entidade), signatario(QStringLiteral("FINANCAS"), entidade),
            signatario(QStringLiteral("CONTADOR"), entidade)};
}

bool CabecalhoEntidade::subtituloVisivel(bool entidadeSelecionada, int entidade) {
    if (!entidadeSelecionada) return false;
    const Rows r = m_db.query(QStringLiteral("SELECT MNOME FROM TABEMPRESA WHERE EMPRESA = ?"), {entidade});
    // A missing entity row also returns true.
    return r.empty() || r.first().text("MNOME") != QLatin1String("T");
}

}  // namespace prestador::balancetes
