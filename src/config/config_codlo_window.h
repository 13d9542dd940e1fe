#pragma once

#include "config/configuracao_unidades.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableView;

namespace prestador {

// "Configurar Código da Unidade Orçamentária por Órgão TCE": the court code
// of every budget unit in use, edited in the grid and stored by "Salvar".
class TFrmConfigCodlo : public QDialog {
    Q_OBJECT
public:
    TFrmConfigCodlo(Database& db, Interaction& ui, QWidget* parent = nullptr);

    ConfiguracaoUnidades& logica() { return m_logica; }
    QTableView* grade() const { return m_grade; }
    QLabel* alterando() const { return m_alterando; }
    QPushButton* botaoSalvar() const { return m_salvar; }

    void salvar();

private:
    ConfiguracaoUnidades m_logica;
    QTableView* m_grade;
    QLabel* m_alterando;
    QPushButton* m_salvar;
};

}  // namespace prestador
