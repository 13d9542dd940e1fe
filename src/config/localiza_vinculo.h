#pragma once

#include "common/interaction.h"
#include "config/arvore_vinculos.h"

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;
class QPushButton;

namespace prestador {

// "Pesquisa de Vínculos": the resource links under their groups. Choosing a
// link positions the list on it; "Ok" (a double click or Enter) returns it.
class TFrmPesquisaVinculo : public QDialog {
    Q_OBJECT
public:
    TFrmPesquisaVinculo(Database& db, Interaction& ui, QWidget* parent = nullptr);

    ArvoreVinculos& logica() { return m_logica; }
    QTreeWidget* arvore() const { return m_arvore; }
    // The link chosen (VINGRUPO, VINCODIGO, VINCODIGONOME, VINGRUPONOME...).
    Row vinculo() const { return m_logica.vinculo(); }

    void montar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void selecionado(QTreeWidgetItem* item);

    Interaction& m_ui;
    ArvoreVinculos m_logica;
    QTreeWidget* m_arvore;
    bool m_montando = false;
};

}  // namespace prestador
