#include "reports/balancetes/grupo_filtro_entidade.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace prestador::balancetes {

GrupoFiltroEntidade::GrupoFiltroEntidade(Database& db, FiltroEntidade& filtro, QWidget* parent)
    : QGroupBox(QStringLiteral("  Filtrar por:  "), parent), m_db(db), m_filtro(filtro) {
    auto* layout = new QHBoxLayout(this);
    m_consolidado = new QRadioButton(QStringLiteral("Consolidado"), this);
    m_consolidado->setObjectName(QStringLiteral("RadioConsolidado"));
    m_entidade = new QRadioButton(QStringLiteral("Entidade"), this);
    m_entidade->setObjectName(QStringLiteral("RadioEntidade"));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("ComboEmpresas"));
    m_combo->setMinimumWidth(320);
    m_combo->setEnabled(false);
    m_consolidado->setChecked(true);
    layout->addWidget(m_consolidado);
    layout->addWidget(m_entidade);
    layout->addWidget(m_combo, 1);
    connect(m_consolidado, &QRadioButton::toggled, this, [this](bool on) {
        if (on) selecionarConsolidado();
    });
    connect(m_entidade, &QRadioButton::toggled, this, [this](bool on) {
        if (on) selecionarEntidade();
    });
    connect(m_combo, &QComboBox::currentIndexChanged, this, &GrupoFiltroEntidade::escolher);
}

void GrupoFiltroEntidade::selecionarConsolidado() {
    m_combo->setEnabled(false);
    const QSignalBlocker bloqueio(m_combo);
    m_combo->clear();
    m_filtro.consolidado();
}

void GrupoFiltroEntidade::selecionarEntidade() {
    {
        const QSignalBlocker bloqueio(m_combo);
        m_combo->clear();
        for (const Row& r : m_db.query(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY NOME")))
            m_combo->addItem(r.text("NOME"), QString::number(r.integer("EMPRESA")));
        m_combo->setCurrentIndex(-1);
    }
    m_combo->setEnabled(true);
    m_filtro.porEntidade();
}

void GrupoFiltroEntidade::escolher(int indice) {
    if (indice < 0) m_filtro.escolher(QString(), QString());
    else m_filtro.escolher(m_combo->itemData(indice).toString(), m_combo->itemText(indice));
}

}  // namespace prestador::balancetes
