#pragma once

#include "config/configuracao_municipio.h"

#include <QDialog>

class QComboBox;
class QPushButton;

namespace prestador {

// "Configuração do Código do Municipio": the municipality of the court's list
// that the database belongs to.
class TFrmMunicipio : public QDialog {
    Q_OBJECT
public:
    TFrmMunicipio(Database& db, Interaction& ui, const QString& pastaTabelas, QWidget* parent = nullptr);

    ConfiguracaoMunicipio& logica() { return m_logica; }
    QComboBox* municipios() const { return m_municipios; }
    QPushButton* botaoConfirmar() const { return m_confirmar; }
    QPushButton* botaoFechar() const { return m_fechar; }

    void confirmar();

protected:
    void showEvent(QShowEvent* e) override;

private:
    ConfiguracaoMunicipio m_logica;
    QComboBox* m_municipios;
    QPushButton* m_confirmar;
    QPushButton* m_fechar;
};

}  // namespace prestador
