/*
 * Qt Test suite for the registry windows: the register of responsible persons, the annex entry
 * windows and the contract selection and search dialogs. Each test runs against a temporary
 * database that init() creates and seeds and cleanup() drops. The test reads messages and
 * questions from ScriptedInteraction and sets the answers to its questions there. servicos()
 * supplies stub callbacks that log their calls into the fixture's lists, so a test can check when
 * a window asked for an entity search or an automatic fill. fotografar() fails any window larger
 * than the screen limit and saves a screenshot of each window the tests check.
 */
#include "config/consulta_teste.h"
#include "registries/cad_responsavel_window.h"
#include "registries/dig_anexo_window.h"
#include "registries/pesq_contratos_window.h"
#include "registries/selecao_contrato_window.h"
#include "support/qtest_main.h"
#include "support/scripted_interaction.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <memory>

using namespace prestador;
using namespace prestador::cadastros;
using namespace prestador::test;

class TestRegistriesWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDatabase> m_tmp;
    // Holds every message and question a window raised and the queued answers to questions; init()
    // replaces it so no test sees another's messages.
    ScriptedInteraction m_ui;
    QStringList m_pesquisas;      // entity searches opened
    QStringList m_preenchimentos;  // automatic fills asked

    Database& db() { return m_tmp->db(); }

    // Builds a fresh set of services on each call. The lambdas capture this, so their logs and
    // database writes go to whichever fixture state is current when they run.
    ServicosCadastros servicos() {
        ServicosCadastros s;
        // The search always picks entity 2, the one init() seeds as CÂMARA MUNICIPAL, and logs
        // "empresa" so a test can count how many searches a window opened.
        s.pesquisarEmpresa = [this](QWidget*) -> std::optional<EmpresaEscolhida> {
            m_pesquisas << "empresa";
            return EmpresaEscolhida{"2", "CÂMARA MUNICIPAL"};
        };
        // Logs the request as "annex|entity|month" (for example "VII|1|3") and inserts the row the
        // window should then reload: the entity as an integer, the month zero-padded ("3" becomes
        // "03"), year 2016 and ED_VALOR2 12.5.
        s.preencherAnexo = [this](const QString& anexo, const QString& entidade, const QString& mes) {
            m_preenchimentos << anexo + "|" + entidade + "|" + mes;
            db().execute("INSERT INTO TCEMT_ANX_VII (CODIGO, ENTIDADE, MES, ANO, ED_VALOR2) VALUES (0, ?, ?, '2016', 12.5)",
                         {entidade.toInt(), mes.rightJustified(2, '0')});
        };
        return s;
    }

    // A missing or disabled button fails with the button's text. QVERIFY only returns from this
    // helper, so the calling test keeps running after that failure.
    static void clicar(QPushButton* b) {
        QVERIFY(b);
        QVERIFY2(b->isEnabled(), qPrintable(b->text()));
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // What a window looks like at its size on a 1024x768 screen, for the
    // developer to look at; the window must fit that screen.
    static void fotografar(QWidget* w, const QString& nome) {
        // Both the current size and the minimum size hint must fit 1024 by 740, so a layout that
        // could only grow past the screen also fails; the failure names the screenshot.
        QVERIFY2(w->width() <= 1024 && w->height() <= 740, qPrintable(nome));
        QVERIFY2(w->minimumSizeHint().width() <= 1024 && w->minimumSizeHint().height() <= 740, qPrintable(nome));
        // Screenshots go under the test work directory in "telas", created if absent. The result
        // of save() is not checked, so a failed write does not fail the test.
        const QString pasta = QStringLiteral(PRESTADOR_TEST_WORKDIR) + "/telas";
        QDir().mkpath(pasta);
        w->grab().save(pasta + "/" + nome + ".png");
    }

private slots:
    // Runs before each test. It seeds CADCLI with year 2016 and entity 1, entity 1 with an
    // accountant and an authority, and a bare entity 2. The responsible window counts those two
    // signatories as its first two records.
    void init() {
        m_tmp = std::make_unique<TempDatabase>("cadastros-janelas");
        m_ui = ScriptedInteraction();
        m_pesquisas.clear();
        m_preenchimentos.clear();
        db().execute("INSERT INTO CADCLI (CLNT1, MEXER, EMPRESA) VALUES ('PREFEITURA', '2016', 1)");
        db().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, NOME_CONT, CARGO_CONTADOR, CRC_CONT, UF_CRC_CONT, "
                     "NOME_AUTORID, CARGO_AUTORID) VALUES (1, 'PREFEITURA MUNICIPAL', 'ANA CONTADORA', 'Contadora', "
                     "'MS-1', 'MS', 'PAULO PREFEITO', 'Prefeito')");
        db().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CÂMARA MUNICIPAL')");
    }
    // Dropping the database after each test keeps rows inserted by one test out of the next.
    void cleanup() { m_tmp.reset(); }

    // Walks the responsible register through insert, cancel, change, a refused check, delete,
    // search and navigation, checking the database after each step.
    void responsaveisAreFilledInsertedChangedCancelledAndDeleted() {
        TFrmCadResponsavel w(db(), m_ui, servicos());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QString("Cadastro de Responsáveis"));
        QCOMPARE(w.abas()->tabText(0), QString(" Cadastro "));
        // The first opening brought the entity's two signatories.
        QCOMPARE(w.contador()->text(), QString(".: 2 Registros encontrados."));
        QVERIFY(!w.campo("NOME")->isEnabled());
        QVERIFY(!w.botao("BtnOk")->isEnabled());
        fotografar(&w, "cadastro_responsaveis");

        // Inserir: a new code, the entity focused; the entity typed is named.
        clicar(w.botao("BtnInserir"));
        // The new code is 3 because the two signatories seeded from entity 1 already hold codes 1
        // and 2.
        QCOMPARE(w.edit("CODIGO")->text(), QString("3"));
        QVERIFY(!w.campo("CODIGO")->isEnabled());
        QVERIFY(w.campo("NOME")->isEnabled());
        QVERIFY(!w.grade()->isEnabled());
        w.edit("EMPRESA")->setText("1");
        // setText() does not emit editingFinished, so the test emits it to run the entity lookup
        // that leaving the box would run.
        emit w.edit("EMPRESA")->editingFinished();
        QCOMPARE(w.nomeEntidade()->text(), QString("PREFEITURA MUNICIPAL"));
        // An entity that does not exist opens the search.
        w.edit("EMPRESA")->setText("9");
        emit w.edit("EMPRESA")->editingFinished();
        // QTRY polls the event loop, so the search is also found if the window starts it later;
        // the search stub then fills entity 2 and its name.
        QTRY_COMPARE(m_pesquisas.size(), 1);
        QCOMPARE(w.edit("EMPRESA")->text(), QString("2"));
        QCOMPARE(w.nomeEntidade()->text(), QString("CÂMARA MUNICIPAL"));

        w.edit("NOME")->setText("TIAGO TESOUREIRO");
        w.edit("CPF")->setText("52998224725");
        emit w.edit("CPF")->editingFinished();
        // Leaving the CPF box rewrites the eleven digits in the dotted mask.
        QCOMPARE(w.edit("CPF")->text(), QString("529.982.247-25"));
        // The CRC box follows the role: CONTADOR enables it and TESOUREIRO disables it again.
        w.combo("TIPO_RELAT")->setCurrentText("CONTADOR");
        QVERIFY(w.campo("CRC")->isEnabled());
        w.combo("TIPO_RELAT")->setCurrentText("TESOUREIRO");
        QVERIFY(!w.campo("CRC")->isEnabled());
        w.edit("DATA_FIM")->setText("31/12/2016");
        clicar(w.botao("BtnOk"));
        QVERIFY(m_ui.messages.empty());
        QVERIFY(!w.campo("NOME")->isEnabled());
        // test::linhas joins each row's columns with '|', so a single string checks the whole
        // stored record.
        QCOMPARE(test::linhas(db(), "SELECT EMPRESA, CODIGO, NOME, CPF, TIPO_RELAT, DATA_FIM FROM RESPONSAVEIS WHERE CODIGO = 3"),
                 QStringList{"2|3|TIAGO TESOUREIRO|529.982.247-25|TESOUREIRO|31/12/2016"});
        QCOMPARE(w.contador()->text(), QString(".: 3 Registros encontrados."));

        // Inserir and Cancelar: nothing stored.
        clicar(w.botao("BtnInserir"));
        w.edit("EMPRESA")->setText("1");
        w.edit("NOME")->setText("NINGUÉM");
        clicar(w.botao("BtnCancelar"));
        QVERIFY(!w.campo("NOME")->isEnabled());
        QCOMPARE(test::valor(db(), "SELECT COUNT(*) FROM RESPONSAVEIS"), QString("3"));

        // Alterar on the list tab changes the selected person.
        w.abas()->setCurrentIndex(1);
        // Row 0 of the list is expected to be the seeded accountant, who has code 1.
        w.grade()->setCurrentIndex(w.logica().lista().index(0, 0));
        clicar(w.botao("BtnAlterar"));
        QCOMPARE(w.abas()->currentIndex(), 0);
        QCOMPARE(w.edit("NOME")->text(), QString("ANA CONTADORA"));
        QVERIFY(w.campo("CRC")->isEnabled());
        w.edit("NOME")->setText("ANA MARIA CONTADORA");
        clicar(w.botao("BtnOk"));
        QCOMPARE(test::valor(db(), "SELECT NOME FROM RESPONSAVEIS WHERE CODIGO = 1"), QString("ANA MARIA CONTADORA"));

        // A refusal by a check keeps the form and focuses the field.
        clicar(w.botao("BtnAlterar"));
        // The test expects this all-ones CPF to be refused when the form is saved.
        w.edit("CPF")->setText("111.111.111-11");
        clicar(w.botao("BtnOk"));
        QCOMPARE(m_ui.texts(), QStringList{"CPF do Responsável Inválido!"});
        QVERIFY(w.campo("NOME")->isEnabled());
        clicar(w.botao("BtnCancelar"));
        // Cancelling reloads the stored record, and the seeded accountant has no CPF.
        QCOMPARE(w.edit("CPF")->text(), QString());

        // Excluir on the list tab deletes the selected person without asking.
        m_ui.messages.clear();
        w.abas()->setCurrentIndex(1);
        fotografar(&w, "cadastro_responsaveis_lista");
        // locate() finds the row by code, so the deletion does not depend on the order of the
        // list.
        const int linha = w.logica().lista().locate({"CODIGO"}, {"3"});
        w.grade()->setCurrentIndex(w.logica().lista().index(linha, 0));
        clicar(w.botao("BtnExcluir"));
        QCOMPARE(m_ui.texts(), QStringList{"Responsável excluido com Sucesso!"});
        QVERIFY(m_ui.questions.isEmpty());
        QCOMPARE(test::valor(db(), "SELECT COUNT(*) FROM RESPONSAVEIS WHERE CODIGO = 3"), QString("0"));
        QCOMPARE(w.contador()->text(), QString(".: 2 Registros encontrados."));

        // The search and the navigation.
        w.textoPesquisa()->setText("PAULO");
        // This button is found with findChild instead of botao().
        clicar(w.findChild<QPushButton*>("BtnPesquisar"));
        QCOMPARE(w.logica().lista().rowCount(), 1);
        clicar(w.botao("BtnPrimeiro"));
        QCOMPARE(w.edit("NOME")->text(), QString("PAULO PREFEITO"));
        QCOMPARE(w.nomeEntidade()->text(), QString("PREFEITURA MUNICIPAL"));
        clicar(w.botao("BtnVoltar"));
        // BtnVoltar is expected to hide the window.
        QVERIFY(!w.isVisible());
    }

    // Takes annex XXX through include, keyboard entry, field checks, a save, a cancelled change, a
    // save the database refuses, and a confirmed delete.
    void annexXxxIsTypedCheckedSavedCancelledAndDeleted() {
        // definicaoAnexo("XXX") is dereferenced directly, so the definition must exist.
        TFrmDigAnexo w(*definicaoAnexo("XXX"), db(), m_ui, servicos());
        w.show();
        // The window is made active because hasFocus() is only true for widgets in the active
        // window, and the focus checks below depend on it.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.windowTitle(), QString("TCE - MS"));
        QCOMPARE(w.findChild<QLabel*>("LblTitulo")->text(), QString("Digitação do Anexo XXX"));
        QVERIFY(!w.botao("BtnOk")->isEnabled());
        QCOMPARE(w.botao("BtnFechar")->text(), QString("Fechar"));

        clicar(w.botao("BtnIncluir"));
        QVERIFY(w.campo("MES")->hasFocus());
        // While editing, BtnFechar reads "Cancelar" and cancels; after a save or cancel it reads
        // "Fechar" again.
        QCOMPARE(w.botao("BtnFechar")->text(), QString("Cancelar"));
        QVERIFY(!w.grade()->isEnabled());
        // Only digits reach the month box; Enter walks to the entity.
        QTest::keyClicks(w.campo("MES"), "a3");
        QCOMPARE(w.campo("MES")->text(), QString("3"));
        QTest::keyClick(w.campo("MES"), Qt::Key_Return);
        QVERIFY(w.campo("ENTIDADE")->hasFocus());
        w.campo("ENTIDADE")->setText("1");
        // Fills the remaining fields directly. The amount is typed in the Brazilian format, with a
        // dot for thousands and a comma for decimals.
        for (const auto& [campo, texto] : {std::pair{"PROCESSO", "TCE-004/2015"}, std::pair{"PERIODO", "2015"},
                                           std::pair{"RESPONSAVEL", "JOÃO"}, std::pair{"VALOR", "18.400,00"}})
            w.campo(campo)->setText(texto);
        // An invalid CPF is told when its box is left, and takes the focus back.
        w.campo("CPF")->setFocus();
        w.campo("CPF")->setText("123.456.789-00");
        emit w.campo("CPF")->editingFinished();
        QCOMPARE(m_ui.texts(), QStringList{"CPF do responsável Inválido!"});
        // The focus is expected back on the CPF box, and QTRY allows that to happen after the
        // message.
        QTRY_VERIFY(w.campo("CPF")->hasFocus());
        w.campo("CPF")->setText("");
        m_ui.messages.clear();
        clicar(w.botao("BtnOk"));
        QCOMPARE(m_ui.texts(), QStringList{"Campo CPF do Responsável Obrigatório!"});
        QVERIFY(w.campo("CPF")->hasFocus());
        w.campo("CPF")->setText("529.982.247-25");
        m_ui.messages.clear();
        clicar(w.botao("BtnOk"));
        QVERIFY(m_ui.messages.empty());
        QVERIFY(!w.editando());
        QCOMPARE(w.botao("BtnFechar")->text(), QString("Fechar"));
        // The month is stored padded ("3" becomes "03"), the year comes from CADCLI's 2016, and
        // "18.400,00" is stored as 18400.00.
        QCOMPARE(test::linhas(db(), "SELECT ENTIDADE, MES, ANO, PROCESSO, CPF, VALOR FROM TCEMT_ANX_XXX"),
                 QStringList{"1|03|2016|TCE-004/2015|529.982.247-25|18400.00"});
        QCOMPARE(w.grade()->model()->rowCount(), 1);
        fotografar(&w, "anexo_xxx");

        // Alterar, then Fechar as Cancelar: the stored row stays.
        clicar(w.botao("BtnAlterar"));
        w.campo("PROCESSO")->setText("OUTRO");
        clicar(w.botao("BtnFechar"));
        QVERIFY(!w.editando());
        QCOMPARE(w.campo("PROCESSO")->text(), QString("TCE-004/2015"));
        QCOMPARE(test::valor(db(), "SELECT PROCESSO FROM TCEMT_ANX_XXX"), QString("TCE-004/2015"));

        // A save refused by the database keeps the edit and the table.
        clicar(w.botao("BtnAlterar"));
        w.campo("PROCESSO")->setText("NOVO");
        // With BLOQBANCO set to 'S' the save is expected to fail. The flag goes back to 'N' before
        // the later steps, which must save.
        db().execute("UPDATE CADCLI SET BLOQBANCO = 'S'");
        clicar(w.botao("BtnOk"));
        QCOMPARE(m_ui.texts(), QStringList{"Erro ao Gravar o Registro!"});
        QVERIFY(w.editando());
        QCOMPARE(test::valor(db(), "SELECT PROCESSO FROM TCEMT_ANX_XXX"), QString("TCE-004/2015"));
        db().execute("UPDATE CADCLI SET BLOQBANCO = 'N'");
        clicar(w.botao("BtnFechar"));

        // Excluir asks; Yes deletes.
        m_ui.answers = {true};
        clicar(w.botao("BtnExcluir"));
        QCOMPARE(m_ui.questions, QStringList{"Deseja realmente Excluir o Registro?"});
        QCOMPARE(test::valor(db(), "SELECT COUNT(*) FROM TCEMT_ANX_XXX"), QString("0"));
        QCOMPARE(w.grade()->model()->rowCount(), 0);
        clicar(w.botao("BtnFechar"));
        QVERIFY(!w.isVisible());
    }

    // Covers annex VII: its four area tabs, a column header, the automatic fill with and without
    // month and entity, and the entity search button.
    void annexViiHasTheAreaTabsAndTheAutomaticFill() {
        TFrmDigAnexo w(*definicaoAnexo("VII"), db(), m_ui, servicos());
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.areas()->count(), 4);
        QCOMPARE(w.areas()->tabText(2), QString("Fundeb 60%"));
        QCOMPARE(w.nomeEntidade()->text(), QString("???"));
        QVERIFY(w.botao("BtnPreencheAuto")->isEnabled());
        QCOMPARE(w.grade()->model()->headerData(w.logica().tabela().columnIndex(u"SA_VALOR6"), Qt::Horizontal).toString(),
                 QString("Liquidado Servidor (Sau)"));

        // Without month and entity: the message, then a new row.
        clicar(w.botao("BtnPreencheAuto"));
        QCOMPARE(m_ui.texts(), QStringList{"É Necessário informar Empresa e Periodo antes de Prosseguir!"});
        QVERIFY(w.editando());
        QVERIFY(m_preenchimentos.isEmpty());

        // Enter walks the amounts from one area's tab to the next.
        w.campo("ED_VALOR8")->setFocus();
        // Return on ED_VALOR8 moves to tab 1 and focuses SA_VALOR1; Up from there returns to tab
        // 0.
        QTest::keyClick(w.campo("ED_VALOR8"), Qt::Key_Return);
        QCOMPARE(w.areas()->currentIndex(), 1);
        QVERIFY(w.campo("SA_VALOR1")->hasFocus());
        QTest::keyClick(w.campo("SA_VALOR1"), Qt::Key_Up);
        QCOMPARE(w.areas()->currentIndex(), 0);

        w.campo("MES")->setText("3");
        w.campo("ENTIDADE")->setText("1");
        emit w.campo("ENTIDADE")->editingFinished();
        QCOMPARE(w.nomeEntidade()->text(), QString("PREFEITURA MUNICIPAL"));
        clicar(w.botao("BtnPreencheAuto"));
        QCOMPARE(m_preenchimentos, QStringList{"VII|1|3"});
        QVERIFY(w.editando());
        // The stub's 12.5 is shown as "12,50", and the month box keeps the unpadded "3".
        QCOMPARE(w.campo("ED_VALOR2")->text(), QString("12,50"));
        QCOMPARE(w.campo("MES")->text(), QString("3"));  // as typed
        w.campo("ED_VALOR3")->setText("2,5");
        clicar(w.botao("BtnOk"));
        // The saved row keeps the filled 12.50 together with the typed "2,5", stored as 2.50.
        QCOMPARE(test::linhas(db(), "SELECT ENTIDADE, MES, ANO, ED_VALOR2, ED_VALOR3 FROM TCEMT_ANX_VII"),
                 QStringList{"1|03|2016|12.50|2.50"});
        fotografar(&w, "anexo_vii");

        // The search button fills the entity and its name.
        clicar(w.botao("BtnIncluir"));
        // The LocEmpresa button calls the search stub, which always answers entity 2.
        QTest::mouseClick(w.findChild<QToolButton*>("LocEmpresa"), Qt::LeftButton);
        QCOMPARE(w.campo("ENTIDADE")->text(), QString("2"));
        QCOMPARE(w.nomeEntidade()->text(), QString("CÂMARA MUNICIPAL"));
        clicar(w.botao("BtnFechar"));
        // Cancelling the new row leaves only the row saved above.
        QCOMPARE(w.grade()->model()->rowCount(), 1);
    }

    // For each annex definition, the window must open, take the object name "FrmDig" plus the
    // annex, have a widget for every field column and fit the screen. None may raise a message.
    void everyAnnexWindowOpensAndFits() {
        for (const DefinicaoAnexo& d : definicoesAnexos()) {
            TFrmDigAnexo w(d, db(), m_ui, servicos());
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            QCOMPARE(w.objectName(), "FrmDig" + d.anexo);
            for (const CampoFormulario& c : d.campos) QVERIFY2(w.campo(c.coluna), qPrintable(c.coluna));
            fotografar(&w, "anexo_" + d.anexo.toLower());
        }
        QVERIFY(m_ui.messages.empty());
    }

    void contractsAreSearchedAndOneIsChosenForTheSelection() {
        // Seeds one supplier and two 2016 contracts for it: 0012/16 with TIPO_CONTRATO 'P' and the
        // money columns, and 0007/16 with 'R' and only SALDOARRECADAR.
        db().execute("INSERT INTO DESFOR (CODIF, NOME) VALUES (1, 'CONSTRUTORA ALFA LTDA')");
        db().execute("INSERT INTO CONTRATOS (CODIGO, ANO, CODIF, VIGENF, OBJETO, OBJETO_COMPLETO, TIPO_CONTRATO, VALCON, "
                     "EMPENHADO, SALDOEMPENHAR) VALUES ('0012/16', 2016, 1, '2016-12-31', 'REFORMA DA ESCOLA', "
                     "'REFORMA COMPLETA DA ESCOLA', 'P', 1500.25, 1000, 500.25)");
        db().execute("INSERT INTO CONTRATOS (CODIGO, ANO, CODIF, VIGENF, OBJETO, TIPO_CONTRATO, SALDOARRECADAR) "
                     "VALUES ('0007/16', 2016, 1, '2016-06-30', 'ALUGUEL DO MERCADO', 'R', 300)");

        TFSelecaoContrato selecao(db(), m_ui, 2016);
        selecao.show();
        QVERIFY(QTest::qWaitForWindowExposed(&selecao));
        // The Normativa option comes checked when the dialog opens.
        QVERIFY(selecao.RdNormativa()->isChecked());
        fotografar(&selecao, "selecao_contrato");
        bool viuPesquisa = false;
        // The callback receives the search window the dialog opens and drives it in place.
        // viuPesquisa then proves that the button reached the callback.
        selecao.setAoPesquisar([&](TfrmPesqContratos& p) {
            viuPesquisa = true;
            p.show();
            QVERIFY(QTest::qWaitForWindowExposed(&p));
            // Before any search the status shows zero records and page 2 of figuras is current.
            QCOMPARE(p.situacao()->text(), QString(" Registro 0 de 0"));
            QCOMPARE(p.figuras()->currentIndex(), 2);
            // The code typed is written out when its box is left.
            p.campo("edtCodigo")->setText("12");
            emit p.campo("edtCodigo")->editingFinished();
            // "12" is written out as the four-digit number followed by a slash, "0012/". The box
            // is then cleared so the search lists both contracts.
            QCOMPARE(p.campo("edtCodigo")->text(), QString("0012/"));
            p.campo("edtCodigo")->clear();
            QTest::mouseClick(p.botaoPesquisar(), Qt::LeftButton);
            QCOMPARE(p.grade()->model()->rowCount(), 2);
            QCOMPARE(p.situacao()->text(), QString(" Registro 1 de 2"));
            QCOMPARE(p.figuras()->currentIndex(), 0);  // 0012/16 first: the higher number
            // Amounts are shown in the Brazilian format, for example 1500.25 as "1.500,25".
            QCOMPARE(p.figura("SALDOEMPENHAR")->text(), QString("500,25"));
            QCOMPARE(p.figura("VALCON")->text(), QString("1.500,25"));
            QCOMPARE(p.objetoCompleto()->toPlainText(), QString("REFORMA COMPLETA DA ESCOLA"));
            p.grade()->setCurrentIndex(p.grade()->model()->index(1, 0));
            QCOMPARE(p.figuras()->currentIndex(), 1);  // a revenue contract
            QCOMPARE(p.situacao()->text(), QString(" Registro 2 de 2"));
            // Showing all hides the range of dates.
            p.checkvigencia()->setChecked(true);
            QVERIFY(p.painelVigencia()->isHidden());
            fotografar(&p, "pesquisa_contratos");
            // Row 1 (0007/16) is still selected, so confirming puts that code into the first box.
            QTest::mouseClick(p.botaoConfirmar(), Qt::LeftButton);
        });
        QTest::mouseClick(selecao.btnContratosDe(), Qt::LeftButton);
        QVERIFY(viuPesquisa);
        QCOMPARE(selecao.EdContratoDe()->text(), QString("0007/16"));

        // Cancelling the search leaves the box as it was.
        selecao.setAoPesquisar([](TfrmPesqContratos& p) { QTest::mouseClick(p.botaoCancelar(), Qt::LeftButton); });
        selecao.EdContratoAte()->setText("0099/16");
        QTest::mouseClick(selecao.btnContratosAte(), Qt::LeftButton);
        QCOMPARE(selecao.EdContratoAte()->text(), QString("0099/16"));
        selecao.RdVigencia()->setChecked(true);
        QTest::mouseClick(selecao.BtnConfirma(), Qt::LeftButton);
        // Switching to the Vigência option and confirming must accept the dialog without a
        // message.
        QCOMPARE(selecao.result(), int(QDialog::Accepted));
        QVERIFY(m_ui.messages.empty());
    }
};

PRESTADOR_QTEST_MAIN(TestRegistriesWindows)
#include "tst_registries_windows.moc"
