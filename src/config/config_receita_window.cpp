/*
 * Shows the revenue fichas with their court rubric in a read-only grid over ConfiguracaoReceitas'
 * table, and handles keys through an event filter on the grid. F3 opens, or brings forward, a
 * single search window that asks this widget for the current ficha through a callback. Delete
 * clears the rubric of the current row. Confirmar stores the pending changes.
 */
#include "config/config_receita_window.h"

#include "config/janela_config.h"
#include "config/pesq_receitas_tce_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace prestador {

TFrmConfigReceita::TFrmConfigReceita(Database& db, Interaction& ui, const QString& pastaTabelas, QWidget* parent)
    : QWidget(parent), m_logica(db, ui, pastaTabelas) {
    setWindowTitle(QStringLiteral("Configurar Rúbricas de Receita do Sistema"));
    auto* layout = new QVBoxLayout(this);
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("GridReceitas"));
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_grade, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("F3 - Pesquisa uma Conta de Receita do TCE. / DELETE - Apaga o "
                                                "Código da Receita do TCE selecionada."),
                                 this),
                      1);
    m_confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    m_confirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    m_fechar = new QPushButton(QStringLiteral("Fechar"), this);
    m_fechar->setObjectName(QStringLiteral("BtnFechar"));
    rodape->addWidget(m_confirmar);
    rodape->addWidget(m_fechar);
    layout->addLayout(rodape);

    m_logica.abrir();
    mostrarColunas(m_grade, &m_logica.fichas(),
                   {QStringLiteral("COD_MS"), QStringLiteral("CODRE"), QStringLiteral("NOMRE"), QStringLiteral("FICHA")});
    // Row 0 starts selected so F3 and Delete have a ficha before any click; an empty list leaves
    // no selection.
    if (m_logica.fichas().rowCount() > 0) m_grade->setCurrentIndex(m_logica.fichas().index(0, 0));
    m_grade->installEventFilter(this);
    connect(m_confirmar, &QPushButton::clicked, this, [this] { m_logica.confirmar(); });
    connect(m_fechar, &QPushButton::clicked, this, [this] { fecharJanela(this); });
}

int TFrmConfigReceita::fichaAtual() const {
    return linhaAtual(m_grade);
}

void TFrmConfigReceita::abrirPesquisa() {
    if (!m_pesquisa) {
        // The callback is evaluated at use time, so the search follows the grid's current
        // selection rather than the row current when the window opened. The window deletes itself
        // on close, the QPointer then becomes null, and the next F3 builds a new window.
        m_pesquisa = new TFrmPesqReceitasTCE(m_logica, [this] { return fichaAtual(); }, this);
        m_pesquisa->setWindowFlag(Qt::Window);
        m_pesquisa->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_pesquisa->show();
    m_pesquisa->raise();
    m_pesquisa->activateWindow();
}

bool TFrmConfigReceita::eventFilter(QObject* o, QEvent* e) {
    // Only key presses on the grid are handled. F3 and Delete are consumed so the view does not
    // act on them as well; any other key goes on to the base filter.
    if (o == m_grade && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_F3) {
            abrirPesquisa();
            return true;
        }
        if (tecla == Qt::Key_Delete) {
            // apagarRubrica ignores rows that are out of range or have no rubric.
            m_logica.apagarRubrica(fichaAtual());
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace prestador
