#pragma once

#include "config/configuracao_receitas.h"
#include "config/pesq_receitas_tce_window.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class QTableView;

namespace prestador {

// "Configurar Rúbricas de Receita do Sistema": the budget revenue fichas with
// their court rubric. F3 opens the search of the court's revenue table,
// Delete erases the rubric of the ficha; "Confirmar" stores the changes.
class TFrmConfigReceita : public QWidget {
    Q_OBJECT
public:
    TFrmConfigReceita(Database& db, Interaction& ui, const QString& pastaTabelas, QWidget* parent = nullptr);

    ConfiguracaoReceitas& logica() { return m_logica; }
    QTableView* grade() const { return m_grade; }
    QPushButton* botaoConfirmar() const { return m_confirmar; }
    QPushButton* botaoFechar() const { return m_fechar; }
    // The search window, once F3 has opened it.
    TFrmPesqReceitasTCE* pesquisa() const { return m_pesquisa; }
    int fichaAtual() const;

    void abrirPesquisa();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    ConfiguracaoReceitas m_logica;
    QTableView* m_grade;
    QPushButton* m_confirmar;
    QPushButton* m_fechar;
    QPointer<TFrmPesqReceitasTCE> m_pesquisa;
};

}  // namespace prestador
