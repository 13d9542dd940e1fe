/*
 * A modal picker over the resource links. The constructor fills a flat four-column list from the
 * database, escolhido turns the current row back into a CatalogoBalancetes::Vinculo, and pesquisar
 * runs the dialog and reads the choice only once it is accepted.
 */
#include "reports/balancetes/lista_vinculos.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace prestador::balancetes {

ListaVinculos::ListaVinculos(Database& db, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Vínculos"));
    resize(620, 420);
    auto* layout = new QVBoxLayout(this);
    m_lista = new QTreeWidget(this);
    m_lista->setRootIsDecorated(false);
    m_lista->setHeaderLabels({QStringLiteral("Grupo"), QStringLiteral("Nome do Grupo"), QStringLiteral("Codigo"),
                              QStringLiteral("Nome do Codigo")});
    m_lista->setColumnWidth(0, 60);
    m_lista->setColumnWidth(1, 200);
    m_lista->setColumnWidth(2, 60);
    // The LEFT JOIN keeps a code whose group has no row in VINGRUPO, shown with an empty group
    // name. Ordering by group and then code gives the list its order.
    const Rows rows = db.query(QStringLiteral(
        "SELECT C.VINGRUPO, G.VINGRUPONOME, C.VINCODIGO, C.VINCODIGONOME FROM VINCODIGO C "
        "LEFT JOIN VINGRUPO G ON G.VINGRUPO = C.VINGRUPO ORDER BY C.VINGRUPO, C.VINCODIGO"));
    for (const Row& r : rows)
        new QTreeWidgetItem(m_lista, {r.text("VINGRUPO"), r.text("VINGRUPONOME"), r.text("VINCODIGO"),
                                      r.text("VINCODIGONOME")});
    // Because the first row is selected, pressing OK on an untouched list still returns a link. On
    // an empty list nothing is current, so escolhido returns nothing.
    if (m_lista->topLevelItemCount() > 0) m_lista->setCurrentItem(m_lista->topLevelItem(0));
    layout->addWidget(m_lista);
    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    layout->addWidget(botoes);
    connect(botoes, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
}

std::optional<CatalogoBalancetes::Vinculo> ListaVinculos::escolhido() const {
    const QTreeWidgetItem* it = m_lista->currentItem();
    if (!it) return std::nullopt;
    // The list shows group, group name, code and code name. The link is built from columns 0, 2, 1
    // and 3, so it receives the group, the code and then the two names.
    return CatalogoBalancetes::Vinculo{it->text(0), it->text(2), it->text(1), it->text(3)};
}

std::optional<CatalogoBalancetes::Vinculo> ListaVinculos::pesquisar(QWidget* parent, Database& db) {
    ListaVinculos d(db, parent);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.escolhido();
}

}  // namespace prestador::balancetes
