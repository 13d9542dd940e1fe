#pragma once

#include <QString>
#include <QStringList>

namespace prestador {

// How logic without widgets talks to the user: messages, questions, choices and
// progress. The windows implement it with message boxes and progress bars, the
// command line with its output and options, the tests with a script of answers.
class Interaction {
public:
    enum class Icon { Information, Warning, Error, Question };
    enum class Answer { Yes, No };

    virtual ~Interaction() = default;

    virtual void message(Icon icon, const QString& caption, const QString& text) = 0;
    // A Yes/No question; `defaultAnswer` is the button that Enter presses.
    virtual bool ask(const QString& caption, const QString& text, Answer defaultAnswer = Answer::No) = 0;
    // A question with buttons of its own; the index of the button, -1 when the
    // box was closed without one.
    virtual int choose(const QString& caption, const QString& text, const QStringList& buttons) = 0;
    // Progress of long work: `part` of `parts` done. `channel` tells which bar
    // when a window has more than one (0 the overall, 1 the current piece).
    // Also where the GUI lets pending events through, so it stays responsive.
    virtual void progress(int part, int parts, int channel = 0) = 0;
    // A line of status text for the current step ("Gerando arquivo REC.TXT").
    virtual void status(const QString& text) { (void)text; }

    // The common message boxes of the system.
    void information(const QString& text) { message(Icon::Information, QStringLiteral("Atenção"), text); }
    void warning(const QString& text) { message(Icon::Warning, QStringLiteral("Atenção"), text); }
    void error(const QString& text) { message(Icon::Error, QStringLiteral("Erro"), text); }
};

// Discards everything and answers No / closed: for work run without a user.
class SilentInteraction : public Interaction {
public:
    void message(Icon, const QString&, const QString&) override {}
    bool ask(const QString&, const QString&, Answer) override { return false; }
    int choose(const QString&, const QString&, const QStringList&) override { return -1; }
    void progress(int, int, int) override {}
};

}  // namespace prestador
