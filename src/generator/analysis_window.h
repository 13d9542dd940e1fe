#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QPlainTextEdit;
class QPushButton;
class QTextDocument;

namespace prestador {

// The title of the printed result of the inconsistency analysis.
inline QString tituloAnalise() { return QStringLiteral("RESULTADO DA ANÁLISE DE INCONSISTÊNCIAS"); }

// The page printed by "Imprimir": the title and the report's lines.
std::unique_ptr<QTextDocument> documentoAnalise(const QString& texto);
// Prints the report through the print preview (from which the user prints).
void imprimirAnalise(const QString& texto, QWidget* parent);

// "Análise de Inconsistências": shows the findings of the analysis run before
// the BALANCETE files are written, with "Fechar" and "Imprimir".
class TFrmAnalise : public QDialog {
    Q_OBJECT
public:
    explicit TFrmAnalise(QWidget* parent = nullptr);

    // The report, one line per line of the analysis.
    void setLinhas(const QStringList& linhas);
    QString texto() const;

    QPlainTextEdit* Memo1() const { return m_memo; }
    QPushButton* BtnFechar() const { return m_fechar; }
    QPushButton* BtnImprimir() const { return m_imprimir; }

    // What "Imprimir" does with the report's text (the print preview unless
    // replaced).
    void setImpressao(std::function<void(const QString& texto, QWidget* parent)> imprimir);

private:
    QPlainTextEdit* m_memo;
    QPushButton* m_fechar;
    QPushButton* m_imprimir;
    std::function<void(const QString&, QWidget*)> m_imprimirFn;
};

}  // namespace prestador
