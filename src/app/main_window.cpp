#include "app/main_window.h"

#include "app/group_bar.h"
#include "app/version.h"
#include "app/wait_window.h"
#include "common/ini_file.h"
#include "data/data_module.h"
#include "data/installation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace prestador {

namespace {

const QString kDesignCaption = QStringLiteral("SICOM - 2012");

// The scrolling text of the status bar.
class ScrollingLabel : public QLabel {
public:
    ScrollingLabel(const QString& text, QWidget* parent) : QLabel(parent), m_text(text + QStringLiteral("     ")) {
        setMinimumWidth(300);
        setMaximumWidth(300);
        auto* timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this] {
            m_offset = (m_offset + 1) % static_cast<int>(m_text.size());
            setText(m_text.mid(m_offset) + m_text.left(m_offset));
        });
        timer->start(50 * 4);
        setText(m_text);
    }

private:
    QString m_text;
    int m_offset = 0;
};

// A picture across the top of the window.
class Banner : public QWidget {
public:
    explicit Banner(QWidget* parent) : QWidget(parent) { setFixedHeight(56); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, QColor(0x1F, 0x4E, 0x79));
        g.setColorAt(1, QColor(0x9D, 0xC3, 0xE6));
        p.fillRect(rect(), g);
        p.setPen(Qt::white);
        QFont f = font();
        f.setPointSize(16);
        f.setBold(true);
        p.setFont(f);
        p.drawText(rect().adjusted(16, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("SICOM - Tribunal de Contas do Estado de Mato Grosso do Sul"));
    }
};

QIcon iconFor(const QString& text, QStyle* style) {
    if (text == QLatin1String("Analisador Web")) return style->standardIcon(QStyle::SP_DriveNetIcon);
    if (text.startsWith(QLatin1String("Gerador"))) return style->standardIcon(QStyle::SP_FileDialogNewFolder);
    if (text == QLatin1String("Cadastros")) return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    if (text == QLatin1String("Anexos") || text == QLatin1String("Balancete Mensal") || text == QLatin1String("LRF Simples"))
        return style->standardIcon(QStyle::SP_FileDialogContentsView);
    return style->standardIcon(QStyle::SP_FileDialogListView);
}

}  // namespace

TFrmPrincipalMS8_Sicom::TFrmPrincipalMS8_Sicom(Interaction& ui, QWidget* parent)
    : QMainWindow(parent), m_ui(ui) {
    setObjectName(QStringLiteral("FrmPrincipalMS8_Sicom"));
    setWindowTitle(captionFor(QCoreApplication::applicationDirPath()));
    m_launcher = [](const QString& cmd) { return AbreModulo(cmd); };
    m_urlOpener = [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); };
    m_connector = [this] {
        DM().connect(m_ui, [] {
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(1); });
        });
    };

    auto* central = new QWidget(this);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    setCentralWidget(central);

    // Banner with "Sair" at its right edge.
    auto* banner = new Banner(central);
    auto* bannerLayout = new QHBoxLayout(banner);
    bannerLayout->addStretch(1);
    auto* sairButton = new QToolButton(banner);
    sairButton->setObjectName(QStringLiteral("BtnSair"));
    sairButton->setText(QStringLiteral("Sair"));
    sairButton->setAutoRaise(true);
    sairButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    sairButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    sairButton->setStyleSheet(QStringLiteral("QToolButton { color: #1F1F1F; font-weight: bold; }"));
    connect(sairButton, &QToolButton::clicked, this, &TFrmPrincipalMS8_Sicom::sair);
    bannerLayout->addWidget(sairButton);
    outer->addWidget(banner);

    auto* body = new QWidget(central);
    auto* bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    auto* left = new QWidget(body);
    left->setFixedWidth(190);
    buildGroupBar(left);
    bodyLayout->addWidget(left);
    m_mdi = new QMdiArea(body);
    m_mdi->setBackground(QColor(0xE7, 0xEC, 0xF2));
    bodyLayout->addWidget(m_mdi, 1);
    outer->addWidget(body, 1);

    buildStatusBar();
}

QString TFrmPrincipalMS8_Sicom::captionFor(const QString& programFolder) {
    const QDir dir(programFolder);
    QString found;
    for (const QString& entry : dir.entryList(QDir::Files)) {
        if (entry.compare(QLatin1String("PRESTADOR.exe"), Qt::CaseInsensitive) == 0 ||
            entry.compare(QLatin1String("prestador"), Qt::CaseInsensitive) == 0) {
            found = dir.filePath(entry);
            break;
        }
    }
    if (found.isEmpty()) return kDesignCaption;
    const QDateTime modified = QFileInfo(found).lastModified();
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return QStringLiteral("ZUNA 8.0 - MÓDULO TCE/MS (SICOM) - Atualizado dia ") +
           br.toString(modified.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           br.toString(modified.time(), QStringLiteral("HH:mm:ss")) + QStringLiteral(" - Versão : ") + GetBuildInfo();
}

QString TFrmPrincipalMS8_Sicom::geradorXmlPrograma(int exercicio) {
    return exercicio <= 2009 ? QStringLiteral("geraxml2009.exe") : QStringLiteral("geraxml2010.exe");
}

QString TFrmPrincipalMS8_Sicom::analisadorWebUrl() {
    // The host may be set per installation ("Analisador_Web" of section ZUNA).
    QString host = IniFile::read(Installation::programConfigPath(), QStringLiteral("ZUNA"),
                                 QStringLiteral("Analisador_Web"), QStringLiteral("https://sicom.tce.ms.gov.br"));
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    return host + QStringLiteral("/saepc/principal.jsp");
}

void TFrmPrincipalMS8_Sicom::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StsMain"));
    bar->addWidget(new ScrollingLabel(QStringLiteral("Tribunal de Contas do Estado do Mato Grosso Do Sul"), bar));
    auto* date = new QLabel(bar);
    auto* time = new QLabel(bar);
    auto tick = [date, time] {
        const QLocale br(QLocale::Portuguese, QLocale::Brazil);
        const QDateTime now = QDateTime::currentDateTime();
        date->setText(br.toString(now.date(), QLocale::LongFormat));
        time->setText(now.time().toString(QStringLiteral("H:mm:ss")));
    };
    tick();
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, tick);
    clock->start(1000);
    date->setMinimumWidth(date->fontMetrics().horizontalAdvance(QStringLiteral("quarta-feira, 30 de setembro de 2026")) + 8);
    time->setMinimumWidth(time->fontMetrics().horizontalAdvance(QStringLiteral("00:00:00")) + 8);
    bar->addWidget(date);
    bar->addWidget(time);
    m_exerc = new QLabel(bar);
    m_exerc->setObjectName(QStringLiteral("Exerc"));
    m_exerc->setMinimumWidth(50);
    bar->addWidget(m_exerc);
    m_cliente = new QLabel(bar);
    m_cliente->setObjectName(QStringLiteral("SCliente"));
    bar->addWidget(m_cliente, 1);
    m_vrs = new QLabel(bar);
    m_vrs->setObjectName(QStringLiteral("Vrs"));
    bar->addPermanentWidget(m_vrs);
}

void TFrmPrincipalMS8_Sicom::buildGroupBar(QWidget* left) {
    auto* layout = new QVBoxLayout(left);
    layout->setContentsMargins(0, 0, 0, 0);
    m_groups = new GroupBar(left);
    m_groups->setObjectName(QStringLiteral("RzGroupBar1"));
    layout->addWidget(m_groups, 1);
    auto* logo = new QLabel(makerName(), left);
    logo->setAlignment(Qt::AlignCenter);
    logo->setFixedHeight(40);
    logo->setStyleSheet(QStringLiteral("QLabel { color: #1F4E79; font-weight: bold; font-size: 14pt; }"));
    layout->addWidget(logo);

    m_cadastros = new QMenu(this);
    m_cadastros->setObjectName(QStringLiteral("PopupMenu1"));

    const QStringList groupNames = {QStringLiteral("SICOM"), QStringLiteral("Configurações"),
                                    QStringLiteral("Cadastros"), QStringLiteral("Relatórios")};
    for (const QString& g : groupNames) m_groups->addGroup(g);

    QToolButton* cadastrosButton =
        m_groups->addButton(2, QStringLiteral("Cadastros"), iconFor(QStringLiteral("Cadastros"), style()));
    connect(cadastrosButton, &QToolButton::clicked, this, [this, cadastrosButton] {
        m_cadastros->popup(cadastrosButton->mapToGlobal(QPoint(0, cadastrosButton->height())));
    });

    for (const WindowEntry& e : windowCatalogue()) {
        if (e.group == QLatin1String("Cadastros")) {
            QAction* a = m_cadastros->addAction(e.button);
            connect(a, &QAction::triggered, this, [this, &e] { open(e); });
            continue;
        }
        QToolButton* b = m_groups->addButton(static_cast<int>(groupNames.indexOf(e.group)), e.button,
                                             iconFor(e.button, style()));
        connect(b, &QToolButton::clicked, this, [this, &e] { open(e); });
    }
}

QToolButton* TFrmPrincipalMS8_Sicom::button(const QString& text) const {
    for (QToolButton* b : findChildren<QToolButton*>())
        if (b->text() == text) return b;
    return nullptr;
}

QAction* TFrmPrincipalMS8_Sicom::menuItem(const QString& text) const {
    for (QAction* a : m_cadastros->actions())
        if (a->text() == text) return a;
    return nullptr;
}

QString TFrmPrincipalMS8_Sicom::clientText() const {
    return m_cliente->text();
}
QString TFrmPrincipalMS8_Sicom::exerciseText() const {
    return m_exerc->text();
}
QString TFrmPrincipalMS8_Sicom::versionText() const {
    return m_vrs->text();
}

void TFrmPrincipalMS8_Sicom::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!m_shown) {
        m_shown = true;
        firstDisplay();
    }
}

void TFrmPrincipalMS8_Sicom::firstDisplay() {
    try {
        m_connector();
    } catch (const std::exception&) {
        m_ui.message(Interaction::Icon::Information, QStringLiteral("Atenção"),
                     QStringLiteral("Não foi possível efetuar a conexão com a base de dados"));
    }
    m_groups->closeAll();
    m_vrs->setText(QStringLiteral("Vrs.") + GetBuildInfo());
    // An error here (no connection, say) reaches the global error handler.
    const Row r = DM().Conexao().query(QStringLiteral("select clnt1,mexer from cadcli")).first();
    m_cliente->setText(r.text("CLNT1"));
    m_exerc->setText(r.text("MEXER"));
}

QMdiSubWindow* TFrmPrincipalMS8_Sicom::activeChild() const {
    QMdiSubWindow* w = m_mdi->activeSubWindow();
    if (!w) {
        const auto list = m_mdi->subWindowList();
        if (!list.isEmpty()) w = list.first();
    }
    return w && w->isVisible() ? w : nullptr;
}

QMdiSubWindow* TFrmPrincipalMS8_Sicom::openChild(const std::function<QWidget*(QWidget*)>& create, bool replacing) {
    auto* wait = new TfrmAguardeVista(nullptr);
    wait->show();
    struct WaitGuard {
        TfrmAguardeVista* w;
        ~WaitGuard() { delete w; }
    } guard{wait};
    QCoreApplication::processEvents();

    if (replacing) setUpdatesEnabled(false);
    struct PaintGuard {
        QWidget* w;
        ~PaintGuard() { w->setUpdatesEnabled(true); }
    } paint{this};

    // A child that refuses to close (a generation still writing its file)
    // closes itself when it can; it is never destroyed under its own feet.
    if (QMdiSubWindow* old = activeChild()) {
        if (old->close() && replacing) delete old;
    }
    // Children closed without being active are never left behind.
    for (QMdiSubWindow* other : m_mdi->subWindowList()) {
        if (other->close() && replacing) delete other;
    }
    setUpdatesEnabled(false);
    QWidget* content = create(nullptr);
    if (!content) return nullptr;
    QMdiSubWindow* sub = m_mdi->addSubWindow(content);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    content->setAttribute(Qt::WA_DeleteOnClose);
    sub->showMaximized();
    setUpdatesEnabled(true);
    QCoreApplication::processEvents();
    return sub;
}

void TFrmPrincipalMS8_Sicom::open(const WindowEntry& entry) {
    if (entry.button == QLatin1String("Gerador XML")) return geradorXml();
    if (entry.button == QLatin1String("Analisador Web")) return analisadorWeb();
    if (!entry.create) return;  // a window still to come
    switch (entry.how) {
    case WindowEntry::How::Child:
        openChild(entry.create, false);
        break;
    case WindowEntry::How::ReplacingChild:
        openChild(entry.create, true);
        break;
    case WindowEntry::How::Modal: {
        QWidget* w = entry.create(this);
        if (auto* d = qobject_cast<QDialog*>(w))
            d->exec();
        else if (w) {
            w->setWindowModality(Qt::ApplicationModal);
            w->show();
        }
        delete w;
        break;
    }
    case WindowEntry::How::Special:
        break;
    }
}

void TFrmPrincipalMS8_Sicom::sair() {
    if (QMdiSubWindow* child = activeChild()) {
        if (child->close()) delete child;
        return;
    }
    if (m_ui.ask(QStringLiteral("Atenção"), QStringLiteral("Deseja Finalizar o Módulo SICOM?"),
                 Interaction::Answer::No))
        close();
}

void TFrmPrincipalMS8_Sicom::geradorXml() {
    const Row r = DM().Conexao().query(QStringLiteral("SELECT MEXER FROM CADCLI")).first();
    const int ano = r.text("MEXER").trimmed().toInt();
    const QString program = QDir(QCoreApplication::applicationDirPath()).filePath(geradorXmlPrograma(ano));
    m_launcher(QLatin1Char('"') + program + QLatin1Char('"'));  // the result is not looked at
}

void TFrmPrincipalMS8_Sicom::analisadorWeb() {
    m_urlOpener(analisadorWebUrl());
}

}  // namespace prestador
