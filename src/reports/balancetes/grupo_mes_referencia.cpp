#include "reports/balancetes/grupo_mes_referencia.h"

#include "reports/balancetes/periodo_mes.h"

#include <QComboBox>
#include <QHBoxLayout>

namespace prestador::balancetes {

GrupoMesReferencia::GrupoMesReferencia(const QString& nomeLista, int mes, QWidget* parent)
    : QGroupBox(QStringLiteral("  Mês de Referência  "), parent) {
    auto* layout = new QHBoxLayout(this);
    m_lista = new QComboBox(this);
    m_lista->setObjectName(nomeLista);
    m_lista->addItems(mesesReferencia());
    m_lista->setPlaceholderText(QStringLiteral("<Escolha o Mês>"));
    m_lista->setCurrentIndex(mes - 1);
    layout->addWidget(m_lista);
}

}  // namespace prestador::balancetes
