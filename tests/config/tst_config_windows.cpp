/*
 * Qt Test cases that show each configuration window over a temporary database and drive it with
 * real mouse clicks and key presses. They check widget state, the window's buffered tables and the
 * stored rows. init seeds a fresh database before every test function. cleanup then detaches the
 * data module, resets the installation settings and drops the database, so no test sees another's
 * data. m_tabdef is the fixture folder of table definitions passed to the windows that read the
 * court's tables. The last test builds an installation on disk and opens every configuration entry
 * of the main window's catalogue, checking each title and how it is shown.
 */
#include "app/main_window.h"
#include "config/catec_atual_window.h"
#include "config/config_codlo_window.h"
#include "config/config_receita_window.h"
#include "config/entidade_window.h"
#include "config/extra_config_window.h"
#include "config/municipio_window.h"
#include "data/data_module.h"
#include "data/installation.h"
#include "config/consulta_teste.h"
#include "support/qtest_main.h"
#include "support/scripted_interaction.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <memory>

using namespace prestador;
using namespace prestador::test;

class TestConfigWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDatabase> m_tmp;
    // Fixture folder of table definitions. The windows read municipalities, organs, revenue codes
    // and economic categories from it, and the last test copies it into the installation.
    const QString m_tabdef = fixture("tabdef");

    Database& db() { return m_tmp->db(); }

private slots:
    void init() {
        m_tmp = std::make_unique<TempDatabase>("configwin");
        Database& d = db();
        // The stored municipality 9999 is what the municipality window preselects.
        d.execute("INSERT INTO CADCLI (CLNT1, MEXER, COD_MUNIC) VALUES ('PREFEITURA', '2016', 9999)");
        d.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA MUNICIPAL')");
        // Company 2 already has its organ and type, while company 1 has neither, so the entity
        // test must fill them.
        d.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO_TCE) VALUES (2, 'CÂMARA', '02', '2')");
        for (const char* c : {"1112.02.00.00", "1721.01.99.00"})
            d.execute("INSERT INTO RECTAB (CODRE, NOMRE) VALUES (?, 'RECEITA')", {c});
        // Only ficha 1 receives a proposed COD_MS when the revenue window opens, and ficha 2 is
        // set through the search.
        d.execute("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (1, 1, '1112.02.00.00', 'N')");
        d.execute("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA) VALUES (2, 1, '1721.01.99.00', 'N')");
        // Organ 01 with one expense ficha of company 1, used by the organ-code window.
        d.execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('02', '01', 'GABINETE')");
        d.execute("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, EXTRA) VALUES (1, 1, '02', '01', 'N')");
        // This category is the one already stored, which the import window paints red.
        d.execute("INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME) "
                  "VALUES ('3.3.90.39.00', '3', '3', '90', '39', '00', 'SERVIÇOS')");
        d.execute("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, DESCRICAO) VALUES (1, 1, '211101', 'INSS')");
    }
    void cleanup() {
        // The data module is handed an empty Database before the temporary one is destroyed, so it
        // no longer points at it.
        DM().useDatabase(Database(), QString());
        Installation::reset();
        m_tmp.reset();
    }

    void municipioStoresTheChosenMunicipality() {
        ScriptedInteraction ui;
        TFrmMunicipio w(db(), ui, m_tabdef);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Two municipalities come from the fixture, and the stored 9999 is preselected.
        QCOMPARE(w.municipios()->count(), 2);
        QCOMPARE(w.municipios()->currentText(), QString("9999 - Município Modelo"));
        w.municipios()->setCurrentIndex(1);
        QTest::mouseClick(w.botaoConfirmar(), Qt::LeftButton);
        QCOMPARE(ui.texts(), QStringList{"Salvo com sucesso!"});
        QCOMPARE(test::valor(db(), "SELECT COD_MUNIC FROM CADCLI"), QString("9998"));
        QTest::mouseClick(w.botaoFechar(), Qt::LeftButton);
        // Fechar closes the dialog as rejected even after a save.
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }

    void entidadeEditsOneEntityAtATime() {
        ScriptedInteraction ui;
        TFrmEntidade w(db(), ui, m_tabdef);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.grade()->model()->rowCount(), 2);
        QCOMPARE(w.campo("NOME")->text(), QString("PREFEITURA MUNICIPAL"));
        // Fields and the organ selector stay read-only until Alterar.
        QVERIFY(!w.campo("CGC")->isEnabled());
        QVERIFY(!w.seletorOrgao()->isEnabled());
        // Company 1 has no organ yet, so nothing is selected.
        QCOMPARE(w.seletorOrgao()->currentIndex(), -1);  // no organ yet

        QTest::mouseClick(w.botaoAlterar(), Qt::LeftButton);
        QVERIFY(w.editando());
        QVERIFY(w.campo("CGC")->isEnabled());
        QVERIFY(w.seletorOrgao()->isEnabled());
        QCOMPARE(w.botaoFechar()->text(), QString("Cancelar"));
        // While editing, the grid is disabled so the current entity cannot change, and Fechar
        // reads Cancelar.
        QVERIFY(!w.grade()->isEnabled());

        w.campo("BAIRRO_AUTORID")->setText("CENTRO");
        w.campo("CEP_AUTORID")->setText("79000000");
        w.campo("CIDADE_AUTORID")->setText("CAMPO GRANDE");
        // The organ is missing: refused, the selector takes the focus.
        w.campo("UF_AUTORID")->setText("MS");
        QTest::mouseClick(w.botaoConfirmar(), Qt::LeftButton);
        QCOMPARE(ui.texts(), QStringList{"O campo Orgão da Entidade é de preenchimento obrigatório para validação "
                                         "dos arquivos SICOM"});
        QVERIFY(w.editando());
        // The refusal keeps editing and shows the first tab, where the organ selector is.
        QCOMPARE(w.abas()->currentIndex(), 0);

        w.seletorOrgao()->setCurrentIndex(0);
        // setCurrentIndex alone does not emit activated in Qt, so the signal is emitted by hand as
        // a user pick would.
        emit w.seletorOrgao()->activated(0);
        QCOMPARE(w.tipoOrgao()->text(), QString("1 - Prefeitura"));
        ui.messages.clear();
        QTest::mouseClick(w.botaoConfirmar(), Qt::LeftButton);
        // A successful save here shows no message.
        QVERIFY(ui.messages.empty());
        QVERIFY(!w.editando());
        QCOMPARE(w.botaoFechar()->text(), QString("Fechar"));
        QCOMPARE(w.seletorOrgao()->count(), 1);
        QCOMPARE(w.seletorOrgao()->currentText(), QString("01 - Prefeitura Municipal de Município Modelo"));
        // The organ code 01 and type 1 picked through the selector are stored with the bairro
        // typed.
        QCOMPARE(test::valor(db(), "SELECT CODAUDESP || '/' || TIPO_TCE || '/' || BAIRRO_AUTORID FROM TABEMPRESA WHERE EMPRESA = 1"),
                 QString("01/1/CENTRO"));
    }

    void entidadeCancelDropsTheEditsAndMovesFocusToTheRefusedField() {
        ScriptedInteraction ui;
        TFrmEntidade w(db(), ui, m_tabdef);
        w.show();
        // hasFocus only reports true in the active window, hence activating it before the focus
        // checks.
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(w.botaoAlterar(), Qt::LeftButton);
        w.campo("NOME")->setText("OUTRO NOME");
        QTest::mouseClick(w.botaoConfirmar(), Qt::LeftButton);
        QCOMPARE(ui.texts(), QStringList{"O campo Bairro da Autoridade é de preenchimento obrigatório para "
                                         "validação dos arquivos SICOM"});
        // The bairro check sends the user to the second tab and focuses the field.
        QCOMPARE(w.abas()->currentIndex(), 1);
        QVERIFY(w.campo("BAIRRO_AUTORID")->hasFocus());

        QTest::mouseClick(w.botaoFechar(), Qt::LeftButton);  // "Cancelar"
        QVERIFY(!w.editando());
        QVERIFY(w.isVisible());
        QCOMPARE(w.campo("NOME")->text(), QString("PREFEITURA MUNICIPAL"));
        // Cancelar drops the buffered edits and reloads the original name, while the window stays
        // open in browse mode.
        QVERIFY(!w.logica().entidades().hasChanges());
        QCOMPARE(test::valor(db(), "SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 1"), QString("PREFEITURA MUNICIPAL"));
    }

    void entidadeEnterAndArrowsMoveBetweenFieldsAndACpfIsChecked() {
        ScriptedInteraction ui;
        TFrmEntidade w(db(), ui, m_tabdef);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::mouseClick(w.botaoAlterar(), Qt::LeftButton);
        QVERIFY(w.campo("CGC")->hasFocus());
        // Return moves to the next field, and Down and Up move forward and back.
        QTest::keyClick(w.campo("CGC"), Qt::Key_Return);
        QVERIFY(w.campo("ENDERECO")->hasFocus());
        QTest::keyClick(w.campo("ENDERECO"), Qt::Key_Down);
        QVERIFY(w.campo("BAIRRO")->hasFocus());
        QTest::keyClick(w.campo("BAIRRO"), Qt::Key_Up);
        QVERIFY(w.campo("ENDERECO")->hasFocus());

        w.abas()->setCurrentIndex(1);
        QLineEdit* cpf = w.campo("CPF_AUTORID");
        cpf->setFocus();
        QTest::keyClicks(cpf, "12345678900");
        QTest::keyClick(cpf, Qt::Key_Return);
        QCOMPARE(ui.texts(), QStringList{"Campo CPF DA AUTORIDADE Inválido!"});
        // Retried while events run, since focus returns to the field after the warning is
        // dismissed.
        QTRY_VERIFY(cpf->hasFocus());
    }

    void configReceitaProposesSearchesAndSaves() {
        ScriptedInteraction ui;
        TFrmConfigReceita w(db(), ui, m_tabdef);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        BufferedTable& fichas = w.logica().fichas();
        const int f1 = fichas.locate({"FICHA"}, {"1"}), f2 = fichas.locate({"FICHA"}, {"2"});
        // Ficha 1 gets a proposed code on opening, and ficha 2 gets none.
        QCOMPARE(fichas.text(f1, u"COD_MS"), QString("11120200"));  // proposed
        QVERIFY(fichas.text(f2, u"COD_MS").isEmpty());

        w.grade()->setCurrentIndex(fichas.index(f2, 0));
        // F3 on the grid opens the search window for the current ficha.
        QTest::keyClick(w.grade(), Qt::Key_F3);
        QVERIFY(w.pesquisa());
        QVERIFY(w.pesquisa()->isVisible());
        QTest::keyClicks(w.pesquisa()->localizar(), "Cota-Parte do Fundo");
        QCOMPARE(w.pesquisa()->grade()->model()->rowCount(), 1);
        // Return writes the chosen code into ficha 2's buffer.
        QTest::keyClick(w.pesquisa()->grade(), Qt::Key_Return);
        QCOMPARE(fichas.text(f2, u"COD_MS"), QString("17210102"));
        QTest::keyClick(w.pesquisa()->grade(), Qt::Key_Escape);
        // Escape closes the search, and pesquisa() becomes null once events run.
        QTRY_VERIFY(!w.pesquisa());

        w.grade()->setCurrentIndex(fichas.index(f1, 0));
        // Delete clears the code only in the buffer, and the database still holds no COD_MS.
        QTest::keyClick(w.grade(), Qt::Key_Delete);
        QVERIFY(fichas.isNull(f1, u"COD_MS"));
        QCOMPARE(test::valor(db(), "SELECT COUNT(*) FROM RECDIS WHERE COD_MS IS NOT NULL"), QString("0"));

        // Confirmar writes both changes: ficha 2's code and ficha 1's null.
        QTest::mouseClick(w.botaoConfirmar(), Qt::LeftButton);
        QCOMPARE(ui.texts(), QStringList{"Salvo com sucesso!"});
        QCOMPARE(test::valor(db(), "SELECT COD_MS FROM RECDIS WHERE FICHA = 2"), QString("17210102"));
        QCOMPARE(test::valor(db(), "SELECT COALESCE(COD_MS, 'vazio') FROM RECDIS WHERE FICHA = 1"), QString("vazio"));
    }

    void catecAtualImportsAndPaintsExistingCodesRed() {
        ScriptedInteraction ui;
        TFrmCatecAtual w(db(), ui, m_tabdef);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QAbstractItemModel* m = w.grade()->model();
        // Five categories come from the fixture, and only the one already in TABCATEC is red.
        QCOMPARE(m->rowCount(), 5);
        int vermelhas = 0;
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red)) ++vermelhas;
        QCOMPARE(vermelhas, 1);

        QTest::mouseClick(w.botaoImportar(), Qt::LeftButton);
        QCOMPARE(ui.texts(), QStringList{"Salvo com sucesso!"});
        // After the import the progress bar is back at 0, all five rows are stored and every row
        // is red.
        QCOMPARE(w.progresso()->value(), 0);
        QCOMPARE(test::valor(db(), "SELECT COUNT(*) FROM TABCATEC"), QString("5"));
        for (int r = 0; r < m->rowCount(); ++r)
            QCOMPARE(m->index(r, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    }

    void configCodloSavesTheEditedCodes() {
        ScriptedInteraction ui;
        TFrmConfigCodlo w(db(), ui);
        w.show();
        QApplication::setActiveWindow(&w);
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // The alterando indicator shows from the start because an organ number was proposed, and
        // saving hides it.
        QVERIFY(w.alterando()->isVisible());  // the organ number was proposed
        BufferedTable& u = w.logica().unidades();
        QCOMPARE(u.value(0, u"CODAUDESP").toInt(), 1);

        const QModelIndex codigo = u.index(0, u.columnIndex(u"CODAUDESP"));
        w.grade()->setFocus();
        w.grade()->setCurrentIndex(codigo);
        // Typing on a selected cell opens its editor with that key already entered.
        QTest::keyClick(w.grade(), Qt::Key_1);  // typing on the cell edits it
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_7);
        QCOMPARE(editor->text(), QString("17"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(u.value(0, u"CODAUDESP").toInt(), 17);
        // Return commits the cell to the buffer without saving.
        QVERIFY(ui.messages.empty());  // Enter ends the edit, it does not save
        // The NOME column cannot be edited.
        QVERIFY(!u.flags(u.index(0, u.columnIndex(u"NOME"))).testFlag(Qt::ItemIsEditable));

        QTest::mouseClick(w.botaoSalvar(), Qt::LeftButton);
        QCOMPARE(ui.texts(), QStringList{"Salvo com sucesso!"});
        QVERIFY(!w.alterando()->isVisible());
        QCOMPARE(test::valor(db(), "SELECT CODAUDESP FROM TABORGAO WHERE ORGAO = '01'"), QString("17"));
    }

    void theMainWindowOpensEachConfigurationWindowAsItsEntrySays() {
        // An installation whose table-definition folder holds the court's tables.
        const QString dir = freshDir("instalacao");
        // The installation layout: a ZUNA_8 folder with TABDEF (the fixture tables) and DADOS,
        // plus ZUNA.INI naming the year and the data path.
        QDir().mkpath(dir + "/ZUNA_8/TABDEF");
        QDir().mkpath(dir + "/ZUNA_8/DADOS");
        for (const QString& f : QDir(m_tabdef).entryList(QDir::Files))
            QFile::copy(m_tabdef + "/" + f, dir + "/ZUNA_8/TABDEF/" + f);
        QFile ini(dir + "/ZUNA.INI");
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(("[ZUNA]\nAno=2016\nCaminho_Base_Dados=" + dir + "/ZUNA_8/DADOS/\n").toUtf8());
        ini.close();
        Installation::setConfigFile(dir + "/ZUNA.INI");

        ScriptedInteraction ui;
        TFrmPrincipalMS8_Sicom w(ui);
        // Opening a window connects the data module to the test database as year 2016.
        w.setConnector([this] { DM().useDatabase(db(), "2016"); });
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));

        // Button label mapped to the title its window must show.
        const QHash<QString, QString> titulos = {
            {"Categoria Econômica", "Importação de Tabela de Categoria Econômica do TCE"},
            {"Municipio", "Configuração do Código do Municipio"},
            {"Entidade", "Configurações da Entidade"},
            {"Config. Receitas", "Configurar Rúbricas de Receita do Sistema"},
            {"Tipo de Ficha", "Configuração de Tipo e Sub Tipo de Ficha Extra Orçamentária"},
            {"Config. Unidade", "Configurar Código da Unidade Orçamentária por Órgão TCE"},
        };
        int abertas = 0;
        for (const WindowEntry& e : windowCatalogue()) {
            // Catalogue entries outside these six are skipped.
            if (!titulos.contains(e.button)) continue;
            QVERIFY2(e.create, qPrintable(e.button));
            if (e.how == WindowEntry::How::Modal) {
                QString titulo;
                // The zero-delay timer fires inside the modal dialog's own event loop. Rejecting
                // the dialog there lets open return with titulo already read.
                QTimer::singleShot(0, [&] {
                    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                        titulo = d->windowTitle();
                        QCOMPARE(d->parentWidget(), &w);
                        d->reject();
                    }
                });
                w.open(e);
                QCOMPARE(titulo, titulos[e.button]);
            } else {
                QCOMPARE(e.how, WindowEntry::How::ReplacingChild);
                w.open(e);
                // A ReplacingChild entry replaces the previous MDI child, so only one is ever
                // open, and it is maximized.
                QCOMPARE(w.mdiArea()->subWindowList().size(), 1);
                QMdiSubWindow* sub = w.mdiArea()->subWindowList().first();
                QCOMPARE(sub->widget()->windowTitle(), titulos[e.button]);
                QVERIFY(sub->isMaximized());
            }
            ++abertas;
        }
        // All six labels must be found in the catalogue.
        QCOMPARE(abertas, 6);
        QVERIFY(ui.messages.empty());
        // The entity window's "Fechar" closes its MDI frame.
        auto* entidade = qobject_cast<TFrmEntidade*>(w.mdiArea()->subWindowList().value(0)->widget());
        // The child still open belongs to the last ReplacingChild entry, so the entity window is
        // opened explicitly when it is not that one.
        if (!entidade) {
            w.open(*std::find_if(windowCatalogue().begin(), windowCatalogue().end(),
                                 [](const WindowEntry& e) { return e.button == "Entidade"; }));
            entidade = qobject_cast<TFrmEntidade*>(w.mdiArea()->subWindowList().value(0)->widget());
        }
        QVERIFY(entidade);
        QTest::mouseClick(entidade->botaoFechar(), Qt::LeftButton);
        // Retried because the MDI frame goes away only after events run.
        QTRY_COMPARE(w.mdiArea()->subWindowList().size(), 0);
    }
};

PRESTADOR_QTEST_MAIN(TestConfigWindows)
#include "tst_config_windows.moc"
