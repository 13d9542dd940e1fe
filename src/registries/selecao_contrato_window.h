#pragma once

#include "common/interaction.h"
#include "data/database.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace prestador::cadastros {

class TfrmPesqContratos;

// "Definições de Contratos para os Relatórios": the range of contract codes
// and the emission option asked before the contracts annex (XVI) prints.
// Each look-up button opens "Localizar Contratos" and puts the chosen code
// into its box. Nothing is checked on "Confirmar": the annex takes the codes
// as they are.
class TFSelecaoContrato : public QDialog {
    Q_OBJECT
public:
    TFSelecaoContrato(Database& db, Interaction& ui, int exercicio, QWidget* parent = nullptr);

    QLineEdit* EdContratoDe() const { return m_de; }
    QLineEdit* EdContratoAte() const { return m_ate; }
    QToolButton* btnContratosDe() const { return m_botaoDe; }
    QToolButton* btnContratosAte() const { return m_botaoAte; }
    QRadioButton* RdNormativa() const { return m_normativa; }
    QRadioButton* RdVigencia() const { return m_vigencia; }
    QPushButton* BtnConfirma() const { return m_confirma; }

    // Replaces showing the search window: `f` drives it and closes it
    // (tests).
    void setAoPesquisar(std::function<void(TfrmPesqContratos&)> f) { m_aoPesquisar = std::move(f); }
    // Opens the contract search for one of the two boxes.
    void pesquisar(QLineEdit* destino);

private:
    Database& m_db;
    Interaction& m_ui;
    int m_exercicio;
    QLineEdit* m_de;
    QLineEdit* m_ate;
    QToolButton* m_botaoDe;
    QToolButton* m_botaoAte;
    QRadioButton* m_normativa;
    QRadioButton* m_vigencia;
    QPushButton* m_confirma;
    std::function<void(TfrmPesqContratos&)> m_aoPesquisar;
};

}  // namespace prestador::cadastros
