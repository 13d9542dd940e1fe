#include "app/application.h"

#include "data/data_module.h"
#include "data/installation.h"
#include "errors/app_exception.h"

namespace prestador {

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv), m_interaction(std::make_unique<MessageBoxInteraction>()) {
    verificaAppException();
    Installation::setBeforeConfigurationRead(&verificaAppException);
    TfrmAppException* handler = TfrmAppException::instance();
    handler->setInteraction(m_interaction.get());
    // After a connection failure the data module's connection is closed and
    // opened again, when it has been opened at all.
    handler->setReconexao([] {
        if (DM().Conexao().isOpen()) DM().Conexao().reconnect();
    });
}

Application::~Application() {
    if (TfrmAppException* h = TfrmAppException::instance(); h && h->interaction() == m_interaction.get())
        h->setInteraction(nullptr);
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const std::exception_ptr erro = std::current_exception();
        try {
            verificaAppException();
            TfrmAppException::instance()->AppException(erro);
        } catch (...) {
            // Nothing more can be told: the program goes on.
        }
        return false;
    }
}

}  // namespace prestador
