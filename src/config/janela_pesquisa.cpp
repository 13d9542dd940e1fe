/*
 * Builds the dialog that every look-up window shares: a vertical layout with a body where
 * subclasses add controls, a read-only grid, and Ok and Cancela buttons. Ok, a double click and
 * Enter on the grid all accept. A subclass fills the list and calls mostrar() to bind and position
 * the grid, and after "Ok" the caller reads escolhido().
 */
#include "config/janela_pesquisa.h"

#include "config/janela_config.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace prestador {

JanelaPesquisa::JanelaPesquisa(Database& db, const QString& titulo, QWidget* parent)
    : QDialog(parent), m_lista(db) {
    setWindowTitle(titulo);
    auto* layout = new QVBoxLayout(this);
    m_corpo = new QVBoxLayout;
    layout->addLayout(m_corpo);
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("GridPesquisa"));
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    enterConfirma(m_grade, this);
    layout->addWidget(m_grade, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    m_ok = new QPushButton(QStringLiteral("Ok"), this);
    m_ok->setObjectName(QStringLiteral("BtnOk"));
    m_ok->setAutoDefault(false);
    m_cancela = new QPushButton(QStringLiteral("Cancela"), this);
    m_cancela->setObjectName(QStringLiteral("BtnCancela"));
    m_cancela->setAutoDefault(false);
    botoes->addWidget(m_ok);
    botoes->addWidget(m_cancela);
    layout->addLayout(botoes);
    resize(520, 420);
    connect(m_grade, &QTableView::doubleClicked, this, &QDialog::accept);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancela, &QPushButton::clicked, this, &QDialog::reject);
}

void JanelaPesquisa::mostrar(const QStringList& colunas) {
    // The grid is bound to the window's own list only when it holds another model or none, so
    // showing the window again does not redo the column setup.
    if (m_grade->model() != &m_lista) mostrarColunas(m_grade, &m_lista, colunas);
    if (m_lista.rowCount() > 0)
        m_grade->setCurrentIndex(m_lista.index(0, std::max(0, m_lista.columnIndex(colunas.value(0)))));
}

Row JanelaPesquisa::escolhido() const {
    // This reads whatever model the grid holds, not only m_lista, so a subclass that bound another
    // BufferedTable gets rows of that one; any other model gives an empty Row.
    const auto* lista = qobject_cast<const BufferedTable*>(m_grade->model());
    const int linha = linhaAtual(m_grade);
    return lista && linha >= 0 && linha < lista->rowCount() ? lista->rowAt(linha) : Row();
}

}  // namespace prestador
