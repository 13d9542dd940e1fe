#pragma once

#include "config/pesquisa_receitas_tce.h"

#include <QWidget>
#include <functional>

class QLineEdit;
class QTableView;

namespace prestador {

// "Pesquisar Receitas TCE": the court's revenue table, filtered while the user
// types; Enter or a double click gives the current rubric to the ficha chosen
// in the revenue configuration, Esc closes.
class TFrmPesqReceitasTCE : public QWidget {
    Q_OBJECT
public:
    // `fichaAtual` tells which ficha of the configuration receives the rubric.
    TFrmPesqReceitasTCE(ConfiguracaoReceitas& configuracao, std::function<int()> fichaAtual,
                        QWidget* parent = nullptr);

    PesquisaReceitasTCE& logica() { return m_logica; }
    QTableView* grade() const { return m_grade; }
    QLineEdit* localizar() const { return m_localizar; }

    void filtrar();
    void transferir();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    class Modelo;
    PesquisaReceitasTCE m_logica;
    std::function<int()> m_fichaAtual;
    Modelo* m_modelo;
    QTableView* m_grade;
    QLineEdit* m_localizar;
};

}  // namespace prestador
