#include "generator/analysis_window.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace prestador {

std::unique_ptr<QTextDocument> documentoAnalise(const QString& texto) {
    auto doc = std::make_unique<QTextDocument>();
    QTextCursor c(doc.get());

    QTextBlockFormat titulo;
    titulo.setAlignment(Qt::AlignHCenter);
    titulo.setBottomMargin(12);
    QTextCharFormat negrito;
    negrito.setFontWeight(QFont::Bold);
    negrito.setFontPointSize(12);
    c.setBlockFormat(titulo);
    c.setCharFormat(negrito);
    c.insertText(tituloAnalise());

    QTextCharFormat corpo;
    corpo.setFontPointSize(9);
    c.insertBlock(QTextBlockFormat(), corpo);
    c.insertText(texto, corpo);
    return doc;
}

void imprimirAnalise(const QString& texto, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tituloAnalise());
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(tituloAnalise());
    const std::unique_ptr<QTextDocument> doc = documentoAnalise(texto);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&doc](QPrinter* p) { doc->print(p); });
    preview.exec();
}

TFrmAnalise::TFrmAnalise(QWidget* parent) : QDialog(parent), m_imprimirFn(imprimirAnalise) {
    setObjectName(QStringLiteral("FrmAnalise"));
    setWindowTitle(QStringLiteral("Análise de Inconsistências"));
    resize(760, 520);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);

    m_imprimir = new QPushButton(QStringLiteral("Imprimir"), this);
    m_imprimir->setObjectName(QStringLiteral("BtnImprimir"));
    m_imprimir->setAutoDefault(false);
    m_fechar = new QPushButton(QStringLiteral("Fechar"), this);
    m_fechar->setObjectName(QStringLiteral("BtnFechar"));
    m_fechar->setAutoDefault(false);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_imprimir);
    botoes->addWidget(m_fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_memo);
    layout->addLayout(botoes);

    connect(m_fechar, &QPushButton::clicked, this, &QDialog::close);
    connect(m_imprimir, &QPushButton::clicked, this, [this] {
        if (m_imprimirFn) m_imprimirFn(texto(), this);
    });
}

void TFrmAnalise::setLinhas(const QStringList& linhas) {
    m_memo->setPlainText(linhas.join(QLatin1Char('\n')));
}

QString TFrmAnalise::texto() const {
    return m_memo->toPlainText();
}

void TFrmAnalise::setImpressao(std::function<void(const QString&, QWidget*)> imprimir) {
    m_imprimirFn = std::move(imprimir);
}

}  // namespace prestador
