#include "errors/app_exception.h"

#include "errors/descricao_erro.h"
#include "errors/tratar_erro.h"

#include <QCoreApplication>
#include <cstdio>

namespace prestador {

namespace {

std::unique_ptr<TfrmAppException>& unico() {
    static std::unique_ptr<TfrmAppException> h;
    return h;
}

}  // namespace

TfrmAppException::TfrmAppException()
    : m_finalizar([] {
          if (QCoreApplication::instance()) QCoreApplication::quit();
      }),
      m_lerBloqueio(&lerBloqueioBancoDaInstalacao) {}

TfrmAppException* TfrmAppException::instance() {
    return unico().get();
}

void verificaAppException() {
    if (!unico()) unico().reset(new TfrmAppException());
}

void TfrmAppException::mostrar(const ErrorBox& box) {
    if (m_interaction) {
        m_interaction->message(box.icon, box.caption, box.text);
        return;
    }
    QString texto = box.text;
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    std::fprintf(stderr, "%s: %s\n", box.caption.toLocal8Bit().constData(), texto.toLocal8Bit().constData());
}

void TfrmAppException::AppException(std::exception_ptr error) {
    const ErrorDescription d = describeError(error);
    const Explanation e = explainError(d.kind, d.message, d.serverCode);
    if (e.box) mostrar(*e.box);
    if (!e.reconnect || !m_reconectar || m_reconectando) return;
    m_reconectando = true;
    try {
        m_reconectar();
    } catch (...) {
        AppException(std::current_exception());
    }
    m_reconectando = false;
}

bool TfrmAppException::Tratar_Erro(const QString& Msg) {
    const TratamentoErro t = explicarTratarErro(Msg, m_lerBloqueio);
    for (const ErrorBox& b : t.caixas) mostrar(b);
    if (t.finalizar && m_finalizar) m_finalizar();
    return true;
}

bool Tratar_Erro(const QString& Msg) {
    verificaAppException();
    return TfrmAppException::instance()->Tratar_Erro(Msg);
}

}  // namespace prestador
