/*
 * Backs the unit-code screen with one BufferedTable over TABORGAO, keyed by the pair PODER and
 * ORGAO. It is filled by a query that keeps only the units used by ppa_acoes, Desorc or Desdis,
 * and that adds the read-only ENTIDADE column. Only CODAUDESP is written back or edited on the
 * grid. abrir() loads the rows and proposes codes; those proposals and any grid edits stay in the
 * table's buffer until salvar() stores them and reports the result through Interaction.
 */
#include "config/configuracao_unidades.h"

#include "config/configuracao_comum.h"
#include "errors/app_exception.h"

namespace prestador {

namespace {

// The units that the plan's actions, the budget or the fichas use, with the
// court organ code of the first entity found using each.
const QString kUnidades = QStringLiteral(
    "select\r\n      a.codaudesp, a.poder, a.orgao, a.nome,\r\n"
    "      (select first 1 u.entidade from (\r\n"
    "         select distinct w.codaudesp as ENTIDADE, x.poder, x.orgao\r\n"
    "         from ppa_acoes x\r\n"
    "         inner join tabempresa w on w.empresa = x.empresa\r\n"
    "         union\r\n"
    "         select distinct w.codaudesp as ENTIDADE, x.poder, x.orgao\r\n"
    "         from Desorc x\r\n"
    "         inner join tabempresa w on w.empresa = x.empresa\r\n"
    "         union\r\n"
    "         select distinct w.codaudesp as ENTIDADE, x.poder, x.orgao\r\n"
    "         from Desdis x\r\n"
    "         inner join tabempresa w on w.empresa = x.empresa) u\r\n"
    "       where u.poder = a.poder and u.orgao = a.orgao) as ENTIDADE\r\n"
    "from taborgao a\r\n"
    "where\r\n"
    "(a.orgao in (select v.orgao from ppa_acoes v where v.poder = a.poder and v.orgao = a.orgao)\r\n"
    "or a.orgao in (select v.orgao from Desorc v where v.poder = a.poder and v.orgao = a.orgao)\r\n"
    "or a.orgao in (select v.orgao from Desdis v where v.poder = a.poder and v.orgao = a.orgao))");

}  // namespace

// Rows are identified by PODER and ORGAO together, the same pair the query uses to match a unit
// with an entity that uses it.
ConfiguracaoUnidades::ConfiguracaoUnidades(Database& db, Interaction& ui)
    : m_ui(ui), m_unidades(db, QStringLiteral("TABORGAO"), {QStringLiteral("PODER"), QStringLiteral("ORGAO")}) {
    m_unidades.setQuery(kUnidades);
    m_unidades.setWritableColumns({QStringLiteral("CODAUDESP")});
    m_unidades.setGridEditable({QStringLiteral("CODAUDESP")});
    m_unidades.setTitle(u"CODAUDESP", QStringLiteral("Código (TCE)"));
    m_unidades.setTitle(u"ENTIDADE", QStringLiteral("Órgão TCE"));
    m_unidades.setTitle(u"PODER", QStringLiteral("Poder"));
    m_unidades.setTitle(u"ORGAO", QStringLiteral("Unidade"));
    m_unidades.setTitle(u"NOME", QStringLiteral("Nome"));
    // PODER is left out of this list, so it keeps the normal colour.
    tingirSomenteLeitura(m_unidades, {u"ENTIDADE", u"ORGAO", u"NOME"});
    // This is the default target for the database's message about a refused row; a later
    // setExplicacaoErro call replaces it.
    setExplicacaoErro([](const QString& m) { Tratar_Erro(m); });
}

void ConfiguracaoUnidades::setExplicacaoErro(std::function<void(const QString&)> explicar) {
    m_unidades.setRejectionHandler(std::move(explicar));
}

int ConfiguracaoUnidades::abrir() {
    m_unidades.open();
    int propostas = 0;
    for (int r = 0; r < m_unidades.rowCount(); ++r) {
        // Only a null code gets a proposal, so units that already hold a code keep it.
        if (!m_unidades.isNull(r, u"CODAUDESP")) continue;
        // For example, a unit with ORGAO 2 and no code gets CODAUDESP "2". The change is pending,
        // so alterando() reports true once anything has been proposed.
        m_unidades.setValue(r, u"CODAUDESP", m_unidades.text(r, u"ORGAO"));
        ++propostas;
    }
    return propostas;
}

bool ConfiguracaoUnidades::salvar() {
    try {
        // A false from save returns without another message here; only an exception gets the
        // generic one below.
        if (!m_unidades.save(m_ui)) return false;
    } catch (const std::exception&) {
        m_ui.error(QStringLiteral("Erro ao Gravar Registro!"));
        return false;
    }
    // The success notice is reached only after save returned true.
    avisarSalvo(m_ui);
    return true;
}

}  // namespace prestador
