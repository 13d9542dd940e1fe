#include "reports/balancetes/designer_termo.h"
#include "support/qtest_main.h"
#include "support/scripted_interaction.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPlainTextEdit>

using namespace prestador;
using namespace prestador::balancetes;
using namespace prestador::test;

class TestDesignerTermo : public QObject {
    Q_OBJECT

    static QGraphicsItem* itemDe(DesignerTermo& d, int indice) {
        for (QGraphicsItem* it : d.cena()->items())
            if ((it->flags() & QGraphicsItem::ItemIsMovable) &&
                it->pos() == QPointF(d.modelo().elemento(indice).ret.x(),
                                     d.topoFaixa(d.modelo().elemento(indice).faixa) + d.modelo().elemento(indice).ret.y()))
                return it;
        return nullptr;
    }

private slots:
    void editSaveAndReload() {
        const QString arquivo = freshDir("designer") + "/TERMO.LAY";
        ScriptedInteraction ui;
        DesignerTermo d(LayoutTermo::padrao(), arquivo, ui);
        d.resize(1200, 900);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));

        const int texto = d.modelo().indice("TEXTO");
        d.selecionar(texto);
        d.editorTexto()->setPlainText("Texto novo de <mes>.");
        d.tamanhoFonte()->setValue(12);
        d.negrito()->setChecked(true);
        QCOMPARE(d.modelo().elemento(texto).texto, QString("Texto novo de <mes>."));
        QCOMPARE(d.modelo().elemento(texto).estilo.size, 12.0);
        QVERIFY(d.modelo().elemento(texto).estilo.bold);

        // Dragging the account label (hidden, 30 mm wide) 20 mm to the right on the canvas.
        const int conta = d.modelo().indice("CONTA");
        QGraphicsItem* item = itemDe(d, conta);
        QVERIFY(item);
        auto* vista = qobject_cast<QGraphicsView*>(d.cena()->views().first());
        const QPointF centro = item->sceneBoundingRect().center();
        const QPoint de = vista->mapFromScene(centro);
        const QPoint para = vista->mapFromScene(centro + QPointF(20, 0));
        QTest::mousePress(vista->viewport(), Qt::LeftButton, {}, de);
        QTest::mouseMove(vista->viewport(), de + QPoint(5, 0));
        QTest::mouseMove(vista->viewport(), para);
        QTest::mouseRelease(vista->viewport(), Qt::LeftButton, {}, para);
        QVERIFY(qAbs(d.modelo().elemento(conta).ret.x() - 20) < 1);
        QCOMPARE(d.selecionado(), conta);
        QVERIFY(d.alterado());

        QVERIFY(d.salvar());
        QVERIFY(!d.alterado());
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::ReadOnly));
        LayoutTermo lido;
        QCOMPARE(LayoutTermo::ler(f.readAll(), &lido), LayoutTermo::Leitura::Ok);
        QCOMPARE(lido.elemento(texto).texto, QString("Texto novo de <mes>."));
        QCOMPARE(lido.elemento(conta).ret.x(), d.modelo().elemento(conta).ret.x());
        QVERIFY(ui.messages.empty());
    }

    void closingWithChangesAsksToSave() {
        const QString arquivo = freshDir("designer") + "/TERMO.LAY";
        ScriptedInteraction ui;
        {
            DesignerTermo d(LayoutTermo::padrao(), arquivo, ui);
            d.selecionar(d.modelo().indice("VERDADE"));
            d.editorTexto()->setPlainText("Por ser a expressão da verdade, firmamos.");
            ui.answers = {false};
            d.reject();
            QCOMPARE(ui.questions.size(), 1);
            QVERIFY(!QFile::exists(arquivo));
        }
        DesignerTermo d(LayoutTermo::padrao(), arquivo, ui);
        d.selecionar(d.modelo().indice("VERDADE"));
        d.editorTexto()->setPlainText("Por ser a expressão da verdade, firmamos.");
        ui.answers = {true};
        d.reject();
        QVERIFY(QFile::exists(arquivo));

        // A data field keeps its column whatever is typed in the panel.
        DesignerTermo outro(LayoutTermo::padrao(), arquivo, ui);
        const int extenso = outro.modelo().indice("EXTENSO");
        outro.selecionar(extenso);
        QVERIFY(outro.editorTexto()->isReadOnly());
        QCOMPARE(outro.modelo().elemento(extenso).texto, QString("EXTENSO"));
    }
};

PRESTADOR_QTEST_MAIN(TestDesignerTermo)
#include "tst_designer_termo.moc"
