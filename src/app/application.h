#pragma once

#include "app/message_box_interaction.h"

#include <QApplication>
#include <memory>

namespace prestador {

// The program's application object. Every error that escapes an event handler
// goes to the global error handler, which explains it in a message box; the
// event loop then goes on with the next event. The global handler is created
// with the application, shows its boxes through message boxes and, after a
// connection failure, reopens the data module's connection.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;
    MessageBoxInteraction& interaction() { return *m_interaction; }

private:
    std::unique_ptr<MessageBoxInteraction> m_interaction;
};

}  // namespace prestador
