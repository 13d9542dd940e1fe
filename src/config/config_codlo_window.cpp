/*
 * Edits the court unit codes held by ConfiguracaoUnidades in a grid bound directly to its buffered
 * table, and stores them with Salvar. The table is opened in the constructor before the columns
 * are chosen and the first row selected. The red "Alterando Registros" label follows the table's
 * pending-changes signal, so it is shown while unsaved edits exist.
 */
#include "config/config_codlo_window.h"

#include "config/janela_config.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace prestador {

TFrmConfigCodlo::TFrmConfigCodlo(Database& db, Interaction& ui, QWidget* parent)
    : QDialog(parent), m_logica(db, ui) {
    setWindowTitle(QStringLiteral("Configurar Código da Unidade Orçamentária por Órgão TCE"));
    auto* layout = new QVBoxLayout(this);
    m_grade = new QTableView(this);
    m_grade->setObjectName(QStringLiteral("GridUnidades"));
    // Any click or key may start an edit; which columns accept the edit is left to the table.
    m_grade->setEditTriggers(QAbstractItemView::AllEditTriggers);
    layout->addWidget(m_grade, 1);
    auto* rodape = new QHBoxLayout;
    m_alterando = new QLabel(QStringLiteral("Alterando Registros"), this);
    m_alterando->setObjectName(QStringLiteral("LblAlterando"));
    m_alterando->setStyleSheet(QStringLiteral("color: red; font-weight: bold"));
    rodape->addWidget(m_alterando);
    rodape->addStretch();
    m_salvar = new QPushButton(QStringLiteral("Salvar"), this);
    m_salvar->setObjectName(QStringLiteral("BtnSalvar"));
    auto* fechar = new QPushButton(QStringLiteral("Fechar"), this);
    fechar->setObjectName(QStringLiteral("BtnFechar"));
    rodape->addWidget(m_salvar);
    rodape->addWidget(fechar);
    layout->addLayout(rodape);
    resize(720, 480);
    semBotaoPadrao(this);

    // Opening comes first because the column list and the initial selection below read the loaded
    // table.
    m_logica.abrir();
    mostrarColunas(m_grade, &m_logica.unidades(),
                   {QStringLiteral("CODAUDESP"), QStringLiteral("ENTIDADE"), QStringLiteral("ORGAO"),
                    QStringLiteral("NOME")});
    if (m_logica.unidades().rowCount() > 0)
        m_grade->setCurrentIndex(m_logica.unidades().index(0, m_logica.unidades().columnIndex(u"CODAUDESP")));
    // The label's starting state is read from the logic once; from then on the signal keeps it in
    // step.
    m_alterando->setVisible(m_logica.alterando());
    connect(&m_logica.unidades(), &BufferedTable::changesPendingChanged, m_alterando, &QLabel::setVisible);
    connect(m_salvar, &QPushButton::clicked, this, &TFrmConfigCodlo::salvar);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFrmConfigCodlo::salvar() {
    m_logica.salvar();
}

}  // namespace prestador
