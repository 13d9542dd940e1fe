#include "generator/generation_log.h"
#include "generator/generation_log_view.h"
#include "support/qtest_main.h"

#include <QHeaderView>
#include <QTest>

using namespace prestador;

class TestGenerationLogView : public QObject {
    Q_OBJECT
private slots:
    void clickingATitleSortsAndClickingAgainReverses() {
        GenerationLog log;
        log.Log("REC0311.TXT", "Código do Órgão", "O código do órgão não pode ser vazio", "", 3);
        log.Log("EMP0311.TXT", "Código Função", "O código 99 de Função não existe na tabela oficial do TCE", "", 1);
        GenerationLogView view(&log);
        view.resize(800, 300);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QHeaderView* header = view.horizontalHeader();
        const auto clickTitle = [&](int column) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        };
        clickTitle(GenerationLog::Registro);
        QCOMPARE(view.model()->index(0, GenerationLog::Registro).data().toInt(), 1);
        QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
        clickTitle(GenerationLog::Registro);
        QCOMPARE(view.model()->index(0, GenerationLog::Registro).data().toInt(), 3);
        QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(header->sortIndicatorSection(), int(GenerationLog::Registro));

        view.autoSize();
        QCOMPARE(view.columnWidth(GenerationLog::Registro), QString("Nrº da Linha").size() * 10);
        QCOMPARE(view.columnWidth(GenerationLog::Descricao),
                 QString("O código 99 de Função não existe na tabela oficial do TCE").size() * 8);
    }
};

PRESTADOR_QTEST_MAIN(TestGenerationLogView)
#include "tst_generation_log_view.moc"
