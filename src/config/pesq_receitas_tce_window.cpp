/*
 * Implements the court revenue search window. Its table model reads straight from
 * PesquisaReceitasTCE and shows the table rows listed by linhas() in three columns. Showing the
 * window loads the data, resets the model and sizes the grid. Typing in Localizar, or the button,
 * filters and makes the first row current. Enter or a double click on the grid transfers the
 * current row to the ficha returned by fichaAtual, and Escape closes the window.
 */
#include "config/pesq_receitas_tce_window.h"

#include "common/grade.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace prestador {

// The rows of the court's table that the search shows.
class TFrmPesqReceitasTCE::Modelo : public QAbstractTableModel {
public:
    explicit Modelo(PesquisaReceitasTCE& p, QObject* parent) : QAbstractTableModel(parent), m_p(p) {}

    // The data lives in PesquisaReceitasTCE, so an empty reset only makes views read rowCount and
    // data again; it must follow every carregar or filtrar.
    void recarregar() {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_p.linhas().size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : 3; }
    QVariant data(const QModelIndex& i, int role) const override {
        if (!i.isValid()) return {};
        // A model row maps to a table row through linhas(); with linhas() {4, 9}, model row 1
        // shows table row 9.
        const int linha = m_p.linhas()[static_cast<size_t>(i.row())];
        // The column number selects the field; columnCount of 3 keeps it inside this array.
        static const char16_t* colunas[] = {u"CODIGO", u"ESPECIFICACAO", u"TIPO"};
        switch (role) {
        case Qt::DisplayRole:
            return m_p.tabela().text(linha, colunas[i.column()]);
        case Qt::BackgroundRole:
            // Analytic accounts, the ones a ficha may take, stand out.
            if (m_p.analitica(linha)) return QColor(0, 128, 128);
            // Other rows alternate white and light blue by model row, so the striping stays even
            // after a filter.
            return i.row() % 2 ? QColor(240, 248, 255) : QColor(255, 255, 255);
        case Qt::ForegroundRole:
            return m_p.analitica(linha) ? QColor(Qt::white) : QColor(Qt::black);
        default:
            return {};
        }
    }
    QVariant headerData(int s, Qt::Orientation o, int role) const override {
        if (o != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(s, o, role);
        static const char* titulos[] = {"Rúbrica da Receita", "Descrição da Receita", "Tipo"};
        // The section number indexes the titles directly, which fits the three horizontal
        // sections.
        return QString::fromUtf8(titulos[s]);
    }

private:
    PesquisaReceitasTCE& m_p;
};

TFrmPesqReceitasTCE::TFrmPesqReceitasTCE(ConfiguracaoReceitas& configuracao, std::function<int()> fichaAtual,
                                         QWidget* parent)
    : QWidget(parent), m_logica(configuracao), m_fichaAtual(std::move(fichaAtual)) {
    setWindowTitle(QStringLiteral("Pesquisar Receitas TCE"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Selecione uma Rúbricas de Receita do TCE."), this));
    auto* busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Localizar pelo código da Rúbrica"), this));
    m_localizar = new QLineEdit(this);
    m_localizar->setObjectName(QStringLiteral("EdtLocalizar"));
    busca->addWidget(m_localizar, 1);
    auto* botao = new QPushButton(QStringLiteral("Localizar"), this);
    botao->setObjectName(QStringLiteral("BtnLocalizar"));
    busca->addWidget(botao);
    layout->addLayout(busca);
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("GridReceitasTCE"));
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grade->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grade->verticalHeader()->hide();
    m_modelo = new Modelo(m_logica, this);
    m_grade->setModel(m_modelo);
    layout->addWidget(m_grade, 1);
    layout->addWidget(
        new QLabel(QStringLiteral("Selecione a grade e tecle: ESC - Sair / ENTER ou DUPLO CLICK - Transferir."), this));
    resize(760, 480);

    // The filter runs at every change of the text; the button only runs it again.
    connect(m_localizar, &QLineEdit::textChanged, this, &TFrmPesqReceitasTCE::filtrar);
    connect(botao, &QPushButton::clicked, this, &TFrmPesqReceitasTCE::filtrar);
    connect(m_grade, &QTableView::doubleClicked, this, &TFrmPesqReceitasTCE::transferir);
    // With the grid and the window both filtered, Escape closes the window from either, while
    // Enter acts only when it reaches the grid.
    m_grade->installEventFilter(this);
    installEventFilter(this);
}

void TFrmPesqReceitasTCE::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    m_logica.carregar();
    m_modelo->recarregar();
    AutoSizeDBGrid(m_grade);
}

void TFrmPesqReceitasTCE::filtrar() {
    m_logica.filtrar(m_localizar->text());
    m_modelo->recarregar();
    // After filtering, the cursor goes to the first match when there is one.
    if (m_modelo->rowCount() > 0) m_grade->setCurrentIndex(m_modelo->index(0, 0));
}

void TFrmPesqReceitasTCE::transferir() {
    const QModelIndex atual = m_grade->currentIndex();
    if (!atual.isValid()) return;
    // fichaAtual is called at transfer time, so the row goes to whichever ficha is current then;
    // the row passed is the model row, its position in the filtered list.
    m_logica.transferir(atual.row(), m_fichaAtual());
}

bool TFrmPesqReceitasTCE::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        if (tecla == Qt::Key_Escape) {
            close();
            // Returning true consumes the key, so the grid does not handle it too.
            return true;
        }
        if (o == m_grade && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            transferir();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace prestador
