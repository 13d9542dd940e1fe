#include "errors/regras_erro.h"

#include "common/funcoes.h"

#include <map>

namespace prestador {

const QString kSiteFabricante = QStringLiteral("www.quorvel.com.br");
const QString kEmailSuporte = QStringLiteral("suporte@quorvel.com.br");

namespace {

using Icon = Interaction::Icon;

const QString CR = QStringLiteral("\r");
const QString Q = QStringLiteral("\"");
const QString kAtencao = QStringLiteral("Atenção");
const QString kErroEstrutura = QStringLiteral("ERRO DE ESTRUTURA");

ErrorBox aviso(const QString& text, Icon icon = Icon::Information) {
    return {kAtencao, icon, text};
}

Explanation caixa(const ErrorBox& box, bool reconnect = false) {
    return {box, reconnect};
}

QString inicioDica() {
    return QStringLiteral("Caso a atualização não resolver o problema, atualize a ") + Q +
           QStringLiteral("Definição das tabelas") + Q;
}

QString fimDica() {
    return Q + kSiteFabricante + Q + QStringLiteral(" - ") + Q + QStringLiteral("Downloads") + Q;
}

// The four ways of telling the user to refresh the suite's table definitions.
QString dicaAtualizacao(int n) {
    const QString tabdef = QStringLiteral("-") + Q + QStringLiteral("TABDEF") + Q;
    switch (n) {
    case 1:
        return inicioDica() + tabdef + QStringLiteral(" pelo ") + Q + QStringLiteral("ATUALIZADOR AUTOMÁTICO") + Q +
               QStringLiteral(" ou pela internet no site ") + fimDica() + QStringLiteral(".");
    case 2:
        return inicioDica() + QStringLiteral(" pela internet no site ") + fimDica() + QStringLiteral(".");
    case 3:
        return inicioDica() + tabdef + QStringLiteral(" pelo atualizador automático ou pela internet no site ") +
               fimDica() + QStringLiteral(". ");
    default:
        return inicioDica() + tabdef + QStringLiteral(" através do módulo ") + Q +
               QStringLiteral("atualizador automático via internet") + Q + QStringLiteral(" ou pelo site ") +
               fimDica() + QStringLiteral(".");
    }
}

// "Como: "Módulo Principal"- Menu "Utilitarios"-"Atualização da Base de Dados" !!!"
QString comoAtualizar() {
    return QStringLiteral("Atualize a estrutura dos arquivos!!!") + CR + QStringLiteral("Como: ") + Q +
           QStringLiteral("Módulo Principal") + Q + QStringLiteral("- Menu ") + Q + QStringLiteral("Utilitarios") + Q +
           QStringLiteral("-") + Q + QStringLiteral("Atualização da Base de Dados") + Q + QStringLiteral(" !!!");
}

// Text of `s` from the 0-based position `inicio`, at most `quantos` characters
// (negative: to the end), as the class library's Copy does it: a start
// before the text counts from its first character.
QString copia(const QString& s, qsizetype inicio, qsizetype quantos = -1) {
    if (inicio < 0) {
        if (quantos >= 0) quantos = std::max<qsizetype>(0, quantos + inicio);
        inicio = 0;
    }
    if (inicio >= s.size() || quantos == 0) return QString();
    return quantos < 0 ? s.mid(inicio) : s.mid(inicio, quantos);
}

// The line of the message that starts at `inicio`, without the "-" that opens
// the continuation lines of the server's messages.
QString linha(const QString& message, qsizetype inicio, qsizetype maximo = -1) {
    const qsizetype fim = message.indexOf(QLatin1Char('\n'), inicio);
    QString l = copia(message, inicio, fim < 0 ? -1 : fim - inicio);
    if (maximo >= 0) l.truncate(maximo);
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    if (l.startsWith(QLatin1Char('-'))) l.remove(0, 1);
    return l;
}

// The field named in "<dataset>: Field 'X' ...": the name in the first pair of
// single quotes after "Field" and the text before "Field" less ": ".
void campoEDono(const QString& message, QString* campo, QString* dono) {
    const qsizetype p = message.indexOf(QLatin1String("Field"));
    const QString resto = copia(message, p + 6 + 1);
    *campo = resto.left(resto.indexOf(QLatin1Char('\'')) < 0 ? resto.size() : resto.indexOf(QLatin1Char('\'')));
    *dono = message.left(std::max<qsizetype>(0, p - 2));
}

QString nomeDoCampo(const QString& nome) {
    if (nome == QLatin1String("PercConsumo")) return QStringLiteral("Percentual de Consumo");
    if (nome == QLatin1String("PercPerda")) return QStringLiteral("Percentual da Perda");
    return nome;
}

// "150 is not a valid value for field 'PercPerda'. The allowed range is 0 to 100".
QString mensagemFaixa(const QString& message) {
    const QString frase = QStringLiteral("is not a valid value for field");
    const QString faixa = QStringLiteral("The allowed range is");
    const qsizetype p = message.indexOf(frase);
    const qsizetype f = message.indexOf(faixa);
    const QString valor = message.left(p).trimmed();
    const qsizetype inicioNome = p + 32;
    const QString nome = f < 0 ? copia(message, inicioNome) : copia(message, inicioNome, f - 3 - inicioNome);
    const qsizetype a = message.indexOf(QLatin1String("to"));
    const qsizetype inicioMinimo = f < 0 ? 0 : f + faixa.size();
    const QString minimo = copia(message, inicioMinimo, a - inicioMinimo).trimmed();
    const QString maximo = a < 0 ? QString() : copia(message, a + 2).trimmed();
    return QStringLiteral("O Valor Informado de: <") + valor + QStringLiteral("%> é Inválido!!  O Valor do Campo  <") +
           nomeDoCampo(nome.trimmed()) + QStringLiteral(">  deve estar entre  <") + minimo + QStringLiteral(">  e  <") +
           maximo + QStringLiteral("%>");
}

const QString kFalhaConexao = QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!");

bool semConexao(const QString& message) {
    return Upper(message).contains(QLatin1String("UNABLE TO COMPLETE"));
}

// The dataset, field and driver errors.
Explanation erroDeBaseDeDados(const QString& m) {
    auto contem = [&](const char* t) { return m.contains(QLatin1String(t)); };
    auto igual = [&](const char* t) { return m == QLatin1String(t); };
    const QString up = Upper(m);

    if (contem("Field") && up.contains(QLatin1String("NOT FOUND"))) {
        QString campo, dono;
        campoEDono(m, &campo, &dono);
        return caixa({kErroEstrutura, Icon::Information,
                      QStringLiteral("O Campo ") + Q + campo + Q + QStringLiteral(" não foi encontrado na tabela ") +
                          dono + QStringLiteral("!! ") + CR + comoAtualizar() + CR + CR + dicaAtualizacao(1)});
    }
    if (contem("Field") && up.contains(QLatin1String("IS NOT OF THE EXPECTED TYPE"))) {
        QString campo, dono;
        campoEDono(m, &campo, &dono);
        return caixa({kErroEstrutura, Icon::Information,
                      QStringLiteral("O Tipo do Campo ") + Q + campo + Q + QStringLiteral(" foi modificado !!  ") + CR +
                          QStringLiteral("Atualize a estrutura dos arquivos!!!") + CR + QStringLiteral("Entre no ") + Q +
                          QStringLiteral("Módulo Principal") + Q + QStringLiteral("- Menu ") + Q +
                          QStringLiteral("Utilitarios") + Q + QStringLiteral("-") + Q +
                          QStringLiteral("Correção da Base de Dados") + Q + QStringLiteral(" - ") + Q +
                          QStringLiteral("Correção da Estrutura") + Q + QStringLiteral("!!!") + CR + CR +
                          dicaAtualizacao(2)});
    }
    if (igual("Key violation"))
        return caixa(aviso(QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"), Icon::Warning));
    if (igual("Master has detail records. Cannot delete or modify."))
        return caixa(aviso(QStringLiteral("Não é possivel deletar este registro.") + CR +
                           QStringLiteral("Está sendo utilizado em outro(s) cadastro(s).") + CR + CR +
                           QStringLiteral("Verifique e tente novamente...")));
    if (contem("a valid date")) return caixa(aviso(QStringLiteral("Data inválida, favor redigitá-la.")));
    if (const qsizetype p = m.indexOf(QLatin1String("must have a value")); p >= 0)
        return caixa(aviso(QStringLiteral("O Campo ") + copia(m, 6, p - 7) + QStringLiteral(" deve ser preenchido!!")));
    if (contem("Record locked by another user"))
        return caixa(aviso(QStringLiteral("Acesso ao registro foi negado.") + CR + CR +
                           QStringLiteral("O mesmo esta em uso por outro usuário.") + CR + CR +
                           QStringLiteral("Verifique, ou tente mais tarde.")));
    if (igual("Record/Key deleted")) return caixa(aviso(QStringLiteral("Este registro foi excluído por outro usuário!!")));
    if (contem("Field value required")) {
        const qsizetype p = m.indexOf(QLatin1String("Field:")) + 1;  // 1-based, 0 when absent
        return caixa(aviso(QStringLiteral("O Campo ") + copia(m, p + 6, p + 27) + QStringLiteral(" deve ser preenchido!!")));
    }
    if (igual("Cannot perform this operation on a closed dataset"))
        return caixa(aviso(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!")));
    if (contem("There is no default printer currently selected"))
        return caixa(aviso(QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão.")));
    if (contem("Table does not exist")) {
        const qsizetype p = m.indexOf(QLatin1String("File:")) + 1;
        return caixa(aviso(QStringLiteral("O Arquivo não existe. -> ") + copia(m, p + 5)));
    }
    if (contem("Dataset not in edit or insert mode"))
        return caixa(aviso(QStringLiteral("O Arquivo não está em modo edição ou inserção!!")));
    if (contem("Cannot focus a disable"))
        return caixa(aviso(QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!")));
    if (contem("empty dataset")) return caixa(aviso(QStringLiteral("Operação inválida em uma tabela vazia!!")));
    if (contem("Circular datalinks are not")) return caixa(aviso(QStringLiteral("Ocorreu um Circular Datalink!!")));
    if (contem("is not a valid floating point")) return caixa(aviso(QStringLiteral("Número inválido favor redigitá-lo!")));
    if (contem("Key violation"))
        return caixa(aviso(QStringLiteral("Violação de chave primária! Código já existe! Verifique! ") + CR + m));
    if (contem("Invalid input value."))
        return caixa(aviso(QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para "
                                          "retornar o conteúdo anterior")));
    if (contem("is not a valid value for field")) return caixa(aviso(mensagemFaixa(m)));
    if (semConexao(m)) return caixa(aviso(kFalhaConexao + m), true);
    if (m.isEmpty()) return {};
    return caixa(aviso(m));
}

// Errors of no other kind, by their upper-cased message.
Explanation outroErro(const QString& m) {
    const QString up = Upper(m);
    if (const qsizetype p = up.indexOf(QLatin1String("TABLE UNKNOWN")); p >= 0) {
        const QString tabela = linha(m, p + 14);
        return caixa({kErroEstrutura, Icon::Information,
                      QStringLiteral("A Tabela ") + Q + tabela + Q +
                          QStringLiteral(" não foi encontrada no banco de dados !! ") + CR + comoAtualizar() + CR + CR +
                          dicaAtualizacao(3)});
    }
    if (up.contains(QLatin1String("COLUMN UNKNOWN"))) {
        const QString coluna = linha(m, up.indexOf(QLatin1String("UNKNOWN")) + 8, 19999);
        return caixa({kErroEstrutura, Icon::Information,
                      QStringLiteral("O Campo ") + Q + coluna + Q + QStringLiteral(" não foi encontrado na tabela !! ") +
                          CR + comoAtualizar() + CR + CR + dicaAtualizacao(4)});
    }
    if (semConexao(m)) return caixa(aviso(kFalhaConexao + m), true);
    return caixa(aviso(QStringLiteral("O seguinte erro ocorreu...") + CR + QStringLiteral("Erro:") + m));
}

struct TextoCodigo {
    QString texto;
    bool comMensagem = false;
};

const std::map<long, TextoCodigo>& tabelaCodigos() {
    static const std::map<long, TextoCodigo> t = {
        {335544321, {QStringLiteral("Expressão numérica inválida ou string truncada. Contate Suporte")}},
        {335544324, {QStringLiteral("Endereço inválido para o Banco de dados. Conexão não está Ativa"), true}},
        {335544346, {QStringLiteral("Tabelas de Sistema Corrompidas")}},
        {335544363, {QStringLiteral("Operação inválida. Transação inválida ou Nula. Reinicie o Computador ")}},
        {335544375,
         {QStringLiteral("O Serviço do Interbase está desligado.") + CR + QStringLiteral("Causas prováveis:") + CR +
          QStringLiteral("(*) O Interbase Server não foi instalado") + CR +
          QStringLiteral("(*) O Interbase Server foi desinstalado do Servidor") + CR +
          QStringLiteral("(*) O Serviço do Interbase Server não está sendo ativado na inicalização do Windows") + CR +
          QStringLiteral("digite CTRL+ALT+DEL Verifique se o serviço INTERBASE SERVER está ativo")}},
        {335544402, {QStringLiteral("Internal ERROR. "), true}},
        {335544415, {QStringLiteral("Internal ERROR. "), true}},
        {335544404,
         {QStringLiteral("Foi detecado corrupção no Banco de Dados.") + CR +
          QStringLiteral(" Anote o módulo que está operando e contate Orlando") + CR + QStringLiteral("ou email ") +
          kEmailSuporte}},
        {335544451,
         {QStringLiteral("A atualização atual conflita com outro processo na rede") + CR +
          QStringLiteral("O Registro pode estar sendo atualizado por outro Usuário")}},
        {335544466,
         {QStringLiteral("Este registro não pode ser excluído porque") + CR +
          QStringLiteral("Existem outros que dependem dele e que não foram excluídos")}},
        {335544472,
         {QStringLiteral("Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador"), true}},
        {335544517, {QStringLiteral("Exceção encontrata no banco de dados. "), true}},
        {335544531, {QStringLiteral("Voce não pode entrar com um Registro NULO.")}},
        {335544665, {QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado")}},
        {335544676, {QStringLiteral("Falta de Memória no Servidor Interbase")}},
        {335544706, {QStringLiteral("O Nome do Servidor não foi Encontrado "), true}},
        {335544721, {QStringLiteral("O servidor de rede selecionado no SetupServer não foi encontrado "), true}},
        {335544722, {QStringLiteral("Erro na Conexão de Rede Local "), true}},
        {335544726, {QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede")}},
        {335544741,
         {QStringLiteral("Base de Dados está fora do ar. Favor entrar") + CR +
          QStringLiteral("em contato com o responsável pela rede na ") + CR +
          QStringLiteral("localidade selecionada ou tente mais tarde.")}},
        {335544751, {QStringLiteral("O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido")}},
        {335544753, {QStringLiteral("Usuário Já Existente no Interbase")}},
        {335544754, {QStringLiteral("Erro Adicionando Usuário")}},
        {335544755, {QStringLiteral("Erro Modificando dados do Usuário")}},
        {335544756, {QStringLiteral("Erro deletando Usuário do Servidor Interbase")}},
    };
    return t;
}

}  // namespace

bool TrataErroIBConhece(long code) {
    return tabelaCodigos().count(code) > 0;
}

std::optional<ErrorBox> TrataErroIB(long code, const QString& message) {
    const auto it = tabelaCodigos().find(code);
    if (it == tabelaCodigos().end()) return std::nullopt;
    return aviso(it->second.comMensagem ? it->second.texto + message : it->second.texto);
}

Explanation explainError(ErrorKind kind, const QString& message, long serverCode) {
    switch (kind) {
    case ErrorKind::Server:
        if (auto box = TrataErroIB(serverCode, message)) return caixa(*box, semConexao(message));
        // A code the table does not explain is not passed over in silence: its
        // message is explained like any other error's.
        return outroErro(message);
    case ErrorKind::Database:
        return erroDeBaseDeDados(message);
    case ErrorKind::Conversion:
        return caixa(aviso(QStringLiteral("Data ou Número Inválido.") + CR +
                           QStringLiteral(" Verifique se os dados digitados estão dentro da faixa permitida! O "
                                          "seguinte Erro Ocorreu:") +
                           message));
    case ErrorKind::Other:
        break;
    }
    return outroErro(message);
}

}  // namespace prestador
