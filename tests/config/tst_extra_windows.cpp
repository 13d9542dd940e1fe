#include "config/extra_config_window.h"
#include "config/loc_sub_tipo_window.h"
#include "config/localiza_despesa.h"
#include "config/localiza_emp_grupo.h"
#include "config/localiza_empresa.h"
#include "config/localiza_vinculo.h"
#include "config/tipo_balancete_window.h"
#include "config/consulta_teste.h"
#include "support/qtest_main.h"
#include "support/scripted_interaction.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <memory>

using namespace prestador;
using namespace prestador::test;

class TestExtraWindows : public QObject {
    Q_OBJECT

    std::unique_ptr<TempDatabase> m_tmp;
    Database& db() { return m_tmp->db(); }

private slots:
    void init() {
        m_tmp = std::make_unique<TempDatabase>("extrawin");
        Database& d = db();
        d.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')");
        d.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CÂMARA')");
        d.execute("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, DESCRICAO) VALUES (1, 1, '211101', 'INSS')");
        d.execute("INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, DESCRICAO) VALUES (2, 1, '321101', 'RESTOS')");
        struct {
            int tipo, sub;
            const char* nome;
        } subs[] = {{1, 1, "INSS"}, {1, 2, "ISS"}, {1, 3, "IRRF"}, {1, 4, "OUTRAS"},
                    {4, 1, "REPASSE"}, {4, 2, "DEVOLUÇÃO"}, {4, 3, "IRRF DE TERCEIROS"}};
        for (const auto& s : subs)
            d.execute("INSERT INTO TCEMS_TIPOEXTRA (CODTIPO, CODSUBTIPO, DESCSUBTIPO) VALUES (?, ?, ?)",
                      {s.tipo, s.sub, s.nome});
    }
    void cleanup() { m_tmp.reset(); }

    void extraConfigPicksTypeAndSubTypeWithTheKeyboard() {
        ScriptedInteraction ui;
        TFrmExtraConfig w(db(), ui);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.grade()->model()->rowCount(), 1);

        QTest::keyClick(w.grade(), Qt::Key_F4);  // no type yet: nothing
        QVERIFY(!w.painelSubTipos()->isVisible());
        QTest::keyClick(w.grade(), Qt::Key_F3);
        QVERIFY(w.painelTipos()->isVisible());
        QCOMPARE(w.listaTipos()->rowCount(), 5);
        w.listaTipos()->setCurrentCell(3, 0);  // 4 - Transferências Financeiras
        QTest::keyClick(w.listaTipos(), Qt::Key_Return);
        QVERIFY(!w.painelTipos()->isVisible());
        BufferedTable& contas = w.logica().contas();
        QCOMPARE(contas.value(0, u"TIPO_TCE").toInt(), 4);
        QVERIFY(contas.isNull(0, u"SUBTIPO_TCE"));

        QTest::keyClick(w.grade(), Qt::Key_F4);
        QVERIFY(w.painelSubTipos()->isVisible());
        QCOMPARE(w.listaSubTipos()->rowCount(), 3);
        QTest::keyClick(w.listaSubTipos(), Qt::Key_Escape);
        QVERIFY(!w.painelSubTipos()->isVisible());
        QVERIFY(contas.isNull(0, u"SUBTIPO_TCE"));
        QTest::keyClick(w.grade(), Qt::Key_F4);
        w.listaSubTipos()->setCurrentCell(1, 0);
        QTest::keyClick(w.listaSubTipos(), Qt::Key_Return);
        QCOMPARE(contas.value(0, u"SUBTIPO_TCE").toInt(), 2);

        QCOMPARE(test::valor(db(), "SELECT COALESCE(TIPO_TCE, 0) FROM EXTRA WHERE EXTRA = 1"), QString("0"));
        QTest::mouseClick(w.findChild<QPushButton*>("BtnConfirmar"), Qt::LeftButton);
        QCOMPARE(ui.texts(), QStringList{"Salvo com sucesso!"});
        QCOMPARE(test::valor(db(), "SELECT TIPO_TCE || '/' || SUBTIPO_TCE FROM EXTRA WHERE EXTRA = 1"), QString("4/2"));

        // "Sub Tipo" opens the register modally.
        QString aberta;
        QTimer::singleShot(0, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                aberta = d->windowTitle();
                d->reject();
            }
        });
        QTest::mouseClick(w.botaoSubTipo(), Qt::LeftButton);
        QCOMPARE(aberta, QString("Sub Tipo de Ficha Extra-Orçamentária"));
    }

    void tipoBalanceteIncludesAndDeletesASubType() {
        ScriptedInteraction ui;
        TFrmTipoBalancete w(db(), ui);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QPushButton* ok = w.botao("BtnOk");
        QPushButton* fechar = w.botao("BtnFechar");
        QVERIFY(!ok->isEnabled());
        QVERIFY(!w.subTipo()->isEnabled());

        QTest::mouseClick(w.botao("BtnIncluir"), Qt::LeftButton);
        QVERIFY(ok->isEnabled());
        QCOMPARE(fechar->text(), QString("Cancela&r"));
        QCOMPARE(w.tipo()->currentText(), QString("01 - Depósitos / Consignações"));
        w.subTipo()->setText("5");
        w.descricao()->setText("PENSÃO");
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(ui.texts(), QStringList{"Salvo com sucesso!"});
        QVERIFY(!ok->isEnabled());
        QCOMPARE(fechar->text(), QString("Fecha&r"));
        QCOMPARE(test::valor(db(), "SELECT DESCSUBTIPO FROM TCEMS_TIPOEXTRA WHERE CODTIPO = 1 AND CODSUBTIPO = 5"),
                 QString("PENSÃO"));

        // Positioned by the search on a sub-type of type 4, the type list follows.
        w.posicionar(4, 3);
        QCOMPARE(w.tipo()->currentText(), QString("04 - Transferências Financeiras "));
        QCOMPARE(w.descricao()->text(), QString("IRRF DE TERCEIROS"));

        ui.messages.clear();
        ui.answers = {true};
        QTest::mouseClick(w.botao("BtnExcluir"), Qt::LeftButton);
        QCOMPARE(ui.questions, QStringList{"Deseja realmente Excluir o Registro?"});
        QCOMPARE(ui.texts(), QStringList{"Registro Excluído com Sucesso!!!"});
        QCOMPARE(test::valor(db(), "SELECT COUNT(*) FROM TCEMS_TIPOEXTRA WHERE CODTIPO = 4 AND CODSUBTIPO = 3"), QString("0"));

        // Cancelling an inclusion stores nothing; "Fecha&r" then closes.
        QTest::mouseClick(w.botao("BtnIncluir"), Qt::LeftButton);
        w.subTipo()->setText("9");
        QTest::mouseClick(fechar, Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(fechar->text(), QString("Fecha&r"));
        QCOMPARE(test::valor(db(), "SELECT COUNT(*) FROM TCEMS_TIPOEXTRA"), QString("7"));
        QTest::mouseClick(fechar, Qt::LeftButton);
        QCOMPARE(w.result(), int(QDialog::Rejected));
    }

    void locSubTipoSearchesByDescription() {
        TFrmLocSubTipo w(db());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.grade()->model()->rowCount(), 7);
        QTest::keyClicks(w.localizar(), "IRRF");
        QTest::keyClick(w.localizar(), Qt::Key_Return);
        QCOMPARE(w.grade()->model()->rowCount(), 2);
        const QModelIndex segunda = w.grade()->model()->index(1, 0);
        w.grade()->setCurrentIndex(segunda);
        const QPoint ponto = w.grade()->visualRect(segunda).center();
        QTest::mouseClick(w.grade()->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(w.grade()->viewport(), Qt::LeftButton, {}, ponto);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.escolha().codTipo, 4);
        QCOMPARE(w.escolha().codSubTipo, 3);
    }

    void pesquisaEmpresaReturnsTheChosenEntity() {
        TFrmPesquisaEmpresa w(db());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.grade()->model()->rowCount(), 2);
        w.grade()->setCurrentIndex(w.grade()->model()->index(1, 0));
        QTest::keyClick(w.grade(), Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.escolhido().integer("EMPRESA"), 2);

        db().execute("INSERT INTO TABEMPGRUPO (GRUPO, DESCRICAO) VALUES (1, 'CONSOLIDADO')");
        TFLocalizaEmpGrupo g(db());
        g.show();
        QVERIFY(QTest::qWaitForWindowExposed(&g));
        QTest::mouseClick(g.botaoCancela(), Qt::LeftButton);
        QCOMPARE(g.result(), int(QDialog::Rejected));
        QCOMPARE(g.escolhido().text("DESCRICAO"), QString("CONSOLIDADO"));
    }

    void pesquisaVinculoMovesFromAGroupToItsFirstLink() {
        db().execute("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('001', 'ORDINÁRIOS')");
        db().execute("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('002', 'SAÚDE')");
        db().execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('001', '001', 'LIVRES')");
        db().execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('002', '005', 'SUS')");
        db().execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('002', '007', 'FARMÁCIA')");
        ScriptedInteraction ui;
        TFrmPesquisaVinculo w(db(), ui);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTreeWidget* t = w.arvore();
        QCOMPARE(t->topLevelItemCount(), 2);
        QTreeWidgetItem* saude = t->topLevelItem(1);
        QCOMPARE(saude->text(0), QString("002   SAÚDE"));
        QVERIFY(saude->isExpanded());
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(saude).center());
        QCOMPARE(t->currentItem(), saude->child(0));
        QCOMPARE(w.vinculo().text("VINCODIGONOME"), QString("SUS"));
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QVERIFY(ui.messages.empty());
    }

    void localizaDespesaSearchesAsTheUserTypes() {
        for (const char* u : {"0201001", "0201002", "0101001"}) {
            const QString c = QString::fromUtf8(u);
            db().execute("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES (?, ?, ?, ?)",
                         {c.left(2), c.mid(2, 2), c.mid(4), "UNIDADE " + c});
        }
        TFrmLocalizadespesa w(db());
        w.setTag(3);
        w.setMascara("999999");
        w.setInstrucaoInicial("select * from TABUNIDADE order by poder, orgao, unidade");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.grade()->model()->rowCount(), 3);
        w.codigo()->setFocus();
        w.codigo()->setCursorPosition(0);
        QTest::keyClicks(w.codigo(), "02");
        QCOMPARE(w.grade()->model()->rowCount(), 2);
        QTest::keyClicks(w.nome(), "unidade;101");
        QVERIFY(w.codigo()->text().isEmpty());
        QCOMPARE(w.grade()->model()->rowCount(), 1);
        QTest::keyClick(w.nome(), Qt::Key_Return);
        QTest::keyClick(w.grade(), Qt::Key_Return);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(w.escolhido().text("PODER"), QString("01"));
    }
};

PRESTADOR_QTEST_MAIN(TestExtraWindows)
#include "tst_extra_windows.moc"
