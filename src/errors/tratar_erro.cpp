#include "errors/tratar_erro.h"

#include "common/funcoes.h"
#include "errors/descricao_erro.h"

namespace prestador {

namespace {

using Icon = Interaction::Icon;

const QString CR = QStringLiteral("\r");
const QString kAtencao3 = QStringLiteral("Atenção!!! ");
const QString kCancelada = QStringLiteral("A Operação será cancelada.");

ErrorBox erro(const QString& texto) {
    return {QStringLiteral("Erro"), Icon::Error, texto};
}

}  // namespace

QString Tratar_Erro_RETORNA(const QString& Msg, qsizetype inicio) {
    const qsizetype aspas = Msg.indexOf(QLatin1Char('"'), inicio);
    return QStringLiteral("\n") + (aspas < 0 ? Msg.mid(inicio) : Msg.mid(inicio, aspas - inicio + 1));
}

TratamentoErro explicarTratarErro(const QString& Msg, const LeituraBloqueio& lerBloqueio) {
    TratamentoErro t;
    const QString up = Upper(Msg);
    bool resultado = false;

    if (up.contains(QLatin1String("DEADLOCK"))) {
        t.caixas.push_back({QStringLiteral("Atenção"), Icon::Warning,
                            QStringLiteral("Ocorreram Problemas e o sistema será finalizado!") + CR + CR +
                                QStringLiteral("Tente novamente! Se persistir o problema entre em contato com seu "
                                               "representante ou suporte técnico, informando o problema abaixo.") +
                                CR + CR + QStringLiteral("Descrição do problema: ") + CR + Msg});
        t.finalizar = true;
        resultado = true;
    }
    if (const qsizetype p = up.indexOf(QLatin1String("VALOR_MENOR_ANULADO")); p >= 0) {
        t.caixas.push_back(erro(kAtencao3 + CR + CR +
                                QStringLiteral("Erro de checagem! Com essa alteração o valor poderá ficar negativo "
                                               "devido já existir uma anulação! ") +
                                CR + kCancelada + CR + CR + QStringLiteral(" Checagem:") + Tratar_Erro_RETORNA(Msg, p)));
        resultado = true;
    }
    if (const qsizetype p = up.indexOf(QLatin1String("FK_")); p >= 0) {
        t.caixas.push_back(erro(kAtencao3 + CR + CR +
                                QStringLiteral("Existem Registros que dependem do Registro que você está tentando "
                                               "alterar ou excluir...") +
                                CR + kCancelada + CR + CR + QStringLiteral(" Erro de chave estrangeira:") +
                                Tratar_Erro_RETORNA(Msg, p)));
        resultado = true;
    }
    if (up.contains(QLatin1String("UNIQUE INDEX")) || up.contains(QLatin1String("PK_"))) {
        t.caixas.push_back(erro(kAtencao3 + CR + CR + QStringLiteral("Violação de Chave Primária! Registro já Existe...") +
                                CR + CR + kCancelada + CR + up));
        resultado = true;
    }
    // Firebird words a NOT NULL column left empty as a validation error.
    if (up.contains(QLatin1String("MUST HAVE A VALUE")) || classLibraryWording(Msg).endsWith(QLatin1String("must have a value"))) {
        t.caixas.push_back(erro(kAtencao3 + CR + CR + QStringLiteral("Campo de Preenchimento Obrigatório!!!") + CR + CR +
                                QStringLiteral("Favor Informar um Valor")));
        resultado = true;
    }
    if (up.contains(QLatin1String("COLUMN UNKNOWN"))) {
        t.caixas.push_back(erro(kAtencao3 + CR + CR + QStringLiteral("Campo não encontrado na Tabela do Banco de Dados...") +
                                CR + QStringLiteral("Efetuar Atualização do TABDEF...") + CR + CR +
                                QStringLiteral("Pode ser Necessário Atualizar o Banco do Exercicio Anterior") + CR + CR +
                                QStringLiteral("Erro Campo Não Encontrado:") + up));
        resultado = true;
    }
    bool bloqueioFalhou = false;
    if (up.contains(Upper(QStringLiteral("Operação não permitida, banco de dados bloqueado!"))) ||
        up.contains(Upper(QStringLiteral("Falha catastrófica")))) {
        try {
            const BloqueioBanco b = lerBloqueio();
            if (b.bloqueado)
                t.caixas.push_back(erro(kAtencao3 + CR + CR +
                                        QStringLiteral("Operação não permitida, banco de dados bloqueado para manutenção!") +
                                        CR + CR + kCancelada + CR + CR +
                                        QStringLiteral("Usuário responsável pelo bloqueio: ") + b.nome + CR +
                                        QStringLiteral("Mensagem do usuário: ") + b.mensagem + CR + CR +
                                        QStringLiteral("Erro:") + Msg));
            else
                t.caixas.push_back(erro(Msg));
            resultado = true;
        } catch (...) {
            bloqueioFalhou = true;
        }
    }
    if (!resultado || bloqueioFalhou) t.caixas.push_back(erro(QStringLiteral("Ocorreram Problemas...") + CR + Msg));
    return t;
}

}  // namespace prestador
