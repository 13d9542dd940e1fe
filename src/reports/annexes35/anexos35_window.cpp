/*
 * Shows the monthly accountability catalogue and forwards every choice to its CatalogoAnexos. The
 * month combo, print-date check box and analytic radio button write straight into the catalogue. A
 * click on a row goes through clicarEntrada: it validates, runs the catalogue's click under a wait
 * window, shows the annex II/III option group when asked, hands any built report to the printing
 * function and refreshes the row's state icon. "Gerar" builds the selected balance-sheet annex
 * through the catalogue. Rows are created in the order of entradasAnexos35, so a row index is also
 * the entry's position in the catalogue.
 */
#include "reports/annexes35/anexos35_window.h"

#include "app/message_box_interaction.h"
#include "data/data_module.h"
#include "reports/annexes35/entradas_anexos35.h"
#include "reports/balancetes/aguarde.h"
#include "reports/balancetes/grupo_filtro_entidade.h"
#include "reports/balancetes/grupo_mes_referencia.h"
#include "reports/report_printer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace prestador::anexos35 {

// Owns a message-box interaction. m_propria is declared before m_ui, so it already exists when
// m_ui is bound to it. The connection and the exercise (read as an integer) come from DM().
TFrmAnexos35::TFrmAnexos35(QWidget* parent)
    : QWidget(parent),
      m_propria(std::make_unique<MessageBoxInteraction>(this)),
      m_ui(*m_propria),
      m_catalogo(DM().Conexao(), DM().ExercicioAtual().toInt()) {
    montarTela();
}

// Uses the given database, year and interaction and leaves m_propria empty, so ui must outlive the
// window.
TFrmAnexos35::TFrmAnexos35(Database& db, int ano, Interaction& ui, QWidget* parent)
    : QWidget(parent), m_ui(ui), m_catalogo(db, ano) {
    montarTela();
}

TFrmAnexos35::~TFrmAnexos35() = default;

void TFrmAnexos35::montarTela() {
    setObjectName(QStringLiteral("FrmAnexos35"));
    setWindowTitle(QStringLiteral("Prestação de Contas Mensal - Instrução Normativa 035/2011"));
    // The default printing is the report printer's preview. A later setImpressao call replaces it,
    // because this runs inside the constructor.
    m_impressao = [](const report::Report& r, QWidget* parent) { report::ReportPrinter::preview(r, parent); };

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    principal->addLayout(topo);

    auto* grupoMes = new balancetes::GrupoMesReferencia(QStringLiteral("CbMesRef"), 1, this);  // January
    m_cbMesRef = grupoMes->lista();
    topo->addWidget(grupoMes);

    m_filtro = new balancetes::GrupoFiltroEntidade(m_catalogo.db(), m_catalogo.filtroEntidade(), this);
    topo->addWidget(m_filtro, 1);

    auto* opcoes = new QVBoxLayout;
    m_checkData = new QCheckBox(QStringLiteral("Exibir data de Impressão nos Relatórios"), this);
    m_checkData->setObjectName(QStringLiteral("CheckData"));
    opcoes->addWidget(m_checkData);
    m_grupoBalancete = new QGroupBox(QStringLiteral("  Selecione a opção do Anexo II e III:  "), this);
    m_grupoBalancete->setObjectName(QStringLiteral("GrupoBalancete"));
    auto* layBal = new QHBoxLayout(m_grupoBalancete);
    m_analitico = new QRadioButton(QStringLiteral("Analítico"), m_grupoBalancete);
    m_analitico->setObjectName(QStringLiteral("CheckAnalitico"));
    m_analitico->setChecked(true);
    m_sintetico = new QRadioButton(QStringLiteral("Sintético"), m_grupoBalancete);
    m_sintetico->setObjectName(QStringLiteral("CheckSintetico"));
    m_gerar = new QPushButton(QStringLiteral("Gerar"), m_grupoBalancete);
    m_gerar->setObjectName(QStringLiteral("BtnConfirma"));
    layBal->addWidget(m_analitico);
    layBal->addWidget(m_sintetico);
    layBal->addWidget(m_gerar);
    // The analytic/synthetic group and "Gerar" stay hidden until a click on annex II or III asks
    // for them.
    m_grupoBalancete->hide();
    opcoes->addWidget(m_grupoBalancete);
    topo->addLayout(opcoes);

    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("ListView1"));
    m_lista->setRootIsDecorated(false);
    m_lista->setHeaderLabels({QStringLiteral("ANEXOS"), QStringLiteral("DEMONSTRATIVO")});
    m_lista->setIconSize(QSize(16, 16));
    // Wide enough for the longest name beside its state mark.
    m_lista->setColumnWidth(
        0, qMax(170, m_lista->fontMetrics().horizontalAdvance(QStringLiteral("ANEXO 12 - LEI 4320/64")) + 48));
    m_lista->setColumnWidth(1, 700);
    m_lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setCursor(Qt::PointingHandCursor);
    // One row per table entry, in table order. Calling mostrarEstado right away gives entries the
    // catalogue constructor already marked as not produced their icon from the start.
    for (const EntradaAnexo& e : entradasAnexos35()) {
        new QTreeWidgetItem(m_lista, {e.anexo, e.demonstrativo});
        mostrarEstado(e.posicao);
    }
    principal->addWidget(m_lista, 1);

    // Combo index 0 is January, so index i becomes month i + 1. An index of -1 (no current item)
    // becomes 0 through escolherMes, and validar then gets a false month flag.
    connect(m_cbMesRef, &QComboBox::currentIndexChanged, this, [this](int i) { m_catalogo.escolherMes(i + 1); });
    connect(m_checkData, &QCheckBox::toggled, this, [this](bool on) { m_catalogo.setDataImpressao(on); });
    connect(m_analitico, &QRadioButton::toggled, this, [this](bool on) { m_catalogo.setAnalitico(on); });
    connect(m_gerar, &QPushButton::clicked, this, &TFrmAnexos35::gerar);
    // Rows are top-level items, so the item's index is the entry position the catalogue expects.
    connect(m_lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it, int) {
        clicarEntrada(m_lista->indexOfTopLevelItem(it));
    });
}

void TFrmAnexos35::setSelecaoDeContratos(SelecaoDeContratos selecao) {
    // An empty function clears the catalogue's selector, so annex XVI then uses a default
    // SelecaoContratos (see executar).
    if (!selecao) {
        m_catalogo.setSelecionarContratos({});
        return;
    }
    // The catalogue holds no widgets, so the selector is wrapped to be called with this window as
    // parent. The lambda keeps its own copy of selecao.
    m_catalogo.setSelecionarContratos([this, selecao] { return selecao(this); });
}

void TFrmAnexos35::mostrarEstado(int posicao) {
    QTreeWidgetItem* it = m_lista->topLevelItem(posicao);
    // Positions without a row are ignored.
    if (!it) return;
    QStyle::StandardPixmap figura;
    switch (m_catalogo.estado(posicao)) {
    case CatalogoAnexos::Estado::Impresso: figura = QStyle::SP_DialogApplyButton; break;
    case CatalogoAnexos::Estado::Falhou: figura = QStyle::SP_MessageBoxCritical; break;
    case CatalogoAnexos::Estado::Iniciado: figura = QStyle::SP_BrowserReload; break;
    case CatalogoAnexos::Estado::NaoProduzido: figura = QStyle::SP_MessageBoxInformation; break;
    default: {
        // No mark: an empty picture keeps the names in line.
        QPixmap vazio(m_lista->iconSize());
        vazio.fill(Qt::transparent);
        it->setIcon(0, QIcon(vazio));
        return;
    }
    }
    // Each known state maps to a standard style icon of the current style.
    it->setIcon(0, style()->standardIcon(figura));
}

void TFrmAnexos35::clicarEntrada(int posicao) {
    // A click outside the table, or one that fails validar, stops here. Because this happens
    // before the group is hidden, a rejected click leaves an open option group as it was.
    if (!entradaAnexo35(posicao) || !m_catalogo.validar(m_ui)) return;
    // The group is hidden on every accepted click, so it stays visible only right after a click on
    // annex II or III.
    m_grupoBalancete->hide();
    CatalogoAnexos::Execucao x;
    {
        // The inner scope ends the Aguarde object's lifetime as soon as clicar returns, before the
        // options show or the report is printed.
        const balancetes::Aguarde aguarde;
        x = m_catalogo.clicar(posicao, m_ui);
    }
    if (x.mostrarOpcoesBalancete) {
        m_grupoBalancete->show();
        m_gerar->setFocus();
    }
    if (x.relatorio && m_impressao) m_impressao(*x.relatorio, this);
    // The icon is refreshed after printing, from the state clicar left, for example Impresso or
    // Falhou.
    mostrarEstado(posicao);
}

void TFrmAnexos35::gerar() {
    // With no current item the index is -1, and the catalogue's gerar returns an empty result for
    // it. Unlike a click, "Gerar" does not refresh the row's icon.
    const CatalogoAnexos::Execucao x = m_catalogo.gerar(m_lista->indexOfTopLevelItem(m_lista->currentItem()), m_ui);
    if (x.relatorio && m_impressao) m_impressao(*x.relatorio, this);
}

}  // namespace prestador::anexos35
