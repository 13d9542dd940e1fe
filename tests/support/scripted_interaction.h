#pragma once

#include "common/interaction.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

namespace prestador::test {

// Records every message and question and answers from a script. Unscripted
// questions answer No, unscripted choices -1 (closed): the answers that stop work.
class ScriptedInteraction : public Interaction {
public:
    struct Message {
        Icon icon;
        QString caption;
        QString text;
    };

    std::vector<Message> messages;
    QStringList questions;        // text of every ask()/choose()
    std::deque<bool> answers;     // for ask()
    std::deque<int> choices;      // for choose()
    std::vector<std::pair<int, int>> progressCalls;
    QStringList statuses;

    void message(Icon icon, const QString& caption, const QString& text) override {
        messages.push_back({icon, caption, text});
    }
    bool ask(const QString&, const QString& text, Answer) override {
        questions << text;
        if (answers.empty()) return false;
        const bool a = answers.front();
        answers.pop_front();
        return a;
    }
    int choose(const QString&, const QString& text, const QStringList&) override {
        questions << text;
        if (choices.empty()) return -1;
        const int c = choices.front();
        choices.pop_front();
        return c;
    }
    void progress(int part, int parts, int) override { progressCalls.emplace_back(part, parts); }
    void status(const QString& text) override { statuses << text; }

    QStringList texts() const {
        QStringList out;
        for (const Message& m : messages) out << m.text;
        return out;
    }
    bool saw(const QString& text) const { return texts().contains(text); }
};

}  // namespace prestador::test
