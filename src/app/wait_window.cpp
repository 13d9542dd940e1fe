#include "app/wait_window.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace prestador {

TfrmAguardeVista::TfrmAguardeVista(QWidget* parent) : QWidget(parent, Qt::FramelessWindowHint | Qt::Tool) {
    setObjectName(QStringLiteral("frmAguardeVista"));
    setFixedSize(187, 45);
    setWindowOpacity(220.0 / 255.0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    m_caption = new QLabel(QStringLiteral("Aguarde..."), this);
    QFont f = m_caption->font();
    f.setBold(true);
    m_caption->setFont(f);
    m_caption->setStyleSheet(QStringLiteral("color: white;"));
    m_caption->setAlignment(Qt::AlignCenter);
    m_bar = new QProgressBar(this);
    m_bar->setFixedHeight(2);
    m_bar->setTextVisible(false);
    m_bar->setMaximum(1);
    layout->addWidget(m_caption);
    layout->addWidget(m_bar);
}

void TfrmAguardeVista::showEvent(QShowEvent* e) {
    m_bar->setVisible(m_bar->maximum() != 1);
    m_caption->setText(QStringLiteral("Aguarde..."));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect r = screen->availableGeometry();
        move(r.center() - rect().center());
    }
    QWidget::showEvent(e);
}

void TfrmAguardeVista::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(0x1F, 0x4E, 0x79));
    g.setColorAt(1, QColor(0x2E, 0x75, 0xB6));
    p.fillRect(rect(), g);
}

}  // namespace prestador
