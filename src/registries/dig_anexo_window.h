#pragma once

#include "registries/anexo_digitado.h"
#include "registries/servicos_cadastros.h"

#include <QDialog>
#include <QHash>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace prestador::cadastros {

// The windows where the user types the annexes the accounting database does
// not hold (TFrmDigVII ... TFrmDigXXXIV): one window for the ten, built from
// the annex's definition. Viewing: the grid and "Incluir", "Alterar",
// "Excluir", "Fechar"; editing: the fields, "Confirmar" and "Fechar" as
// "Cancelar". What each button does is decided by AnexoDigitado.
class TFrmDigAnexo : public QDialog {
    Q_OBJECT
public:
    TFrmDigAnexo(const DefinicaoAnexo& definicao, Database& db, Interaction& ui, ServicosCadastros servicos,
                 QWidget* parent = nullptr);

    AnexoDigitado& logica() { return m_logica; }
    QTableView* grade() const { return m_grade; }
    QLineEdit* campo(const QString& coluna) const { return m_campos.value(coluna); }
    // Annexes VII and VIII: the entity's name and the area tabs.
    QLabel* nomeEntidade() const { return m_nomeEntidade; }
    QTabWidget* areas() const { return m_areas; }
    QPushButton* botao(const QString& nome) const;
    bool editando() const { return m_logica.editando(); }

    void incluir();
    void alterar();
    void excluir();
    void confirmar();
    void fechar();
    void preencherAutomaticamente();
    void pesquisarEmpresa();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void montarCampos(QWidget* painel);
    QLineEdit* novoCampo(const CampoFormulario& c, QWidget* pai);
    void mostrar(int linha);
    void consulta();
    void edicao(int linha);
    void focar(const QString& coluna);
    void sairEntidade();
    void sairCpf();
    TextosFormulario textos() const;
    int linhaDaGrade() const;

    AnexoDigitado m_logica;
    Interaction& m_ui;
    ServicosCadastros m_servicos;
    QHash<QString, QLineEdit*> m_campos;
    QLabel* m_nomeEntidade = nullptr;
    QTabWidget* m_areas = nullptr;
    QToolButton* m_localizaEmpresa = nullptr;
    QTableView* m_grade = nullptr;
    bool m_ocupado = false;
    bool m_aberta = false;
};

}  // namespace prestador::cadastros
