#pragma once

#include <QGroupBox>

class QComboBox;

namespace prestador::balancetes {

// The group "  Mês de Referência  " of the report catalogues: the twelve
// months "01 - Janeiro" ... "12 - Dezembro", "<Escolha o Mês>" while none is
// chosen.
class GrupoMesReferencia : public QGroupBox {
    Q_OBJECT
public:
    // `nomeLista` names the month list (cbMesRef, CbMesRef); `mes` is the month
    // chosen at start (0: none).
    GrupoMesReferencia(const QString& nomeLista, int mes, QWidget* parent = nullptr);
    QComboBox* lista() const { return m_lista; }

private:
    QComboBox* m_lista;
};

}  // namespace prestador::balancetes
