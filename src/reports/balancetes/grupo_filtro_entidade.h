#pragma once

#include "data/database.h"
#include "reports/balancetes/filtro_entidade.h"

#include <QGroupBox>

class QComboBox;
class QRadioButton;

namespace prestador::balancetes {

// The group "  Filtrar por:  " of the report windows: "Consolidado",
// "Entidade" and the entity list (entities by name), kept in step with a
// FiltroEntidade.
class GrupoFiltroEntidade : public QGroupBox {
    Q_OBJECT
public:
    GrupoFiltroEntidade(Database& db, FiltroEntidade& filtro, QWidget* parent = nullptr);

    QRadioButton* RadioConsolidado() const { return m_consolidado; }
    QRadioButton* RadioEntidade() const { return m_entidade; }
    QComboBox* ComboEmpresas() const { return m_combo; }

private:
    void selecionarConsolidado();
    void selecionarEntidade();
    void escolher(int indice);

    Database& m_db;
    FiltroEntidade& m_filtro;
    QRadioButton* m_consolidado;
    QRadioButton* m_entidade;
    QComboBox* m_combo;
};

}  // namespace prestador::balancetes
