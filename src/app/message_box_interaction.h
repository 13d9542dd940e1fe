#pragma once

#include "common/interaction.h"

#include <QPointer>
#include <QWidget>

namespace prestador {

// The windows' way of talking to the user: message boxes with the system's
// Portuguese buttons ("Sim"/"Não"), owned by the main window when there is
// one. A carriage return in a text breaks the line, as the system's messages
// are written with it. Progress is left to each window's own bars.
class MessageBoxInteraction : public Interaction {
public:
    explicit MessageBoxInteraction(QWidget* owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

    void message(Icon icon, const QString& caption, const QString& text) override;
    bool ask(const QString& caption, const QString& text, Answer defaultAnswer = Answer::No) override;
    int choose(const QString& caption, const QString& text, const QStringList& buttons) override;
    // Lets pending events through (at most every few milliseconds), so windows
    // repaint and their buttons stay clickable during long work.
    void progress(int, int, int) override;

    // The text as a box shows it: CR LF and lone CR become line breaks.
    static QString displayText(const QString& text);

private:
    QWidget* owner() const;
    QPointer<QWidget> m_owner;
};

}  // namespace prestador
