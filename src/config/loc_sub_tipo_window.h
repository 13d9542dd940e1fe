#pragma once

#include "config/pesquisa_sub_tipo.h"

#include <QDialog>

class QLineEdit;
class QTableView;

namespace prestador {

// "Pesquisa Sub Tipo de Ficha Extra Orçamentária": a search over the
// sub-types; "Confirmar" (or a double click) returns the row chosen.
class TFrmLocSubTipo : public QDialog {
    Q_OBJECT
public:
    explicit TFrmLocSubTipo(Database& db, QWidget* parent = nullptr);

    PesquisaSubTipo& logica() { return m_logica; }
    QLineEdit* localizar() const { return m_localizar; }
    QTableView* grade() const { return m_grade; }
    // The row chosen (after "Confirmar").
    PesquisaSubTipo::Escolha escolha() const { return m_escolha; }

    void pesquisar();
    void confirmar();

private:
    PesquisaSubTipo m_logica;
    QLineEdit* m_localizar;
    QTableView* m_grade;
    PesquisaSubTipo::Escolha m_escolha;
};

}  // namespace prestador
