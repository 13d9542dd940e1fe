/*
 * Declares the responsible-persons dialog. It exposes its model, widgets and handlers so callers
 * can drive it without clicks, and it keeps its controls in a column-keyed table beside the logic
 * object that owns the data and edit state.
 */
#pragma once

#include "registries/cadastro_responsaveis.h"
#include "registries/servicos_cadastros.h"

#include <QDialog>
#include <QHash>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace prestador::cadastros {

// "Cadastro de Responsáveis": the persons who sign the reports, one shown or
// edited at a time on " Cadastro ", all of them listed on " Visualizar ".
// What each button does is decided by CadastroResponsaveis.
class TFrmCadResponsavel : public QDialog {
    Q_OBJECT
public:
    TFrmCadResponsavel(Database& db, Interaction& ui, ServicosCadastros servicos, QWidget* parent = nullptr);

    // Direct access to the logic. Changing it from outside does not refresh the widgets until a
    // handler calls mostrar.
    CadastroResponsaveis& logica() { return m_logica; }
    QTabWidget* abas() const { return m_abas; }
    QTableView* grade() const { return m_grade; }
    // QHash::value returns nullptr for a column that is not on the form.
    QWidget* campo(const QString& coluna) const { return m_campos.value(coluna); }
    QLineEdit* edit(const QString& coluna) const;
    QComboBox* combo(const QString& coluna) const;
    QLabel* nomeEntidade() const { return m_nomeEntidade; }
    QLabel* contador() const { return m_contador; }
    QLineEdit* textoPesquisa() const { return m_pesquisa; }
    QRadioButton* porCodigo() const { return m_porCodigo; }
    QRadioButton* porDescricao() const { return m_porDescricao; }
    QPushButton* botao(const QString& nome) const;

    // Public so they can be called exactly as the buttons call them.
    void inserir();
    void alterar();
    void excluir();
    void ok();
    void cancelar();
    void pesquisar();
    void navegar(CadastroResponsaveis::Direcao direcao);
    // A double click on a row of the list.
    void abrirDaLista(int linha);
    void pesquisarEmpresa();

private:
    void montarCadastro(QWidget* pagina);
    void montarVisualizar(QWidget* pagina);
    void mostrar();
    void travar();
    void destravar();
    void mudarTipo();
    void sairEntidade();
    void focar(const QString& coluna);
    TextosFormulario textos() const;
    bool carregarSelecionado();

    // Owns the person being shown, the list, and whether an edit is in progress. The dialog keeps
    // no copy of that state.
    CadastroResponsaveis m_logica;
    Interaction& m_ui;
    // pesquisarEmpresa may be empty. It is checked before each use.
    ServicosCadastros m_servicos;
    QTabWidget* m_abas = nullptr;
    QWidget* m_formulario = nullptr;
    QHash<QString, QWidget*> m_campos;
    QToolButton* m_localizaEmpresa = nullptr;
    QLabel* m_nomeEntidade = nullptr;
    QLineEdit* m_pesquisa = nullptr;
    QRadioButton* m_porCodigo = nullptr;
    QRadioButton* m_porDescricao = nullptr;
    QLabel* m_contador = nullptr;
    QTableView* m_grade = nullptr;
    // True while a company search or an Ok message is open, so the entity lookup does not start
    // again.
    bool m_pesquisando = false;
};

}  // namespace prestador::cadastros
