#pragma once

#include "common/interaction.h"
#include "data/database.h"
#include "reports/balancetes/catalogo_balancetes.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;
class QTreeWidget;

namespace prestador::balancetes {

class GrupoFiltroEntidade;

// The "Balancetes Mensais" window: month, resource link and entity filter
// above the list of the monthly reports. What a click does is decided by its
// CatalogoBalancetes; the window shows, prints and marks.
class TFrmAnexosTCE : public QWidget {
    Q_OBJECT
public:
    // On the program's connection, exercise and data folder, with message boxes.
    explicit TFrmAnexosTCE(QWidget* parent = nullptr);
    TFrmAnexosTCE(Database& db, int ano, const QString& pastaDados, Interaction& ui, QWidget* parent = nullptr);
    ~TFrmAnexosTCE() override;

    CatalogoBalancetes& catalogo() { return m_catalogo; }

    // How a built report is shown (the print preview unless replaced).
    using Impressao = std::function<void(const report::Report&, QWidget* parent)>;
    void setImpressao(Impressao impressao) { m_impressao = std::move(impressao); }
    // The resource-link search window (a list of the links unless replaced).
    using PesquisaVinculo = std::function<std::optional<CatalogoBalancetes::Vinculo>(QWidget*, Database&)>;
    void setPesquisaVinculo(PesquisaVinculo pesquisa) { m_pesquisa = std::move(pesquisa); }

    QComboBox* cbMesRef() const { return m_cbMesRef; }
    QLineEdit* edVingrupo() const { return m_edVingrupo; }
    QLineEdit* edVinCodigo() const { return m_edVinCodigo; }
    QToolButton* btnConsultaPre() const { return m_btnConsultaPre; }
    QLabel* LGRUPO() const { return m_lGrupo; }
    QLabel* LCODIGO() const { return m_lCodigo; }
    GrupoFiltroEntidade* filtro() const { return m_filtro; }
    QTreeWidget* ListView1() const { return m_lista; }
    QMenu* PopupMenu1() const { return m_popup; }
    // Whether the pop-up menu is attached to the list (the TERMO entry is selected).
    bool popupLigado() const { return m_popupLigado; }

    // The actions of the window.
    void clicarEntrada(int posicao);
    void sairGrupo();
    void sairCodigo();
    void consultarVinculo();
    void alterarLayout();
    void restaurarLayout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montarTela();
    void mudarMes(int indice);
    void mostrarVinculo();
    void sairCampo(bool (CatalogoBalancetes::*sair)(Interaction&));
    void selecionar();

    std::unique_ptr<Interaction> m_propria;
    Interaction& m_ui;
    CatalogoBalancetes m_catalogo;
    Impressao m_impressao;
    PesquisaVinculo m_pesquisa;
    QComboBox* m_cbMesRef = nullptr;
    QLineEdit* m_edVingrupo = nullptr;
    QLineEdit* m_edVinCodigo = nullptr;
    QToolButton* m_btnConsultaPre = nullptr;
    QLabel* m_lGrupo = nullptr;
    QLabel* m_lCodigo = nullptr;
    GrupoFiltroEntidade* m_filtro = nullptr;
    QTreeWidget* m_lista = nullptr;
    QMenu* m_popup = nullptr;
    bool m_popupLigado = false;
    bool m_saindo = false;
};

}  // namespace prestador::balancetes
