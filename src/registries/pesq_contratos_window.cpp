/*
 * Builds and drives the "Localizar Contratos" dialog on top of a PesquisaContratos instance, which
 * owns the query and the result table. The filter widgets are kept by object name in m_campos, and
 * criterios() reads them back into a CriteriosContrato for each search. Each search resets the
 * table model, and the modelReset handler then resizes the columns, selects the first row and
 * calls mostrarAtual(). mostrarAtual() then fills the money labels, the full object text and the
 * status line, and picks the figures page from the row's TIPO_CONTRATO. Code fields are rewritten
 * through PesquisaContratos::normalizar when editing finishes, and Enter in the range dates starts
 * a search.
 */
#include "registries/pesq_contratos_window.h"

#include "common/navegacao_campos.h"
#include "config/janela_config.h"
#include "registries/campo_formulario.h"
#include "registries/cores_grade.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace prestador::cadastros {

namespace {

// Creates a right-aligned, framed read-only label for one money figure; the 110 pixel minimum
// keeps values of two-decimal Brazilian format readable.
QLabel* valor(QWidget* pai) {
    auto* l = new QLabel(pai);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    l->setMinimumWidth(110);
    return l;
}

}  // namespace

TfrmPesqContratos::TfrmPesqContratos(Database& db, Interaction& ui, int exercicio, QWidget* parent)
    : QDialog(parent), m_logica(db, ui), m_ui(ui), m_exercicio(exercicio) {
    setObjectName(QStringLiteral("frmPesqContratos"));
    setWindowTitle(QStringLiteral("Localizar Contratos"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* layout = new QVBoxLayout(this);

    auto* titulo = new QLabel(QStringLiteral("   PESQUISA DE CONTRATOS"), this);
    titulo->setStyleSheet(QStringLiteral("QLabel { background: #1F4E79; color: white; font-weight: bold; "
                                         "font-size: 13pt; padding: 4px; }"));
    layout->addWidget(titulo);

    // The filters, in three rows.
    m_filtro = new QGroupBox(this);
    auto* g = new QGridLayout(m_filtro);
    g->setVerticalSpacing(2);
    // Contract, amendment and bidding codes: up to six digits, then an optional slash with up to
    // two year digits, so "0012/15" and "000037/" are both accepted while typing.
    auto* codigos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}(/[0-9]{0,2})?")), this);
    // Dates are only limited to digits and slashes, ten characters at most; whether they form a
    // real date is checked when the search builds its query.
    auto* datas = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]{0,10}")), this);
    // Supplier code: digits only, up to nine.
    auto* numeros = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this);
    // The filters use grid rows in pairs, with captions on rows 0, 2 and 4 and their edits on rows
    // 1, 3 and 5.
    novoCampo(QStringLiteral("edtCodigo"), QStringLiteral("Codigo Contr."), m_filtro, g, 0, 0)->setValidator(codigos);
    novoCampo(QStringLiteral("contratonum"), QStringLiteral("Nº Contrato Detalhado"), m_filtro, g, 0, 1);
    novoCampo(QStringLiteral("Defor"), QStringLiteral("Cod Fornec"), m_filtro, g, 0, 2)->setValidator(numeros);
    // The supplier name spans columns 3 and 4, so the next field starts at column 5.
    novoCampo(QStringLiteral("ednome"), QStringLiteral("Nome Fornecedor"), m_filtro, g, 0, 3, 2);
    novoCampo(QStringLiteral("edtDtAss"), QStringLiteral("Dt. Assinatura"), m_filtro, g, 0, 5)->setValidator(datas);
    novoCampo(QStringLiteral("edtDtPub"), QStringLiteral("Dt. Publicação"), m_filtro, g, 0, 6)->setValidator(datas);
    novoCampo(QStringLiteral("edtObjeto"), QStringLiteral("Objeto"), m_filtro, g, 2, 0, 3);
    novoCampo(QStringLiteral("EdProcLic"), QStringLiteral("Proc. Admin."), m_filtro, g, 2, 3);

    // The modality caption and combo take columns 4 and 5 of the second pair of rows, beside the
    // process field.
    g->addWidget(new QLabel(QStringLiteral("Modalidade Licitação"), m_filtro), 2, 4, 1, 2);
    m_modalidade = new QComboBox(m_filtro);
    m_modalidade->setObjectName(QStringLiteral("cboModalidade"));
    // The list starts with an empty entry, which is the default and adds no modality condition to
    // the query.
    m_modalidade->addItems(PesquisaContratos::modalidades());
    m_modalidade->setMaxVisibleItems(20);
    g->addWidget(m_modalidade, 3, 4, 1, 2);
    novoCampo(QStringLiteral("edtlicitacao"), QStringLiteral("Nº Licitação"), m_filtro, g, 2, 6)->setValidator(codigos);
    novoCampo(QStringLiteral("edModalidade"), QStringLiteral("Nº Modalidade Lic."), m_filtro, g, 4, 0);
    novoCampo(QStringLiteral("edtermo"), QStringLiteral("Nº Termo Aditivo"), m_filtro, g, 4, 1)->setValidator(codigos);
    novoCampo(QStringLiteral("edAtivo"), QStringLiteral("Contrato ativo em"), m_filtro, g, 4, 2)->setValidator(datas);

    m_todos = new QCheckBox(QStringLiteral("Mostrar todos independente da vigência"), m_filtro);
    m_todos->setObjectName(QStringLiteral("checkvigencia"));
    g->addWidget(m_todos, 5, 3, 1, 2);
    m_painelVigencia = new QGroupBox(QStringLiteral("Vigência Final Entre Datas"), m_filtro);
    m_painelVigencia->setObjectName(QStringLiteral("PnlVigencia"));
    auto* pv = new QHBoxLayout(m_painelVigencia);
    pv->setContentsMargins(4, 0, 4, 2);
    // The two range dates go into a panel of their own instead of the grid, but they are still
    // registered in m_campos so that criterios() and eventFilter() find them by name.
    for (const auto& [nome, rotulo] : {std::pair{"edFimDe", "De"}, std::pair{"edFimAte", "Até"}}) {
        pv->addWidget(new QLabel(QString::fromUtf8(rotulo), m_painelVigencia));
        auto* e = new QLineEdit(m_painelVigencia);
        e->setObjectName(QLatin1String(nome));
        e->setValidator(datas);
        e->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
        m_campos.insert(QLatin1String(nome), e);
        pv->addWidget(e);
    }
    // The validity panel spans rows 4 and 5 of column 5, so its two boxes sit beside the checkbox
    // and the search button.
    g->addWidget(m_painelVigencia, 4, 5, 2, 1);
    m_pesquisar = new QPushButton(QStringLiteral("&Pesquisar"), m_filtro);
    m_pesquisar->setObjectName(QStringLiteral("BTNPROCURAR"));
    g->addWidget(m_pesquisar, 5, 6);
    // All seven filter columns stretch equally when the dialog is resized.
    for (int c = 0; c < 7; ++c) g->setColumnStretch(c, 1);
    // The remaining date fields come from novoCampo, which sets no placeholder; the range dates
    // already got theirs in the loop above.
    for (const QString& d : {QStringLiteral("edtDtAss"), QStringLiteral("edtDtPub"), QStringLiteral("edAtivo")})
        m_campos.value(d)->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    layout->addWidget(m_filtro);

    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("GridContratos"));
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_grade, 1);

    // The contract's value, its amendments and its figures.
    auto* detalhe = new QHBoxLayout;
    auto* valores = new QGridLayout;
    valores->addWidget(new QLabel(QStringLiteral("VALOR CONTRATO"), this), 0, 0);
    valores->addWidget(new QLabel(QStringLiteral("ADITADO"), this), 2, 0);
    // Each figure caption sits on an even row with its value label on the row below it (VALCON on
    // row 1, ADITADO on row 3).
    for (const auto& [coluna, linha] : {std::pair{"VALCON", 1}, std::pair{"ADITADO", 3}}) {
        QLabel* l = valor(this);
        l->setObjectName(QStringLiteral("Lbl") + QLatin1String(coluna));
        // m_valores is keyed by result column name, and mostrarAtual() fills every label in it
        // from the current row.
        m_valores.insert(QLatin1String(coluna), l);
        valores->addWidget(l, linha, 0);
    }
    detalhe->addLayout(valores);
    m_figuras = new QStackedWidget(this);
    m_figuras->setObjectName(QStringLiteral("PgFiguras"));
    // Page 0 holds the six expense figures and page 1 the three revenue figures; the page index
    // must match the one mostrarAtual() chooses.
    const std::vector<std::vector<std::pair<const char*, const char*>>> paginas = {
        {{"EMPENHADOANT", "EMPENHADO ANTERIOR"},
         {"EMPENHADO", "EMPENHADO ANO"},
         {"SALDOEMPENHAR", "SALDO A EMPENHAR"},
         {"LIQUIDADOANT", "LIQUIDADO ANTERIOR"},
         {"LIQUIDADO", "LIQUIDADO ANO"},
         {"SALDOLIQUIDAR", "SALDO A LIQUIDAR"}},
        {{"SALDOARRECADADOANT", "ARRECADADO ANT."},
         {"SALDOARRECADADO", "ARRECADADO ANO"},
         {"SALDOARRECADAR", "SALDO A ARRECADAR"}},
    };
    for (const auto& pagina : paginas) {
        auto* w = new QWidget;
        auto* pg = new QGridLayout(w);
        int i = 0;
        for (const auto& [coluna, rotulo] : pagina) {
            // Two label rows per group of three figures: for example i = 4 gives caption row 2,
            // column 1, with its value on row 3.
            const int linha = (i / 3) * 2, col = i % 3;
            pg->addWidget(new QLabel(QString::fromUtf8(rotulo), w), linha, col);
            QLabel* l = valor(w);
            l->setObjectName(QStringLiteral("Lbl") + QLatin1String(coluna));
            m_valores.insert(QLatin1String(coluna), l);
            pg->addWidget(l, linha + 1, col);
            ++i;
        }
        m_figuras->addWidget(w);
    }
    // Page 2, shown for any contract kind other than expense or revenue.
    auto* indefinido = new QLabel(QStringLiteral("Tipo de Contrato Indefinido"));
    indefinido->setObjectName(QStringLiteral("LblIndefinido"));
    indefinido->setAlignment(Qt::AlignCenter);
    m_figuras->addWidget(indefinido);
    // Starts on the undefined page, since no contract is current yet.
    m_figuras->setCurrentIndex(2);
    detalhe->addWidget(m_figuras, 1);
    layout->addLayout(detalhe);

    m_objeto = new QPlainTextEdit(this);
    m_objeto->setObjectName(QStringLiteral("MemoObjeto"));
    m_objeto->setReadOnly(true);
    m_objeto->setMaximumHeight(60);
    layout->addWidget(m_objeto);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    m_confirmar = new QPushButton(QStringLiteral("&Confirmar"), this);
    m_confirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    m_cancelar = new QPushButton(QStringLiteral("Cancela&r"), this);
    m_cancelar->setObjectName(QStringLiteral("BtnCancelar"));
    botoes->addWidget(m_confirmar);
    botoes->addWidget(m_cancelar);
    layout->addLayout(botoes);
    m_situacao = new QLabel(this);
    m_situacao->setObjectName(QStringLiteral("StatusBar"));
    m_situacao->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_situacao);

    semBotaoPadrao(this);
    NavegacaoCampos(m_filtro);
    // Installed after the navigation, so that they see Enter first.
    m_campos.value(QStringLiteral("edFimDe"))->installEventFilter(this);
    m_campos.value(QStringLiteral("edFimAte"))->installEventFilter(this);
    enterConfirma(m_grade, this);
    connect(m_pesquisar, &QPushButton::clicked, this, &TfrmPesqContratos::pesquisar);
    connect(m_confirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grade, &QTableView::doubleClicked, this, &QDialog::accept);
    // Checking "show all" hides the date range panel; consulta() also ignores the active date and
    // the range in that case.
    connect(m_todos, &QCheckBox::toggled, m_painelVigencia, &QWidget::setHidden);
    // Each code field is rewritten when editing finishes, for example "12" in the contract code
    // becomes "0012/".
    connect(m_campos.value(QStringLiteral("edtCodigo")), &QLineEdit::editingFinished, this,
            [this] { normalizar(QStringLiteral("edtCodigo"), PesquisaContratos::Codigo::Contrato); });
    connect(m_campos.value(QStringLiteral("edtermo")), &QLineEdit::editingFinished, this,
            [this] { normalizar(QStringLiteral("edtermo"), PesquisaContratos::Codigo::Termo); });
    connect(m_campos.value(QStringLiteral("edtlicitacao")), &QLineEdit::editingFinished, this,
            [this] { normalizar(QStringLiteral("edtlicitacao"), PesquisaContratos::Codigo::Licitacao); });

    mostrarColunas(m_grade, &m_logica.contratos(),
                   {QStringLiteral("CODIGO"), QStringLiteral("PROCLIC"), QStringLiteral("NUMLICMOD"),
                    QStringLiteral("NOME"), QStringLiteral("VIGENF"), QStringLiteral("DTADITAMENTO"),
                    QStringLiteral("DTASSI"), QStringLiteral("OBJETO"), QStringLiteral("VALCON"),
                    QStringLiteral("DTPUBL"), QStringLiteral("TIPO_CONTRATO")});
    pintarGrade(m_grade, QColor(239, 239, 230), QColor(247, 247, 239), QColor(247, 222, 156));
    // Runs after each successful search reopens the table, so column widths and the detail area
    // always follow the new result.
    connect(&m_logica.contratos(), &QAbstractItemModel::modelReset, this, [this] {
        const std::pair<const char16_t*, int> larguras[] = {
            {u"CODIGO", 70}, {u"PROCLIC", 90}, {u"NUMLICMOD", 90}, {u"NOME", 220}, {u"VIGENF", 95},
            {u"DTADITAMENTO", 95}, {u"DTASSI", 95}, {u"OBJETO", 260}, {u"VALCON", 110}, {u"DTPUBL", 95},
            {u"TIPO_CONTRATO", 110}};
        // Wide enough for the title too (printed in bold).
        const QFontMetrics fm(m_grade->horizontalHeader()->font());
        for (const auto& [coluna, largura] : larguras) {
            const int c = m_logica.contratos().columnIndex(coluna);
            const QString titulo = m_logica.contratos().headerData(c, Qt::Horizontal).toString();
            // The width is whichever is larger, the fixed width or the title width plus 20% and 16
            // pixels: a 100 pixel title gives 136, so a 70 pixel CODIGO column grows to 136.
            m_grade->setColumnWidth(c, qMax(largura, fm.horizontalAdvance(titulo) * 12 / 10 + 16));
        }
        // The first row becomes current when there is one; mostrarAtual() is still called
        // explicitly, so an empty result also clears the figures and resets the status to zero.
        if (m_logica.contratos().rowCount() > 0) m_grade->setCurrentIndex(m_logica.contratos().index(0, 0));
        mostrarAtual();
    });
    // Moving through the grid refreshes the figures, the object and the status for the new row.
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &TfrmPesqContratos::mostrarAtual);

    // The active date of the last search is shown again: it is the one in force.
    if (PesquisaContratos::dataEmpenho().isValid())
        m_campos.value(QStringLiteral("edAtivo"))
            ->setText(PesquisaContratos::dataEmpenho().toString(QStringLiteral("dd/MM/yyyy")));
    // Before any search the table is not open, so this reads " Registro 0 de 0".
    m_situacao->setText(m_logica.situacao(-1));
    resize(1000, 680);
}

// Puts the caption at (linha, coluna) and the edit one row below, both spanning largura columns,
// registers the edit under its object name and returns it so the caller can attach a validator.
QLineEdit* TfrmPesqContratos::novoCampo(const QString& nome, const QString& rotulo, QWidget* pai, QGridLayout* grade,
                                        int linha, int coluna, int largura) {
    grade->addWidget(new QLabel(rotulo, pai), linha, coluna, 1, largura);
    auto* e = new QLineEdit(pai);
    e->setObjectName(nome);
    grade->addWidget(e, linha + 1, coluna, 1, largura);
    m_campos.insert(nome, e);
    return e;
}

void TfrmPesqContratos::normalizar(const QString& nome, PesquisaContratos::Codigo tipo) {
    // Re-entry is refused while a normalization is running, because the warning box would trigger
    // editingFinished again and could show the same warning in a loop.
    if (m_normalizando) return;
    // The rollback restores the flag on every exit from the function, including after the warning.
    const QScopedValueRollback<bool> guarda(m_normalizando, true);  // a message takes the focus away
    QLineEdit* e = m_campos.value(nome);
    try {
        e->setText(PesquisaContratos::normalizar(tipo, e->text(), m_exercicio));
    } catch (const CampoInvalido& erro) {
        // An unreadable code, such as a year with no number, is only reported here; it is reported
        // again by the search only if the text fails there too.
        m_ui.warning(erro.mensagem());  // the field stays as typed
    }
}

// Copies the texts untouched; trimming, the blank test and date parsing are all left to
// PesquisaContratos::consulta.
CriteriosContrato TfrmPesqContratos::criterios() const {
    auto t = [this](const char* nome) { return m_campos.value(QLatin1String(nome))->text(); };
    CriteriosContrato c;
    c.codigo = t("edtCodigo");
    c.dataAssinatura = t("edtDtAss");
    c.dataPublicacao = t("edtDtPub");
    c.objeto = t("edtObjeto");
    c.processo = t("EdProcLic");
    c.fornecedor = t("Defor");
    c.contratoDetalhado = t("contratonum");
    c.nomeFornecedor = t("ednome");
    // The combo's text is used as is, so the empty first entry means no modality filter.
    c.modalidade = m_modalidade->currentText();
    c.licitacao = t("edtlicitacao");
    c.numeroModalidade = t("edModalidade");
    c.termo = t("edtermo");
    c.ativoEm = t("edAtivo");
    c.todos = m_todos->isChecked();
    c.fimDe = t("edFimDe");
    c.fimAte = t("edFimAte");
    return c;
}

void TfrmPesqContratos::pesquisar() {
    // When the criteria cannot be read, the logic has already warned the user and the grid keeps
    // its previous rows.
    if (!m_logica.pesquisar(criterios())) return;
    // Focus moves to the grid only when rows were found, so the user can go on from the result
    // with the keyboard.
    if (m_logica.contratos().rowCount() > 0) m_grade->setFocus();
}

void TfrmPesqContratos::mostrarAtual() {
    const BufferedTable& t = m_logica.contratos();
    // Without an open, non-empty table the row is -1, which blanks every label and shows the
    // undefined page.
    const int linha = t.isOpen() && t.rowCount() > 0 ? linhaAtual(m_grade) : -1;
    m_situacao->setText(m_logica.situacao(linha));
    m_objeto->setPlainText(m_logica.objetoCompleto(linha));
    for (auto it = m_valores.cbegin(); it != m_valores.cend(); ++it) {
        // A label is filled only when its column exists in the result and the value is not null;
        // otherwise it is cleared, never left with the previous contract's number.
        const bool tem = linha >= 0 && t.columnIndex(it.key()) >= 0 && !t.isNull(linha, it.key());
        it.value()->setText(tem ? t.value(linha, it.key()).toDecimal().toBrazilian(2) : QString());
    }
    const auto f = PesquisaContratos::figuras(linha >= 0 ? t.text(linha, u"TIPO_CONTRATO") : QString());
    // Expense contracts show page 0, revenue contracts page 1, anything else the undefined label
    // on page 2.
    m_figuras->setCurrentIndex(f == PesquisaContratos::Figuras::Despesa ? 0 : f == PesquisaContratos::Figuras::Receita ? 1 : 2);
}

QString TfrmPesqContratos::codigoEscolhido() const {
    const BufferedTable& t = m_logica.contratos();
    const int linha = linhaAtual(m_grade);
    // Returns empty when there is no open table or no valid current row, so a caller can tell that
    // nothing was chosen.
    return t.isOpen() && linha >= 0 && linha < t.rowCount() ? t.text(linha, u"CODIGO").trimmed() : QString();
}

bool TfrmPesqContratos::eventFilter(QObject* o, QEvent* e) {
    // Enter in the range dates runs the search.
    if (e->type() == QEvent::KeyPress && (o == m_campos.value(QStringLiteral("edFimDe")) ||
                                          o == m_campos.value(QStringLiteral("edFimAte")))) {
        const int tecla = static_cast<QKeyEvent*>(e)->key();
        // Only Return and Enter in the two range boxes are consumed; returning true keeps the key
        // from also reaching the field navigation.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            pesquisar();
            return true;
        }
    }
    // Every other event, and any key in other objects, takes the default path.
    return QDialog::eventFilter(o, e);
}

}  // namespace prestador::cadastros
