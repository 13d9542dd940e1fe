#pragma once

#include "common/interaction.h"
#include "reports/balancetes/layout_termo.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFontComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QPlainTextEdit;

namespace prestador::balancetes {

class ItemElementoTermo;

// The layout designer of the "Termo de Conferência de Caixa": the three
// bands drawn to scale with their elements, which the user selects, drags,
// resizes by the lower right corner, and edits (text, font, alignment,
// visibility, exact position) in the panel beside them. "Salvar" writes
// TERMO.LAY; closing with unsaved changes asks whether to save them.
class DesignerTermo : public QDialog {
    Q_OBJECT
public:
    DesignerTermo(LayoutTermo layout, const QString& arquivo, Interaction& ui, QWidget* parent = nullptr);
    ~DesignerTermo() override;

    const LayoutTermo& modelo() const { return m_layout; }
    bool alterado() const { return m_alterado; }
    int selecionado() const { return m_atual; }
    void selecionar(int indice);
    // Writes TERMO.LAY; false (after telling the user) when it cannot.
    bool salvar();

    QGraphicsScene* cena() const { return m_cena; }
    QPlainTextEdit* editorTexto() const { return m_texto; }
    QDoubleSpinBox* tamanhoFonte() const { return m_tamanho; }
    QCheckBox* negrito() const { return m_negrito; }

    // Called by the canvas items.
    double topoFaixa(LayoutTermo::Faixa f) const;
    QPointF posicaoValida(int indice, const QPointF& naFaixa) const { return m_layout.posicaoValida(indice, naFaixa); }
    void itemMovido(int indice, const QPointF& naFaixa);
    void itemRedimensionado(int indice, const QSizeF& tamanho);

protected:
    void done(int r) override;

private:
    void montarCena();
    void mostrarPropriedades();
    void aplicarPropriedades();
    void aplicarGeometria();
    void alterar();

    LayoutTermo m_layout;
    QString m_arquivo;
    Interaction& m_ui;
    bool m_alterado = false;
    bool m_mostrando = false;
    int m_atual = -1;

    QGraphicsScene* m_cena;
    QGraphicsView* m_vista;
    std::vector<ItemElementoTermo*> m_itens;
    QLabel* m_nome;
    QPlainTextEdit* m_texto;
    QFontComboBox* m_fonte;
    QDoubleSpinBox* m_tamanho;
    QCheckBox* m_negrito;
    QCheckBox* m_italico;
    QCheckBox* m_sublinhado;
    QComboBox* m_alinhamento;
    QCheckBox* m_visivel;
    QDoubleSpinBox* m_geo[4];
    QDoubleSpinBox* m_alturas[3];
};

}  // namespace prestador::balancetes
