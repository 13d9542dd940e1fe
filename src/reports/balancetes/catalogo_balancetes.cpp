/*
 * Keeps the monthly catalogue's state (chosen month, resource link, entity filter, printed marks)
 * and turns it into what the reports read: period dates, SQL conditions, header and signatures. A
 * click runs validar, then executar, then concluir. validar checks the month and entity, executar
 * runs the entry's message, report builder or dialog flag, and concluir records the printed mark.
 * Header and signature queries go to the CabecalhoEntidade member built on the same database.
 */
#include "reports/balancetes/catalogo_balancetes.h"

#include "reports/balancetes/entradas_balancetes.h"

#include <QFile>
#include <stdexcept>

namespace prestador::balancetes {

CatalogoBalancetes::CatalogoBalancetes(Database& db, int ano, const QString& pastaDados)
    : m_db(db), m_ano(ano), m_pastaDados(pastaDados), m_cabecalho(db) {}

void CatalogoBalancetes::escolherMes(int mes) {
    // Any value outside 1 to 12, such as 0 or 13, clears the month, after which periodo and the
    // date accessors throw.
    if (mes < 1 || mes > 12) {
        m_periodo.reset();
        return;
    }
    m_periodo = PeriodoMes::doMes(m_ano, mes);
}

const PeriodoMes& CatalogoBalancetes::periodo() const {
    if (!m_periodo) throw std::logic_error("nenhum mês de referência escolhido");
    return *m_periodo;
}

bool CatalogoBalancetes::sairGrupo(Interaction& ui) {
    const QString grupo = m_vinculo.grupo.trimmed();
    // An empty group resets the whole link, so the code and both names are cleared with it.
    if (grupo.isEmpty()) {
        m_vinculo = Vinculo();
        return false;
    }
    // The typed group is matched as a prefix, and the first match in code order only supplies the
    // name; the typed group itself is kept.
    const Rows r = m_db.query(
        QStringLiteral("SELECT VINGRUPONOME FROM VINGRUPO WHERE VINGRUPO STARTING WITH CAST(? AS VARCHAR(20)) "
                       "ORDER BY VINGRUPO"),
        {grupo});
    if (!r.empty()) {
        m_vinculo.nomeGrupo = r.first().text("VINGRUPONOME");
        return false;
    }
    // The message shows the group as typed, untrimmed.
    ui.message(Interaction::Icon::Information, QStringLiteral("Atenção"),
               QStringLiteral("Não existem vinculos iniciando com ") + m_vinculo.grupo);
    return true;
}

bool CatalogoBalancetes::sairCodigo(Interaction& ui) {
    const QString codigo = m_vinculo.codigo.trimmed();
    // An empty code clears only its own name and leaves the group untouched.
    if (codigo.isEmpty()) {
        m_vinculo.nomeCodigo.clear();
        return false;
    }
    // Both the group and the code are matched as prefixes; the two values are bound in that order.
    const Rows r = m_db.query(QStringLiteral("SELECT VINCODIGONOME FROM VINCODIGO WHERE VINGRUPO STARTING WITH CAST(? AS VARCHAR(20)) "
                       "AND VINCODIGO STARTING WITH CAST(? AS VARCHAR(20)) ORDER BY VINGRUPO, VINCODIGO"),
        {m_vinculo.grupo.trimmed(), codigo});
    if (!r.empty()) {
        m_vinculo.nomeCodigo = r.first().text("VINCODIGONOME");
        return false;
    }
    ui.message(Interaction::Icon::Information, QStringLiteral("Atenção"),
               QStringLiteral("Não existem vinculos iniciando com grupo \"") + m_vinculo.grupo +
                   QStringLiteral("\" and subgrupo iniciando com \"") + m_vinculo.codigo + QLatin1Char('"'));
    return true;
}

// Unlike the prefix look-ups, these clauses compare for equality with trimmed values; the group's
// clause and value always come before the code's.
CondicaoPesquisa CatalogoBalancetes::RETORNA_FILTRO(const QString& X) const {
    CondicaoPesquisa c;
    if (!m_vinculo.grupo.trimmed().isEmpty()) {
        c.sql += QStringLiteral(" AND ") + X + QStringLiteral(".VINGRUPO = ?");
        c.params.push_back(m_vinculo.grupo.trimmed());
    }
    if (!m_vinculo.codigo.trimmed().isEmpty()) {
        c.sql += QStringLiteral(" AND ") + X + QStringLiteral(".VINCODIGO = ?");
        c.params.push_back(m_vinculo.codigo.trimmed());
    }
    return c;
}

CondicaoPesquisa CatalogoBalancetes::filtros(const QString& X) const {
    CondicaoPesquisa c = RETORNA_FILTRO(X);
    // The entity clause is appended after the link's, so its bound value follows theirs.
    acrescentar(c, m_entidade.condicao(X));
    return c;
}

QString CatalogoBalancetes::Retorna_Entidade(const QString& Campo, int entidade) {
    return m_cabecalho.Retorna_Entidade(Campo, entidade);
}

QString CatalogoBalancetes::Retorna_Cargo(const QString& Cargo, const QString& Campo, int entidade) {
    return m_cabecalho.Retorna_Cargo(Cargo, Campo, entidade);
}

CabecalhoRelatorio CatalogoBalancetes::cabecalho(const QString& prefixo, bool mesMaiusculo) {
    const int ent = m_entidade.entidade();
    CabecalhoRelatorio c;
    c.nomeEntidade = m_cabecalho.Retorna_Entidade(QStringLiteral("NOME"), ent);
    const QString mes = mesMaiusculo ? nomeMes().toUpper() : nomeMes();
    // For example, the prefix "DEMONSTRATIVO ANALÍTICO DO MÊS DE ", March and 2016 give
    // "DEMONSTRATIVO ANALÍTICO DO MÊS DE MARÇO DE 2016".
    c.tit2 = prefixo + mes + QStringLiteral(" DE ") + exercicio();
    c.subtitulo = m_entidade.nome();
    // The entity number is read even in the consolidated view, and whether the subtitle shows is
    // decided from it and the selection.
    c.subtituloVisivel = m_cabecalho.subtituloVisivel(m_entidade.entidadeSelecionada(), ent);
    return c;
}

Assinaturas CatalogoBalancetes::assinaturas() {
    return m_cabecalho.assinaturas(m_entidade.entidade());
}

bool CatalogoBalancetes::validar(int posicao, Interaction& ui) const {
    const EntradaBalancete* e = entradaBalancete(posicao);
    if (!e) return false;
    // An unknown position fails silently. Entries that do not ask for click validation pass with
    // no month or entity.
    if (!e->validaClique()) return true;
    if (!temMes()) {
        ui.information(QStringLiteral("Escolha o Mês de Referência !"));
        return false;
    }
    if (m_entidade.faltaEntidade()) {
        ui.information(QStringLiteral("Escolha a Entidade!"));
        return false;
    }
    return true;
}

CatalogoBalancetes::Execucao CatalogoBalancetes::executar(int posicao, Interaction& ui) {
    Execucao x;
    x.entrada = entradaBalancete(posicao);
    if (!x.entrada) return x;
    // An entry not yet built only shows its message and returns with no report and no dialog.
    if (!x.entrada->construida()) {
        ui.information(naoDisponivel(*x.entrada));
        return x;
    }
    switch (x.entrada->acao) {
    case EntradaBalancete::Acao::Mensagem:
        ui.information(x.entrada->mensagem);
        break;
    case EntradaBalancete::Acao::Relatorio:
        if (x.entrada->montar) x.relatorio = x.entrada->montar(*this, ui);
        break;
    case EntradaBalancete::Acao::Dialogo:
        // Only records that a dialog should open, and only when the entry has one; the caller
        // opens it.
        x.abrirDialogo = static_cast<bool>(x.entrada->abrirDialogo);
        break;
    }
    return x;
}

void CatalogoBalancetes::concluir(int posicao) {
    const EntradaBalancete* e = entradaBalancete(posicao);
    // The mark is kept only for built entries that accept it, and repeated clicks leave a single
    // mark in the set.
    if (e && e->construida() && e->recebeMarca()) m_impressos.insert(posicao);
}

QString CatalogoBalancetes::arquivoTermo() const {
    return m_pastaDados + QStringLiteral("TERMO.LAY");
}

bool CatalogoBalancetes::restaurarLayoutPadrao(Interaction& ui) {
    // The default answer is No, and declining changes nothing.
    if (!ui.ask(QStringLiteral("ATENÇÃO"),
                QStringLiteral("Todas as alterações efetuadas no layout serão desfeitas! Deseja realmente restaurar o "
                               "Layout Padrão ?"),
                Interaction::Answer::No))
        return false;
    const QString arquivo = arquivoTermo();
    // A missing layout file counts as restored. A file that cannot be removed shows an error and
    // returns false without the confirmation.
    if (QFile::exists(arquivo) && !QFile::remove(arquivo)) {
        ui.error(QStringLiteral("Não foi possível excluir o arquivo ") + arquivo + QLatin1Char('.'));
        return false;
    }
    ui.message(Interaction::Icon::Information, QStringLiteral("ATENÇÃO"), QStringLiteral("Layout Padrão Restaurado!"));
    return true;
}

}  // namespace prestador::balancetes
