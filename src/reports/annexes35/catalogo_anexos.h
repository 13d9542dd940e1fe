#pragma once

#include "common/interaction.h"
#include "data/database.h"
#include "reports/annexes35/moldura_anexo.h"
#include "reports/balancetes/cabecalho_entidade.h"
#include "reports/balancetes/filtro_entidade.h"
#include "reports/report.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <optional>

namespace prestador::anexos35 {

struct EntradaAnexo;

// The contracts annex XVI prints, as the contract selection window leaves
// them: a range of contract codes (used when both are filled) and whether
// only the contracts whose term passes the exercise are printed.
struct SelecaoContratos {
    QString contratoDe;   // EdContratoDe
    QString contratoAte;  // EdContratoAte
    bool vigencia = false;  // RdVigencia ("Normativa 35/2011" otherwise)
};

// The state and rules of the "Prestação de Contas Mensal - Instrução
// Normativa 035/2011" catalogue without its window: the month, the entity
// filter, the analytic/synthetic choice of annexes II and III, the print
// date option, the period of the last click, the state of each entry and
// what every annex reads while it is built (period, header, signatures).
class CatalogoAnexos {
public:
    // State of an entry in the list (its state image).
    enum class Estado { Nenhum = 0, Impresso = 1, Falhou = 2, Iniciado = 3, NaoProduzido = 4 };

    CatalogoAnexos(Database& db, int ano);

    Database& db() { return m_db; }
    int ano() const { return m_ano; }
    QString exercicio() const { return QString::number(m_ano); }

    // ---- Choices of the window
    // 1 to 12 (January when the window opens); 0 clears it.
    void escolherMes(int mes) { m_mes = mes >= 1 && mes <= 12 ? mes : 0; }
    int mes() const { return m_mes; }
    balancetes::FiltroEntidade& filtroEntidade() { return m_entidade; }
    const balancetes::FiltroEntidade& filtroEntidade() const { return m_entidade; }
    const QString& CodEmp() const { return m_entidade.CodEmp(); }
    // "Analítico" (true, the default) or "Sintético" for annexes II and III.
    bool analitico() const { return m_analitico; }
    void setAnalitico(bool analitico) { m_analitico = analitico; }
    // "Exibir data de Impressão nos Relatórios".
    bool dataImpressao() const { return m_dataImpressao; }
    void setDataImpressao(bool on) { m_dataImpressao = on; }
    // How annex XVI asks for its contracts (the selection window); without it
    // every contract of the entity is taken under the Normative's title.
    void setSelecionarContratos(std::function<std::optional<SelecaoContratos>()> f) { m_selecionar = std::move(f); }
    const SelecaoContratos& selecaoContratos() const { return m_selecao; }

    // ---- The period of the last click (read by the annexes and "Gerar")
    QDate DataIni() const { return m_dataIni; }
    QDate DataFim() const { return m_dataFim; }
    // The month name of the period as titles print it ("Março").
    QString nomeMes() const;

    // ---- What the annexes read
    // The name ("NOME"), address ("ENDERECO") or tax number ("CNPJ") of the
    // header: the chosen entity's own when it prints under its own name, the
    // municipality's otherwise (and in the consolidated view).
    QString Retorna_Entidade(const QString& Campo);
    // The name ("NOME"), position ("CARGO") or CPF ("CPF") of a signatory
    // from the responsible-persons registry: the person of that role
    // (`Cargo`: "CONTADOR", "AUTORIDADE", "FINANÇAS", ...) of the chosen
    // entity, or of the municipality's default entity in the consolidated
    // view, whose term ends in the month of the period or a later one
    // (earliest first). Without one, the municipality's own signatory of that
    // role. The accountant's position carries " - CRC: " and the number (and
    // "/" and its state) when the registry has it. A failure is told to the
    // user and gives an empty text.
    QString Retorna_Cargo(const QString& Cargo, const QString& Campo, Interaction& ui);
    balancetes::Signatario signatario(const QString& Cargo, Interaction& ui);
    // The three signatures of the annexes: authority, finance officer, accountant.
    balancetes::Assinaturas assinaturas(Interaction& ui);
    // The heading of an annex: its number ("VII"), its title (upper-cased
    // here) and, when it has one, the title's second line.
    CabecalhoAnexo cabecalho(const QString& numero, const QString& titulo, const QString& titulo2 = QString());

    // ---- Clicking an entry
    // What a click or "Gerar" produced: a report to print, or whether the
    // analytic/synthetic choice must show (annexes II and III).
    struct Execucao {
        const EntradaAnexo* entrada = nullptr;
        std::optional<report::Report> relatorio;
        bool mostrarOpcoesBalancete = false;
    };
    // The checks of a click: a month, and with "Entidade" an entity.
    bool validar(Interaction& ui) const;
    // A click on the list (after the checks): the period of the chosen month,
    // the entry's action and its state. An error of the annex is told and
    // marks it as failed; the catalogue stays usable.
    Execucao clicar(int posicao, Interaction& ui);
    // "Gerar": annex II or III, with the period of the last click, when one
    // of them is the selected entry; nothing otherwise.
    Execucao gerar(int posicaoSelecionada, Interaction& ui);

    Estado estado(int posicao) const;

private:
    Execucao executar(const EntradaAnexo& e, Interaction& ui);
    int entidadeDasAssinaturas();

    Database& m_db;
    int m_ano;
    int m_mes = 1;
    balancetes::FiltroEntidade m_entidade;
    balancetes::CabecalhoEntidade m_cabecalho;
    bool m_analitico = true;
    bool m_dataImpressao = false;
    QDate m_dataIni;
    QDate m_dataFim;
    std::map<int, Estado> m_estados;
    std::function<std::optional<SelecaoContratos>()> m_selecionar;
    SelecaoContratos m_selecao;
};

}  // namespace prestador::anexos35
