/*
 * Builds the statements for the expenditure-classification search. A static table, indexed by tag,
 * gives each table's name, how a typed code is cut into column parts, and its order clause.
 * consultaCodigo and consultaNome turn the input into a Consulta of SQL and bound parameters, and
 * abrir sets that query on the list and opens it. ativar reuses abrir for the stored initial
 * statement.
 */
#include "config/localiza_classificacao.h"

#include "common/pesquisa.h"

#include <stdexcept>
#include <vector>

namespace prestador {

namespace {

struct Parte {
    const char* coluna;
    // tamanho is the number of characters taken from inicio; it is unused when inicio is 0.
    int inicio;   // first character (from 1); 0 for the whole code
    int tamanho;
};

struct Tabela {
    const char* nome;
    std::vector<Parte> partes;
    const char* ordem;
};

// Tag 1 gives the first entry and 13 the last, for example 8 gives TABACAO. Any other tag,
// including the default 0, throws std::invalid_argument, so setTag must come before consultaCodigo
// or consultaNome.
const Tabela& tabelaDoTag(int tag) {
    static const std::vector<Tabela> tabelas = {
        {"TABPODER", {{"poder", 0, 0}}, "poder"},
        {"TABORGAO", {{"poder", 1, 2}, {"orgao", 3, 2}}, "poder, orgao"},
        {"TABUNIDADE", {{"poder", 1, 2}, {"orgao", 3, 2}, {"unidade", 5, 2}}, "poder, orgao, unidade"},
        {"TABFUNCAO", {{"funcao", 0, 0}}, "funcao"},
        {"TABSUBFUNCAO", {{"subfuncao", 0, 0}}, "subfuncao"},
        {"TABPROGRAMA", {{"programa", 0, 0}}, "programa"},
        {"TABPROJATIV", {{"projativ", 0, 0}}, "projativ"},
        {"TABACAO", {{"projativ", 1, 4}, {"acao", 6, 4}}, "projativ, acao"},
        {"TABCATEGORIA", {{"categoria", 0, 0}}, "categoria"},
        {"TABGRUPO", {{"grupo", 0, 0}}, "grupo"},
        {"TABMODALIDADE", {{"modalidade", 0, 0}}, "modalidade"},
        {"TABELEMENTO", {{"elemento", 0, 0}}, "elemento"},
        {"TABCATEC",
         {{"categoria", 1, 1}, {"grupo", 3, 1}, {"modalidade", 5, 2}, {"elemento", 8, 2}, {"desdobro", 11, 2}},
         "categoria, grupo, modalidade, elemento, desdobro"},
    };
    if (tag < 1 || tag > static_cast<int>(tabelas.size()))
        throw std::invalid_argument("tabela de classificação desconhecida");
    return tabelas[static_cast<size_t>(tag - 1)];
}

}  // namespace

LocalizaClassificacao::LocalizaClassificacao(Database& db) : m_db(db), m_lista(db) {}

void LocalizaClassificacao::setInstrucaoInicial(const QString& sql, const Params& params) {
    m_inicial = {sql, params};
}

void LocalizaClassificacao::ativar() {
    if (!m_inicial.sql.isEmpty()) abrir(m_inicial);
}

void LocalizaClassificacao::abrir(const Consulta& c) {
    m_lista.setQuery(c.sql, c.params);
    m_lista.open();
}

LocalizaClassificacao::Consulta LocalizaClassificacao::consultaCodigo(const QString& codigo) const {
    const Tabela& t = tabelaDoTag(m_tag);
    QString c = codigo;
    // A blank becomes "_", the LIKE wildcard for one character, so a position left empty in the
    // masked code matches any character there.
    c.replace(QLatin1Char(' '), QLatin1Char('_'));
    Consulta out;
    out.sql = QStringLiteral("select * from ") + QLatin1String(t.nome) + QStringLiteral(" where ");
    for (size_t i = 0; i < t.partes.size(); ++i) {
        const Parte& p = t.partes[i];
        // Example for TABCATEC with "3.1.90.39.01": the parts taken from positions 1, 3, 5, 8 and
        // 11 are "3", "1", "90", "39" and "01", and the dots are skipped. A code too short for a
        // part gives an empty piece, whose pattern "%" matches every value.
        const QString parte = (p.inicio == 0 ? c : c.mid(p.inicio - 1, p.tamanho)).trimmed();
        if (i > 0) out.sql += QStringLiteral(" and ");
        // The pattern is longer than the code column it is matched against.
        out.sql += QLatin1String(p.coluna) + QStringLiteral(" like cast(? as varchar(20))");
        // The trailing "%" makes each part match the start of its column; parameters are added in
        // the same order as the placeholders.
        out.params.emplace_back(parte + QLatin1Char('%'));
    }
    out.sql += QStringLiteral(" order by ") + QLatin1String(t.ordem);
    return out;
}

LocalizaClassificacao::Consulta LocalizaClassificacao::consultaNome(const QString& nome) const {
    const Tabela& t = tabelaDoTag(m_tag);
    // The name is upper-cased and trimmed, and PESQUISA turns it into a condition on NOME; its
    // parameters are returned unchanged together with the statement.
    const CondicaoPesquisa cond = PESQUISA(QStringLiteral("NOME"), nome.toUpper().trimmed());
    return {QStringLiteral("select * from ") + QLatin1String(t.nome) + QStringLiteral(" where ") + cond.sql +
                QStringLiteral(" order by ") + QLatin1String(t.ordem),
            cond.params};
}

void LocalizaClassificacao::pesquisarCodigo(const QString& codigo) {
    abrir(consultaCodigo(codigo));
}

void LocalizaClassificacao::pesquisarNome(const QString& nome) {
    abrir(consultaNome(nome));
}

}  // namespace prestador
