/*
 * Builds the municipality configuration dialog around ConfiguracaoMunicipio: a combo of
 * municipalities plus Confirmar and Fechar. Each show reopens the logic, refills the combo with
 * its items and selects the index it reports. Confirmar passes the combo's text to the logic, and
 * when that succeeds it enables Fechar and sets its caption.
 */
#include "config/municipio_window.h"

#include "config/janela_config.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace prestador {

TFrmMunicipio::TFrmMunicipio(Database& db, Interaction& ui, const QString& pastaTabelas, QWidget* parent)
    : QDialog(parent), m_logica(db, ui, pastaTabelas) {
    setWindowTitle(QStringLiteral("Configuração do Código do Municipio"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Municipio"), this));
    m_municipios = new QComboBox(this);
    m_municipios->setObjectName(QStringLiteral("CbMunicipio"));
    m_municipios->setMinimumWidth(360);
    layout->addWidget(m_municipios);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    m_confirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    m_confirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    m_fechar = new QPushButton(QStringLiteral("Fechar"), this);
    m_fechar->setObjectName(QStringLiteral("BtnFechar"));
    botoes->addWidget(m_confirmar);
    botoes->addWidget(m_fechar);
    layout->addLayout(botoes);
    // Enter never presses Confirmar or Fechar here.
    semBotaoPadrao(this);
    connect(m_confirmar, &QPushButton::clicked, this, &TFrmMunicipio::confirmar);
    connect(m_fechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmMunicipio::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    m_logica.abrir();
    m_municipios->clear();
    m_municipios->addItems(m_logica.itens());
    // Clearing first keeps items from piling up over repeated shows; for QComboBox, an index of -1
    // leaves nothing selected.
    m_municipios->setCurrentIndex(m_logica.selecionado());
}

void TFrmMunicipio::confirmar() {
    // When the logic refuses, the buttons stay as they are.
    if (!m_logica.confirmar(m_municipios->currentText())) return;
    m_fechar->setEnabled(true);
    m_fechar->setText(QStringLiteral("Fechar"));
}

}  // namespace prestador
