#include "generator/analysis_window.h"
#include "support/qtest_main.h"

#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QFileInfo>

using namespace prestador;

class TestAnalysisWindow : public QObject {
    Q_OBJECT

    const QStringList linhas = {QStringLiteral("EFETUANDO ANALISE INICIAL"), QString(),
                                QStringLiteral("VERIFICANDO CPF/CNPJ DOS FORNECEDORES"),
                                QStringLiteral("Fornecedor: 000003 - COMERCIAL BETA com o CNPJ inválido"), QString(),
                                QString(), QStringLiteral("*******ANÁLISE CONCLUÍDA*******")};

private slots:
    void showsTheReportReadOnly() {
        TFrmAnalise w;
        w.setLinhas(linhas);
        QCOMPARE(w.windowTitle(), QStringLiteral("Análise de Inconsistências"));
        QVERIFY(w.Memo1()->isReadOnly());
        QCOMPARE(w.texto(), linhas.join(QLatin1Char('\n')));
        QCOMPARE(w.Memo1()->document()->blockCount(), linhas.size());
        QCOMPARE(w.BtnFechar()->text(), QStringLiteral("Fechar"));
        QCOMPARE(w.BtnImprimir()->text(), QStringLiteral("Imprimir"));
    }

    void fecharClosesTheModalWindow() {
        TFrmAnalise w;
        w.setLinhas(linhas);
        QSignalSpy finished(&w, &QDialog::finished);
        QTimer::singleShot(0, &w, [&w] { QTest::mouseClick(w.BtnFechar(), Qt::LeftButton); });
        w.exec();
        QCOMPARE(finished.count(), 1);
        QVERIFY(!w.isVisible());
    }

    void imprimirPrintsTheMemoText() {
        TFrmAnalise w;
        w.setLinhas(linhas);
        QString impresso;
        w.setImpressao([&impresso](const QString& texto, QWidget*) { impresso = texto; });
        QTest::mouseClick(w.BtnImprimir(), Qt::LeftButton);
        QCOMPARE(impresso, linhas.join(QLatin1Char('\n')));
    }

    void printedPageHasTheTitleAndEveryLine() {
        const auto doc = documentoAnalise(linhas.join(QLatin1Char('\n')));
        QCOMPARE(doc->firstBlock().text(), QStringLiteral("RESULTADO DA ANÁLISE DE INCONSISTÊNCIAS"));
        QCOMPARE(doc->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QStringList corpo;
        for (QTextBlock b = doc->firstBlock().next(); b.isValid(); b = b.next()) corpo << b.text();
        QCOMPARE(corpo, linhas);

        // One plain page on a PDF printer.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = test::freshDir(QStringLiteral("analise-impressa")) + QStringLiteral("/analise.pdf");
        printer.setOutputFileName(pdf);
        doc->print(&printer);
        QVERIFY(QFileInfo(pdf).size() > 0);
    }
};

PRESTADOR_QTEST_MAIN(TestAnalysisWindow)
#include "tst_analysis_window.moc"
