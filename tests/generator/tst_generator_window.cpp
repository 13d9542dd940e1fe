#include "common/ini_file.h"
#include "errors/app_exception.h"
#include "generator/analysis_window.h"
#include "generator/file_list.h"
#include "generator/generation_log_view.h"
#include "generator/generator_window.h"
#include "generator/municipio_teste.h"
#include "sample_municipality.h"
#include "support/generation_fixture.h"
#include "support/qtest_main.h"
#include "support/scripted_interaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeView>
#include <functional>

using namespace prestador;
using namespace prestador::test;

namespace {

// The script of answers; lets pending events through like the message boxes
// do, and lets a test act while a file is being written.
class Usuario : public ScriptedInteraction {
public:
    std::function<void(int part, int parts, int channel)> aoProgredir;
    void progress(int part, int parts, int channel) override {
        ScriptedInteraction::progress(part, parts, channel);
        QCoreApplication::processEvents();
        if (aoProgredir) aoProgredir(part, parts, channel);
    }
};

struct Ambiente {
    // The small test municipality, or the whole sample municipality with its
    // court tables.
    explicit Ambiente(bool amostra = false)
        : db("janela-geracao"), dados(freshDir("janela-dados")), saida(freshDir("janela-saida") + "/"),
          tabelas(fixture("tabdef")) {
        if (amostra) {
            sample::fill(db.db(), sample::Options{});
            tabelas = freshDir("janela-tabdef");
            sample::writeCourtTables(tabelas);
        } else {
            db.db().executeScript(municipioTeste());
        }
    }
    void parametros(const QString& caminho, int mes, int entidade, int tipo) {
        IniFile ini(dados + "/TCEMSPARAM.INI");
        ini.setValue("TCEMS", "CAMINHO", caminho);
        ini.setValue("TCEMS", "CBMES", QString::number(mes));
        ini.setValue("TCEMS", "CBTIPOBAL", QString::number(entidade));
        ini.setValue("TCEMS", "TIPOARQUIVO", QString::number(tipo));
        QVERIFY(ini.save());
    }
    TFrmGeraSicom* janela(QWidget* parent = nullptr) {
        return new TFrmGeraSicom(db.db(), dados, tabelas, &ui, parent);
    }
    int registros() {
        return static_cast<int>(db.db().query("SELECT COUNT(*) AS N FROM LOG_PRESTACAO_CONTAS").first().integer("N"));
    }
    TempDatabase db;
    QString dados;
    QString saida;
    QString tabelas;
    Usuario ui;
};

}  // namespace

class TestGeneratorWindow : public QObject {
    Q_OBJECT
private slots:
    void openingRestoresTheLastChoices() {
        Ambiente a;
        a.parametros(a.saida, 4, 1, -1);  // -1 is taken as the BALANCETES set
        std::unique_ptr<TFrmGeraSicom> w(a.janela());
        QVERIFY(w->itemBalancetes()->isChecked());
        QVERIFY(!w->itemPpaLoa()->isChecked());
        QVERIFY(w->CbMes()->isEnabled() && w->CbTipoBal()->isEnabled());
        QCOMPARE(w->CbMes()->currentText(), QString("05 - MAIO"));
        QCOMPARE(w->CbTipoBal()->currentText(), QString("0002 - CÂMARA MUNICIPAL DE SÃO JOSÉ DO SUL"));
        QCOMPARE(w->CbTipoBal()->count(), 2);
        QCOMPARE(w->edtLocal()->text(), a.saida);
        QVERIFY(w->edtLocal()->isReadOnly());
        QVERIFY(w->CkZipar()->isChecked());
        QCOMPARE(w->PageControl()->currentIndex(), 0);
        QVERIFY(!w->PageControl()->isTabVisible(w->indiceAbaSql()));
        QCOMPARE(w->PageControl()->tabText(0), QString("Geração de Arquivos"));
        QCOMPARE(w->PageControl()->tabText(1), QString("Log de Erros"));
        QCOMPARE(w->PageControl()->tabText(2), QString("SQL Utilizado"));
        QStringList colunas;
        for (int c = 0; c < w->lstArqs()->model()->columnCount(); ++c)
            colunas << w->lstArqs()->model()->headerData(c, Qt::Horizontal).toString();
        QCOMPARE(colunas, (QStringList{"Arquivo", "Tipo de Arquivo", "Linhas", "Data", "Tamanho", "Status"}));

        // PPA/LOA: the boxes are disabled but show what the file says.
        a.parametros(a.saida, 2, 1, 0);
        w.reset(a.janela());
        QVERIFY(w->itemPpaLoa()->isChecked() && !w->itemBalancetes()->isChecked());
        QVERIFY(!w->CbMes()->isEnabled() && !w->CbTipoBal()->isEnabled());
        QCOMPARE(w->CbMes()->currentText(), QString("03 - MARÇO"));
        QCOMPARE(w->pedido().textoEntidade, QString("0002 - CÂMARA MUNICIPAL DE SÃO JOSÉ DO SUL"));

        // Ticking BALANCETES selects the first entries; unticking clears them.
        w->itemBalancetes()->click();
        QVERIFY(w->CbMes()->isEnabled());
        QCOMPARE(w->CbMes()->currentIndex(), 0);
        QCOMPARE(w->CbTipoBal()->currentIndex(), 0);
        w->itemBalancetes()->click();
        QVERIFY(!w->CbMes()->isEnabled());
        QCOMPARE(w->CbMes()->currentIndex(), -1);
        QVERIFY(w->pedido().textoMes.isEmpty());
    }

    void ctrlF10ShowsAndHidesTheSqlTab() {
        Ambiente a;
        std::unique_ptr<TFrmGeraSicom> w(a.janela());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        w->activateWindow();
        QTest::keyClick(w.get(), Qt::Key_F10, Qt::ControlModifier);
        QVERIFY(w->PageControl()->isTabVisible(w->indiceAbaSql()));
        QCOMPARE(w->PageControl()->currentIndex(), w->indiceAbaSql());
        QVERIFY(w->Memo1()->isReadOnly());
        QTest::keyClick(w.get(), Qt::Key_F10, Qt::ControlModifier);
        QVERIFY(!w->PageControl()->isTabVisible(w->indiceAbaSql()));
        QCOMPARE(w->PageControl()->currentIndex(), 0);
    }

    void confirmarRunsTheGeneration() {
        Ambiente a;
        a.parametros(a.saida, 2, 0, 1);
        std::unique_ptr<TFrmGeraSicom> w(a.janela());
        w->show();
        w->itemPpaLoa()->setChecked(true);
        QList<int> p1;
        a.ui.aoProgredir = [&](int, int, int) {
            p1 << w->p1()->value();
            QVERIFY(!w->BtnConfirma()->isEnabled());
        };
        QTest::mouseClick(w->BtnConfirma(), Qt::LeftButton);

        QCOMPARE(a.ui.texts(), QStringList{"Arquivos Gerados com Sucesso!!!"});
        QVERIFY(w->BtnConfirma()->isEnabled());
        QVERIFY(w->CkZipar()->isEnabled());
        QCOMPARE(w->p1()->maximum(), 27);
        QCOMPARE(w->p1()->value(), 27);
        QVERIFY(p1.contains(10));  // IDE of the month follows the nine PPA/LOA entries

        // The PPA/LOA files first, then the month's.
        QAbstractItemModel* lista = w->lstArqs()->model();
        const int ppa = static_cast<int>(arquivosDoPpaLoa("2016").size());
        QCOMPARE(lista->rowCount(), ppa + arquivosDoBalancete("2016", "03").size());
        QCOMPARE(lista->index(0, FileList::Arquivo).data().toString(), QString("IDE.TXT"));
        QCOMPARE(lista->index(0, FileList::TipoArquivo).data().toString(), QString("PPA/LOA"));
        QCOMPARE(lista->index(ppa, FileList::Arquivo).data().toString(), QString("IDE.TXT"));
        QCOMPARE(lista->index(ppa, FileList::TipoArquivo).data().toString(), QString("BALANCETE"));
        QCOMPARE(lista->index(ppa + 1, FileList::Arquivo).data().toString(), QString("ORGAO.TXT"));
        QCOMPARE(lista->index(ppa + 1, FileList::Linhas).data().toString(), QString("2"));
        QCOMPARE(lista->index(ppa + 1, 0).data(Qt::UserRole).toInt(), int(FileState::Sucesso));
        QVERIFY(!lista->index(ppa + 1, 0).data(Qt::DecorationRole).value<QIcon>().isNull());

        QCOMPARE(QDir(a.saida + "PPA_LOA").entryList(QDir::Files), QStringList{"PPA_LOA.zip"});
        QCOMPARE(QDir(a.saida + "Balancete").entryList(QDir::Files), QStringList{"BALANCETE_03.zip"});
        QCOMPARE(a.registros(), 1);
        QCOMPARE(IniFile::read(a.dados + "/TCEMSPARAM.INI", "TCEMS", "TIPOARQUIVO"), QString("0"));
    }

    // March of the prefeitura of the sample municipality, both sets: every file
    // correct, the text files packed and deleted, the run recorded.
    void fullRunOnTheSampleMunicipality() {
        Ambiente a(true);
        a.parametros(a.saida, 2, 0, 1);
        std::unique_ptr<TFrmGeraSicom> w(a.janela());
        w->show();
        w->itemPpaLoa()->setChecked(true);
        w->itemBalancetes()->setChecked(true);
        QTest::mouseClick(w->BtnConfirma(), Qt::LeftButton);

        QCOMPARE(a.ui.texts(), QStringList{"Arquivos Gerados com Sucesso!!!"});
        QAbstractItemModel* lista = w->lstArqs()->model();
        QStringList nomes;
        for (int i = 0; i < lista->rowCount(); ++i) {
            nomes << lista->index(i, FileList::Arquivo).data().toString();
            QCOMPARE(lista->index(i, 0).data(Qt::UserRole).toInt(), int(FileState::Sucesso));
        }
        QCOMPARE(nomes.first(), QString("IDE.TXT"));
        nomes.sort();
        QStringList esperados = arquivosDoPpaLoa("2016") + arquivosDoBalancete("2016", "03");
        esperados.sort();
        QCOMPARE(nomes, esperados);

        QCOMPARE(QDir(a.saida + "PPA_LOA").entryList(QDir::Files), QStringList{"PPA_LOA.zip"});
        QCOMPARE(nomesNoZip(a.saida + "PPA_LOA/PPA_LOA.zip"), arquivosDoPpaLoa("2016"));
        QCOMPARE(QDir(a.saida + "Balancete").entryList(QDir::Files), QStringList{"BALANCETE_03.zip"});
        QCOMPARE(nomesNoZip(a.saida + "Balancete/BALANCETE_03.zip"), arquivosDoBalancete("2016", "03"));
        QVERIFY(!QFile::exists(a.saida + "LOG_ERROS.XML"));
        const Rows reg = a.db.db().query("SELECT EMPRESA, MES_REF, OBS FROM LOG_PRESTACAO_CONTAS");
        QCOMPARE(reg.size(), std::size_t(1));
        QCOMPARE(reg[0].text("MES_REF"), QString("03"));
        QCOMPARE(reg[0].text("OBS"),
                 QString("TIPOBAL: 0001 - PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL; Arquivos Gerados: PPA/LOA; BALANCETE;"));
    }

    void filesWithErrorsArePaintedAndLogged() {
        Ambiente a;
        a.db.db().execute("UPDATE TABEMPRESA SET CGC = NULL WHERE EMPRESA = 1");
        a.parametros(a.saida, 2, 0, 1);
        std::unique_ptr<TFrmGeraSicom> w(a.janela());
        w->CkZipar()->setChecked(false);
        w->confirmar();
        QCOMPARE(a.ui.texts(), QStringList{"Existem 1 arquivos gerados com Erro!!!"});
        QAbstractItemModel* lista = w->lstArqs()->model();
        QCOMPARE(lista->index(1, FileList::Status).data().toString(), QString("COM ERROS!"));
        QCOMPARE(lista->index(1, FileList::Arquivo).data(Qt::BackgroundRole).value<QBrush>(),
                 QApplication::palette().brush(QPalette::Button));
        QVERIFY(!lista->index(0, FileList::Arquivo).data(Qt::BackgroundRole).isValid());
        QCOMPARE(w->DBGrid1()->model()->rowCount(), 1);
        QCOMPARE(w->DBGrid1()->model()->index(0, 3).data().toString(),
                 QString("O número do CNPJ da entidade PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL não pode ser vazio"));
        QCOMPARE(QDir(a.saida + "Balancete").entryList(QDir::Files), arquivosDoBalancete("2016", "03"));
    }

    void analysisFindingsAreShownInTheAnalysisWindow() {
        Ambiente a;
        a.db.db().execute("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, DESCRICAO) VALUES (77, 1, '411101', 'CONSIGNAÇÕES')");
        a.parametros(a.saida, 2, 0, 1);
        std::unique_ptr<TFrmGeraSicom> w(a.janela());
        w->show();
        QString mostrado;
        QTimer espera;
        QObject::connect(&espera, &QTimer::timeout, [&] {
            if (auto* analise = qobject_cast<TFrmAnalise*>(QApplication::activeModalWidget())) {
                espera.stop();
                mostrado = analise->texto();
                analise->BtnFechar()->click();
            }
        });
        espera.start(20);
        w->confirmar();
        QVERIFY(mostrado.contains("Ficha Extra: 77 sem informção do Tipo."));
        QVERIFY(w->BtnConfirma()->isEnabled());
        QCOMPARE(w->lstArqs()->model()->rowCount(), 0);
        QVERIFY(!QDir(a.saida + "Balancete").exists());
        QCOMPARE(a.registros(), 0);
    }

    void closingDuringARunFinishesTheFileThenCloses() {
        Ambiente a;
        a.parametros(a.saida, 2, 0, 1);
        QMdiArea area;
        area.resize(1000, 700);
        area.show();
        TFrmGeraSicom* w = a.janela();
        QMdiSubWindow* sub = area.addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        w->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
        QPointer<QMdiSubWindow> moldura(sub);
        bool recusou = false;
        a.ui.aoProgredir = [&](int part, int, int channel) {
            if (channel == 1 && part > 0 && w->geracao().arquivos().size() <= 1 && !w->geracao().Fechar()) {
                QTest::mouseClick(w->BtnFechar(), Qt::LeftButton);
                QVERIFY(!sub->isVisible());
                // A second request (the main window opening another child) is refused as well.
                recusou = !sub->close();
            }
        };
        w->confirmar();
        QVERIFY(recusou);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(moldura.isNull());
        // The file being written was finished; the rest was not written.
        QCOMPARE(QDir(a.saida + "Balancete").entryList(QDir::Files), QStringList{"IDE.TXT"});
        QVERIFY(a.ui.messages.empty());
        QCOMPARE(a.registros(), 0);
    }

    void anErrorLeavesConfirmarDisabled() {
        Ambiente a;
        a.parametros(a.saida + "nao-existe/dentro/", 2, 0, 1);
        std::unique_ptr<TFrmGeraSicom> w(a.janela());
        ScriptedInteraction erros;
        verificaAppException();
        TfrmAppException::instance()->setInteraction(&erros);
        w->confirmar();
        TfrmAppException::instance()->setInteraction(nullptr);
        QCOMPARE(erros.messages.size(), size_t(1));
        QVERIFY(!w->BtnConfirma()->isEnabled());
        QVERIFY(w->BtnFechar()->isEnabled());
        QCOMPARE(a.registros(), 0);
    }
};

PRESTADOR_QTEST_MAIN(TestGeneratorWindow)
#include "tst_generator_window.moc"
