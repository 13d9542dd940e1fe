#pragma once

#include "common/interaction.h"
#include "data/database.h"
#include "reports/lrf/catalogo_lrf.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QTreeWidget;

namespace prestador::balancetes {
class GrupoFiltroEntidade;
}

namespace prestador::lrf {

// The "LRF - Simples" window: the bimester, the entity filter and the two
// data sheets. What a click does is decided by its CatalogoLrf.
class TFrmLRFSimples : public QWidget {
    Q_OBJECT
public:
    explicit TFrmLRFSimples(QWidget* parent = nullptr);
    TFrmLRFSimples(Database& db, int ano, Interaction& ui, QWidget* parent = nullptr);
    ~TFrmLRFSimples() override;

    CatalogoLrf& catalogo() { return m_catalogo; }
    using Impressao = std::function<void(const report::Report&, QWidget* parent)>;
    void setImpressao(Impressao impressao) { m_impressao = std::move(impressao); }

    QComboBox* cbBimRef() const { return m_cbBimRef; }
    balancetes::GrupoFiltroEntidade* filtro() const { return m_filtro; }
    QTreeWidget* ListView2() const { return m_lista; }

    void clicarItem(int posicao);

private:
    void montarTela();

    std::unique_ptr<Interaction> m_propria;
    Interaction& m_ui;
    CatalogoLrf m_catalogo;
    Impressao m_impressao;
    QComboBox* m_cbBimRef = nullptr;
    balancetes::GrupoFiltroEntidade* m_filtro = nullptr;
    QTreeWidget* m_lista = nullptr;
};

}  // namespace prestador::lrf
