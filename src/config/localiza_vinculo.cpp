/*
 * Builds the links window as a two-level tree filled from ArvoreVinculos. Groups appear as bold
 * white-on-navy items, and links as their children, holding their group and code in item data.
 * Every show rebuilds the tree. Making a link current asks ArvoreVinculos to position on it, and
 * vinculo() returns the row it then holds. Ok, a double click and Enter accept.
 */
#include "config/localiza_vinculo.h"

#include "config/janela_config.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace prestador {

namespace {

// Data roles of a link item holding its VINGRUPO and VINCODIGO, read back in selecionado.
constexpr int kGrupo = Qt::UserRole;
constexpr int kCodigo = Qt::UserRole + 1;

}  // namespace

TFrmPesquisaVinculo::TFrmPesquisaVinculo(Database& db, Interaction& ui, QWidget* parent)
    : QDialog(parent), m_ui(ui), m_logica(db) {
    setWindowTitle(QStringLiteral("Pesquisa de Vínculos"));
    auto* layout = new QVBoxLayout(this);
    m_arvore = new QTreeWidget(this);
    m_arvore->setObjectName(QStringLiteral("ArvoreVinculos"));
    m_arvore->setHeaderHidden(true);
    // The user cannot collapse groups; montar expands all of them.
    m_arvore->setItemsExpandable(false);
    m_arvore->setRootIsDecorated(false);
    enterConfirma(m_arvore, this);
    layout->addWidget(m_arvore, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* ok = new QPushButton(QStringLiteral("Ok"), this);
    ok->setObjectName(QStringLiteral("BtnOk"));
    ok->setAutoDefault(false);
    auto* cancela = new QPushButton(QStringLiteral("Cancela"), this);
    cancela->setObjectName(QStringLiteral("BtnCancela"));
    cancela->setAutoDefault(false);
    botoes->addWidget(ok);
    botoes->addWidget(cancela);
    layout->addLayout(botoes);
    resize(520, 480);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancela, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_arvore, &QTreeWidget::itemDoubleClicked, this, [this] { accept(); });
    connect(m_arvore, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* atual) { selecionado(atual); });
    // A click on a group stands for its first link.
    connect(m_arvore, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
        // Making the child current emits currentItemChanged, which positions the list on that
        // link.
        if (item && item->childCount() > 0) m_arvore->setCurrentItem(item->child(0));
    });
}

void TFrmPesquisaVinculo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    montar();
}

void TFrmPesquisaVinculo::montar() {
    // While the flag is set, selecionado ignores the currentItemChanged signals that clearing and
    // refilling the tree emit, so no warning or positioning happens during a rebuild.
    m_montando = true;
    m_arvore->clear();
    // The groups are loaded before they are read below.
    m_logica.carregar();
    QFont negrito(QStringLiteral("Arial"));
    negrito.setBold(true);
    for (const ArvoreVinculos::Grupo& g : m_logica.grupos()) {
        auto* grupo = new QTreeWidgetItem(m_arvore, QStringList{g.texto});
        grupo->setBackground(0, QColor(0, 0, 128));
        grupo->setForeground(0, QColor(Qt::white));
        grupo->setFont(0, negrito);
        for (const ArvoreVinculos::Vinculo& v : g.vinculos) {
            auto* item = new QTreeWidgetItem(grupo, QStringList{v.texto});
            item->setData(0, kGrupo, v.vingrupo);
            item->setData(0, kCodigo, v.vincodigo);
        }
    }
    m_arvore->expandAll();
    m_montando = false;
    m_arvore->setFocus();
}

void TFrmPesquisaVinculo::selecionado(QTreeWidgetItem* item) {
    if (m_montando) return;
    // Losing the current item outside a rebuild tells the user how to pick a link and keeps focus
    // on the tree.
    if (!item) {
        m_ui.warning(QStringLiteral("Clique duas vezes sobre o grupo e escolha o vínculo!"));
        m_arvore->setFocus();
        return;
    }
    // Items with children are groups; only a leaf positions the list.
    if (item->childCount() > 0) return;
    m_logica.posicionar(item->data(0, kGrupo).toString(), item->data(0, kCodigo).toString());
}

}  // namespace prestador
