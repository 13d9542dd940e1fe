#pragma once

#include "common/interaction.h"
#include "data/buffered_table.h"
#include "registries/campo_formulario.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace prestador::cadastros {

// What sets one hand-entered annex apart from the others: its table, its
// fields, its grid, its mandatory fields and its extras.
struct DefinicaoAnexo {
    QString anexo;      // "VII", "XXXI"
    QString titulo;     // the title label ("Digitação do Anexo VII - RPPS")
    QString tabela;     // TCEMT_ANX_VII
    QString consulta;   // the whole table, in the grid's order
    bool mensal = false;  // MES and ANO: the month box, the exercise year on every save
    // The fields in the order Enter walks them (month and entity first).
    std::vector<CampoFormulario> campos;
    // The grid's columns with their titles.
    std::vector<std::pair<QString, QString>> grade;
    // The checks of "Confirmar", in order: the field that must be filled in
    // and the message when it is not.
    std::vector<std::pair<QString, QString>> obrigatorios;
    QString primeiroCampo;  // focused by "Incluir" and "Alterar"
    // Annexes VII and VIII: the 32 contribution amounts on four area tabs, the
    // entity's name beside its box, the automatic fill and the grid sorted by
    // a click on a column title.
    bool contribuicao = false;
    // Annex XXXI numbers its new rows itself (the highest code plus one).
    bool proximoCodigo = false;
    // Annex XXX checks the CPF of this field when its box is left.
    QString campoCpf;

    const CampoFormulario* campo(const QString& coluna) const;
};

// The ten hand-entered annexes in the order of the registry menu: VII, VIII,
// XXIV, XXV, XXIX, XXX, XXXI, XXXII, XXXIII, XXXIV.
const std::vector<DefinicaoAnexo>& definicoesAnexos();
const DefinicaoAnexo* definicaoAnexo(const QString& anexo);

// The areas of annexes VII and VIII (prefix and tab title) and the eight
// amounts of each (suffix 1 to 4 "Patronal", 5 to 8 "Servidores").
const std::vector<std::pair<QString, QString>>& areasContribuicao();
const QStringList& rotulosContribuicao();

// One hand-entered annex's table, edited in memory one row at a time and
// stored by "Confirmar" or "Excluir" in a transaction, without its window.
class AnexoDigitado {
public:
    // The automatic fill of a month: MontaDadosAnexos("VII" or "VIII",
    // entity as typed, month as typed).
    using Preenchimento = std::function<void(const QString& anexo, const QString& entidade, const QString& mes)>;

    AnexoDigitado(const DefinicaoAnexo& definicao, Database& db, Interaction& ui);

    const DefinicaoAnexo& definicao() const { return m_def; }
    BufferedTable& tabela() { return m_tabela; }
    Database& db() { return m_tabela.database(); }

    // Opening the window: the whole table, read again.
    void abrir();
    bool editando() const { return m_linha >= 0; }
    // The row being edited (-1 while viewing).
    int linha() const { return m_linha; }

    // The form's texts of a row (empty texts for -1).
    TextosFormulario textos(int linha) const;

    // "Incluir": a new row (code 0, or the next code for annex XXXI).
    int incluir();
    // "Alterar" on a row: false after "Não há Registros para Alterar!" when
    // the table is empty.
    bool alterar(int linha);

    struct Confirmacao {
        bool gravado = false;
        QString campo;  // the field to focus after a refusal by a check
    };
    // "Confirmar": the checks in order, then the typed texts into the row and
    // the row into the database in one transaction. A refusal by the
    // database rolls everything back and keeps the edit.
    Confirmacao confirmar(const TextosFormulario& textos);
    // "Fechar" while editing: the row's insertion or changes are dropped.
    void cancelar();
    // "Excluir": asks, then deletes the row in a transaction.
    bool excluir(int linha);

    // Leaving the CPF box of annex XXX: false after "CPF do responsável
    // Inválido!". A text without any digit passes.
    bool verificarCpf(const QString& texto);
    // The name of an entity; nothing when there is none with that code.
    std::optional<QString> nomeEntidade(const QString& codigo);

    // "Preencher Valores Automaticamente" with the month and entity typed:
    // without both, the message and a new row; otherwise the edit is dropped,
    // the month's figures computed and stored, the table read again and the
    // row of that entity and month put into editing. Returns the row edited.
    int preencherAutomaticamente(const QString& mes, const QString& entidade, const Preenchimento& preencher);

private:
    QString exercicio();

    DefinicaoAnexo m_def;
    Interaction& m_ui;
    BufferedTable m_tabela;
    int m_linha = -1;
};

}  // namespace prestador::cadastros
