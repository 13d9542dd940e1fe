/*
 * Builds the entity window. On the left is a read-only grid of entities; on the right are tabs of
 * edit boxes generated from a fixed table of columns and labels, plus an organ selector. A
 * ConfiguracaoEntidade holds the data and the rules. CamposVinculados links the edit boxes to
 * table columns: mostrar copies a row into them, and transferir copies them back before a
 * confirmation. The window is either in consult mode, where moving in the grid shows each entity,
 * or in edit mode, entered by alterar, where row changes no longer refresh the fields. confirmar
 * or Cancelar returns it to consult mode.
 */
#include "config/entidade_window.h"

#include "common/modo_edicao.h"
#include "common/navegacao_campos.h"
#include "config/janela_config.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace prestador {

namespace {

// One form row: the table column it edits and its label. The column also names the control ("Edt"
// plus the column) and goes into its "campo" property.
struct Campo {
    QString coluna;
    QString rotulo;
};

// One tab: its title and its fields in display order.
struct Aba {
    QString titulo;
    std::vector<Campo> campos;
};

// The data of a responsible person (name, CPF, RG, address, phone, parents,
// e-mail and mandate) in the columns of the person's suffix, then its own.
std::vector<Campo> pessoa(const QString& sufixo, const std::vector<Campo>& proprios) {
    std::vector<Campo> out;
    // These nine common fields come first. For example, the suffix "CONT" gives NOME_CONT,
    // CPF_CONT, and so on up to FIMMANDATO_CONT, and the person's own fields are appended after
    // them.
    const std::pair<const char*, const char*> base[] = {
        {"NOME_", "Nome"},          {"CPF_", "CPF"},          {"RG_", "RG"},
        {"END_", "Endereço"},       {"FONE_", "Fone"},        {"FILIACAO_", "Filiação"},
        {"EMAIL_", "E-mail"},       {"INIMANDATO_", "Início do Mandato"}, {"FIMMANDATO_", "Fim do Mandato"},
    };
    for (const auto& [prefixo, rotulo] : base) out.push_back({QLatin1String(prefixo) + sufixo, QString::fromUtf8(rotulo)});
    out.insert(out.end(), proprios.begin(), proprios.end());
    return out;
}

const std::vector<Aba>& abasDaEntidade() {
    // Built once, on the first call. The order sets the tab order, and the first tab also receives
    // the organ selector in montarAbas.
    static const std::vector<Aba> abas = {
        {"Dados Entidade",
         {{"EMPRESA", "Cód."}, {"NOME", "Nome"}, {"CGC", "CNPJ"}, {"ENDERECO", "Endereço"}, {"BAIRRO", "Bairro"},
          {"CEP", "CEP"}, {"FONE", "Fone"}, {"FAX", "Fax"}}},
        {"Dados Autoridade",
         pessoa("AUTORID", {{"CARGO_AUTORID", "Cargo"}, {"UF_AUTORID", "UF"}, {"CEP_AUTORID", "CEP"},
                            {"BAIRRO_AUTORID", "Bairro"}, {"CIDADE_AUTORID", "Cidade"}})},
        {"Dados Contador", pessoa("CONT", {{"CRC_CONT", "CRC"}, {"UF_CRC_CONT", "UF do CRC"}})},
        {"Dados Tesoureiro", pessoa("TESOU", {{"CARGO_TESOU", "Cargo"}})},
        {"Autorizador de Despesa", pessoa("ORDENA", {{"CARGO_ORDENA", "Cargo"}, {"MATR_ORDENA", "Matricula"}})},
        {"Secretário de Finanças", pessoa("FINAN", {{"CARGO_FINAN", "Cargo"}})},
    };
    return abas;
}

// These fill the combo box of UF_CRC_CONT.
const QStringList kUfs = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MT", "MS", "MG", "PA",
                          "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};

}  // namespace

TFrmEntidade::TFrmEntidade(Database& db, Interaction& ui, const QString& pastaTabelas, QWidget* parent)
    : QWidget(parent), m_logica(db, ui, pastaTabelas) {
    setWindowTitle(QStringLiteral("Configurações da Entidade"));
    auto* layout = new QHBoxLayout(this);
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("GridEntidade"));
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_grade, 1);

    auto* direita = new QVBoxLayout;
    m_abas = new QTabWidget(this);
    direita->addWidget(m_abas, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    m_alterar = new QPushButton(QStringLiteral("Alterar"), this);
    m_alterar->setObjectName(QStringLiteral("BtnAlterar"));
    m_confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    m_confirmar->setObjectName(QStringLiteral("BtnOk"));
    m_fechar = new QPushButton(QStringLiteral("Fechar"), this);
    m_fechar->setObjectName(QStringLiteral("BtnFechar"));
    for (QPushButton* b : {m_alterar, m_confirmar, m_fechar}) botoes->addWidget(b);
    direita->addLayout(botoes);
    layout->addLayout(direita, 2);

    montarAbas();
    // Created after montarAbas, so every control named after its column already exists.
    m_campos = std::make_unique<CamposVinculados>(this);
    NavegacaoCampos(this);

    // The list is opened before it is bound to the grid. The first row is then made current so
    // that the fields and the selector show a real entity.
    m_logica.abrir();
    mostrarColunas(m_grade, &m_logica.entidades(), {QStringLiteral("EMPRESA"), QStringLiteral("NOME")});
    if (m_logica.entidades().rowCount() > 0) m_grade->setCurrentIndex(m_logica.entidades().index(0, 0));

    // While editing, a row change must not overwrite the fields being typed into.
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!m_editando) mostrarEntidade();
    });
    // activated fires only when the user picks an item, not when preencherSeletor sets the index
    // in code.
    connect(m_orgao, &QComboBox::activated, this, &TFrmEntidade::escolherOrgao);
    connect(m_alterar, &QPushButton::clicked, this, &TFrmEntidade::alterar);
    connect(m_confirmar, &QPushButton::clicked, this, &TFrmEntidade::confirmar);
    connect(m_fechar, &QPushButton::clicked, this, &TFrmEntidade::fechar);
    // Starts in consult mode, which also shows the current entity.
    modoConsulta();
}

void TFrmEntidade::montarAbas() {
    bool primeira = true;
    for (const Aba& aba : abasDaEntidade()) {
        auto* pagina = new QWidget;
        auto* form = new QFormLayout(pagina);
        for (const Campo& c : aba.campos) {
            const QString& coluna = c.coluna;
            QWidget* controle;
            // UF_CRC_CONT is the only column shown as a combo box; every other column gets a line
            // edit.
            if (coluna == QLatin1String("UF_CRC_CONT")) {
                auto* uf = new QComboBox(pagina);
                uf->addItems(kUfs);
                controle = uf;
            } else {
                auto* edit = new QLineEdit(pagina);
                // The entity code is shown but never typed into.
                if (coluna == QLatin1String("EMPRESA")) edit->setReadOnly(true);
                if (coluna.startsWith(QLatin1String("CPF_")))
                    connect(edit, &QLineEdit::editingFinished, this, [this, edit, coluna] {
                        // The check runs only in edit mode. If the CPF fails, focus is returned
                        // with a zero-delay timer so that it happens after Qt has finished moving
                        // focus to the next control.
                        if (!m_editando || m_logica.verificarCpf(coluna, edit->text())) return;
                        QTimer::singleShot(0, edit, [edit] { edit->setFocus(); });
                    });
                controle = edit;
            }
            controle->setObjectName(QStringLiteral("Edt") + coluna);
            controle->setProperty("campo", coluna);
            form->addRow(c.rotulo, controle);
        }
        // The organ selector and its type label are placed only on the first tab, after that tab's
        // fields.
        if (primeira) {
            // The organ selector and the type of the chosen organ.
            m_orgao = new QComboBox(pagina);
            m_orgao->setObjectName(QStringLiteral("CbOrgao"));
            form->addRow(QStringLiteral("Órgão"), m_orgao);
            m_tipo = new QLabel(pagina);
            m_tipo->setObjectName(QStringLiteral("LblTipoOrgao"));
            form->addRow(QStringLiteral("Tipo de Órgão"), m_tipo);
            primeira = false;
        }
        m_abas->addTab(pagina, aba.titulo);
    }
}

QLineEdit* TFrmEntidade::campo(const QString& coluna) const {
    // This returns null for a combo-box column such as UF_CRC_CONT, or for a column without a
    // control.
    return qobject_cast<QLineEdit*>(m_campos->controle(coluna));
}

void TFrmEntidade::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only the first show resets the tab and refills the selector; later shows keep whatever the
    // user left.
    if (m_aberta) return;
    m_aberta = true;
    m_abas->setCurrentIndex(0);
    preencherSeletor();
}

void TFrmEntidade::mostrarEntidade() {
    // linhaAtual gives row 0 when the grid has rows but no current index.
    m_campos->mostrar(m_logica.entidades(), linhaAtual(m_grade));
    preencherSeletor();
}

void TFrmEntidade::preencherSeletor() {
    // The logic supplies the organ names, the index to select and the type text for this row.
    const ConfiguracaoEntidade::Seletor s = m_logica.seletorOrgaos(linhaAtual(m_grade));
    m_orgao->clear();
    m_orgao->addItems(s.itens);
    m_orgao->setCurrentIndex(s.selecionado);
    m_tipo->setText(s.tipo);
}

void TFrmEntidade::modoConsulta() {
    m_editando = false;
    Desabilita(this);
    m_fechar->setEnabled(true);
    m_fechar->setText(QStringLiteral("Fechar"));
    m_orgao->setEnabled(false);
    mostrarEntidade();
}

void TFrmEntidade::alterar() {
    // With an empty list there is no entity to edit, so the window stays in consult mode.
    if (linhaAtual(m_grade) < 0) return;
    m_editando = true;
    Abilita(this);
    m_orgao->setEnabled(true);
    m_fechar->setEnabled(true);
    // The label change pairs with fechar(), which cancels instead of closing while m_editando is
    // set.
    m_fechar->setText(QStringLiteral("Cancelar"));
    m_abas->setCurrentIndex(0);
    if (QLineEdit* cnpj = campo(QStringLiteral("CGC"))) cnpj->setFocus();
    preencherSeletor();
}

void TFrmEntidade::escolherOrgao(int indice) {
    // Activations outside edit mode, or with no item (-1), are ignored. Otherwise the chosen text
    // goes to the logic and the returned type is shown.
    if (!m_editando || indice < 0) return;
    m_tipo->setText(m_logica.escolherOrgao(linhaAtual(m_grade), m_orgao->itemText(indice)));
}

void TFrmEntidade::focar(const QString& coluna) {
    // ORGAO is not a bound field, so it maps to the selector. The tab that contains the target is
    // made current before focusing it.
    QWidget* alvo = coluna == QLatin1String("ORGAO") ? m_orgao : m_campos->controle(coluna);
    if (!alvo) return;
    for (int i = 0; i < m_abas->count(); ++i)
        if (m_abas->widget(i)->isAncestorOf(alvo)) m_abas->setCurrentIndex(i);
    alvo->setFocus();
}

void TFrmEntidade::confirmar() {
    if (!m_editando) return;
    const int linha = linhaAtual(m_grade);
    // The edited values are copied into the table first so that the logic's confirmar sees them.
    m_campos->transferir(m_logica.entidades(), linha);
    // This is read before the confirmation because the selector is cleared afterwards.
    const QString escolhido = m_orgao->currentText();
    const ConfiguracaoEntidade::Confirmacao c = m_logica.confirmar(linha, escolhido);
    // On failure the window stays in edit mode, and focus goes to the field the logic names, if it
    // names one.
    if (!c.gravado) {
        if (!c.campo.isEmpty()) focar(c.campo);
        return;
    }
    m_editando = false;
    Desabilita(this);
    m_fechar->setEnabled(true);
    m_fechar->setText(QStringLiteral("Fechar"));
    m_orgao->setEnabled(false);
    // After a save, the fields show the stored row. The selector keeps only the chosen organ
    // instead of being refilled.
    m_campos->mostrar(m_logica.entidades(), linha);
    m_orgao->clear();
    m_orgao->addItem(escolhido);
    m_orgao->setCurrentIndex(0);
}

void TFrmEntidade::fechar() {
    if (!m_editando) {
        fecharJanela(this);
        return;
    }
    // The pending changes are cancelled first, so modoConsulta redisplays the row's stored values.
    m_logica.cancelar(linhaAtual(m_grade));
    modoConsulta();
}

}  // namespace prestador
