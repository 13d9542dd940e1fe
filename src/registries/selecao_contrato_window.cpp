/*
 * Builds the dialog that collects a range of contract codes and one of two emission options. Each
 * look-up button calls pesquisar with its own box. pesquisar opens the contract search on the
 * database, interaction and exercise the dialog was given, then copies the chosen code back into
 * that box. Confirmar and Fechar only accept or reject the dialog, so the caller reads the boxes
 * and radio buttons through the accessors afterwards.
 */
#include "registries/selecao_contrato_window.h"

#include "config/janela_config.h"
#include "registries/pesq_contratos_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace prestador::cadastros {

TFSelecaoContrato::TFSelecaoContrato(Database& db, Interaction& ui, int exercicio, QWidget* parent)
    : QDialog(parent), m_db(db), m_ui(ui), m_exercicio(exercicio) {
    setObjectName(QStringLiteral("FSelecaoContrato"));
    setWindowTitle(QStringLiteral("Definições de Contratos para os Relatórios"));
    auto* layout = new QVBoxLayout(this);

    auto* campos = new QGridLayout;
    // Fills row l of the grid: the label in column 0, the code box (at most seven characters) in
    // column 1 and the look-up button in column 2. edit and botao are references, so the new
    // widgets land in the member pointers the caller passes.
    auto linha = [&](int l, const QString& rotulo, const char* nomeEdit, const char* nomeBotao, QLineEdit*& edit,
                     QToolButton*& botao) {
        campos->addWidget(new QLabel(rotulo, this), l, 0);
        edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(nomeEdit));
        edit->setMaxLength(7);
        campos->addWidget(edit, l, 1);
        botao = new QToolButton(this);
        botao->setObjectName(QLatin1String(nomeBotao));
        botao->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        botao->setToolTip(QStringLiteral("Consulta tabela de contratos"));
        campos->addWidget(botao, l, 2);
    };
    linha(0, QStringLiteral("Contrato de "), "EdContratoDe", "btnContratosDe", m_de, m_botaoDe);
    linha(1, QStringLiteral("Contrato Até "), "EdContratoAte", "btnContratosAte", m_ate, m_botaoAte);
    layout->addLayout(campos);

    auto* opcoes = new QGroupBox(QStringLiteral(" Opções de Emissão "), this);
    auto* lo = new QVBoxLayout(opcoes);
    m_normativa = new QRadioButton(QStringLiteral("Normativa 35/2011"), opcoes);
    m_normativa->setObjectName(QStringLiteral("RdNormativa"));
    // Both radio buttons have the group box as parent, so Qt keeps them mutually exclusive. With
    // this one checked at start, one option is always chosen.
    m_normativa->setChecked(true);
    m_vigencia = new QRadioButton(QStringLiteral("Com Vigência Ultrapassando o Exercício Financeiro"), opcoes);
    m_vigencia->setObjectName(QStringLiteral("RdVigencia"));
    lo->addWidget(m_normativa);
    lo->addWidget(m_vigencia);
    layout->addWidget(opcoes);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    m_confirma = new QPushButton(QStringLiteral("Confirmar"), this);
    m_confirma->setObjectName(QStringLiteral("BtnConfirma"));
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("BtnFechar"));
    botoes->addWidget(m_confirma);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);
    semBotaoPadrao(this);

    connect(m_botaoDe, &QToolButton::clicked, this, [this] { pesquisar(m_de); });
    connect(m_botaoAte, &QToolButton::clicked, this, [this] { pesquisar(m_ate); });
    connect(m_confirma, &QPushButton::clicked, this, &QDialog::accept);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    // Fixes the size at the layout's preferred size, but never narrower than 420 pixels. The
    // height is left to sizeHint, because a zero height never lowers it.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

void TFSelecaoContrato::pesquisar(QLineEdit* destino) {
    TfrmPesqContratos pesquisa(m_db, m_ui, m_exercicio, this);
    // Empties the "Defor" field of the search window before it is shown or driven.
    pesquisa.campo(QStringLiteral("Defor"))->clear();
    bool escolheu = false;
    // With a hook set, the hook drives and closes the search instead of exec(). The outcome is
    // then read from result(), so the hook must accept the search for its code to be used.
    if (m_aoPesquisar) {
        m_aoPesquisar(pesquisa);
        escolheu = pesquisa.result() == QDialog::Accepted;
    } else {
        escolheu = pesquisa.exec() == QDialog::Accepted;
    }
    if (escolheu) {
        const QString codigo = pesquisa.codigoEscolhido();
        // An accepted search that gives an empty code leaves the box's current text unchanged.
        if (!codigo.isEmpty()) destino->setText(codigo);
    }
    // Focus returns to the box whether or not a code was chosen.
    destino->setFocus();
}

}  // namespace prestador::cadastros
