/*
 * Builds the window of one typed annex from its DefinicaoAnexo and hands every decision to the
 * AnexoDigitado it owns. Each button calls m_logica, then switches the window between consulta and
 * edicao; in edicao, "Fechar" reads "Cancelar". Fields are QLineEdits kept by column in m_campos:
 * mostrar fills them from the logic's texts for a row, and textos collects them for confirmar.
 * m_ocupado is held while a message or the search dialog may take the focus away, so the entity
 * and CPF exit handlers do not run again. For contribution annexes the amounts sit on one tab per
 * area.
 */
#include "registries/dig_anexo_window.h"

#include "common/funcoes.h"
#include "common/modo_edicao.h"
#include "common/navegacao_campos.h"
#include "config/janela_config.h"
#include "registries/cores_grade.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace prestador::cadastros {

// The logic is opened before the grid is attached, because mostrarColunas and the column widths
// look up columns in its table.
TFrmDigAnexo::TFrmDigAnexo(const DefinicaoAnexo& definicao, Database& db, Interaction& ui, ServicosCadastros servicos,
                           QWidget* parent)
    : QDialog(parent), m_logica(definicao, db, ui), m_ui(ui), m_servicos(std::move(servicos)) {
    const DefinicaoAnexo& d = m_logica.definicao();
    setObjectName(QStringLiteral("FrmDig") + d.anexo);
    setWindowTitle(QStringLiteral("TCE - MS"));
    auto* layout = new QVBoxLayout(this);

    auto* titulo = new QLabel(d.titulo, this);
    titulo->setObjectName(QStringLiteral("LblTitulo"));
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    titulo->setFont(f);
    layout->addWidget(titulo);

    auto* botoes = new QHBoxLayout;
    // These buttons are found later only through botao() by object name, so the names must not
    // change.
    for (const auto& [nome, texto] : {std::pair{"BtnIncluir", "Incluir"}, std::pair{"BtnAlterar", "Alterar"},
                                      std::pair{"BtnExcluir", "Excluir"}}) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        botoes->addWidget(b);
    }
    if (d.contribuicao) {
        auto* b = new QPushButton(QStringLiteral("Preencher Valores Automaticamente"), this);
        b->setObjectName(QStringLiteral("BtnPreencheAuto"));
        botoes->addWidget(b);
        connect(b, &QPushButton::clicked, this, &TFrmDigAnexo::preencherAutomaticamente);
    }
    botoes->addStretch();
    layout->addLayout(botoes);

    auto* painel = new QGroupBox(this);
    painel->setObjectName(QStringLiteral("PnlEdicao"));
    montarCampos(painel);
    layout->addWidget(painel);

    auto* confirma = new QHBoxLayout;
    confirma->addStretch();
    auto* ok = new QPushButton(QStringLiteral("Confirmar"), this);
    ok->setObjectName(QStringLiteral("BtnOk"));
    auto* fecharBotao = new QPushButton(QStringLiteral("Fechar"), this);
    fecharBotao->setObjectName(QStringLiteral("BtnFechar"));
    confirma->addWidget(ok);
    confirma->addWidget(fecharBotao);
    layout->addLayout(confirma);

    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_grade, 1);
    semBotaoPadrao(this);

    connect(botao(QStringLiteral("BtnIncluir")), &QPushButton::clicked, this, &TFrmDigAnexo::incluir);
    connect(botao(QStringLiteral("BtnAlterar")), &QPushButton::clicked, this, &TFrmDigAnexo::alterar);
    connect(botao(QStringLiteral("BtnExcluir")), &QPushButton::clicked, this, &TFrmDigAnexo::excluir);
    connect(ok, &QPushButton::clicked, this, &TFrmDigAnexo::confirmar);
    connect(fecharBotao, &QPushButton::clicked, this, &TFrmDigAnexo::fechar);
    // A double click acts as "Alterar"; alterar ignores it while a row is being edited.
    connect(m_grade, &QTableView::doubleClicked, this, [this] { alterar(); });

    m_logica.abrir();
    QStringList colunas;
    for (const auto& [coluna, titulo] : d.grade) colunas << coluna;
    mostrarColunas(m_grade, &m_logica.tabela(), colunas);
    pintarGrade(m_grade, QColor(239, 239, 230), QColor(247, 247, 239), QColor(247, 222, 156));
    // Only annexes VII and VIII sort by a click on a column title.
    m_grade->horizontalHeader()->setSectionsClickable(d.contribuicao);
    m_grade->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Every column as wide as its title (printed in bold), read again or not.
    auto larguras = [this] {
        const QFontMetrics fm(m_grade->horizontalHeader()->font());
        for (const auto& [coluna, titulo] : m_logica.definicao().grade) {
            // Example: a title 100 pixels wide gives 100*12/10+20 = 140; a 300-pixel title gives
            // 380, capped at 280.
            const int largura = fm.horizontalAdvance(titulo) * 12 / 10 + 20;
            m_grade->setColumnWidth(m_logica.tabela().columnIndex(coluna), qBound(60, largura, 280));
        }
    };
    larguras();
    connect(&m_logica.tabela(), &QAbstractItemModel::modelReset, this, larguras);
    // The first row is made current so that the form has a row to show at opening; an empty table
    // leaves no current row.
    if (m_logica.tabela().rowCount() > 0) m_grade->setCurrentIndex(m_logica.tabela().index(0, 0));
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        // Moving over the grid refreshes the fields only while viewing, so texts being typed are
        // never overwritten.
        if (!editando()) mostrar(linhaDaGrade());
    });

    resize(d.contribuicao ? 900 : 820, d.contribuicao ? 640 : 600);
    // The window always opens in viewing mode.
    consulta();
}

// Each box keeps its column in the "campo" property, which eventFilter reads, and is registered in
// m_campos, the only way the window finds it again. A second field with the same column would
// replace the first in the hash. The validators only limit keystrokes; the full form is checked by
// CampoFormulario::valor on confirm, which for instance refuses "1.2.3" that the amount box lets
// through.
QLineEdit* TFrmDigAnexo::novoCampo(const CampoFormulario& c, QWidget* pai) {
    auto* e = new QLineEdit(pai);
    e->setObjectName(QStringLiteral("Edt") + c.coluna);
    e->setProperty("campo", c.coluna);
    if (c.tamanho > 0) e->setMaxLength(c.tamanho);
    switch (c.tipo) {
    case CampoFormulario::Tipo::Mes:
        // Only digits reach the month box.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), e));
        e->setMaximumWidth(50);
        break;
    case CampoFormulario::Tipo::Inteiro:
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), e));
        e->setMaximumWidth(80);
        break;
    case CampoFormulario::Tipo::Valor:
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9.,]{0,20}")), e));
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(160);
        break;
    case CampoFormulario::Tipo::Data:
        // Only digits and slashes can be typed; whether they make a date is decided on confirm.
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]{0,10}")), e));
        e->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
        e->setMaximumWidth(110);
        break;
    case CampoFormulario::Tipo::Texto:
        break;
    }
    m_campos.insert(c.coluna, e);
    return e;
}

void TFrmDigAnexo::montarCampos(QWidget* painel) {
    const DefinicaoAnexo& d = m_logica.definicao();
    auto* layout = new QVBoxLayout(painel);

    // Month, entity with its search button and, for VII and VIII, its name.
    auto* topo = new QHBoxLayout;
    if (d.mensal) {
        topo->addWidget(new QLabel(QStringLiteral("Mês"), painel));
        // The definition must hold a MES field for a monthly annex and always an ENTIDADE field,
        // since the returned pointers are used without a check.
        topo->addWidget(novoCampo(*d.campo(QStringLiteral("MES")), painel));
        topo->addSpacing(16);
    }
    topo->addWidget(new QLabel(QStringLiteral("Entidade"), painel));
    topo->addWidget(novoCampo(*d.campo(QStringLiteral("ENTIDADE")), painel));
    m_localizaEmpresa = new QToolButton(painel);
    m_localizaEmpresa->setObjectName(QStringLiteral("LocEmpresa"));
    m_localizaEmpresa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    m_localizaEmpresa->setToolTip(QStringLiteral("Pesquisa de Empresas"));
    topo->addWidget(m_localizaEmpresa);
    if (d.contribuicao) {
        m_nomeEntidade = new QLabel(QStringLiteral("???"), painel);
        m_nomeEntidade->setObjectName(QStringLiteral("LblNomeEntidade"));
        topo->addWidget(m_nomeEntidade, 1);
    } else {
        topo->addStretch();
    }
    layout->addLayout(topo);

    if (d.contribuicao) {
        // One tab per area, each with the employer's and the employees' amounts.
        m_areas = new QTabWidget(painel);
        m_areas->setObjectName(QStringLiteral("PgAreas"));
        const QStringList& rotulos = rotulosContribuicao();
        for (const auto& [prefixo, area] : areasContribuicao()) {
            auto* pagina = new QWidget;
            auto* lado = new QHBoxLayout(pagina);
            for (int g = 0; g < 2; ++g) {
                auto* grupo = new QGroupBox(g == 0 ? QStringLiteral("Patronal") : QStringLiteral("Servidores"), pagina);
                auto* grid = new QGridLayout(grupo);
                for (int v = 1; v <= 4; ++v) {
                    const int n = g * 4 + v;
                    // Columns are the area prefix plus _VALOR1 to _VALOR4 for the employer and
                    // _VALOR5 to _VALOR8 for the employees; g = 1, v = 2 gives n = 6, labelled
                    // rotulosContribuicao()[5]. The definition must hold all eight columns of
                    // every area.
                    const QString coluna = prefixo + QStringLiteral("_VALOR") + QString::number(n);
                    grid->addWidget(new QLabel(rotulos[n - 1], grupo), v - 1, 0);
                    grid->addWidget(novoCampo(*d.campo(coluna), grupo), v - 1, 1);
                }
                lado->addWidget(grupo);
            }
            m_areas->addTab(pagina, area);
        }
        layout->addWidget(m_areas);
    } else {
        // The annex's own fields, two to a line; long texts take a whole line.
        auto* grid = new QGridLayout;
        int linha = 0, coluna = 0;
        for (const CampoFormulario& c : d.campos) {
            if (c.coluna == QLatin1String("MES") || c.coluna == QLatin1String("ENTIDADE")) continue;
            const bool longo = c.tipo == CampoFormulario::Tipo::Texto && c.tamanho > 50;
            // Example: a short field A, a long field B and a short field C give A at row 0 column
            // 0, B alone on row 1 spanning three grid columns, and C at row 2 column 0.
            if (longo && coluna > 0) {
                ++linha;
                coluna = 0;
            }
            grid->addWidget(new QLabel(c.rotulo, painel), linha, coluna * 2);
            grid->addWidget(novoCampo(c, painel), linha, coluna * 2 + 1, 1, longo ? 3 : 1);
            if (longo || ++coluna == 2) {
                ++linha;
                coluna = 0;
            }
        }
        // Only the box columns stretch, so labels keep their natural width.
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        layout->addLayout(grid);
    }

    // Enter walks the fields in the annex's order.
    QWidget* anterior = nullptr;
    for (const CampoFormulario& c : d.campos) {
        QWidget* w = m_campos.value(c.coluna);
        if (anterior) QWidget::setTabOrder(anterior, w);
        anterior = w;
        // The search button comes right after the entity box, before the next field.
        if (c.coluna == QLatin1String("ENTIDADE")) {
            QWidget::setTabOrder(w, m_localizaEmpresa);
            anterior = m_localizaEmpresa;
        }
    }
    NavegacaoCampos(painel);
    if (m_areas) {
        // Enter walks from the last amount of an area to the first of the next
        // (installed after the navigation, so that it sees the keys first).
        for (const auto& [prefixo, area] : areasContribuicao()) {
            // Only the first and last amount of each area get the filter, because only they cross
            // between tabs.
            m_campos.value(prefixo + QStringLiteral("_VALOR8"))->installEventFilter(this);
            m_campos.value(prefixo + QStringLiteral("_VALOR1"))->installEventFilter(this);
        }
    }

    connect(m_campos.value(QStringLiteral("ENTIDADE")), &QLineEdit::editingFinished, this, &TFrmDigAnexo::sairEntidade);
    connect(m_localizaEmpresa, &QToolButton::clicked, this, &TFrmDigAnexo::pesquisarEmpresa);
    // The CPF check is wired only when the definition names a CPF column.
    if (!d.campoCpf.isEmpty())
        connect(m_campos.value(d.campoCpf), &QLineEdit::editingFinished, this, &TFrmDigAnexo::sairCpf);
}

QPushButton* TFrmDigAnexo::botao(const QString& nome) const {
    return findChild<QPushButton*>(nome);
}

int TFrmDigAnexo::linhaDaGrade() const {
    return linhaAtual(m_grade);
}

// Every box is read, including those on tabs not shown.
TextosFormulario TFrmDigAnexo::textos() const {
    TextosFormulario t;
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) t[it.key()] = it.value()->text();
    return t;
}

void TFrmDigAnexo::mostrar(int linha) {
    const TextosFormulario t = m_logica.textos(linha);
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        const auto v = t.find(it.key());
        // A column the logic gives no text for is cleared, so nothing from the row shown before
        // remains.
        it.value()->setText(v == t.end() ? QString() : v->second);
        // The cursor goes back to the start, so a long text shows its beginning.
        it.value()->setCursorPosition(0);
    }
}

// The row is shown again only at the first show; m_aberta keeps later shows from replacing what
// the form holds.
void TFrmDigAnexo::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (m_aberta) return;
    m_aberta = true;
    mostrar(linhaDaGrade());
}

// After Desabilita, only "Fechar" (named "Fechar" again) and the automatic filling button are
// turned back on, then the current row is shown.
void TFrmDigAnexo::consulta() {
    Desabilita(this);
    botao(QStringLiteral("BtnFechar"))->setEnabled(true);
    botao(QStringLiteral("BtnFechar"))->setText(QStringLiteral("Fechar"));
    if (QPushButton* p = botao(QStringLiteral("BtnPreencheAuto"))) p->setEnabled(true);
    mostrar(linhaDaGrade());
}

// A row outside the table leaves the grid's current row as it is; the form is filled from the
// logic's texts for that row, the first area tab is shown and the definition's first field gets
// the focus.
void TFrmDigAnexo::edicao(int linha) {
    Abilita(this);
    botao(QStringLiteral("BtnFechar"))->setEnabled(true);
    botao(QStringLiteral("BtnFechar"))->setText(QStringLiteral("Cancelar"));
    if (QPushButton* p = botao(QStringLiteral("BtnPreencheAuto"))) p->setEnabled(true);
    if (linha >= 0 && linha < m_logica.tabela().rowCount())
        m_grade->setCurrentIndex(m_logica.tabela().index(linha, 0));
    mostrar(linha);
    if (m_areas) m_areas->setCurrentIndex(0);
    focar(m_logica.definicao().primeiroCampo);
}

// A box on a hidden tab cannot take the focus, so the tab holding it is shown first; an unknown
// column does nothing.
void TFrmDigAnexo::focar(const QString& coluna) {
    QLineEdit* w = m_campos.value(coluna);
    if (!w) return;
    if (m_areas)
        for (int i = 0; i < m_areas->count(); ++i)
            if (m_areas->widget(i)->isAncestorOf(w)) m_areas->setCurrentIndex(i);
    w->setFocus();
}

void TFrmDigAnexo::incluir() {
    edicao(m_logica.incluir());
}

void TFrmDigAnexo::alterar() {
    if (editando()) return;
    // The window enters editing only when the logic accepts the grid's row.
    if (m_logica.alterar(linhaDaGrade())) edicao(m_logica.linha());
}

void TFrmDigAnexo::excluir() {
    if (editando()) return;
    m_logica.excluir(linhaDaGrade());
    consulta();
}

void TFrmDigAnexo::confirmar() {
    if (!editando()) return;
    const QScopedValueRollback<bool> ocupado(m_ocupado, true);  // a message takes the focus away
    // The row is kept before confirming, because saving can read the table again; after a save it
    // is made current again if it still exists.
    const int linha = m_logica.linha();
    const AnexoDigitado::Confirmacao c = m_logica.confirmar(textos());
    if (!c.gravado) {
        // On a refusal the typed texts stay in the boxes and the focus goes to the field the logic
        // names.
        if (!c.campo.isEmpty()) focar(c.campo);
        return;
    }
    if (linha < m_logica.tabela().rowCount()) m_grade->setCurrentIndex(m_logica.tabela().index(linha, 0));
    consulta();
}

// While viewing, "Fechar" closes the window with reject; while editing, it cancels.
void TFrmDigAnexo::fechar() {
    if (!editando()) {
        reject();
        return;
    }
    const int linha = m_logica.linha();
    m_logica.cancelar();
    // When the row edited lies past the end after cancelling, the first row becomes current
    // instead, so the grid does not point past the table.
    if (linha >= m_logica.tabela().rowCount() && m_logica.tabela().rowCount() > 0)
        m_grade->setCurrentIndex(m_logica.tabela().index(0, 0));
    consulta();
}

void TFrmDigAnexo::preencherAutomaticamente() {
    const QScopedValueRollback<bool> ocupado(m_ocupado, true);
    const QString mes = m_campos.value(QStringLiteral("MES"))->text();
    const QString entidade = m_campos.value(QStringLiteral("ENTIDADE"))->text();
    // A negative row from the logic means nothing was filled, so the window goes back to viewing.
    const int linha = m_logica.preencherAutomaticamente(mes, entidade, m_servicos.preencherAnexo);
    if (linha < 0) {
        consulta();
        return;
    }
    edicao(linha);
    // edicao's mostrar has just replaced the boxes, so the month (its first two characters) and
    // the entity typed are put back, unless either is Empty.
    if (!Empty(mes) && !Empty(entidade)) {
        // The month and entity typed stay in their boxes.
        m_campos.value(QStringLiteral("MES"))->setText(mes.left(2));
        m_campos.value(QStringLiteral("ENTIDADE"))->setText(entidade);
    }
}

// Runs when the entity box loses focus, only while editing and when no message or search is open.
void TFrmDigAnexo::sairEntidade() {
    if (!editando() || m_ocupado) return;
    const QString codigo = m_campos.value(QStringLiteral("ENTIDADE"))->text().trimmed();
    if (codigo.isEmpty()) return;
    if (const auto nome = m_logica.nomeEntidade(codigo)) {
        if (m_nomeEntidade) m_nomeEntidade->setText(*nome);
        return;
    }
    // An unknown code opens the search only after the current editingFinished handler has
    // returned, since the timer fires on the next pass of the event loop.
    QTimer::singleShot(0, this, &TFrmDigAnexo::pesquisarEmpresa);
}

// Does nothing when no search service was given. m_ocupado stays set while the dialog is open, so
// the entity box losing its focus to it does not call sairEntidade. A cancelled search leaves the
// box as typed.
void TFrmDigAnexo::pesquisarEmpresa() {
    if (m_ocupado || !m_servicos.pesquisarEmpresa) return;
    const QScopedValueRollback<bool> ocupado(m_ocupado, true);
    QLineEdit* entidade = m_campos.value(QStringLiteral("ENTIDADE"));
    if (const auto escolhida = m_servicos.pesquisarEmpresa(this)) {
        entidade->setText(escolhida->codigo);
        if (m_nomeEntidade) m_nomeEntidade->setText(escolhida->nome);
    }
    // The focus goes back to the entity box only if it can take it.
    if (entidade->isEnabled()) entidade->setFocus();
}

void TFrmDigAnexo::sairCpf() {
    if (!editando() || m_ocupado) return;
    QLineEdit* cpf = m_campos.value(m_logica.definicao().campoCpf);
    const QScopedValueRollback<bool> ocupado(m_ocupado, true);
    // The flag is set before the check because verificarCpf may show a message. On a refusal, the
    // focus returns to the CPF box on the next pass of the event loop, after the focus change in
    // progress has ended.
    if (!m_logica.verificarCpf(cpf->text())) QTimer::singleShot(0, cpf, [cpf] { cpf->setFocus(); });
}

// Enter, Return or Down on an eighth amount moves to the first amount of the next area; Up on a
// first amount moves to the eighth of the previous one. On the last or first tab the key passes
// on. Returning true consumes the key, so the field navigation does not also move.
bool TFrmDigAnexo::eventFilter(QObject* o, QEvent* e) {
    if (m_areas && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        const bool avanca = tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down;
        const QString coluna = o->property("campo").toString();
        const int aba = m_areas->currentIndex();
        if (avanca && coluna.endsWith(QLatin1String("_VALOR8")) && aba + 1 < m_areas->count()) {
            m_areas->setCurrentIndex(aba + 1);
            // The tab index doubles as the index into areasContribuicao because the tabs were
            // added in that order.
            focar(areasContribuicao()[static_cast<size_t>(aba + 1)].first + QStringLiteral("_VALOR1"));
            return true;
        }
        if (tecla == Qt::Key_Up && coluna.endsWith(QLatin1String("_VALOR1")) && aba > 0) {
            m_areas->setCurrentIndex(aba - 1);
            focar(areasContribuicao()[static_cast<size_t>(aba - 1)].first + QStringLiteral("_VALOR8"));
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

}  // namespace prestador::cadastros
