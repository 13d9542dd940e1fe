/*
 * Builds the dialog for responsible persons: a bar with Inserir, Alterar and Excluir, a " Cadastro
 * " tab with an edit form laid out from kLinhas, a " Visualizar " tab with a searchable list, and
 * a footer with navigation and Ok, Cancelar and Voltar. Each handler passes its work to the
 * CadastroResponsaveis object m_logica and then refreshes the widgets. mostrar copies m_logica's
 * texts into the controls, and textos reads them back for Ok. travar and destravar switch between
 * browsing and editing. Controls are reached through m_campos by column name and buttons by object
 * name, so those names tie the builders to the handlers.
 */
#include "registries/cad_responsavel_window.h"

#include "common/modo_edicao.h"
#include "common/navegacao_campos.h"
#include "config/janela_config.h"
#include "registries/cores_grade.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace prestador::cadastros {

namespace {

// The rows of the edit form: the columns side by side, each with its share of
// the row's width.
struct Posicao {
    // Must be a column that CadastroResponsaveis::campo knows, because the builder uses the result
    // without a null check.
    const char* coluna;
    // Stretch factor given to the row's layout. In the first row, CODIGO 1 and EMPRESA 4 give
    // EMPRESA four fifths of the spare width.
    int largura;
};
const std::vector<std::vector<Posicao>> kLinhas = {
    {{"CODIGO", 1}, {"EMPRESA", 4}},
    {{"NOME", 1}},
    {{"CARGO", 3}, {"TIPO_RELAT", 2}},
    {{"CPF", 2}, {"RG", 2}, {"ORGAO_EXP", 1}},
    {{"ENDERECO", 4}, {"NUMERO", 1}},
    {{"COMPLEMENTO", 3}, {"BAIRRO", 2}},
    {{"MUNICIPIO", 3}, {"ESTADO", 1}, {"CEP", 1}},
    {{"DDDFONE", 1}, {"FONE", 2}, {"EMAIL", 4}},
    {{"FILIACAO", 1}},
    {{"DATA_INICIO", 1}, {"DATA_FIM", 1}, {"MATRICULA", 2}},
    {{"CRC", 2}, {"UF_CRC", 1}},
};

}  // namespace

TFrmCadResponsavel::TFrmCadResponsavel(Database& db, Interaction& ui, ServicosCadastros servicos, QWidget* parent)
    : QDialog(parent), m_logica(db, ui), m_ui(ui), m_servicos(std::move(servicos)) {
    setObjectName(QStringLiteral("FrmCadResponsavel"));
    setWindowTitle(QStringLiteral("Cadastro de Responsáveis"));
    auto* layout = new QVBoxLayout(this);

    auto* barra = new QHBoxLayout;
    // These buttons are found again by object name through botao() for the connects below, so a
    // renamed button leaves its connect and the travar/destravar lists pointing at nothing.
    for (const auto& [nome, texto] : {std::pair{"BtnInserir", "&Inserir"}, std::pair{"BtnAlterar", "&Alterar"},
                                      std::pair{"BtnExcluir", "&Excluir"}}) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        barra->addWidget(b);
    }
    barra->addStretch();
    layout->addLayout(barra);

    m_abas = new QTabWidget(this);
    auto* cadastro = new QWidget;
    auto* visualizar = new QWidget;
    m_abas->addTab(cadastro, QStringLiteral(" Cadastro "));
    m_abas->addTab(visualizar, QStringLiteral(" Visualizar "));
    layout->addWidget(m_abas, 1);
    montarCadastro(cadastro);
    montarVisualizar(visualizar);

    auto* rodape = new QHBoxLayout;
    // The navigation, icon and tooltip arrays are read with the same index i, so their orders must
    // match. Index 0 pairs Primeiro with the skip-backward icon and the "Primeiro" tip.
    const std::pair<const char*, CadastroResponsaveis::Direcao> navegacao[] = {
        {"BtnPrimeiro", CadastroResponsaveis::Direcao::Primeiro},
        {"BtnAnterior", CadastroResponsaveis::Direcao::Anterior},
        {"BtnProximo", CadastroResponsaveis::Direcao::Proximo},
        {"BtnUltimo", CadastroResponsaveis::Direcao::Ultimo}};
    const QStyle::StandardPixmap icones[] = {QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,
                                             QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward};
    const char* dicas[] = {"Primeiro", "Anterior", "Próximo", "Último"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(style()->standardIcon(icones[i]), QString(), this);
        b->setObjectName(QLatin1String(navegacao[i].first));
        b->setToolTip(QString::fromUtf8(dicas[i]));
        const auto direcao = navegacao[i].second;
        // direcao is captured by value, so each button keeps its own direction after the loop
        // ends.
        connect(b, &QPushButton::clicked, this, [this, direcao] { navegar(direcao); });
        rodape->addWidget(b);
    }
    rodape->addStretch();
    for (const auto& [nome, texto] : {std::pair{"BtnCancelar", "&Cancelar"}, std::pair{"BtnVoltar", "&Voltar"},
                                      std::pair{"BtnOk", "&Ok"}}) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        rodape->addWidget(b);
    }
    layout->addLayout(rodape);
    semBotaoPadrao(this);

    connect(botao(QStringLiteral("BtnInserir")), &QPushButton::clicked, this, &TFrmCadResponsavel::inserir);
    connect(botao(QStringLiteral("BtnAlterar")), &QPushButton::clicked, this, &TFrmCadResponsavel::alterar);
    connect(botao(QStringLiteral("BtnExcluir")), &QPushButton::clicked, this, &TFrmCadResponsavel::excluir);
    connect(botao(QStringLiteral("BtnCancelar")), &QPushButton::clicked, this, &TFrmCadResponsavel::cancelar);
    // Voltar closes the dialog without checking for an edit in progress. travar and destravar keep
    // it disabled while editing.
    connect(botao(QStringLiteral("BtnVoltar")), &QPushButton::clicked, this, &QDialog::reject);
    connect(botao(QStringLiteral("BtnOk")), &QPushButton::clicked, this, &TFrmCadResponsavel::ok);

    resize(820, 600);

    // Opening: the first tab, the first filling, the list, the form locked.
    m_abas->setCurrentIndex(0);
    // Runs before the grid gets its model. abrir may first fill RESPONSAVEIS from the entity
    // table, and then it opens the list that the grid shows.
    m_logica.abrir();
    // Only these five columns of the list are passed, in the order the grid should show them.
    mostrarColunas(m_grade, &m_logica.lista(),
                   {QStringLiteral("EMPRESA"), QStringLiteral("CODIGO"), QStringLiteral("CPF"), QStringLiteral("NOME"),
                    QStringLiteral("CARGO")});
    pintarGrade(m_grade, QColor(0xDA, 0xDA, 0xC5), QColor(0xF9, 0xF9, 0xF7), QColor(0xFF, 0xB6, 0x6C));
    m_grade->horizontalHeader()->setStretchLastSection(true);
    // Widths are set by column name through columnIndex, so column order does not matter. The
    // lambda runs once now and again on every modelReset of the list.
    auto larguras = [this] {
        const std::pair<const char16_t*, int> l[] = {{u"EMPRESA", 80}, {u"CODIGO", 80}, {u"CPF", 130}, {u"NOME", 300}};
        for (const auto& [coluna, largura] : l) m_grade->setColumnWidth(m_logica.lista().columnIndex(coluna), largura);
    };
    larguras();
    connect(&m_logica.lista(), &QAbstractItemModel::modelReset, this, larguras);
    // The record counter is also refreshed on every modelReset, so searches and saves that reopen
    // the list keep it current.
    m_contador->setText(m_logica.contador());
    connect(&m_logica.lista(), &QAbstractItemModel::modelReset, this,
            [this] { m_contador->setText(m_logica.contador()); });
    // The dialog opens in browsing state with no person shown. mostrar is not called, so the form
    // stays empty.
    travar();
}

void TFrmCadResponsavel::montarCadastro(QWidget* pagina) {
    auto* layout = new QVBoxLayout(pagina);
    auto* titulo = new QLabel(QStringLiteral("Cadastro de Responsáveis"), pagina);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    titulo->setFont(f);
    layout->addWidget(titulo);

    m_formulario = new QWidget(pagina);
    auto* form = new QVBoxLayout(m_formulario);
    form->setContentsMargins(0, 0, 0, 0);
    // Both validators are parented to the dialog and shared by every field of their type. Inteiro
    // fields take up to nine digits. Data fields take digits and slashes up to ten characters, the
    // length of dd/mm/aaaa.
    auto* digitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this);
    auto* datas = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/]{0,10}")), this);
    for (const std::vector<Posicao>& linha : kLinhas) {
        auto* hl = new QHBoxLayout;
        for (const Posicao& p : linha) {
            const QString coluna = QLatin1String(p.coluna);
            // Dereferenced below without a check, so every column in kLinhas must be listed in
            // CadastroResponsaveis::campos().
            const CampoFormulario* c = CadastroResponsaveis::campo(coluna);
            auto* bloco = new QVBoxLayout;
            bloco->setSpacing(1);
            bloco->addWidget(new QLabel(c->rotulo, m_formulario));
            QWidget* controle = nullptr;
            // Columns with a fixed list of values become combos. Index -1 starts them blank
            // instead of on the first entry.
            if (coluna == QLatin1String("TIPO_RELAT") || coluna == QLatin1String("UF_CRC")) {
                auto* cb = new QComboBox(m_formulario);
                cb->addItems(coluna == QLatin1String("UF_CRC") ? CadastroResponsaveis::ufs()
                                                                : CadastroResponsaveis::tiposCargo());
                cb->setCurrentIndex(-1);
                controle = cb;
            } else {
                auto* e = new QLineEdit(m_formulario);
                // A tamanho of 0 means no length limit. CODIGO, EMPRESA and the date fields have
                // 0.
                if (c->tamanho > 0) e->setMaxLength(c->tamanho);
                if (c->tipo == CampoFormulario::Tipo::Inteiro) e->setValidator(digitos);
                if (c->tipo == CampoFormulario::Tipo::Data) {
                    e->setValidator(datas);
                    e->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
                }
                controle = e;
            }
            // m_campos keyed by column is the single table used by campo, edit, combo, textos and
            // mostrar. The object name and the "campo" property carry the same column.
            controle->setObjectName(QStringLiteral("Edt") + coluna);
            controle->setProperty("campo", coluna);
            m_campos.insert(coluna, controle);
            // EMPRESA's field shares a row with the search button and the entity name label.
            // Because EMPRESA is in kLinhas, m_localizaEmpresa and m_nomeEntidade are always
            // created here.
            if (coluna == QLatin1String("EMPRESA")) {
                auto* linhaEntidade = new QHBoxLayout;
                controle->setMaximumWidth(90);
                linhaEntidade->addWidget(controle);
                m_localizaEmpresa = new QToolButton(m_formulario);
                m_localizaEmpresa->setObjectName(QStringLiteral("LocEmpresa"));
                m_localizaEmpresa->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
                m_localizaEmpresa->setToolTip(QStringLiteral("Pesquisa de Empresas"));
                linhaEntidade->addWidget(m_localizaEmpresa);
                m_nomeEntidade = new QLabel(m_formulario);
                m_nomeEntidade->setObjectName(QStringLiteral("LblNomeEntidade"));
                linhaEntidade->addWidget(m_nomeEntidade, 1);
                bloco->addLayout(linhaEntidade);
            } else {
                bloco->addWidget(controle);
            }
            hl->addLayout(bloco, p.largura);
        }
        form->addLayout(hl);
    }
    layout->addWidget(m_formulario);
    layout->addStretch();
    // CODIGO is never typed. destravar disables it again after enabling the rest of the form.
    edit(QStringLiteral("CODIGO"))->setReadOnly(true);
    NavegacaoCampos(m_formulario);

    // These connects come after the loop because the widgets exist only from here on.
    connect(combo(QStringLiteral("TIPO_RELAT")), &QComboBox::currentTextChanged, this, &TFrmCadResponsavel::mudarTipo);
    connect(edit(QStringLiteral("EMPRESA")), &QLineEdit::editingFinished, this, &TFrmCadResponsavel::sairEntidade);
    connect(m_localizaEmpresa, &QToolButton::clicked, this, &TFrmCadResponsavel::pesquisarEmpresa);
    QLineEdit* cpf = edit(QStringLiteral("CPF"));
    // The CPF is reformatted each time editing of it finishes. A blank entry is left as typed.
    connect(cpf, &QLineEdit::editingFinished, this,
            [cpf] { cpf->setText(CadastroResponsaveis::cpfPontuado(cpf->text())); });
}

void TFrmCadResponsavel::montarVisualizar(QWidget* pagina) {
    auto* layout = new QVBoxLayout(pagina);
    auto* titulo = new QLabel(QStringLiteral("Visualizar Cadastros"), pagina);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    titulo->setFont(f);
    layout->addWidget(titulo);

    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Campo para Pesquisa:"), pagina));
    m_pesquisa = new QLineEdit(pagina);
    m_pesquisa->setObjectName(QStringLiteral("EdtPesquisa"));
    linha->addWidget(m_pesquisa, 1);
    m_porCodigo = new QRadioButton(QStringLiteral("&Código"), pagina);
    m_porCodigo->setObjectName(QStringLiteral("RdCodigo"));
    m_porDescricao = new QRadioButton(QStringLiteral("&Descrição"), pagina);
    m_porDescricao->setObjectName(QStringLiteral("RdDescricao"));
    // Searches go by name unless Código is chosen.
    m_porDescricao->setChecked(true);
    linha->addWidget(m_porCodigo);
    linha->addWidget(m_porDescricao);
    auto* pesquisar = new QPushButton(QStringLiteral("Pesquisar"), pagina);
    pesquisar->setObjectName(QStringLiteral("BtnPesquisar"));
    linha->addWidget(pesquisar);
    layout->addLayout(linha);

    auto* info = new QHBoxLayout;
    info->addWidget(new QLabel(QStringLiteral("Clique no título da coluna para ordenar"), pagina));
    info->addStretch();
    m_contador = new QLabel(pagina);
    m_contador->setObjectName(QStringLiteral("LblContador"));
    info->addWidget(m_contador);
    layout->addLayout(info);

    m_grade = new QTableView(pagina);
    m_grade->setObjectName(QStringLiteral("GridLista"));
    // The grid is read-only. Changes go through the form on the other tab.
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_grade, 1);

    connect(pesquisar, &QPushButton::clicked, this, &TFrmCadResponsavel::pesquisar);
    connect(m_pesquisa, &QLineEdit::returnPressed, this, &TFrmCadResponsavel::pesquisar);
    // A double click opens that row on the Cadastro tab. abrirDaLista ignores it while editing.
    connect(m_grade, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { abrirDaLista(i.row()); });
}

QPushButton* TFrmCadResponsavel::botao(const QString& nome) const {
    // findChild searches all descendants by object name and returns nullptr for an unknown name.
    // Callers dereference the result, so names must match those given in the constructor.
    return findChild<QPushButton*>(nome);
}

QLineEdit* TFrmCadResponsavel::edit(const QString& coluna) const {
    // qobject_cast gives nullptr when the column is a combo or unknown. For example,
    // edit("UF_CRC") is null.
    return qobject_cast<QLineEdit*>(campo(coluna));
}

QComboBox* TFrmCadResponsavel::combo(const QString& coluna) const {
    return qobject_cast<QComboBox*>(campo(coluna));
}

// Collects every control's text keyed by column, for m_logica.ok. A combo at index -1 gives an
// empty string.
TextosFormulario TFrmCadResponsavel::textos() const {
    TextosFormulario t;
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        if (const auto* e = qobject_cast<const QLineEdit*>(it.value())) t[it.key()] = e->text();
        else if (const auto* c = qobject_cast<const QComboBox*>(it.value())) t[it.key()] = c->currentText();
    }
    return t;
}

// Fills every control from m_logica's texts. A column missing from them gets an empty text.
void TFrmCadResponsavel::mostrar() {
    const TextosFormulario t = m_logica.textos();
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        const auto v = t.find(it.key());
        const QString texto = v == t.end() ? QString() : v->second;
        if (auto* e = qobject_cast<QLineEdit*>(it.value())) {
            e->setText(texto);
            // Moves the cursor to the start so a long value shows its beginning.
            e->setCursorPosition(0);
        } else if (auto* c = qobject_cast<QComboBox*>(it.value())) {
            // findText returns -1 for a value not in the list, which blanks the combo. A stored
            // role outside tiposCargo therefore shows empty.
            c->setCurrentIndex(c->findText(texto));
        }
    }
    // The entity name is looked up again from the loaded person's EMPRESA.
    m_nomeEntidade->setText(m_logica.nomeEntidadeAtual());
}

// Browsing state: the form goes through Desabilita, the record and navigation buttons are on, Ok
// and Cancelar are off, and the grid accepts clicks.
void TFrmCadResponsavel::travar() {
    Desabilita(m_formulario);
    for (const char* b : {"BtnInserir", "BtnAlterar", "BtnExcluir", "BtnPrimeiro", "BtnAnterior", "BtnProximo",
                          "BtnUltimo", "BtnVoltar"})
        botao(QLatin1String(b))->setEnabled(true);
    for (const char* b : {"BtnOk", "BtnCancelar"}) botao(QLatin1String(b))->setEnabled(false);
    m_grade->setEnabled(true);
}

// Editing state, the exact mirror of travar, so the user can only finish or drop the edit.
void TFrmCadResponsavel::destravar() {
    Abilita(m_formulario);
    for (const char* b : {"BtnInserir", "BtnAlterar", "BtnExcluir", "BtnPrimeiro", "BtnAnterior", "BtnProximo",
                          "BtnUltimo", "BtnVoltar"})
        botao(QLatin1String(b))->setEnabled(false);
    for (const char* b : {"BtnOk", "BtnCancelar"}) botao(QLatin1String(b))->setEnabled(true);
    m_grade->setEnabled(false);
    // Abilita covers the whole form, so CODIGO must be switched off again afterwards.
    campo(QStringLiteral("CODIGO"))->setEnabled(false);
    // Runs last so CRC and UF_CRC follow the shown role. It only acts when m_logica is already
    // editing, which inserir and alterar ensure before calling here.
    mudarTipo();
}

void TFrmCadResponsavel::mudarTipo() {
    // Also fired when mostrar sets the combo while browsing. The early return leaves the fields as
    // travar set them.
    if (!m_logica.editando()) return;
    // The values of the CRC fields stay when another role is chosen.
    const bool crc = CadastroResponsaveis::usaCrc(combo(QStringLiteral("TIPO_RELAT"))->currentText());
    campo(QStringLiteral("CRC"))->setEnabled(crc);
    campo(QStringLiteral("UF_CRC"))->setEnabled(crc);
}

// Only on the Visualizar tab (index 1) does the grid's selected row replace the loaded person. On
// Cadastro the person already shown is used. Returns whether a person is loaded.
bool TFrmCadResponsavel::carregarSelecionado() {
    if (m_abas->currentIndex() == 1) {
        const int linha = linhaAtual(m_grade);
        if (linha >= 0) m_logica.carregarDaLista(linha);
    }
    return m_logica.carregado();
}

void TFrmCadResponsavel::inserir() {
    m_abas->setCurrentIndex(0);
    // The logic opens a new row holding a provisional code. mostrar displays it, and ok takes the
    // code again when saving.
    m_logica.inserir();
    mostrar();
    destravar();
    campo(QStringLiteral("EMPRESA"))->setFocus();
}

void TFrmCadResponsavel::alterar() {
    // Does nothing when no person is loaded or selected.
    if (!carregarSelecionado()) return;
    m_logica.alterar();
    m_abas->setCurrentIndex(0);
    mostrar();
    destravar();
    campo(QStringLiteral("NOME"))->setFocus();
}

void TFrmCadResponsavel::abrirDaLista(int linha) {
    // Ignored while editing, so a double click cannot drop an edit. A row out of range is also
    // ignored.
    if (m_logica.editando() || !m_logica.carregarDaLista(linha)) return;
    m_abas->setCurrentIndex(0);
    mostrar();
}

void TFrmCadResponsavel::excluir() {
    if (m_logica.editando() || !carregarSelecionado()) return;
    // On success, mostrar shows whatever m_pessoa holds after the removal, and the entity label is
    // then cleared. travar runs in every case.
    if (m_logica.excluir()) {
        mostrar();
        m_nomeEntidade->clear();
    }
    travar();
}

void TFrmCadResponsavel::focar(const QString& coluna) {
    if (QWidget* w = campo(coluna)) {
        // Switches to Cadastro first, because focus cannot land on a field of a hidden tab.
        m_abas->setCurrentIndex(0);
        w->setFocus();
    }
}

void TFrmCadResponsavel::ok() {
    if (!m_logica.editando()) return;
    // Keeps sairEntidade from opening the company search while a warning from m_logica.ok holds
    // the focus.
    const QScopedValueRollback<bool> guarda(m_pesquisando, true);  // a message takes the focus
    const CadastroResponsaveis::Resultado r = m_logica.ok(textos());
    // A refused save keeps the editing state. Only the field named in the result is focused; an
    // empty name leaves focus where it is.
    if (!r.gravado) {
        if (!r.campo.isEmpty()) focar(r.campo);
        return;
    }
    // Shows the stored values, including the code taken inside the transaction.
    mostrar();
    travar();
}

void TFrmCadResponsavel::cancelar() {
    m_logica.cancelar();
    mostrar();
    // mostrar sets the entity label first, and clear empties it afterwards.
    m_nomeEntidade->clear();
    travar();
}

void TFrmCadResponsavel::pesquisar() {
    m_logica.pesquisar(m_porCodigo->isChecked() ? CadastroResponsaveis::Pesquisa::Codigo
                                                : CadastroResponsaveis::Pesquisa::Descricao,
                       m_pesquisa->text());
    // Selects the first row so that Alterar and Excluir on this tab act on it. A refused code
    // search leaves the old list in place, and its first row is selected too.
    if (m_logica.lista().rowCount() > 0) m_grade->setCurrentIndex(m_logica.lista().index(0, 0));
}

void TFrmCadResponsavel::navegar(CadastroResponsaveis::Direcao direcao) {
    // Ignored while editing. The grid and the navigation buttons are disabled then anyway.
    if (m_logica.editando()) return;
    m_logica.navegar(direcao);
    mostrar();
    travar();
}

void TFrmCadResponsavel::sairEntidade() {
    // m_pesquisando stops this from running again when focus moves to a search window or a message
    // box and editingFinished fires once more.
    if (!m_logica.editando() || m_pesquisando) return;
    const QString codigo = edit(QStringLiteral("EMPRESA"))->text().trimmed();
    // A blank entity code is accepted here. ok refuses it on saving.
    if (codigo.isEmpty()) return;
    if (const auto nome = m_logica.nomeEntidade(codigo)) {
        m_nomeEntidade->setText(*nome);
        return;
    }
    // Not an entity: the search window opens once the focus has settled.
    QTimer::singleShot(0, this, &TFrmCadResponsavel::pesquisarEmpresa);
}

void TFrmCadResponsavel::pesquisarEmpresa() {
    // Runs only while editing, only once at a time, and only when a search service was supplied.
    if (!m_logica.editando() || m_pesquisando || !m_servicos.pesquisarEmpresa) return;
    const QScopedValueRollback<bool> guarda(m_pesquisando, true);
    if (const auto escolhida = m_servicos.pesquisarEmpresa(this)) {
        edit(QStringLiteral("EMPRESA"))->setText(escolhida->codigo);
        m_nomeEntidade->setText(escolhida->nome);
    }
    // Focus returns to EMPRESA in both outcomes.
    campo(QStringLiteral("EMPRESA"))->setFocus();
}

}  // namespace prestador::cadastros
