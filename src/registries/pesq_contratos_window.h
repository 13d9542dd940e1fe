#pragma once

#include "registries/pesquisa_contratos.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableView;

namespace prestador::cadastros {

// "Localizar Contratos": the contract register filtered by the user's
// criteria, with the commitment or revenue figures of the contract chosen.
// "&Confirmar" (or a double click) closes it with the chosen contract, whose
// code the caller reads with codigoEscolhido().
class TfrmPesqContratos : public QDialog {
    Q_OBJECT
public:
    TfrmPesqContratos(Database& db, Interaction& ui, int exercicio, QWidget* parent = nullptr);

    PesquisaContratos& logica() { return m_logica; }
    // The filter fields by their names (edtCodigo, contratonum, Defor, ednome,
    // edtDtAss, edtDtPub, edtObjeto, EdProcLic, edtlicitacao, edModalidade,
    // edtermo, edAtivo, edFimDe, edFimAte).
    QLineEdit* campo(const QString& nome) const { return m_campos.value(nome); }
    QComboBox* cboModalidade() const { return m_modalidade; }
    QCheckBox* checkvigencia() const { return m_todos; }
    QWidget* painelVigencia() const { return m_painelVigencia; }
    QTableView* grade() const { return m_grade; }
    QStackedWidget* figuras() const { return m_figuras; }
    QLabel* figura(const QString& coluna) const { return m_valores.value(coluna); }
    QPlainTextEdit* objetoCompleto() const { return m_objeto; }
    QLabel* situacao() const { return m_situacao; }
    QPushButton* botaoPesquisar() const { return m_pesquisar; }
    QPushButton* botaoConfirmar() const { return m_confirmar; }
    QPushButton* botaoCancelar() const { return m_cancelar; }

    // The code of the contract chosen (empty when none).
    QString codigoEscolhido() const;

    void pesquisar();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QLineEdit* novoCampo(const QString& nome, const QString& rotulo, QWidget* pai, QGridLayout* grade, int linha,
                         int coluna, int largura = 1);
    void normalizar(const QString& nome, PesquisaContratos::Codigo tipo);
    void mostrarAtual();
    CriteriosContrato criterios() const;

    PesquisaContratos m_logica;
    Interaction& m_ui;
    int m_exercicio;
    QHash<QString, QLineEdit*> m_campos;
    QHash<QString, QLabel*> m_valores;
    QComboBox* m_modalidade = nullptr;
    QCheckBox* m_todos = nullptr;
    QWidget* m_filtro = nullptr;
    QWidget* m_painelVigencia = nullptr;
    QTableView* m_grade = nullptr;
    QStackedWidget* m_figuras = nullptr;
    QPlainTextEdit* m_objeto = nullptr;
    QLabel* m_situacao = nullptr;
    QPushButton* m_pesquisar = nullptr;
    QPushButton* m_confirmar = nullptr;
    QPushButton* m_cancelar = nullptr;
    bool m_normalizando = false;
};

}  // namespace prestador::cadastros
