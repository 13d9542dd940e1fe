#pragma once

#include "common/interaction.h"
#include "common/pesquisa.h"
#include "data/database.h"
#include "reports/balancetes/cabecalho_entidade.h"
#include "reports/balancetes/filtro_entidade.h"
#include "reports/balancetes/moldura_relatorio.h"
#include "reports/balancetes/periodo_mes.h"
#include "reports/report.h"

#include <QString>
#include <optional>
#include <set>

namespace prestador::balancetes {

struct EntradaBalancete;

// The state and rules of the "Balancetes Mensais" catalogue, without its
// window: the reference month, the resource link (vínculo), the entity
// filter, the checks made before an entry runs, the printed marks, and what
// every report of the catalogue reads back while it is built (period,
// filters, header and signatures). The window and the command line program
// each keep one while they work.
class CatalogoBalancetes {
public:
    // `pastaDados` is the exercise's data folder (with its separator), where
    // the cash count statement's layout TERMO.LAY is kept.
    CatalogoBalancetes(Database& db, int ano, const QString& pastaDados);

    Database& db() { return m_db; }
    int ano() const { return m_ano; }
    QString exercicio() const { return QString::number(m_ano); }

    // ---- Reference month (cbMesRef)
    // 1 to 12; 0 clears the choice ("<Escolha o Mês>").
    void escolherMes(int mes);
    bool temMes() const { return m_periodo.has_value(); }
    int mes() const { return m_periodo ? m_periodo->mes : 0; }
    const PeriodoMes& periodo() const;  // throws std::logic_error without a month
    QDate DtIni() const { return periodo().DtIni; }
    QDate DtFim() const { return periodo().DtFim; }
    QString sDtIni() const { return periodo().sDtIni; }
    QString sDtFim() const { return periodo().sDtFim; }
    QString MesGeral() const { return periodo().MesGeral; }
    // The month's name as titles print it ("Março").
    QString nomeMes() const { return balancetes::nomeMes(mes()); }

    // ---- Resource link ("  Vinculo Receita/Despesa  ")
    struct Vinculo {
        QString grupo;        // edVingrupo
        QString codigo;       // edVinCodigo
        QString nomeGrupo;    // LGRUPO
        QString nomeCodigo;   // LCODIGO
    };
    const Vinculo& vinculo() const { return m_vinculo; }
    void setGrupo(const QString& grupo) { m_vinculo.grupo = grupo; }
    void setCodigo(const QString& codigo) { m_vinculo.codigo = codigo; }
    // Leaving the group field: looks the group up by its prefix and names it.
    // Returns true when nothing starts with it (after the message): the
    // search window must open. An empty group clears the code and both names.
    bool sairGrupo(Interaction& ui);
    // Leaving the code field: the same for the code within the group.
    bool sairCodigo(Interaction& ui);
    // A choice made in the search window.
    void escolherVinculo(const Vinculo& v) { m_vinculo = v; }

    // The resource-link condition for a table alias: " AND X.VINGRUPO = ?"
    // and/or " AND X.VINCODIGO = ?" for the fields filled in, with their
    // values to bind; empty when neither is.
    CondicaoPesquisa RETORNA_FILTRO(const QString& X) const;

    // ---- Entity filter
    FiltroEntidade& filtroEntidade() { return m_entidade; }
    const FiltroEntidade& filtroEntidade() const { return m_entidade; }
    const QString& CodEmp() const { return m_entidade.CodEmp(); }
    // The resource link and, for one entity, " AND X.EMPRESA = ?".
    CondicaoPesquisa filtros(const QString& X) const;

    // ---- What the reports read for their header and signatures
    QString Retorna_Entidade(const QString& Campo, int entidade);
    QString Retorna_Cargo(const QString& Cargo, const QString& Campo, int entidade);
    // The heading of a report whose title is `prefixo` + month + " DE " +
    // year; the month upper-cased unless `mesMaiusculo` is false.
    CabecalhoRelatorio cabecalho(const QString& prefixo, bool mesMaiusculo = true);
    Assinaturas assinaturas();

    // ---- Clicking an entry
    // The checks of a click: a month must be chosen (except for the two
    // entries that choose their own), and with "Entidade" selected an entity.
    // Shows the message and returns false when one fails.
    bool validar(int posicao, Interaction& ui) const;

    // What an entry produced: a report to print, a dialog to open, or
    // nothing (a message entry, an empty report, an entry still to be built).
    struct Execucao {
        const EntradaBalancete* entrada = nullptr;
        std::optional<report::Report> relatorio;
        bool abrirDialogo = false;
    };
    // Runs the entry's action after the checks (call validar first).
    Execucao executar(int posicao, Interaction& ui);
    // After the action: entries 0 to 14 that did something get the printed mark.
    void concluir(int posicao);
    bool impresso(int posicao) const { return m_impressos.count(posicao) > 0; }

    // ---- The cash count statement's layout
    QString arquivoTermo() const;  // pastaDados + "TERMO.LAY"
    // "&Restaurar Layout Padrão": asks, deletes TERMO.LAY and confirms.
    // Returns true when the user confirmed (the catalogue window then closes).
    bool restaurarLayoutPadrao(Interaction& ui);

private:
    Database& m_db;
    int m_ano;
    QString m_pastaDados;
    std::optional<PeriodoMes> m_periodo;
    Vinculo m_vinculo;
    FiltroEntidade m_entidade;
    CabecalhoEntidade m_cabecalho;
    std::set<int> m_impressos;
};

}  // namespace prestador::balancetes
