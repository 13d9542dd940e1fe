#include "app/message_box_interaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace prestador {

namespace {

QMessageBox::Icon icone(Interaction::Icon icon) {
    switch (icon) {
    case Interaction::Icon::Information:
        return QMessageBox::Information;
    case Interaction::Icon::Warning:
        return QMessageBox::Warning;
    case Interaction::Icon::Error:
        return QMessageBox::Critical;
    case Interaction::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A box of the system: plain text (a "<" in a message is not markup).
void preparar(QMessageBox& box, QMessageBox::Icon icon, const QString& caption, const QString& text) {
    box.setIcon(icon);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(MessageBoxInteraction::displayText(text));
}

}  // namespace

QString MessageBoxInteraction::displayText(const QString& text) {
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

QWidget* MessageBoxInteraction::owner() const {
    return m_owner ? m_owner.data() : QApplication::activeWindow();
}

void MessageBoxInteraction::message(Icon icon, const QString& caption, const QString& text) {
    QMessageBox box(owner());
    preparar(box, icone(icon), caption, text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

bool MessageBoxInteraction::ask(const QString& caption, const QString& text, Answer defaultAnswer) {
    QMessageBox box(owner());
    preparar(box, QMessageBox::Question, caption, text);
    QPushButton* sim = box.addButton(QMessageBox::Yes);
    QPushButton* nao = box.addButton(QMessageBox::No);
    sim->setText(QStringLiteral("Sim"));
    nao->setText(QStringLiteral("Não"));
    box.setDefaultButton(defaultAnswer == Answer::Yes ? sim : nao);
    box.setEscapeButton(nao);
    box.exec();
    return box.clickedButton() == sim;
}

int MessageBoxInteraction::choose(const QString& caption, const QString& text, const QStringList& buttons) {
    QMessageBox box(owner());
    preparar(box, QMessageBox::Question, caption, text);
    QList<QAbstractButton*> botoes;
    for (const QString& b : buttons) botoes << box.addButton(b, QMessageBox::ActionRole);
    box.exec();
    return static_cast<int>(botoes.indexOf(box.clickedButton()));
}

void MessageBoxInteraction::progress(int, int, int) {
    static QElapsedTimer since;
    if (!since.isValid() || since.elapsed() >= 30) {
        QCoreApplication::processEvents();
        since.restart();
    }
}

}  // namespace prestador
