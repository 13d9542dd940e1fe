#pragma once

#include <QWidget>
#include <vector>

class QToolButton;
class QVBoxLayout;

namespace prestador {

// A column of groups, each a header that opens a column of buttons; opening
// one group closes the others, and all may be closed.
class GroupBar : public QWidget {
    Q_OBJECT
public:
    explicit GroupBar(QWidget* parent = nullptr);

    // Adds a group and returns the layout its buttons go into.
    QVBoxLayout* addGroup(const QString& title);
    QToolButton* addButton(int group, const QString& text, const QIcon& icon);
    int count() const { return static_cast<int>(m_groups.size()); }
    bool isOpen(int group) const;
    void open(int group);
    void closeAll();
    QToolButton* header(int group) const;

private:
    struct Group {
        QToolButton* header;
        QWidget* body;
        QVBoxLayout* layout;
    };
    std::vector<Group> m_groups;
    QVBoxLayout* m_layout;
};

}  // namespace prestador
