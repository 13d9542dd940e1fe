#pragma once

#include "errors/bloqueio_banco.h"
#include "errors/regras_erro.h"

#include <QString>
#include <vector>

namespace prestador {

// What Tratar_Erro shows for a server message passed by a post-error or
// reconcile-error handler: every box whose test matches, in order, and
// whether the program must end (a deadlock).
struct TratamentoErro {
    std::vector<ErrorBox> caixas;
    bool finalizar = false;
};

// The explanation of `Msg` by the names of the database's constraints and
// exceptions; when the message says the database is locked, `lerBloqueio` is
// asked who locked it (a failure to read falls back to the general box).
TratamentoErro explicarTratarErro(const QString& Msg, const LeituraBloqueio& lerBloqueio);

// Line feed + the characters of `Msg` from `inicio` (0-based) up to and
// including the next double quote (to the end when there is none).
QString Tratar_Erro_RETORNA(const QString& Msg, qsizetype inicio);

}  // namespace prestador
