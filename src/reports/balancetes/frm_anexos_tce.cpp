#include "reports/balancetes/frm_anexos_tce.h"

#include "app/message_box_interaction.h"
#include "data/data_module.h"
#include "data/installation.h"
#include "reports/balancetes/aguarde.h"
#include "reports/balancetes/designer_termo.h"
#include "reports/balancetes/entradas_balancetes.h"
#include "reports/balancetes/grupo_filtro_entidade.h"
#include "reports/balancetes/grupo_mes_referencia.h"
#include "reports/balancetes/layout_termo.h"
#include "reports/balancetes/lista_vinculos.h"
#include "reports/report_printer.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace prestador::balancetes {

TFrmAnexosTCE::TFrmAnexosTCE(QWidget* parent)
    : QWidget(parent),
      m_propria(std::make_unique<MessageBoxInteraction>(this)),
      m_ui(*m_propria),
      m_catalogo(DM().Conexao(), DM().ExercicioAtual().toInt(), CaminhoDB(QStringLiteral("D"))) {
    montarTela();
}

TFrmAnexosTCE::TFrmAnexosTCE(Database& db, int ano, const QString& pastaDados, Interaction& ui, QWidget* parent)
    : QWidget(parent), m_ui(ui), m_catalogo(db, ano, pastaDados) {
    montarTela();
}

TFrmAnexosTCE::~TFrmAnexosTCE() = default;

void TFrmAnexosTCE::montarTela() {
    setObjectName(QStringLiteral("FrmAnexosTCE"));
    setWindowTitle(QStringLiteral("Balancetes Mensais"));
    m_impressao = [](const report::Report& r, QWidget* parent) { report::ReportPrinter::preview(r, parent); };
    m_pesquisa = &ListaVinculos::pesquisar;

    auto* principal = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    principal->addLayout(topo);

    auto* grupoMes = new GrupoMesReferencia(QStringLiteral("cbMesRef"), 0, this);
    m_cbMesRef = grupoMes->lista();
    topo->addWidget(grupoMes);

    auto* grupoVinculo = new QGroupBox(QStringLiteral("  Vinculo Receita/Despesa  "), this);
    auto* layVinculo = new QGridLayout(grupoVinculo);
    auto* validador = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), this);
    m_edVingrupo = new QLineEdit(grupoVinculo);
    m_edVingrupo->setObjectName(QStringLiteral("edVingrupo"));
    m_edVinCodigo = new QLineEdit(grupoVinculo);
    m_edVinCodigo->setObjectName(QStringLiteral("edVinCodigo"));
    for (QLineEdit* e : {m_edVingrupo, m_edVinCodigo}) {
        e->setMaxLength(3);
        e->setValidator(validador);
        e->setFixedWidth(48);
        e->installEventFilter(this);
    }
    m_btnConsultaPre = new QToolButton(grupoVinculo);
    m_btnConsultaPre->setObjectName(QStringLiteral("btnConsultaPre"));
    m_btnConsultaPre->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_lGrupo = new QLabel(grupoVinculo);
    m_lGrupo->setObjectName(QStringLiteral("LGRUPO"));
    m_lCodigo = new QLabel(grupoVinculo);
    m_lCodigo->setObjectName(QStringLiteral("LCODIGO"));
    layVinculo->addWidget(new QLabel(QStringLiteral("Grupo"), grupoVinculo), 0, 0);
    layVinculo->addWidget(m_edVingrupo, 0, 1);
    layVinculo->addWidget(m_btnConsultaPre, 0, 2);
    layVinculo->addWidget(m_lGrupo, 0, 3);
    layVinculo->addWidget(new QLabel(QStringLiteral("Codigo"), grupoVinculo), 1, 0);
    layVinculo->addWidget(m_edVinCodigo, 1, 1);
    layVinculo->addWidget(m_lCodigo, 1, 3);
    layVinculo->setColumnStretch(3, 1);
    topo->addWidget(grupoVinculo, 1);

    m_filtro = new GrupoFiltroEntidade(m_catalogo.db(), m_catalogo.filtroEntidade(), this);
    topo->addWidget(m_filtro, 1);

    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("ListView1"));
    m_lista->setRootIsDecorated(false);
    m_lista->setHeaderLabels({QStringLiteral("ANEXOS"), QStringLiteral("DEMONSTRATIVO")});
    m_lista->setColumnWidth(0, 150);
    m_lista->setColumnWidth(1, 350);
    m_lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lista->setCursor(Qt::PointingHandCursor);
    m_lista->setToolTip(
        QStringLiteral("Clique com o botão direito sobre o Item \"Termo de Conferência de Caixa\" para alterar o Layout"));
    for (const EntradaBalancete& e : entradasBalancetes()) new QTreeWidgetItem(m_lista, {e.anexo, e.demonstrativo});
    principal->addWidget(m_lista, 1);

    m_popup = new QMenu(this);
    m_popup->setObjectName(QStringLiteral("PopupMenu1"));
    m_popup->addAction(QStringLiteral("&Alterar Layout"), this, &TFrmAnexosTCE::alterarLayout);
    m_popup->addSeparator();
    m_popup->addAction(QStringLiteral("&Restaurar Layout Padrão"), this, &TFrmAnexosTCE::restaurarLayout);
    m_lista->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_lista, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (m_popupLigado) m_popup->popup(m_lista->viewport()->mapToGlobal(p));
    });

    connect(m_cbMesRef, &QComboBox::currentIndexChanged, this, &TFrmAnexosTCE::mudarMes);
    connect(m_edVingrupo, &QLineEdit::editingFinished, this, &TFrmAnexosTCE::sairGrupo);
    connect(m_edVinCodigo, &QLineEdit::editingFinished, this, &TFrmAnexosTCE::sairCodigo);
    connect(m_btnConsultaPre, &QToolButton::clicked, this, &TFrmAnexosTCE::consultarVinculo);
    connect(m_lista, &QTreeWidget::currentItemChanged, this, &TFrmAnexosTCE::selecionar);
    connect(m_lista, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it, int) {
        clicarEntrada(m_lista->indexOfTopLevelItem(it));
    });
}

void TFrmAnexosTCE::mudarMes(int indice) {
    m_catalogo.escolherMes(indice + 1);
}

bool TFrmAnexosTCE::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == m_edVingrupo || watched == m_edVinCodigo) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        if (key == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFrmAnexosTCE::mostrarVinculo() {
    const auto& v = m_catalogo.vinculo();
    m_edVingrupo->setText(v.grupo);
    m_edVinCodigo->setText(v.codigo);
    m_lGrupo->setText(v.nomeGrupo);
    m_lCodigo->setText(v.nomeCodigo);
}

void TFrmAnexosTCE::sairGrupo() {
    sairCampo(&CatalogoBalancetes::sairGrupo);
}

void TFrmAnexosTCE::sairCodigo() {
    sairCampo(&CatalogoBalancetes::sairCodigo);
}

void TFrmAnexosTCE::sairCampo(bool (CatalogoBalancetes::*sair)(Interaction&)) {
    if (m_saindo) return;  // the message box takes the focus away from the field
    bool pesquisar = false;
    {
        const QScopedValueRollback<bool> saindo(m_saindo, true);
        m_catalogo.setGrupo(m_edVingrupo->text());
        m_catalogo.setCodigo(m_edVinCodigo->text());
        pesquisar = (m_catalogo.*sair)(m_ui);
        mostrarVinculo();
    }
    if (pesquisar) consultarVinculo();
}

void TFrmAnexosTCE::consultarVinculo() {
    if (m_pesquisa) {
        if (const auto v = m_pesquisa(this, m_catalogo.db())) {
            m_catalogo.escolherVinculo(*v);
            mostrarVinculo();
        }
    }
    m_edVingrupo->setFocus();
}

void TFrmAnexosTCE::selecionar() {
    m_popupLigado = m_lista->indexOfTopLevelItem(m_lista->currentItem()) == 9;
}

void TFrmAnexosTCE::clicarEntrada(int posicao) {
    if (!m_catalogo.validar(posicao, m_ui)) return;
    CatalogoBalancetes::Execucao x;
    {
        const Aguarde aguarde;
        x = m_catalogo.executar(posicao, m_ui);
    }
    if (x.relatorio && m_impressao) m_impressao(*x.relatorio, this);
    if (x.abrirDialogo) {
        std::unique_ptr<QDialog> dialogo(x.entrada->abrirDialogo(this, m_catalogo));
        if (dialogo) dialogo->exec();
    }
    m_catalogo.concluir(posicao);
    if (m_catalogo.impresso(posicao))
        m_lista->topLevelItem(posicao)->setIcon(0, style()->standardIcon(QStyle::SP_DialogApplyButton));
}

void TFrmAnexosTCE::alterarLayout() {
    const QString arquivo = m_catalogo.arquivoTermo();
    DesignerTermo designer(LayoutTermo::carregar(arquivo, m_ui), arquivo, m_ui, this);
    designer.setWindowState(designer.windowState() | Qt::WindowMaximized);
    designer.exec();
}

void TFrmAnexosTCE::restaurarLayout() {
    if (!m_catalogo.restaurarLayoutPadrao(m_ui)) return;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
}

}  // namespace prestador::balancetes
