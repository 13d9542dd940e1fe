#pragma once

#include "config/configuracao_fichas_extra.h"

#include <QWidget>

class QFrame;
class QPushButton;
class QTableView;
class QTableWidget;

namespace prestador {

// "Configuração de Tipo e Sub Tipo de Ficha Extra Orçamentária": the
// extra-budgetary accounts; F3 picks the court type, F4 the sub-type, "Sub
// Tipo" opens the register of sub-types, "Confirmar" stores the changes.
class TFrmExtraConfig : public QWidget {
    Q_OBJECT
public:
    TFrmExtraConfig(Database& db, Interaction& ui, QWidget* parent = nullptr);

    ConfiguracaoFichasExtra& logica() { return m_logica; }
    QTableView* grade() const { return m_grade; }
    QTableWidget* listaTipos() const { return m_tipos; }
    QTableWidget* listaSubTipos() const { return m_subTipos; }
    QFrame* painelTipos() const { return m_painelTipos; }
    QFrame* painelSubTipos() const { return m_painelSubTipos; }
    QPushButton* botaoSubTipo() const { return m_botaoSubTipo; }

    void mostrarTipos();
    void mostrarSubTipos();
    void abrirCadastroSubTipos();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void escolherTipo();
    void escolherSubTipo();
    void esconderPaineis();
    QFrame* painel(QTableWidget*& lista, const QStringList& titulos);

    Database& m_db;
    Interaction& m_ui;
    ConfiguracaoFichasExtra m_logica;
    QTableView* m_grade;
    QFrame* m_painelTipos;
    QFrame* m_painelSubTipos;
    QTableWidget* m_tipos;
    QTableWidget* m_subTipos;
    QPushButton* m_botaoSubTipo;
};

}  // namespace prestador
