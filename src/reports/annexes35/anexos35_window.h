#pragma once

#include "common/interaction.h"
#include "data/database.h"
#include "reports/annexes35/catalogo_anexos.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace prestador::balancetes {
class GrupoFiltroEntidade;
}

namespace prestador::anexos35 {

// The "Prestação de Contas Mensal - Instrução Normativa 035/2011" window:
// month, entity filter and print-date option above the list of the
// thirty-nine annexes; the analytic/synthetic choice and "Gerar" of annexes
// II and III. What a click does is decided by its CatalogoAnexos; the window
// shows the wait window, prints and marks.
class TFrmAnexos35 : public QWidget {
    Q_OBJECT
public:
    // On the program's connection and exercise, with message boxes.
    explicit TFrmAnexos35(QWidget* parent = nullptr);
    TFrmAnexos35(Database& db, int ano, Interaction& ui, QWidget* parent = nullptr);
    ~TFrmAnexos35() override;

    CatalogoAnexos& catalogo() { return m_catalogo; }

    // How a built annex is shown (the print preview unless replaced).
    using Impressao = std::function<void(const report::Report&, QWidget* parent)>;
    void setImpressao(Impressao impressao) { m_impressao = std::move(impressao); }
    // The contract selection window of annex XVI (given by whoever opens
    // the catalogue).
    using SelecaoDeContratos = std::function<std::optional<SelecaoContratos>(QWidget* parent)>;
    void setSelecaoDeContratos(SelecaoDeContratos selecao);

    QComboBox* CbMesRef() const { return m_cbMesRef; }
    balancetes::GrupoFiltroEntidade* filtro() const { return m_filtro; }
    QCheckBox* CheckData() const { return m_checkData; }
    QGroupBox* grupoBalancete() const { return m_grupoBalancete; }
    QRadioButton* CheckAnalitico() const { return m_analitico; }
    QRadioButton* CheckSintetico() const { return m_sintetico; }
    QPushButton* BtnConfirma() const { return m_gerar; }
    QTreeWidget* ListView1() const { return m_lista; }

    void clicarEntrada(int posicao);
    void gerar();

private:
    void montarTela();
    void mostrarEstado(int posicao);

    std::unique_ptr<Interaction> m_propria;
    Interaction& m_ui;
    CatalogoAnexos m_catalogo;
    Impressao m_impressao;
    QComboBox* m_cbMesRef = nullptr;
    balancetes::GrupoFiltroEntidade* m_filtro = nullptr;
    QCheckBox* m_checkData = nullptr;
    QGroupBox* m_grupoBalancete = nullptr;
    QRadioButton* m_analitico = nullptr;
    QRadioButton* m_sintetico = nullptr;
    QPushButton* m_gerar = nullptr;
    QTreeWidget* m_lista = nullptr;
};

}  // namespace prestador::anexos35
