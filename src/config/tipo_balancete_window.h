#pragma once

#include "config/cadastro_sub_tipo.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace prestador {

// "Sub Tipo de Ficha Extra-Orçamentária": the register of the sub-types of
// types 1 and 4 ("Incluir", "Alterar", "Excluir", "Localizar", "Confirmar",
// "Fechar"/"Cancelar").
class TFrmTipoBalancete : public QDialog {
    Q_OBJECT
public:
    TFrmTipoBalancete(Database& db, Interaction& ui, QWidget* parent = nullptr);

    CadastroSubTipo& logica() { return m_logica; }
    QTableView* grade() const { return m_grade; }
    QComboBox* tipo() const { return m_tipo; }
    QLineEdit* subTipo() const { return m_subTipo; }
    QLineEdit* descricao() const { return m_descricao; }
    QPushButton* botao(const QString& nome) const;

    void incluir();
    void alterar();
    void excluir();
    void confirmar();
    void fechar();
    void localizar();
    // Positions the register on a sub-type of a type (the search's choice).
    void posicionar(qint64 codTipo, qint64 codSubTipo);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void modoConsulta();
    void modoEdicao();
    void mostrarLinha();
    void verificarCodigo();

    Database& m_db;
    CadastroSubTipo m_logica;
    QTableView* m_grade;
    QComboBox* m_tipo;
    QLineEdit* m_subTipo;
    QLineEdit* m_descricao;
    QPushButton* m_fechar;
    QPushButton* m_confirmar;
};

}  // namespace prestador
