/*
 * Builds the "Localizar..." window on JanelaPesquisa, with a code box, a name box and four
 * navigation buttons in the body. The grid is bound to the LocalizaClassificacao list rather than
 * the base window's own. Showing the window opens the initial statement and moves to the first
 * row. An event filter on both boxes searches again at each key release and moves focus to the
 * grid on Enter. The navigation buttons and every search all end in irPara, which keeps the row in
 * range.
 */
#include "config/localiza_despesa.h"

#include "config/janela_config.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace prestador {

TFrmLocalizadespesa::TFrmLocalizadespesa(Database& db, QWidget* parent)
    : JanelaPesquisa(db, QStringLiteral("Localizar..."), parent), m_logica(db) {
    auto* form = new QFormLayout;
    m_codigo = new QLineEdit(this);
    m_codigo->setObjectName(QStringLiteral("EdtCodigo"));
    m_nome = new QLineEdit(this);
    m_nome->setObjectName(QStringLiteral("EdtDescricao"));
    form->addRow(QStringLiteral("Codigo"), m_codigo);
    form->addRow(QStringLiteral("Descrição"), m_nome);
    corpo()->addLayout(form);
    auto* navegacao = new QHBoxLayout;
    // Each caption is paired with the slot its button calls; the loop creates and connects the
    // buttons in this order.
    const std::pair<const char*, void (TFrmLocalizadespesa::*)()> botoes[] = {
        {"|<", &TFrmLocalizadespesa::primeiro},
        {"<", &TFrmLocalizadespesa::anterior},
        {">", &TFrmLocalizadespesa::proximo},
        {">|", &TFrmLocalizadespesa::ultimo},
    };
    for (const auto& [texto, acao] : botoes) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, acao);
        navegacao->addWidget(b);
    }
    navegacao->addStretch();
    corpo()->addLayout(navegacao);
    m_codigo->installEventFilter(this);
    m_nome->installEventFilter(this);

    // The list of the search replaces the window's own.
    mostrarColunas(grade(), &m_logica.lista(), {});
}

void TFrmLocalizadespesa::setMascara(const QString& mascara) {
    // Under a mask, displayText shows blanks for the positions not typed, and pesquisarCodigo
    // relies on those blanks.
    m_codigo->setInputMask(mascara);
}

void TFrmLocalizadespesa::showEvent(QShowEvent* e) {
    JanelaPesquisa::showEvent(e);
    // With no initial statement set, ativar leaves the list as it was.
    m_logica.ativar();
    irPara(0);
}

void TFrmLocalizadespesa::irPara(int linha) {
    BufferedTable& l = m_logica.lista();
    if (l.rowCount() == 0) return;
    // Example with 5 rows: proximo on row 4 asks for 5 and stays on 4, and anterior on row 0 asks
    // for -1 and stays on 0. The current column is kept, or column 0 when no index is current.
    linha = std::clamp(linha, 0, l.rowCount() - 1);
    grade()->setCurrentIndex(l.index(linha, std::max(grade()->currentIndex().column(), 0)));
}

void TFrmLocalizadespesa::primeiro() {
    irPara(0);
}
void TFrmLocalizadespesa::anterior() {
    irPara(linhaAtual(grade()) - 1);
}
void TFrmLocalizadespesa::proximo() {
    irPara(linhaAtual(grade()) + 1);
}
void TFrmLocalizadespesa::ultimo() {
    irPara(m_logica.lista().rowCount() - 1);
}

bool TFrmLocalizadespesa::eventFilter(QObject* o, QEvent* e) {
    if (o != m_codigo && o != m_nome) return JanelaPesquisa::eventFilter(o, e);
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::KeyRelease) return false;
    const int tecla = static_cast<QKeyEvent*>(e)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (e->type() == QEvent::KeyPress) {
        // Enter is consumed at press, so the dialog never sees it; focus goes to the grid, where
        // Enter confirms.
        if (!enter) return false;
        grade()->setFocus();
        return true;
    }
    // The search runs on release, after the box already holds the new key. The release of Enter
    // and auto-repeated releases do not search.
    if (enter || static_cast<QKeyEvent*>(e)->isAutoRepeat()) return false;
    // Searching by one box clears the other, so the list always answers a single criterion.
    if (o == m_codigo) {
        m_nome->clear();
        m_logica.pesquisarCodigo(m_codigo->displayText());
    } else {
        m_codigo->clear();
        m_logica.pesquisarNome(m_nome->text());
    }
    irPara(0);
    // Returning false lets the box handle the release as well.
    return false;
}

}  // namespace prestador
