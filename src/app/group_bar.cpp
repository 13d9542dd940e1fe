#include "app/group_bar.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace prestador {

GroupBar::GroupBar(QWidget* parent) : QWidget(parent) {
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(2, 2, 2, 2);
    m_layout->setSpacing(2);
    m_layout->addStretch(1);
}

QVBoxLayout* GroupBar::addGroup(const QString& title) {
    auto* header = new QToolButton(this);
    header->setText(title);
    header->setCheckable(true);
    header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    header->setMinimumHeight(28);
    QFont f = header->font();
    f.setBold(true);
    header->setFont(f);
    header->setStyleSheet(QStringLiteral("QToolButton { background: #1F4E79; color: white; border: 0; text-align: left; padding-left: 6px; }"
                                         "QToolButton:checked { background: #2E75B6; }"));
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->setSpacing(6);
    body->setVisible(false);
    const int index = count();
    m_layout->insertWidget(m_layout->count() - 1, header);
    m_layout->insertWidget(m_layout->count() - 1, body);
    m_groups.push_back({header, body, layout});
    connect(header, &QToolButton::clicked, this, [this, index](bool checked) {
        if (checked)
            open(index);
        else
            closeAll();
    });
    return layout;
}

QToolButton* GroupBar::addButton(int group, const QString& text, const QIcon& icon) {
    auto* b = new QToolButton(m_groups[static_cast<size_t>(group)].body);
    b->setText(text);
    b->setIcon(icon);
    b->setIconSize(QSize(32, 32));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_groups[static_cast<size_t>(group)].layout->addWidget(b);
    return b;
}

bool GroupBar::isOpen(int group) const {
    return m_groups[static_cast<size_t>(group)].body->isVisibleTo(const_cast<GroupBar*>(this));
}

void GroupBar::open(int group) {
    for (int i = 0; i < count(); ++i) {
        const bool mine = i == group;
        m_groups[static_cast<size_t>(i)].body->setVisible(mine);
        m_groups[static_cast<size_t>(i)].header->setChecked(mine);
    }
}

void GroupBar::closeAll() {
    for (const Group& g : m_groups) {
        g.body->setVisible(false);
        g.header->setChecked(false);
    }
}

QToolButton* GroupBar::header(int group) const {
    return m_groups[static_cast<size_t>(group)].header;
}

}  // namespace prestador
