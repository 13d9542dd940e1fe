/*
 * Shows the court's economic classification table in a read-only, sortable grid and runs its
 * import. The dialog owns an InteracaoComBarra built from the caller's Interaction and an
 * AtualizacaoCategoriaEconomica that uses that interaction. The model keeps only a reference to
 * the logic and reads catecTCE() on every call, so it holds no rows of its own and must be reset
 * whenever the logic loads or imports. Loading happens each time the dialog is shown, not in the
 * constructor, and the grid is refreshed after every import attempt.
 */
#include "config/catec_atual_window.h"

#include "common/grade.h"

#include "config/janela_config.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace prestador {

namespace {

// Source column names in display order. A model column index picks both the name here and the
// title at the same index in kTitulos, so both arrays must stay aligned and eight long to match
// columnCount.
const char16_t* const kColunas[] = {u"CATEGORIA", u"GRUPO", u"MODALIDADE", u"ELEMENTO",
                                    u"DESDOBRO",  u"NOME",  u"COD_TCE",    u"CATEC"};
const char* const kTitulos[] = {"Categoria", "Grupo",      "Modalidade", "Elemento",
                                "Desdobro",  "Nome",       "Código TCE", "Categoria Econômica"};

}  // namespace

// The rows of MS_TabCatec.xml; those already in the database written in red.
class TFrmCatecAtual::Modelo : public QAbstractTableModel {
public:
    Modelo(AtualizacaoCategoriaEconomica& a, QObject* parent) : QAbstractTableModel(parent), m_a(a) {}
    // Nothing is cached, so a reset is enough to make the views re-read rowCount and data after
    // the logic's table changes.
    void recarregar() {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : m_a.catecTCE().rowCount();
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 8; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid()) return {};
        const CourtTable& t = m_a.catecTCE();
        switch (role) {
        case Qt::DisplayRole:
            return t.text(i.row(), kColunas[i.column()]);
        case Qt::ForegroundRole:
            // The colour is decided per row from its CATEC value, so every cell of a row the logic
            // reports as existing is red and all the others are black.
            return m_a.existe(t.text(i.row(), u"CATEC")) ? QColor(Qt::red) : QColor(Qt::black);
        default:
            return {};
        }
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        // Vertical headers and other roles fall back to the base class; only horizontal display
        // titles come from kTitulos.
        if (o != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(s, o, role);
        return QString::fromUtf8(kTitulos[s]);
    }

private:
    AtualizacaoCategoriaEconomica& m_a;
};

// m_interacao is declared before m_logica, so it is constructed first and the logic receives a
// live reference; reordering those members would hand the logic an object not yet built.
TFrmCatecAtual::TFrmCatecAtual(Database& db, Interaction& ui, const QString& pastaTabelas, QWidget* parent)
    : QDialog(parent), m_interacao(ui, nullptr), m_logica(db, m_interacao, pastaTabelas) {
    setWindowTitle(QStringLiteral("Importação de Tabela de Categoria Econômica do TCE"));
    auto* layout = new QVBoxLayout(this);
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("GridCatec"));
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setAlternatingRowColors(true);
    m_grade->verticalHeader()->hide();
    m_grade->setToolTip(QStringLiteral("Grade de Categoria Econômica do TCE.\r\r1 - Linhas Vermelhas: Registros que "
                                       "já existem na base de dados.\r\r2 - Linhas Pretas: Registros a serem "
                                       "importados para a base de dados."));
    m_modelo = new Modelo(m_logica, this);
    // The proxy sits between the model and the view, so header clicks (passed to ORDENA_GRID with
    // the column) reorder the view without touching the logic's row order.
    m_ordem = new QSortFilterProxyModel(this);
    m_ordem->setSourceModel(m_modelo);
    m_grade->setModel(m_ordem);
    connect(m_grade->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int c) { ORDENA_GRID(m_grade, c); });
    layout->addWidget(m_grade, 1);
    layout->addWidget(new QLabel(QStringLiteral("Linhas Vermelhas - Registros já existentes na base."), this));
    m_progresso = new QProgressBar(this);
    m_progresso->setValue(0);
    layout->addWidget(m_progresso);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    m_importar = new QPushButton(QStringLiteral("Importar Dados"), this);
    m_importar->setObjectName(QStringLiteral("BtnImportar"));
    m_fechar = new QPushButton(QStringLiteral("Fechar"), this);
    m_fechar->setObjectName(QStringLiteral("BtnFechar"));
    botoes->addWidget(m_importar);
    botoes->addWidget(m_fechar);
    layout->addLayout(botoes);
    // The interaction was built with no bar (nullptr), because the progress bar only exists from
    // here on.
    m_interacao.setBarra(m_progresso);
    resize(900, 560);
    semBotaoPadrao(this);

    connect(m_importar, &QPushButton::clicked, this, &TFrmCatecAtual::importar);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::reject);
}

// The base handler runs first, then the table is loaded and the model reset, so reopening the same
// dialog reloads the rows and their red marks.
void TFrmCatecAtual::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    m_logica.carregar();
    m_modelo->recarregar();
}

// The model is reset whatever the result, so the colours follow the logic's current state. Only
// when importar() reports a store is the close button enabled and titled Fechar again.
void TFrmCatecAtual::importar() {
    const bool gravado = m_logica.importar();
    m_modelo->recarregar();
    if (!gravado) return;
    m_fechar->setEnabled(true);
    m_fechar->setText(QStringLiteral("Fechar"));
}

}  // namespace prestador
