/*
 * Declares the entity window. Its accessors expose the logic object and the widgets, and alterar,
 * confirmar and fechar are the button actions, which can also be called directly.
 */
#pragma once

#include "common/campos_vinculados.h"
#include "config/configuracao_entidade.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace prestador {

// "Configurações da Entidade": the entities with their court organ, address
// and responsible persons, viewed and edited one at a time ("Alterar",
// "Confirmar", "Fechar"/"Cancelar").
class TFrmEntidade : public QWidget {
    Q_OBJECT
public:
    TFrmEntidade(Database& db, Interaction& ui, const QString& pastaTabelas, QWidget* parent = nullptr);

    ConfiguracaoEntidade& logica() { return m_logica; }
    QTableView* grade() const { return m_grade; }
    QTabWidget* abas() const { return m_abas; }
    QComboBox* seletorOrgao() const { return m_orgao; }
    QLabel* tipoOrgao() const { return m_tipo; }
    QPushButton* botaoAlterar() const { return m_alterar; }
    QPushButton* botaoConfirmar() const { return m_confirmar; }
    QPushButton* botaoFechar() const { return m_fechar; }
    // The edit box of a column.
    QLineEdit* campo(const QString& coluna) const;
    bool editando() const { return m_editando; }

    void alterar();
    void confirmar();
    void fechar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void montarAbas();
    void mostrarEntidade();
    void preencherSeletor();
    void modoConsulta();
    void escolherOrgao(int indice);
    void focar(const QString& coluna);

    // Declared first, so it is constructed from the database before any widget is built.
    ConfiguracaoEntidade m_logica;
    QTableView* m_grade;
    QTabWidget* m_abas;
    // This selector is filled by the logic per entity and is enabled only in edit mode.
    QComboBox* m_orgao;
    QLabel* m_tipo;
    QPushButton* m_alterar;
    QPushButton* m_confirmar;
    QPushButton* m_fechar;
    // Owns the link between the edit boxes and the table columns.
    std::unique_ptr<CamposVinculados> m_campos;
    // Set by alterar and cleared by confirmation or cancel. It gates row-change refresh, CPF
    // checks and organ choice.
    bool m_editando = false;
    // Marks that the first show has already reset the tabs and the selector.
    bool m_aberta = false;
};

}  // namespace prestador
