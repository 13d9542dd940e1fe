/*
 * Builds the window for the court type and sub-type of extra-budgetary accounts. It has a
 * read-only grid over the logic's contas and two hidden pick panels: one lists the fixed types,
 * the other the sub-types for the current row. A single event filter on the grid and both lists
 * handles the keys. F3 and F4 on the grid open a panel; Enter or a double click applies the picked
 * code to the current row; Escape cancels. Either way both panels hide and focus returns to the
 * grid. Changes are stored only by the logic's confirmar.
 */
#include "config/extra_config_window.h"

#include "config/janela_config.h"
#include "config/tipo_balancete_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace prestador {

TFrmExtraConfig::TFrmExtraConfig(Database& db, Interaction& ui, QWidget* parent)
    : QWidget(parent), m_db(db), m_ui(ui), m_logica(db, ui) {
    setWindowTitle(QStringLiteral("Configuração de Tipo e Sub Tipo de Ficha Extra Orçamentária"));
    auto* layout = new QVBoxLayout(this);
    auto* centro = new QHBoxLayout;
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("GridExtra"));
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    centro->addWidget(m_grade, 1);
    // painel sets m_tipos and m_subTipos through its reference parameter, so both lists exist
    // before the connect calls below.
    m_painelTipos = painel(m_tipos, {QStringLiteral("Tipo de Ficha"),
                                     QStringLiteral("Descrição do Tipo de Ficha Extra-Orçamentária")});
    m_painelSubTipos = painel(m_subTipos, {QStringLiteral("Sub Tipo de Ficha"),
                                           QStringLiteral("Descrição do Sub Tipo de Ficha")});
    centro->addWidget(m_painelTipos);
    centro->addWidget(m_painelSubTipos);
    layout->addLayout(centro, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Tecle F3 para pesquisar o Tipo e F4 para Sub Tipo"), this), 1);
    m_botaoSubTipo = new QPushButton(QStringLiteral("Sub Tipo"), this);
    m_botaoSubTipo->setObjectName(QStringLiteral("BtnSubTipo"));
    m_botaoSubTipo->setToolTip(QStringLiteral("Cadastrar um novo Sub Tipo de Ficha Extra Orçamentária"));
    auto* confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    confirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("BtnFechar"));
    for (QPushButton* b : {m_botaoSubTipo, confirmar, fechar}) rodape->addWidget(b);
    layout->addLayout(rodape);

    m_logica.abrir();
    mostrarColunas(m_grade, &m_logica.contas(),
                   {QStringLiteral("TIPO_TCE"), QStringLiteral("SUBTIPO_TCE"), QStringLiteral("EMPRESA"),
                    QStringLiteral("DESCRICAO"), QStringLiteral("EXTRA"), QStringLiteral("BALCO"),
                    QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO")});
    // Lets eventFilter catch F3 and F4 on the grid.
    m_grade->installEventFilter(this);
    connect(m_botaoSubTipo, &QPushButton::clicked, this, &TFrmExtraConfig::abrirCadastroSubTipos);
    connect(confirmar, &QPushButton::clicked, this, [this] { m_logica.confirmar(); });
    connect(fechar, &QPushButton::clicked, this, [this] { fecharJanela(this); });
    connect(m_tipos, &QTableWidget::cellDoubleClicked, this, &TFrmExtraConfig::escolherTipo);
    connect(m_subTipos, &QTableWidget::cellDoubleClicked, this, &TFrmExtraConfig::escolherSubTipo);
}

QFrame* TFrmExtraConfig::painel(QTableWidget*& lista, const QStringList& titulos) {
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(frame);
    // Two columns, code and description. The code text is parsed back into a number when a row is
    // picked.
    lista = new QTableWidget(0, 2, frame);
    lista->setHorizontalHeaderLabels(titulos);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->verticalHeader()->hide();
    lista->horizontalHeader()->setStretchLastSection(true);
    // The same filter handles Escape and Enter inside each list.
    lista->installEventFilter(this);
    layout->addWidget(lista, 1);
    layout->addWidget(new QLabel(QStringLiteral("Tecle: ESC - Sair / ENTER ou DUPLO CLICK - Selecionar."), frame));
    // Hidden until F3 or F4 opens it.
    frame->hide();
    return frame;
}

void TFrmExtraConfig::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A current cell in the TIPO_TCE column is chosen only if the grid has rows and none is
    // current yet.
    if (m_logica.contas().rowCount() > 0 && !m_grade->currentIndex().isValid())
        m_grade->setCurrentIndex(m_logica.contas().index(0, m_logica.contas().columnIndex(u"TIPO_TCE")));
}

void TFrmExtraConfig::esconderPaineis() {
    m_painelTipos->hide();
    m_painelSubTipos->hide();
    m_grade->setFocus();
}

void TFrmExtraConfig::mostrarTipos() {
    // Without an account row there is nothing to assign a type to.
    if (linhaAtual(m_grade) < 0) return;
    const auto& tipos = ConfiguracaoFichasExtra::tipos();
    m_tipos->setRowCount(static_cast<int>(tipos.size()));
    for (int i = 0; i < static_cast<int>(tipos.size()); ++i) {
        m_tipos->setItem(i, 0, new QTableWidgetItem(QString::number(tipos[static_cast<size_t>(i)].codigo)));
        m_tipos->setItem(i, 1, new QTableWidgetItem(tipos[static_cast<size_t>(i)].descricao));
    }
    m_painelSubTipos->hide();
    m_painelTipos->show();
    // The first type is preselected so that Enter picks it at once.
    m_tipos->setCurrentCell(0, 0);
    m_tipos->setFocus();
}

void TFrmExtraConfig::mostrarSubTipos() {
    const auto subs = m_logica.subTipos(linhaAtual(m_grade));
    // When the logic yields no list, the panel stays hidden.
    if (!subs) return;
    m_subTipos->setRowCount(static_cast<int>(subs->size()));
    for (int i = 0; i < static_cast<int>(subs->size()); ++i) {
        m_subTipos->setItem(i, 0, new QTableWidgetItem(QString::number((*subs)[static_cast<size_t>(i)].codigo)));
        m_subTipos->setItem(i, 1, new QTableWidgetItem((*subs)[static_cast<size_t>(i)].descricao));
    }
    m_painelTipos->hide();
    m_painelSubTipos->show();
    // An empty list leaves no current row, so Enter or a double click only hides the panel.
    if (!subs->empty()) m_subTipos->setCurrentCell(0, 0);
    m_subTipos->setFocus();
}

void TFrmExtraConfig::escolherTipo() {
    const int r = m_tipos->currentRow();
    const int linha = linhaAtual(m_grade);
    // For example, a row showing "3" assigns type 3 to the current account.
    if (r >= 0 && linha >= 0) m_logica.escolherTipo(linha, m_tipos->item(r, 0)->text().toInt());
    esconderPaineis();
}

void TFrmExtraConfig::escolherSubTipo() {
    const int r = m_subTipos->currentRow();
    const int linha = linhaAtual(m_grade);
    // Sub-type codes are read as 64-bit values, unlike type codes.
    if (r >= 0 && linha >= 0) m_logica.escolherSubTipo(linha, m_subTipos->item(r, 0)->text().toLongLong());
    esconderPaineis();
}

void TFrmExtraConfig::abrirCadastroSubTipos() {
    TFrmTipoBalancete cadastro(m_db, m_ui, this);
    // Modal. The sub-type list is rebuilt on every F4, so sub-types registered here appear the
    // next time.
    cadastro.exec();
}

bool TFrmExtraConfig::eventFilter(QObject* o, QEvent* e) {
    // Non-key events pass through untouched.
    if (e->type() != QEvent::KeyPress) return QWidget::eventFilter(o, e);
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (o == m_grade) {
        if (tecla == Qt::Key_F3) {
            mostrarTipos();
            return true;
        }
        if (tecla == Qt::Key_F4) {
            mostrarSubTipos();
            return true;
        }
    } else if (o == m_tipos || o == m_subTipos) {
        if (tecla == Qt::Key_Escape) {
            esconderPaineis();
            return true;
        }
        if (enter) {
            // Enter in a list acts like a double click on its current row.
            o == m_tipos ? escolherTipo() : escolherSubTipo();
            return true;
        }
    }
    // Keys not handled above keep their normal behaviour.
    return QWidget::eventFilter(o, e);
}

}  // namespace prestador
