/*
 * Dialog that edits the sub-types through CadastroSubTipo, which holds the rows and the Consulta,
 * Inclusao and Alteracao logic, while this class keeps the fields and buttons in step with its
 * mode. Incluir and Alterar switch to edit mode, Confirmar stores and Fechar doubles as Cancelar,
 * and both return to query mode. Buttons are found again by object name, so those names must match
 * botao's callers.
 */
#include "config/tipo_balancete_window.h"

#include "common/modo_edicao.h"
#include "common/navegacao_campos.h"
#include "config/janela_config.h"
#include "config/loc_sub_tipo_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace prestador {

TFrmTipoBalancete::TFrmTipoBalancete(Database& db, Interaction& ui, QWidget* parent)
    : QDialog(parent), m_db(db), m_logica(db, ui) {
    setWindowTitle(QStringLiteral("Sub Tipo de Ficha Extra-Orçamentária"));
    auto* layout = new QVBoxLayout(this);
    auto* botoes = new QHBoxLayout;
    const std::pair<const char*, const char*> definicoes[] = {
        {"BtnIncluir", "Incluir"},     {"BtnExcluir", "Excluir"}, {"BtnAlterar", "Alterar"},
        {"BtnLocalizar", "Localizar"}, {"BtnOk", "Confirmar"},    {"BtnFechar", "Fecha&r"},
    };
    for (const auto& [nome, texto] : definicoes) {
        auto* b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QString::fromUtf8(nome));
        // Without autoDefault, Enter in a field does not click one of these buttons.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    botoes->addStretch();
    layout->addLayout(botoes);

    auto* form = new QFormLayout;
    m_tipo = new QComboBox(this);
    m_tipo->setObjectName(QStringLiteral("CbTipo"));
    m_tipo->addItems(CadastroSubTipo::itensTipo());
    m_subTipo = new QLineEdit(this);
    m_subTipo->setObjectName(QStringLiteral("EdtSubTipo"));
    // Accepts only digits up to 999999 in the sub-type field.
    m_subTipo->setValidator(new QIntValidator(0, 999999, m_subTipo));
    m_descricao = new QLineEdit(this);
    m_descricao->setObjectName(QStringLiteral("EdtDescricao"));
    m_descricao->setMaxLength(100);
    form->addRow(QStringLiteral("Tipo"), m_tipo);
    form->addRow(QStringLiteral("Sub Tipo"), m_subTipo);
    form->addRow(QStringLiteral("Descrição do Sub Tipo"), m_descricao);
    layout->addLayout(form);

    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("GridSubTipos"));
    // The grid only shows rows; edits go through the fields and Confirmar.
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_grade, 1);
    resize(600, 460);

    m_confirmar = botao(QStringLiteral("BtnOk"));
    m_fechar = botao(QStringLiteral("BtnFechar"));
    m_logica.abrir();
    mostrarColunas(m_grade, &m_logica.subTipos(),
                   {QStringLiteral("CODTIPO"), QStringLiteral("CODSUBTIPO"), QStringLiteral("DESCSUBTIPO")});
    NavegacaoCampos(this);

    // Only in query mode does moving the grid refresh the fields, so a row typed during Incluir or
    // Alterar is not overwritten.
    connect(m_grade->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (m_logica.modo() == CadastroSubTipo::Modo::Consulta) mostrarLinha();
    });
    // editingFinished fires when focus leaves the field or Enter is pressed, so the code is
    // checked before the user goes on.
    connect(m_subTipo, &QLineEdit::editingFinished, this, &TFrmTipoBalancete::verificarCodigo);
    connect(botao(QStringLiteral("BtnIncluir")), &QPushButton::clicked, this, &TFrmTipoBalancete::incluir);
    connect(botao(QStringLiteral("BtnExcluir")), &QPushButton::clicked, this, &TFrmTipoBalancete::excluir);
    connect(botao(QStringLiteral("BtnAlterar")), &QPushButton::clicked, this, &TFrmTipoBalancete::alterar);
    connect(botao(QStringLiteral("BtnLocalizar")), &QPushButton::clicked, this, &TFrmTipoBalancete::localizar);
    connect(m_confirmar, &QPushButton::clicked, this, &TFrmTipoBalancete::confirmar);
    connect(m_fechar, &QPushButton::clicked, this, &TFrmTipoBalancete::fechar);
}

QPushButton* TFrmTipoBalancete::botao(const QString& nome) const {
    return findChild<QPushButton*>(nome);
}

void TFrmTipoBalancete::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Every time the dialog appears it starts in query mode showing the current row.
    modoConsulta();
}

void TFrmTipoBalancete::modoConsulta() {
    Desabilita(this);
    // After Desabilita(this), Fechar is turned back on and relabelled so it can close the dialog.
    m_fechar->setEnabled(true);
    m_fechar->setText(QStringLiteral("Fecha&r"));
    // Undoes the read-only set by alterar.
    m_subTipo->setReadOnly(false);
    mostrarLinha();
}

void TFrmTipoBalancete::modoEdicao() {
    Abilita(this);
    m_fechar->setEnabled(true);
    // In edit mode the same button cancels the pending edit instead of closing.
    m_fechar->setText(QStringLiteral("Cancela&r"));
}

void TFrmTipoBalancete::mostrarLinha() {
    const int linha = linhaAtual(m_grade);
    BufferedTable& t = m_logica.subTipos();
    if (linha < 0 || linha >= t.rowCount()) {
        m_subTipo->clear();
        m_descricao->clear();
        return;
    }
    // The type item of the row: that of 04 for any type but 1.
    m_tipo->setCurrentText(CadastroSubTipo::itemDoTipo(t.value(linha, u"CODTIPO").toInt()));
    m_subTipo->setText(t.text(linha, u"CODSUBTIPO"));
    m_descricao->setText(t.text(linha, u"DESCSUBTIPO"));
}

void TFrmTipoBalancete::incluir() {
    m_logica.incluir();
    modoEdicao();
    // The grid moves to the row the logic is editing, so a later currentRowChanged does not point
    // at another row.
    m_grade->setCurrentIndex(m_logica.subTipos().index(m_logica.linhaEditada(), 0));
    m_tipo->setCurrentIndex(0);
    m_subTipo->clear();
    m_descricao->clear();
    m_tipo->setFocus();
}

void TFrmTipoBalancete::alterar() {
    // The logic refuses when the row cannot be changed, and then the mode stays as it was.
    if (!m_logica.alterar(linhaAtual(m_grade))) return;
    modoEdicao();
    // The sub-type code stays fixed while altering; only type and description can change.
    m_subTipo->setReadOnly(true);
    m_descricao->setFocus();
}

void TFrmTipoBalancete::verificarCodigo() {
    // Only new sub-types are checked, and an empty field is left for Confirmar.
    if (m_logica.modo() != CadastroSubTipo::Modo::Inclusao || m_subTipo->text().isEmpty()) return;
    const CadastroSubTipo::Verificacao v =
        m_logica.verificarCodigo(CadastroSubTipo::tipoDoItem(m_tipo->currentText()), m_subTipo->text());
    if (v.aceito) return;
    if (v.limpar) m_subTipo->clear();
    // Focus is moved back on the next event loop pass, since the focus change that ended editing
    // is still under way.
    QTimer::singleShot(0, m_subTipo, [this] { m_subTipo->setFocus(); });
}

void TFrmTipoBalancete::confirmar() {
    // On refusal the fields keep what was typed so the user can correct it.
    if (!m_logica.confirmar(m_tipo->currentText(), m_subTipo->text(), m_descricao->text())) return;
    m_subTipo->clear();
    m_descricao->clear();
    modoConsulta();
}

void TFrmTipoBalancete::excluir() {
    if (m_logica.excluir(linhaAtual(m_grade))) modoConsulta();
}

void TFrmTipoBalancete::fechar() {
    // A disabled Confirmar is taken as query mode, where this button closes the dialog.
    if (!m_confirmar->isEnabled()) {
        reject();
        return;
    }
    // Otherwise it cancels, dropping the pending row in the logic and returning to query mode.
    m_logica.cancelar();
    m_subTipo->clear();
    m_descricao->clear();
    modoConsulta();
}

void TFrmTipoBalancete::localizar() {
    TFrmLocSubTipo pesquisa(m_db, this);
    if (pesquisa.exec() != QDialog::Accepted) return;
    // Only an accepted search moves the register.
    posicionar(pesquisa.escolha().codTipo, pesquisa.escolha().codSubTipo);
}

void TFrmTipoBalancete::posicionar(qint64 codTipo, qint64 codSubTipo) {
    const int linha = m_logica.localizar(codTipo, codSubTipo);
    // A result of -1 leaves the grid where it was, but the type combo still follows codTipo.
    if (linha >= 0) m_grade->setCurrentIndex(m_logica.subTipos().index(linha, 0));
    m_tipo->setCurrentText(CadastroSubTipo::itemDoTipo(codTipo));
}

}  // namespace prestador
