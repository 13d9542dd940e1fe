#pragma once

#include "common/interaction.h"
#include "errors/bloqueio_banco.h"
#include "errors/regras_erro.h"

#include <QString>
#include <exception>
#include <functional>
#include <memory>

namespace prestador {

// The program's global error handler: every error that the code does not catch
// ends here (the application object hands over what escapes an event handler),
// is explained in Portuguese in a message box, and the program goes on.
// Created once by verificaAppException and kept until the program ends.
class TfrmAppException {
public:
    // The handler, or null before verificaAppException.
    static TfrmAppException* instance();

    // Where the boxes are shown (not owned). Without one they go to the
    // standard error output.
    void setInteraction(Interaction* interaction) { m_interaction = interaction; }
    Interaction* interaction() const { return m_interaction; }
    // How the main connection is closed and opened again after a connection
    // failure; the data module sets it when it opens the connection. Without
    // it nothing is reopened.
    void setReconexao(std::function<void()> reconectar) { m_reconectar = std::move(reconectar); }
    // How the program is ended after a deadlock (default: leave the event loop).
    void setFinalizacao(std::function<void()> finalizar) { m_finalizar = std::move(finalizar); }
    // How Tratar_Erro reads the maintenance lock (default: the installation's
    // database on a connection of its own).
    void setLeituraBloqueio(LeituraBloqueio ler) { m_lerBloqueio = std::move(ler); }

    // The application's exception event: explains the error and, after a
    // connection failure, reopens the main connection. A failure of that
    // reopening is explained in turn (without another attempt).
    void AppException(std::exception_ptr error);
    // Explains a message of the database server by the names of its constraints
    // and exceptions (see explicarTratarErro); true once shown.
    bool Tratar_Erro(const QString& Msg);

private:
    TfrmAppException();
    friend void verificaAppException();
    void mostrar(const ErrorBox& box);

    Interaction* m_interaction = nullptr;
    std::function<void()> m_reconectar;
    std::function<void()> m_finalizar;
    LeituraBloqueio m_lerBloqueio;
    bool m_reconectando = false;
};

// Creates the global handler when it does not exist yet. Called before every
// reading of the configuration, so that it is in place from the start.
void verificaAppException();
inline void installGlobalErrorHandler() { verificaAppException(); }

// Tratar_Erro of the global handler (created when needed).
bool Tratar_Erro(const QString& Msg);

}  // namespace prestador
