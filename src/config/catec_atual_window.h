#pragma once

#include "config/atualizacao_categoria_economica.h"
#include "config/janela_config.h"

#include <QDialog>

class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace prestador {

// "Importação de Tabela de Categoria Econômica do TCE": the court's economic
// classification, the codes already in the database in red, and "Importar
// Dados" to bring the database's tables up to date.
class TFrmCatecAtual : public QDialog {
    Q_OBJECT
public:
    TFrmCatecAtual(Database& db, Interaction& ui, const QString& pastaTabelas, QWidget* parent = nullptr);

    AtualizacaoCategoriaEconomica& logica() { return m_logica; }
    QTableView* grade() const { return m_grade; }
    QProgressBar* progresso() const { return m_progresso; }
    QPushButton* botaoImportar() const { return m_importar; }
    QPushButton* botaoFechar() const { return m_fechar; }

    void importar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    class Modelo;
    InteracaoComBarra m_interacao;
    AtualizacaoCategoriaEconomica m_logica;
    Modelo* m_modelo;
    QSortFilterProxyModel* m_ordem;
    QTableView* m_grade;
    QProgressBar* m_progresso;
    QPushButton* m_importar;
    QPushButton* m_fechar;
};

}  // namespace prestador
