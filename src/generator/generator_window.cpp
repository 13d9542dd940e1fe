#include "generator/generator_window.h"

#include "app/message_box_interaction.h"
#include "data/data_module.h"
#include "data/installation.h"
#include "errors/app_exception.h"
#include "generator/analysis_window.h"
#include "generator/generation_log_view.h"
#include "generator/generator_parameters.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace prestador {

// The window's side of the run's interaction: messages and questions go to
// the window's boxes (or a test's script), progress goes to the two bars and
// then lets pending events through.
class InteracaoGerador : public Interaction {
public:
    InteracaoGerador(Interaction& saida, QProgressBar* p1, QProgressBar* p2) : m_saida(saida), m_p1(p1), m_p2(p2) {}

    void message(Icon icon, const QString& caption, const QString& text) override {
        m_saida.message(icon, caption, text);
    }
    bool ask(const QString& caption, const QString& text, Answer defaultAnswer) override {
        return m_saida.ask(caption, text, defaultAnswer);
    }
    int choose(const QString& caption, const QString& text, const QStringList& buttons) override {
        return m_saida.choose(caption, text, buttons);
    }
    void progress(int part, int parts, int channel) override {
        QProgressBar* bar = channel == 0 ? m_p1 : m_p2;
        if (bar) {
            bar->setMaximum(qMax(1, parts));
            bar->setValue(qBound(0, part, qMax(1, parts)));
        }
        m_saida.progress(part, parts, channel);
    }
    void status(const QString& text) override { m_saida.status(text); }

private:
    Interaction& m_saida;
    QPointer<QProgressBar> m_p1;
    QPointer<QProgressBar> m_p2;
};

namespace {

// The generator's message boxes; the payment dialog "DIARIO TCE" is an
// information box with its two buttons 80 pixels wide and the hand cursor.
class CaixasGerador : public MessageBoxInteraction {
public:
    explicit CaixasGerador(QWidget* janela) : MessageBoxInteraction(janela), m_janela(janela) {}

    int choose(const QString& caption, const QString& text, const QStringList& buttons) override {
        if (caption != QLatin1String("DIARIO TCE")) return MessageBoxInteraction::choose(caption, text, buttons);
        QMessageBox box(m_janela && m_janela->isVisible() ? m_janela.data() : QApplication::activeWindow());
        box.setIcon(QMessageBox::Information);
        box.setWindowTitle(caption);
        box.setTextFormat(Qt::PlainText);
        box.setText(displayText(text));
        QList<QAbstractButton*> botoes;
        for (const QString& b : buttons) {
            QPushButton* botao = box.addButton(b, QMessageBox::ActionRole);
            botao->setFixedWidth(80);
            botao->setCursor(Qt::PointingHandCursor);
            botoes << botao;
        }
        box.exec();
        return static_cast<int>(botoes.indexOf(box.clickedButton()));
    }

private:
    QPointer<QWidget> m_janela;
};

// The state icons of the file list and its legend.
QIcon iconeEstado(FileState estado) {
    QColor cor;
    switch (estado) {
    case FileState::Sucesso: cor = QColor(0x2E, 0x7D, 0x32); break;
    case FileState::ComErros: cor = QColor(0xC6, 0x28, 0x28); break;
    case FileState::SemRegistros: cor = QColor(0x9E, 0x9E, 0x9E); break;
    case FileState::Preenchendo: cor = QColor(0xF9, 0xA8, 0x25); break;
    }
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(cor.darker(140));
    p.setBrush(cor);
    p.drawEllipse(QRectF(2, 2, 12, 12));
    p.setPen(QPen(Qt::white, 2));
    switch (estado) {
    case FileState::Sucesso: p.drawPolyline(QPolygonF({QPointF(5, 8), QPointF(7, 10.5), QPointF(11, 5.5)})); break;
    case FileState::ComErros:
        p.drawLine(QPointF(5.5, 5.5), QPointF(10.5, 10.5));
        p.drawLine(QPointF(10.5, 5.5), QPointF(5.5, 10.5));
        break;
    case FileState::SemRegistros: p.drawLine(QPointF(5, 8), QPointF(11, 8)); break;
    case FileState::Preenchendo: p.drawLine(QPointF(8, 4.5), QPointF(8, 11.5)); break;
    }
    return QIcon(pm);
}

// The file list as the window shows it: the state icon in the first column,
// the rows "COM ERROS!" painted with the button face colour.
class ListaArquivos : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::DecorationRole && index.column() == FileList::Arquivo)
            return iconeEstado(static_cast<FileState>(QIdentityProxyModel::data(index, Qt::UserRole).toInt()));
        if (role == Qt::BackgroundRole) {
            const QModelIndex status = index.sibling(index.row(), FileList::Status);
            if (QIdentityProxyModel::data(status, Qt::DisplayRole).toString() == QLatin1String("COM ERROS!"))
                return QApplication::palette().brush(QPalette::Button);
        }
        return QIdentityProxyModel::data(index, role);
    }
};

QLabel* legenda(FileState estado, const QString& texto, QWidget* parent) {
    auto* w = new QLabel(parent);
    w->setTextFormat(Qt::PlainText);
    w->setText(texto);
    auto* icone = new QLabel(parent);
    icone->setPixmap(iconeEstado(estado).pixmap(16, 16));
    icone->setObjectName(QStringLiteral("icone") + texto);
    w->setBuddy(icone);
    return w;
}

}  // namespace

TFrmGeraSicom::TFrmGeraSicom(Database& db, const QString& pastaDados, const QString& pastaTabelas, Interaction* ui,
                             QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("FrmGeraSicom"));
    setWindowTitle(QStringLiteral("Gerador de Arquivos Texto (SICOM)"));
    resize(900, 640);

    m_paginas = new QTabWidget(this);
    m_paginas->setObjectName(QStringLiteral("PageControl1"));
    m_paginas->addTab(montaAbaGeracao(), QStringLiteral("Geração de Arquivos"));

    if (!ui) {
        m_caixas = std::make_unique<CaixasGerador>(this);
        ui = m_caixas.get();
    }
    m_interacao = std::make_unique<InteracaoGerador>(*ui, m_p1, m_p2);
    m_run = std::make_unique<GeracaoSicom>(db, *m_interacao, pastaDados, pastaTabelas);

    auto* abaLog = new QWidget;
    auto* logLayout = new QVBoxLayout(abaLog);
    m_grade = new GenerationLogView(&m_run->log(), abaLog);
    m_grade->setObjectName(QStringLiteral("DBGrid1"));
    logLayout->addWidget(m_grade, 1);
    auto* imprimir = new QPushButton(QStringLiteral("Imprimir"), abaLog);
    imprimir->setEnabled(false);  // printing the log is not part of the system
    auto* logBotoes = new QHBoxLayout;
    logBotoes->addStretch(1);
    logBotoes->addWidget(imprimir);
    logLayout->addLayout(logBotoes);
    m_paginas->addTab(abaLog, QStringLiteral("Log de Erros"));

    m_abaSql = new QWidget;
    m_abaSql->setObjectName(QStringLiteral("TabSQL"));
    auto* sqlLayout = new QVBoxLayout(m_abaSql);
    m_memo = new QPlainTextEdit(m_abaSql);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setReadOnly(true);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    sqlLayout->addWidget(m_memo);
    m_paginas->addTab(m_abaSql, QStringLiteral("SQL Utilizado"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_paginas);

    auto* atalho = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10), this);
    atalho->setContext(Qt::WidgetWithChildrenShortcut);
    connect(atalho, &QShortcut::activated, this, &TFrmGeraSicom::alternaAbaSql);

    auto* modelo = new ListaArquivos(this);
    modelo->setSourceModel(&m_run->arquivos());
    m_lstArqs->setModel(modelo);
    connect(modelo, &QAbstractItemModel::rowsInserted, m_lstArqs, [this] { m_lstArqs->scrollToBottom(); });

    connect(m_run.get(), &GeracaoSicom::analiseComInconsistencias, this, &TFrmGeraSicom::mostraAnalise);
    connect(m_run.get(), &GeracaoSicom::arquivoFechado, this, [this] { atualizaSql(); });
    connect(m_run.get(), &GeracaoSicom::compactando, this,
            [this](const QString& pasta) { setWindowTitle(QDir::toNativeSeparators(pasta)); });
    connect(m_balancetes, &QCheckBox::clicked, this, &TFrmGeraSicom::marcaBalancetes);
    connect(m_sb, &QToolButton::clicked, this, &TFrmGeraSicom::escolhePasta);
    connect(m_confirma, &QPushButton::clicked, this, &TFrmGeraSicom::confirmar);
    connect(m_fecharBotao, &QPushButton::clicked, this, &TFrmGeraSicom::fechar);

    abrir();
}

TFrmGeraSicom::~TFrmGeraSicom() = default;

TFrmGeraSicom* TFrmGeraSicom::criar(QWidget* parent) {
    return new TFrmGeraSicom(DM().Conexao(), CaminhoDB(QStringLiteral("D")), CaminhoDB(QStringLiteral("TD")), nullptr,
                             parent);
}

QWidget* TFrmGeraSicom::montaAbaGeracao() {
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);

    auto* titulo = new QLabel(QStringLiteral("Gerador de Arquivos Texto (SICOM)"), aba);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.4);
    titulo->setFont(f);
    v->addWidget(titulo);

    auto* topo = new QHBoxLayout;
    auto* campos = new QFormLayout;
    m_cbMes = new QComboBox(aba);
    m_cbMes->setObjectName(QStringLiteral("CbMes"));
    m_cbMes->addItems(GeracaoSicom::meses());
    campos->addRow(QStringLiteral("Mês de Referência"), m_cbMes);
    m_cbTipoBal = new QComboBox(aba);
    m_cbTipoBal->setObjectName(QStringLiteral("CbTipoBal"));
    m_cbTipoBal->setMinimumContentsLength(40);
    campos->addRow(QStringLiteral("Tipo de Balancete"), m_cbTipoBal);
    auto* local = new QHBoxLayout;
    m_edtLocal = new QLineEdit(aba);
    m_edtLocal->setObjectName(QStringLiteral("edtLocal"));
    m_edtLocal->setReadOnly(true);
    m_sb = new QToolButton(aba);
    m_sb->setObjectName(QStringLiteral("sb"));
    m_sb->setText(QStringLiteral("..."));
    local->addWidget(m_edtLocal, 1);
    local->addWidget(m_sb);
    campos->addRow(QStringLiteral("Local onde o arquivo será gerado"), local);
    topo->addLayout(campos, 1);

    m_box = new QGroupBox(QStringLiteral("Arquivos a serem Gerados"), aba);
    m_box->setObjectName(QStringLiteral("Box"));
    auto* itens = new QVBoxLayout(m_box);
    m_ppaLoa = new QCheckBox(QStringLiteral("PPA/LOA"), m_box);
    m_balancetes = new QCheckBox(QStringLiteral("BALANCETES"), m_box);
    itens->addWidget(m_ppaLoa);
    itens->addWidget(m_balancetes);
    topo->addWidget(m_box);
    v->addLayout(topo);

    m_lstArqs = new QTreeView(aba);
    m_lstArqs->setObjectName(QStringLiteral("lstArqs"));
    m_lstArqs->setRootIsDecorated(false);
    m_lstArqs->setUniformRowHeights(true);
    m_lstArqs->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lstArqs->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(m_lstArqs, 1);

    auto* legendas = new QHBoxLayout;
    const std::pair<FileState, QString> itensLegenda[] = {
        {FileState::Sucesso, QStringLiteral("Arquivo Gerado com Sucesso")},
        {FileState::ComErros, QStringLiteral("Arquivo Criado com Erros")},
        {FileState::Preenchendo, QStringLiteral("Arquivo sendo Preenchido")},
        {FileState::SemRegistros, QStringLiteral("Arquivo sem Registros")},
    };
    for (const auto& [estado, texto] : itensLegenda) {
        QLabel* rotulo = legenda(estado, texto, aba);
        legendas->addWidget(rotulo->buddy());
        legendas->addWidget(rotulo);
        legendas->addSpacing(12);
    }
    legendas->addStretch(1);
    v->addLayout(legendas);

    auto* barras = new QFormLayout;
    m_p1 = new QProgressBar(aba);
    m_p1->setObjectName(QStringLiteral("p1"));
    m_p1->setValue(0);
    m_p2 = new QProgressBar(aba);
    m_p2->setObjectName(QStringLiteral("p2"));
    m_p2->setValue(0);
    barras->addRow(QStringLiteral("Tipo de Arquivo"), m_p1);
    barras->addRow(QStringLiteral("Arquivo Atual"), m_p2);
    v->addLayout(barras);

    auto* botoes = new QHBoxLayout;
    m_ckZipar = new QCheckBox(QStringLiteral("Zipar Arquivos Gerados?"), aba);
    m_ckZipar->setObjectName(QStringLiteral("CkZipar"));
    m_ckZipar->setChecked(true);
    botoes->addWidget(m_ckZipar);
    botoes->addStretch(1);
    m_confirma = new QPushButton(QStringLiteral("Confirmar"), aba);
    m_confirma->setObjectName(QStringLiteral("BtnConfirma"));
    m_fecharBotao = new QPushButton(QStringLiteral("Fechar"), aba);
    m_fecharBotao->setObjectName(QStringLiteral("BtnFechar"));
    botoes->addWidget(m_confirma);
    botoes->addWidget(m_fecharBotao);
    v->addLayout(botoes);
    return aba;
}

void TFrmGeraSicom::abrir() {
    m_ppaLoa->setChecked(false);
    m_balancetes->setChecked(false);
    marcaBalancetes(false);
    m_paginas->setTabVisible(indiceAbaSql(), false);
    m_paginas->setCurrentIndex(0);

    m_cbTipoBal->clear();
    m_cbTipoBal->addItems(m_run->entidades());
    m_cbTipoBal->setCurrentIndex(-1);

    const ParametrosGerador p = ParametrosGerador::ler(m_run->pastaDados());
    const int posicao = p.tipoArquivo == -1 ? 1 : p.tipoArquivo;
    if (posicao == 0) {
        m_ppaLoa->setChecked(true);
    } else if (posicao == 1) {
        m_balancetes->setChecked(true);
        marcaBalancetes(true);
    }
    m_edtLocal->setText(p.caminho);
    m_cbMes->setCurrentIndex(p.cbMes < m_cbMes->count() ? p.cbMes : -1);
    m_cbTipoBal->setCurrentIndex(p.cbTipoBal < m_cbTipoBal->count() ? p.cbTipoBal : -1);
}

void TFrmGeraSicom::marcaBalancetes(bool marcado) {
    m_cbMes->setEnabled(marcado);
    m_cbTipoBal->setEnabled(marcado);
    m_cbMes->setCurrentIndex(marcado && m_cbMes->count() > 0 ? 0 : -1);
    m_cbTipoBal->setCurrentIndex(marcado && m_cbTipoBal->count() > 0 ? 0 : -1);
}

void TFrmGeraSicom::escolhePasta() {
    const QString pasta = QFileDialog::getExistingDirectory(this, QStringLiteral("Local onde o arquivo será gerado"),
                                                            m_edtLocal->text());
    if (pasta.isEmpty()) return;
    QString texto = QDir::toNativeSeparators(pasta);
    if (!texto.endsWith(QDir::separator())) texto += QDir::separator();
    m_edtLocal->setText(texto);
}

void TFrmGeraSicom::alternaAbaSql() {
    const bool mostrar = !m_paginas->isTabVisible(indiceAbaSql());
    m_paginas->setTabVisible(indiceAbaSql(), mostrar);
    m_paginas->setCurrentIndex(mostrar ? indiceAbaSql() : 0);
}

PedidoGeracao TFrmGeraSicom::pedido() const {
    PedidoGeracao p;
    p.caminho = m_edtLocal->text();
    p.ppaLoa = m_ppaLoa->isChecked();
    p.balancete = m_balancetes->isChecked();
    p.cbMes = m_cbMes->currentIndex();
    p.cbTipoBal = m_cbTipoBal->currentIndex();
    p.textoMes = m_cbMes->currentIndex() >= 0 ? m_cbMes->currentText() : QString();
    p.textoEntidade = m_cbTipoBal->currentIndex() >= 0 ? m_cbTipoBal->currentText() : QString();
    p.zipar = m_ckZipar->isChecked();
    return p;
}

void TFrmGeraSicom::mostraAnalise(const QStringList& linhas) {
    TFrmAnalise analise(this);
    analise.setLinhas(linhas);
    analise.exec();
}

void TFrmGeraSicom::atualizaSql() {
    const QString texto = m_run->sqlUtilizado().join(QLatin1Char('\n'));
    if (m_memo->toPlainText() != texto) m_memo->setPlainText(texto);
}

void TFrmGeraSicom::confirmar() {
    if (m_rodando) return;
    const PedidoGeracao p = pedido();
    m_rodando = true;
    m_confirma->setEnabled(false);
    m_ckZipar->setEnabled(false);

    std::exception_ptr erro;
    GeracaoSicom::Fim fim = GeracaoSicom::Fim::Parada;
    try {
        fim = m_run->Confirmar(p);
    } catch (...) {
        erro = std::current_exception();
    }
    m_rodando = false;
    atualizaSql();

    if (erro) {
        // The error ends the run; "Confirmar" stays disabled until the window
        // is opened again.
        verificaAppException();
        TfrmAppException::instance()->AppException(erro);
    } else {
        m_confirma->setEnabled(true);
        m_ckZipar->setEnabled(true);
        if (fim == GeracaoSicom::Fim::Parada && m_run->motivo() == GeracaoSicom::Motivo::Pasta)
            m_edtLocal->setFocus();
        if (fim == GeracaoSicom::Fim::Concluida && m_run->Erro() > 0) m_grade->autoSize();
    }
    if (m_fecharAoTerminar) moldura()->close();
}

QWidget* TFrmGeraSicom::moldura() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) return sub;
    return this;
}

void TFrmGeraSicom::fechar() { moldura()->close(); }

void TFrmGeraSicom::closeEvent(QCloseEvent* event) {
    if (m_rodando) {
        // The run ends after the file being written; the window goes away then.
        m_run->pararGeracao();
        m_fecharAoTerminar = true;
        moldura()->hide();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace prestador
