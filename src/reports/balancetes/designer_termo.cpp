/*
 * Dialog that edits a LayoutTermo visually: its three bands (header, detail, summary) are stacked
 * on a graphics scene measured in millimetres, and each element is an ItemElementoTermo that can
 * be dragged, or resized by its lower-right corner. An item reports a finished drag or resize back
 * through itemMovido or itemRedimensionado. The designer stores the change in the layout and
 * pushes the stored element back into the item with atualizar. The side panel shows the selected
 * element (m_atual) and writes edits back. m_mostrando stops the panel's own signals from echoing
 * while it is being filled. m_alterado records unsaved edits, which done offers to save before
 * closing.
 */
#include "reports/balancetes/designer_termo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionGraphicsItem>
#include <QVBoxLayout>

namespace prestador::balancetes {

namespace {

using Elemento = LayoutTermo::Elemento;
using Faixa = LayoutTermo::Faixa;

constexpr double kEspaco = 9;   // mm between two bands on the canvas
constexpr double kCanto = 2;    // mm: the resizing corner
constexpr double kEscala = 3.4; // screen pixels per mm

// Indexed by the numeric value of Faixa (0 to 2), in the same order topoFaixa stacks the bands.
const char* const kTitulosFaixa[] = {"Cabeçalho", "Detalhe", "Sumário"};

// Gives the index into the alignment combo (left, centre, right, justified). Justification wins
// over any horizontal flag, and anything unmatched counts as left; aplicarPropriedades does the
// reverse mapping.
int indiceAlinhamento(const report::TextStyle& s) {
    if (s.justify) return 3;
    if (s.align & Qt::AlignHCenter) return 1;
    if (s.align & Qt::AlignRight) return 2;
    return 0;
}

}  // namespace

// One element on the canvas, in millimetres.
class ItemElementoTermo : public QGraphicsRectItem {
public:
    // ItemSendsGeometryChanges is what makes itemChange receive ItemPositionChange, so drags can
    // be constrained.
    ItemElementoTermo(DesignerTermo* designer, int indice) : m_designer(designer), m_indice(indice) {
        setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
        setAcceptHoverEvents(true);
    }

    int indice() const { return m_indice; }

    // Stores the element and places the item at the band top plus the element's band-relative
    // offset. m_sincronizando keeps itemChange from constraining this programmatic move. The 0.8
    // mm minimum height keeps zero-height elements such as lines visible and clickable.
    void atualizar(const Elemento& e) {
        m_elemento = e;
        m_topo = m_designer->topoFaixa(e.faixa);
        m_sincronizando = true;
        setRect(0, 0, e.ret.width(), qMax(e.ret.height(), 0.8));
        setPos(e.ret.x(), m_topo + e.ret.y());
        m_sincronizando = false;
        update();
    }

protected:
    // A drag position comes in scene coordinates. It is converted to band-relative, checked by
    // posicaoValida, then shifted back by the band top.
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override {
        if (change == ItemPositionChange && !m_sincronizando) {
            const QPointF naFaixa = value.toPointF() - QPointF(0, m_topo);
            return m_designer->posicaoValida(m_indice, naFaixa) + QPointF(0, m_topo);
        }
        return QGraphicsRectItem::itemChange(change, value);
    }

    void hoverMoveEvent(QGraphicsSceneHoverEvent* ev) override {
        setCursor(noCanto(ev->pos()) ? Qt::SizeFDiagCursor : Qt::SizeAllCursor);
        QGraphicsRectItem::hoverMoveEvent(ev);
    }

    void mousePressEvent(QGraphicsSceneMouseEvent* ev) override {
        // Resizing starts only with the left button inside the kCanto-mm square at the lower-right
        // corner; other presses are left to the default move and select handling.
        m_redimensionando = ev->button() == Qt::LeftButton && noCanto(ev->pos());
        QGraphicsRectItem::mousePressEvent(ev);
    }

    void mouseMoveEvent(QGraphicsSceneMouseEvent* ev) override {
        // While resizing, the rectangle runs from the item origin to the pointer, at least 1 mm
        // each way. The base handler is skipped so the item does not move at the same time.
        if (m_redimensionando) {
            setRect(0, 0, qMax(1.0, ev->pos().x()), qMax(1.0, ev->pos().y()));
            return;
        }
        QGraphicsRectItem::mouseMoveEvent(ev);
    }

    void mouseReleaseEvent(QGraphicsSceneMouseEvent* ev) override {
        QGraphicsRectItem::mouseReleaseEvent(ev);
        if (m_redimensionando) {
            m_redimensionando = false;
            m_designer->itemRedimensionado(m_indice, rect().size());
        } else if (pos() != QPointF(m_elemento.ret.x(), m_topo + m_elemento.ret.y())) {
            m_designer->itemMovido(m_indice, pos() - QPointF(0, m_topo));
        }
    }

    void paint(QPainter* p, const QStyleOptionGraphicsItem*, QWidget*) override {
        p->save();
        // Selected items get a solid blue frame; others get a grey dotted frame if visible, or a
        // dashed one if hidden. A width-0 cosmetic pen stays one pixel wide at any zoom.
        QPen moldura(isSelected() ? QColor(0, 90, 200) : QColor(150, 150, 150), 0,
                     isSelected() ? Qt::SolidLine : (m_elemento.visivel ? Qt::DotLine : Qt::DashLine));
        moldura.setCosmetic(true);
        p->setPen(moldura);
        p->drawRect(rect());
        const QColor tinta = m_elemento.visivel ? Qt::black : QColor(160, 160, 160);
        if (m_elemento.tipo == Elemento::Tipo::Linha) {
            p->setPen(QPen(tinta, 0.2));
            // A line element is drawn along the top edge of its rectangle with a 0.2 mm pen.
            p->drawLine(QPointF(0, 0), QPointF(rect().width(), 0));
        } else {
            const report::TextStyle& s = m_elemento.estilo;
            QFont f(s.family);
            // Converts points to mm (size × 25.4 / 72), then multiplies by 10 because the text is
            // drawn in a space scaled by 0.1, which gives integer pixel sizes a 0.1 mm step. For
            // example, 10 pt gives 3.53 mm, then 35 pixels, drawn 3.5 mm tall. The minimum of 1
            // keeps tiny sizes drawable.
            f.setPixelSize(qMax(1, qRound(s.size * 25.4 / 72 * 10)));
            f.setBold(s.bold);
            f.setItalic(s.italic);
            f.setUnderline(s.underline);
            int flags = s.justify ? Qt::AlignJustify : int(s.align & Qt::AlignHorizontal_Mask);
            flags |= Qt::AlignTop;
            if (s.wrap) flags |= Qt::TextWordWrap;
            // Field elements show their name in brackets, matching the text shown in the
            // properties panel.
            const QString texto = m_elemento.tipo == Elemento::Tipo::Campo
                ? QLatin1Char('[') + m_elemento.texto + QLatin1Char(']')
                : m_elemento.texto;
            p->scale(0.1, 0.1);
            p->setFont(f);
            p->setPen(tinta);
            // The text rectangle and clip are in the tenfold coordinates, so text that does not
            // fit is cut at the element's edges.
            const QRectF r(0, 0, rect().width() * 10, rect().height() * 10);
            p->setClipRect(r);
            p->drawText(r, flags, texto);
            p->setClipping(false);
            p->scale(10, 10);
        }
        if (isSelected()) {
            // The visible handle is 1 mm square, while noCanto accepts presses anywhere in the
            // larger kCanto square.
            const QRectF canto(rect().right() - 1, rect().bottom() - 1, 1, 1);
            p->fillRect(canto, QColor(0, 90, 200));
        }
        p->restore();
    }

private:
    // pos is in item coordinates, the same space as rect().
    bool noCanto(const QPointF& pos) const {
        return pos.x() >= rect().right() - kCanto && pos.y() >= rect().bottom() - kCanto;
    }

    DesignerTermo* m_designer;
    int m_indice;
    Elemento m_elemento;
    double m_topo = 0;
    bool m_redimensionando = false;
    bool m_sincronizando = false;
};

DesignerTermo::DesignerTermo(LayoutTermo layout, const QString& arquivo, Interaction& ui, QWidget* parent)
    : QDialog(parent), m_layout(std::move(layout)), m_arquivo(arquivo), m_ui(ui) {
    setWindowTitle(QStringLiteral("Layout - Termo de Conferência de Caixa"));
    resize(1100, 760);
    auto* principal = new QHBoxLayout(this);

    m_cena = new QGraphicsScene(this);
    m_vista = new QGraphicsView(m_cena, this);
    m_vista->setRenderHint(QPainter::Antialiasing);
    m_vista->setRenderHint(QPainter::TextAntialiasing);
    // Scaling the view makes one scene unit one millimetre, so layout values are used directly as
    // scene coordinates.
    m_vista->scale(kEscala, kEscala);
    m_vista->setBackgroundBrush(QColor(200, 200, 200));
    principal->addWidget(m_vista, 1);

    auto* painel = new QVBoxLayout;
    principal->addLayout(painel);
    auto* grupo = new QGroupBox(QStringLiteral("Elemento"), this);
    auto* form = new QFormLayout(grupo);
    m_nome = new QLabel(grupo);
    form->addRow(QStringLiteral("Nome:"), m_nome);
    m_texto = new QPlainTextEdit(grupo);
    m_texto->setMinimumWidth(280);
    form->addRow(QStringLiteral("Texto:"), m_texto);
    m_fonte = new QFontComboBox(grupo);
    form->addRow(QStringLiteral("Fonte:"), m_fonte);
    m_tamanho = new QDoubleSpinBox(grupo);
    m_tamanho->setRange(4, 72);
    m_tamanho->setDecimals(1);
    form->addRow(QStringLiteral("Tamanho:"), m_tamanho);
    m_negrito = new QCheckBox(QStringLiteral("Negrito"), grupo);
    m_italico = new QCheckBox(QStringLiteral("Itálico"), grupo);
    m_sublinhado = new QCheckBox(QStringLiteral("Sublinhado"), grupo);
    auto* estilos = new QHBoxLayout;
    estilos->addWidget(m_negrito);
    estilos->addWidget(m_italico);
    estilos->addWidget(m_sublinhado);
    form->addRow(QString(), estilos);
    m_alinhamento = new QComboBox(grupo);
    m_alinhamento->addItems({QStringLiteral("Esquerda"), QStringLiteral("Centro"), QStringLiteral("Direita"),
                             QStringLiteral("Justificado")});
    form->addRow(QStringLiteral("Alinhamento:"), m_alinhamento);
    m_visivel = new QCheckBox(QStringLiteral("Visível"), grupo);
    form->addRow(QString(), m_visivel);
    const char* const geo[] = {"Esquerda (mm):", "Topo (mm):", "Largura (mm):", "Altura (mm):"};
    // All four spin boxes feed aplicarGeometria, which applies position and size together
    // whichever one changed.
    for (int i = 0; i < 4; ++i) {
        m_geo[i] = new QDoubleSpinBox(grupo);
        m_geo[i]->setRange(0, 250);
        m_geo[i]->setDecimals(1);
        form->addRow(QString::fromUtf8(geo[i]), m_geo[i]);
        connect(m_geo[i], &QDoubleSpinBox::valueChanged, this, &DesignerTermo::aplicarGeometria);
    }
    painel->addWidget(grupo);

    auto* faixas = new QGroupBox(QStringLiteral("Altura das faixas (mm)"), this);
    auto* formFaixas = new QFormLayout(faixas);
    for (int f = 0; f < 3; ++f) {
        m_alturas[f] = new QDoubleSpinBox(faixas);
        m_alturas[f]->setRange(5, 250);
        m_alturas[f]->setDecimals(1);
        m_alturas[f]->setValue(m_layout.alturaFaixa(static_cast<Faixa>(f)));
        formFaixas->addRow(QString::fromUtf8(kTitulosFaixa[f]) + QLatin1Char(':'), m_alturas[f]);
        // A band height change rebuilds the scene, because the tops of the bands below it and
        // their items shift.
        connect(m_alturas[f], &QDoubleSpinBox::valueChanged, this, [this, f](double v) {
            m_layout.setAlturaFaixa(static_cast<Faixa>(f), v);
            alterar();
            montarCena();
        });
    }
    painel->addWidget(faixas);
    painel->addWidget(new QLabel(QStringLiteral("Marcadores do texto: <ano>, <mes>, <nome>"), this));
    painel->addStretch(1);
    auto* botoes = new QHBoxLayout;
    auto* btSalvar = new QPushButton(QStringLiteral("Salvar"), this);
    auto* btFechar = new QPushButton(QStringLiteral("Fechar"), this);
    botoes->addWidget(btSalvar);
    botoes->addWidget(btFechar);
    painel->addLayout(botoes);
    connect(btSalvar, &QPushButton::clicked, this, &DesignerTermo::salvar);
    connect(btFechar, &QPushButton::clicked, this, &QDialog::reject);

    connect(m_texto, &QPlainTextEdit::textChanged, this, &DesignerTermo::aplicarPropriedades);
    connect(m_fonte, &QFontComboBox::currentFontChanged, this, &DesignerTermo::aplicarPropriedades);
    connect(m_tamanho, &QDoubleSpinBox::valueChanged, this, &DesignerTermo::aplicarPropriedades);
    for (QCheckBox* c : {m_negrito, m_italico, m_sublinhado, m_visivel})
        connect(c, &QCheckBox::toggled, this, &DesignerTermo::aplicarPropriedades);
    connect(m_alinhamento, &QComboBox::currentIndexChanged, this, &DesignerTermo::aplicarPropriedades);
    // Only a single selected element item changes m_atual. Clearing the selection leaves the last
    // element shown in the panel.
    connect(m_cena, &QGraphicsScene::selectionChanged, this, [this] {
        const auto sel = m_cena->selectedItems();
        if (sel.size() == 1)
            if (auto* it = dynamic_cast<ItemElementoTermo*>(sel.first())) {
                m_atual = it->indice();
                mostrarPropriedades();
            }
    });

    montarCena();
    // Starts with the first element selected, or with the panel disabled when the layout has no
    // elements.
    selecionar(m_layout.elementos().empty() ? -1 : 0);
}

DesignerTermo::~DesignerTermo() = default;

// Each band starts one gap below the bands above it. For example, with a 40 mm header, the detail
// band starts at 9 + 40 + 9 = 58.
double DesignerTermo::topoFaixa(Faixa f) const {
    double y = kEspaco;
    for (int i = 0; i < static_cast<int>(f); ++i) y += m_layout.alturaFaixa(static_cast<Faixa>(i)) + kEspaco;
    return y;
}

void DesignerTermo::montarCena() {
    // Signals stay blocked while clearing and rebuilding, so the selection handler does not run on
    // items being destroyed. m_itens is cleared because clear() deletes its items.
    const QSignalBlocker bloqueio(m_cena);
    m_cena->clear();
    m_itens.clear();
    for (int f = 0; f < 3; ++f) {
        const Faixa faixa = static_cast<Faixa>(f);
        const double topo = topoFaixa(faixa);
        auto* fundo = m_cena->addRect(QRectF(0, topo, LayoutTermo::Largura, m_layout.alturaFaixa(faixa)),
                                      QPen(QColor(120, 120, 120), 0), QBrush(Qt::white));
        // Band backgrounds sit below the elements so they never cover them. Each title is placed
        // 5.5 mm above its band, inside the gap.
        fundo->setZValue(-1);
        auto* titulo = m_cena->addSimpleText(QString::fromUtf8(kTitulosFaixa[f]));
        QFont fonte = titulo->font();
        fonte.setPixelSize(4);
        titulo->setFont(fonte);
        titulo->setPos(0, topo - 5.5);
    }
    for (int i = 0; i < static_cast<int>(m_layout.elementos().size()); ++i) {
        auto* item = new ItemElementoTermo(this, i);
        m_cena->addItem(item);
        item->atualizar(m_layout.elemento(i));
        m_itens.push_back(item);
    }
    m_cena->setSceneRect(QRectF(-5, 0, LayoutTermo::Largura + 10, topoFaixa(Faixa::Sumario) +
                                                                      m_layout.alturaFaixa(Faixa::Sumario) + kEspaco));
    // Reselects the current element on the new items; the blocker keeps this from re-entering the
    // selection handler.
    if (m_atual >= 0 && m_atual < static_cast<int>(m_itens.size())) m_itens[static_cast<size_t>(m_atual)]->setSelected(true);
}

void DesignerTermo::selecionar(int indice) {
    m_atual = indice;
    {
        // Signals are blocked here, and mostrarPropriedades is called directly instead. An index
        // outside the items (such as -1) only clears the selection.
        const QSignalBlocker bloqueio(m_cena);
        m_cena->clearSelection();
        if (indice >= 0 && indice < static_cast<int>(m_itens.size()))
            m_itens[static_cast<size_t>(indice)]->setSelected(true);
    }
    mostrarPropriedades();
}

void DesignerTermo::mostrarPropriedades() {
    // m_mostrando makes aplicarPropriedades and aplicarGeometria ignore the signals fired by the
    // setValue and setChecked calls below.
    m_mostrando = true;
    const bool ha = m_atual >= 0 && m_atual < static_cast<int>(m_layout.elementos().size());
    for (QWidget* w : std::initializer_list<QWidget*>{m_texto, m_fonte, m_tamanho, m_negrito, m_italico, m_sublinhado,
                                                      m_alinhamento, m_visivel, m_geo[0], m_geo[1], m_geo[2], m_geo[3]})
        w->setEnabled(ha);
    if (ha) {
        const Elemento& e = m_layout.elemento(m_atual);
        const bool texto = e.tipo == Elemento::Tipo::Rotulo || e.tipo == Elemento::Tipo::Texto;
        const bool linha = e.tipo == Elemento::Tipo::Linha;
        m_nome->setText(e.nome);
        m_texto->setPlainText(e.tipo == Elemento::Tipo::Campo ? QLatin1Char('[') + e.texto + QLatin1Char(']')
                                                                : e.texto);
        // Only labels and free texts can be edited. Fields show their bracketed name read-only,
        // and lines also disable the font and alignment controls.
        m_texto->setReadOnly(!texto);
        for (QWidget* w : std::initializer_list<QWidget*>{m_fonte, m_tamanho, m_negrito, m_italico, m_sublinhado,
                                                          m_alinhamento})
            w->setEnabled(!linha);
        m_fonte->setCurrentFont(QFont(e.estilo.family));
        m_tamanho->setValue(e.estilo.size);
        m_negrito->setChecked(e.estilo.bold);
        m_italico->setChecked(e.estilo.italic);
        m_sublinhado->setChecked(e.estilo.underline);
        m_alinhamento->setCurrentIndex(indiceAlinhamento(e.estilo));
        m_visivel->setChecked(e.visivel);
        m_geo[0]->setValue(e.ret.x());
        m_geo[1]->setValue(e.ret.y());
        m_geo[2]->setValue(e.ret.width());
        m_geo[3]->setValue(e.ret.height());
    } else {
        m_nome->clear();
        m_texto->clear();
    }
    m_mostrando = false;
}

void DesignerTermo::aplicarPropriedades() {
    if (m_mostrando || m_atual < 0) return;
    const Elemento& e = m_layout.elemento(m_atual);
    // Text is written only for labels and free texts, so the bracketed field name shown in the
    // panel never reaches the layout.
    if (e.tipo == Elemento::Tipo::Rotulo || e.tipo == Elemento::Tipo::Texto) m_layout.setTexto(m_atual, m_texto->toPlainText());
    report::TextStyle s = e.estilo;
    s.family = m_fonte->currentFont().family();
    s.size = m_tamanho->value();
    s.bold = m_negrito->isChecked();
    s.italic = m_italico->isChecked();
    s.underline = m_sublinhado->isChecked();
    const Qt::Alignment horizontais[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignLeft};
    // The index is clamped at 0 so an empty combo cannot index before the table. Index 3 keeps
    // left alignment and sets justify, which also forces wrapping.
    const int a = qMax(0, m_alinhamento->currentIndex());
    s.align = horizontais[a] | Qt::AlignTop;
    s.justify = a == 3;
    if (s.justify) s.wrap = true;
    m_layout.setEstilo(m_atual, s);
    m_layout.setVisivel(m_atual, m_visivel->isChecked());
    m_itens[static_cast<size_t>(m_atual)]->atualizar(m_layout.elemento(m_atual));
    alterar();
}

void DesignerTermo::aplicarGeometria() {
    if (m_mostrando || m_atual < 0) return;
    m_layout.mover(m_atual, QPointF(m_geo[0]->value(), m_geo[1]->value()));
    m_layout.redimensionar(m_atual, QSizeF(m_geo[2]->value(), m_geo[3]->value()));
    m_itens[static_cast<size_t>(m_atual)]->atualizar(m_layout.elemento(m_atual));
    alterar();
    // Re-reads the element into the panel, so the spin boxes show what the layout stored after
    // mover and redimensionar.
    mostrarPropriedades();
}

void DesignerTermo::itemMovido(int indice, const QPointF& naFaixa) {
    m_layout.mover(indice, naFaixa);
    m_itens[static_cast<size_t>(indice)]->atualizar(m_layout.elemento(indice));
    alterar();
    // The panel is refreshed only when the changed element is the one it shows.
    if (indice == m_atual) mostrarPropriedades();
}

void DesignerTermo::itemRedimensionado(int indice, const QSizeF& tamanho) {
    m_layout.redimensionar(indice, tamanho);
    m_itens[static_cast<size_t>(indice)]->atualizar(m_layout.elemento(indice));
    alterar();
    if (indice == m_atual) mostrarPropriedades();
}

void DesignerTermo::alterar() {
    m_alterado = true;
}

bool DesignerTermo::salvar() {
    QString erro;
    // On failure the error is shown and m_alterado stays set, so closing will still offer to save.
    if (!m_layout.salvar(m_arquivo, &erro)) {
        m_ui.error(QStringLiteral("Não foi possível gravar o layout em ") + m_arquivo + QStringLiteral(": ") + erro);
        return false;
    }
    m_alterado = false;
    return true;
}

void DesignerTermo::done(int r) {
    // Every close path, including Fechar through reject, passes here. With unsaved edits,
    // answering yes saves first and the dialog stays open if saving fails; answering no closes and
    // drops the edits.
    if (m_alterado &&
        m_ui.ask(QStringLiteral("Atenção"), QStringLiteral("O layout foi alterado. Deseja salvar as alterações?"),
                 Interaction::Answer::Yes) &&
        !salvar())
        return;
    QDialog::done(r);
}

}  // namespace prestador::balancetes
