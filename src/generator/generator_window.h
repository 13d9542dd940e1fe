#pragma once

#include "generator/run.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeView;

namespace prestador {

class Database;
class GenerationLogView;
class InteracaoGerador;

// The generator window "Gerador TXT": the month, the entity, the output
// folder and the sets to write; the list of the files of the run with their
// status, lines, date and size; the log of errors; the main queries of the
// balance files (tab "SQL Utilizado", shown and hidden with Ctrl+F10). The
// run itself is a GeracaoSicom; the window hands it what the user chose and
// shows its progress in the two bars while it stays responsive.
//
// "Fechar" during a run sets the run's stop flag and hides the window; the
// run finishes the file being written and ends, and the window then closes and
// frees itself.
class TFrmGeraSicom : public QWidget {
    Q_OBJECT
public:
    // `pastaDados`: the exercise's data folder (TCEMSPARAM.INI); `pastaTabelas`:
    // the court's tables. Messages and questions go to `ui` (message boxes when
    // null).
    TFrmGeraSicom(Database& db, const QString& pastaDados, const QString& pastaTabelas, Interaction* ui = nullptr,
                  QWidget* parent = nullptr);
    ~TFrmGeraSicom() override;

    // The window as the main window opens it, on the data module's connection
    // and the installation's folders.
    static TFrmGeraSicom* criar(QWidget* parent);

    GeracaoSicom& geracao() { return *m_run; }
    bool rodando() const { return m_rodando; }

    // The user's actions.
    void confirmar();
    void fechar();
    void alternaAbaSql();  // Ctrl+F10

    // What the window shows, for the run and for tests.
    PedidoGeracao pedido() const;

    QTabWidget* PageControl() const { return m_paginas; }
    QComboBox* CbMes() const { return m_cbMes; }
    QComboBox* CbTipoBal() const { return m_cbTipoBal; }
    QLineEdit* edtLocal() const { return m_edtLocal; }
    QToolButton* sb() const { return m_sb; }
    QCheckBox* itemPpaLoa() const { return m_ppaLoa; }
    QCheckBox* itemBalancetes() const { return m_balancetes; }
    QTreeView* lstArqs() const { return m_lstArqs; }
    QProgressBar* p1() const { return m_p1; }
    QProgressBar* p2() const { return m_p2; }
    QPushButton* BtnConfirma() const { return m_confirma; }
    QPushButton* BtnFechar() const { return m_fecharBotao; }
    QCheckBox* CkZipar() const { return m_ckZipar; }
    QPlainTextEdit* Memo1() const { return m_memo; }
    GenerationLogView* DBGrid1() const { return m_grade; }
    int indiceAbaSql() const { return 2; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* montaAbaGeracao();
    void abrir();
    void marcaBalancetes(bool marcado);
    void escolhePasta();
    void mostraAnalise(const QStringList& linhas);
    void atualizaSql();
    QWidget* moldura();  // the MDI sub-window holding the window, or the window itself

    std::unique_ptr<Interaction> m_caixas;
    std::unique_ptr<InteracaoGerador> m_interacao;
    std::unique_ptr<GeracaoSicom> m_run;
    bool m_rodando = false;
    bool m_fecharAoTerminar = false;

    QTabWidget* m_paginas = nullptr;
    QWidget* m_abaSql = nullptr;
    QComboBox* m_cbMes = nullptr;
    QComboBox* m_cbTipoBal = nullptr;
    QLineEdit* m_edtLocal = nullptr;
    QToolButton* m_sb = nullptr;
    QGroupBox* m_box = nullptr;
    QCheckBox* m_ppaLoa = nullptr;
    QCheckBox* m_balancetes = nullptr;
    QTreeView* m_lstArqs = nullptr;
    QProgressBar* m_p1 = nullptr;
    QProgressBar* m_p2 = nullptr;
    QPushButton* m_confirma = nullptr;
    QPushButton* m_fecharBotao = nullptr;
    QCheckBox* m_ckZipar = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    GenerationLogView* m_grade = nullptr;
};

}  // namespace prestador
