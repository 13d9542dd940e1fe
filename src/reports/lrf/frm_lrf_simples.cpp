#include "reports/lrf/frm_lrf_simples.h"

#include "app/message_box_interaction.h"
#include "data/data_module.h"
#include "reports/balancetes/aguarde.h"
#include "reports/balancetes/grupo_filtro_entidade.h"
#include "reports/report_printer.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace prestador::lrf {

TFrmLRFSimples::TFrmLRFSimples(QWidget* parent)
    : QWidget(parent),
      m_propria(std::make_unique<MessageBoxInteraction>(this)),
      m_ui(*m_propria),
      m_catalogo(DM().Conexao(), DM().ExercicioAtual().toInt()) {
    montarTela();
}

TFrmLRFSimples::TFrmLRFSimples(Database& db, int ano, Interaction& ui, QWidget* parent)
    : QWidget(parent), m_ui(ui), m_catalogo(db, ano) {
    montarTela();
}

TFrmLRFSimples::~TFrmLRFSimples() = default;

void TFrmLRFSimples::montarTela() {
    setObjectName(QStringLiteral("FrmLRFSimples"));
    setWindowTitle(QStringLiteral("LRF - Simples"));
    m_impressao = [](const report::Report& r, QWidget* parent) { report::ReportPrinter::preview(r, parent); };

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    principal->addLayout(topo);
    auto* grupo = new QGroupBox(QStringLiteral("  Bimestre de Referência  "), this);
    auto* layBim = new QHBoxLayout(grupo);
    m_cbBimRef = new QComboBox(grupo);
    m_cbBimRef->setObjectName(QStringLiteral("cbBimRef"));
    m_cbBimRef->addItems(bimestresReferencia());
    m_cbBimRef->setCurrentIndex(-1);
    layBim->addWidget(m_cbBimRef);
    topo->addWidget(grupo);
    m_filtro = new balancetes::GrupoFiltroEntidade(m_catalogo.db(), m_catalogo.filtroEntidade(), this);
    topo->addWidget(m_filtro, 1);

    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("ListView2"));
    m_lista->setRootIsDecorated(false);
    m_lista->setHeaderLabels({QStringLiteral("Impressos"), QStringLiteral("Tipo")});
    m_lista->setColumnWidth(0, 150);
    m_lista->setColumnWidth(1, 350);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setCursor(Qt::PointingHandCursor);
    for (const EntradaLrf& e : entradasLrf()) new QTreeWidgetItem(m_lista, {e.impressos, e.tipo});
    principal->addWidget(m_lista, 1);

    connect(m_cbBimRef, &QComboBox::currentIndexChanged, this,
            [this](int i) { m_catalogo.escolherBimestre(i + 1); });
    connect(m_lista, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* it, int) { clicarItem(m_lista->indexOfTopLevelItem(it)); });
}

void TFrmLRFSimples::clicarItem(int posicao) {
    if (!m_catalogo.validar(m_ui)) {
        if (m_catalogo.bimestre() == 0) m_cbBimRef->setFocus();
        return;
    }
    std::optional<report::Report> folha;
    {
        const balancetes::Aguarde aguarde;
        folha = m_catalogo.executar(posicao);
    }
    if (!folha) return;
    if (m_impressao) m_impressao(*folha, this);
    m_catalogo.concluir(posicao);
    m_lista->topLevelItem(posicao)->setIcon(0, style()->standardIcon(QStyle::SP_DialogApplyButton));
}

}  // namespace prestador::lrf
