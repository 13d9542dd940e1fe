/*
 * Builds the sub-type search dialog around a PesquisaSubTipo: a Localizar box and button, a
 * read-only grid over the search's list, and Confirmar and Fechar. The list is opened in the
 * constructor, so the grid has rows before the window is first shown. Enter in the box, or the
 * button, runs the search again. Confirmar or a double click stores the chosen row in m_escolha
 * and accepts, while Fechar rejects and leaves m_escolha as it was.
 */
#include "config/loc_sub_tipo_window.h"

#include "config/janela_config.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace prestador {

TFrmLocSubTipo::TFrmLocSubTipo(Database& db, QWidget* parent) : QDialog(parent), m_logica(db) {
    setWindowTitle(QStringLiteral("Pesquisa Sub Tipo de Ficha Extra Orçamentária"));
    auto* layout = new QVBoxLayout(this);
    auto* busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Localizar"), this));
    m_localizar = new QLineEdit(this);
    m_localizar->setObjectName(QStringLiteral("EdtLocalizar"));
    busca->addWidget(m_localizar, 1);
    auto* botao = new QPushButton(QStringLiteral("Localizar"), this);
    botao->setObjectName(QStringLiteral("BtnLocalizar"));
    // Buttons are not auto-default, so Enter in the Localizar box only emits returnPressed and
    // never also clicks a button.
    botao->setAutoDefault(false);
    busca->addWidget(botao);
    layout->addLayout(busca);
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("GridSubTipos"));
    m_grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(m_grade, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    confirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    confirmar->setAutoDefault(false);
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("BtnFechar"));
    fechar->setAutoDefault(false);
    botoes->addWidget(confirmar);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);
    resize(560, 400);

    // The list is opened before it is bound, so the grid shows its rows at once and the first row
    // can be made current.
    m_logica.abrir();
    mostrarColunas(m_grade, &m_logica.lista(),
                   {QStringLiteral("CODTIPO"), QStringLiteral("CODSUBTIPO"), QStringLiteral("DESCSUBTIPO")});
    if (m_logica.lista().rowCount() > 0) m_grade->setCurrentIndex(m_logica.lista().index(0, 0));
    connect(m_localizar, &QLineEdit::returnPressed, this, &TFrmLocSubTipo::pesquisar);
    connect(botao, &QPushButton::clicked, this, &TFrmLocSubTipo::pesquisar);
    connect(m_grade, &QTableView::doubleClicked, this, &TFrmLocSubTipo::confirmar);
    connect(confirmar, &QPushButton::clicked, this, &TFrmLocSubTipo::confirmar);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmLocSubTipo::pesquisar() {
    m_logica.pesquisar(m_localizar->text());
    // After each search the cursor goes back to the first row; when nothing matches, no row is
    // made current.
    if (m_logica.lista().rowCount() > 0) m_grade->setCurrentIndex(m_logica.lista().index(0, 0));
}

void TFrmLocSubTipo::confirmar() {
    const int linha = linhaAtual(m_grade);
    // linhaAtual gives -1 only for an empty list; the dialog then stays open and m_escolha keeps
    // its previous value.
    if (linha < 0) return;
    m_escolha = m_logica.escolha(linha);
    accept();
}

}  // namespace prestador
