#include "errors/regras_erro.h"
#include "errors/tratar_erro.h"

#include <gtest/gtest.h>

using namespace prestador;
using Icon = Interaction::Icon;

namespace {

const QString CR = "\r";
const QString Q = "\"";

struct Caso {
    const char* nome;
    ErrorKind kind;
    QString message;
    long code;
    // expected; empty caption: no box
    QString caption;
    Icon icon;
    QString text;
    bool reconnect = false;
};

const QString kComo = "Atualize a estrutura dos arquivos!!!" + CR + "Como: " + Q + "Módulo Principal" + Q + "- Menu " +
                      Q + "Utilitarios" + Q + "-" + Q + "Atualização da Base de Dados" + Q + " !!!";
const QString kSite = Q + "www.quorvel.com.br" + Q + " - " + Q + "Downloads" + Q;
const QString kTabdef = "Caso a atualização não resolver o problema, atualize a " + Q + "Definição das tabelas" + Q +
                        "-" + Q + "TABDEF" + Q;
const QString kDica1 = kTabdef + " pelo " + Q + "ATUALIZADOR AUTOMÁTICO" + Q + " ou pela internet no site " + kSite + ".";
const QString kDica3 = kTabdef + " pelo atualizador automático ou pela internet no site " + kSite + ". ";
const QString kDica4 = kTabdef + " através do módulo " + Q + "atualizador automático via internet" + Q +
                       " ou pelo site " + kSite + ".";

}  // namespace

TEST(RegrasErro, DatasetFieldConversionAndOtherErrors) {
    const Caso casos[] = {
        {"a: field not found in a dataset", ErrorKind::Database, "CdsX: Field 'VALOR' not found", 0, "ERRO DE ESTRUTURA",
         Icon::Information,
         "O Campo " + Q + "VALOR" + Q + " não foi encontrado na tabela CdsX!! " + CR + kComo + CR + CR +
             kDica1},
        {"a: the data layer's field not found", ErrorKind::Database, "Field 'CODAUDESP' not found", 0,
         "ERRO DE ESTRUTURA", Icon::Information,
         "O Campo " + Q + "CODAUDESP" + Q + " não foi encontrado na tabela !! " + CR + kComo + CR + CR +
             kDica1},
        {"b: field of another type", ErrorKind::Database,
         "CdsEmp: Field 'VALOR' is not of the expected type", 0, "ERRO DE ESTRUTURA", Icon::Information,
         "O Tipo do Campo " + Q + "VALOR" + Q + " foi modificado !!  " + CR + "Atualize a estrutura dos arquivos!!!" +
             CR + "Entre no " + Q + "Módulo Principal" + Q + "- Menu " + Q + "Utilitarios" + Q + "-" + Q +
             "Correção da Base de Dados" + Q + " - " + Q + "Correção da Estrutura" + Q + "!!!" + CR + CR +
             "Caso a atualização não resolver o problema, atualize a " + Q + "Definição das tabelas" + Q +
             " pela internet no site " + kSite + "."},
        {"c", ErrorKind::Database, "Key violation", 0, "Atenção", Icon::Warning,
         "Não foi possível inserir este Registro. Violação de Chave!!"},
        {"d", ErrorKind::Database, "Master has detail records. Cannot delete or modify.", 0, "Atenção",
         Icon::Information,
         "Não é possivel deletar este registro." + CR + "Está sendo utilizado em outro(s) cadastro(s)." + CR + CR +
             "Verifique e tente novamente..."},
        {"e: the data layer's date", ErrorKind::Database, "'31/02/2016' is not a valid date", 0, "Atenção",
         Icon::Information, "Data inválida, favor redigitá-la."},
        {"f", ErrorKind::Database, "Field 'NOME' must have a value", 0, "Atenção", Icon::Information,
         "O Campo 'NOME' deve ser preenchido!!"},
        {"g", ErrorKind::Database, "Record locked by another user. Table: X", 0, "Atenção", Icon::Information,
         "Acesso ao registro foi negado." + CR + CR + "O mesmo esta em uso por outro usuário." + CR + CR +
             "Verifique, ou tente mais tarde."},
        {"h", ErrorKind::Database, "Record/Key deleted", 0, "Atenção", Icon::Information,
         "Este registro foi excluído por outro usuário!!"},
        {"i", ErrorKind::Database, "Field value required. Field: NOME", 0, "Atenção", Icon::Information,
         "O Campo NOME deve ser preenchido!!"},
        {"j", ErrorKind::Database, "Cannot perform this operation on a closed dataset", 0, "Atenção",
         Icon::Information, "Um Arquivo utilizado por esta janela não está Aberto!!"},
        {"k", ErrorKind::Database, "There is no default printer currently selected", 0, "Atenção", Icon::Information,
         "ATENÇÃO! Não existe impressora instala ou definida como padrão."},
        {"l", ErrorKind::Database, "Table does not exist. File: CADRESP.DB", 0, "Atenção", Icon::Information,
         "O Arquivo não existe. -> CADRESP.DB"},
        {"m", ErrorKind::Database, "CdsAux: Dataset not in edit or insert mode", 0, "Atenção", Icon::Information,
         "O Arquivo não está em modo edição ou inserção!!"},
        {"n", ErrorKind::Database, "Cannot focus a disabled or invisible window", 0, "Atenção", Icon::Information,
         "Não é possível focar uma janela invisível ou inexistente!!"},
        {"o", ErrorKind::Database, "Cannot perform this operation on an empty dataset", 0, "Atenção",
         Icon::Information, "Operação inválida em uma tabela vazia!!"},
        {"p", ErrorKind::Database, "Circular datalinks are not allowed", 0, "Atenção", Icon::Information,
         "Ocorreu um Circular Datalink!!"},
        {"q", ErrorKind::Database, "'1,2,3' is not a valid floating point value for field 'VALOR'", 0, "Atenção",
         Icon::Information, "Número inválido favor redigitá-lo!"},
        {"r", ErrorKind::Database, "Key violation. Code 12", 0, "Atenção", Icon::Information,
         "Violação de chave primária! Código já existe! Verifique! " + CR + "Key violation. Code 12"},
        {"s", ErrorKind::Database, "Invalid input value.  Use escape key to abandon changes", 0, "Atenção",
         Icon::Information,
         "Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o conteúdo anterior"},
        {"t: range of PercPerda", ErrorKind::Database,
         "150 is not a valid value for field 'PercPerda'. The allowed range is 0 to 100", 0, "Atenção",
         Icon::Information,
         "O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual da Perda>  deve estar entre  <0>  "
         "e  <100%>"},
        {"t: range of PercConsumo", ErrorKind::Database,
         "-5 is not a valid value for field 'PercConsumo'. The allowed range is 1 to 99", 0, "Atenção",
         Icon::Information,
         "O Valor Informado de: <-5%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  deve estar entre  <1>  "
         "e  <99%>"},
        {"u", ErrorKind::Database, "Unable to complete network request to host \"srv\"", 0, "Atenção",
         Icon::Information, "FALHA DE CONEXÃO. TENTE NOVAMENTE!!Unable to complete network request to host \"srv\"",
         true},
        {"v", ErrorKind::Database, "A conexão com a base de dados não está aberta.", 0, "Atenção", Icon::Information,
         "A conexão com a base de dados não está aberta."},
        {"v: empty shows nothing", ErrorKind::Database, "", 0, "", Icon::Information, ""},
        {"a wins over t when both match", ErrorKind::Database, "Field 'X' not found; 1 is not a valid value for field", 0,
         "ERRO DE ESTRUTURA", Icon::Information,
         "O Campo " + Q + "X" + Q + " não foi encontrado na tabela !! " + CR + kComo + CR + CR +
             kDica1},

        {"3: conversion", ErrorKind::Conversion, "'abc' is not a valid integer value", 0, "Atenção", Icon::Information,
         "Data ou Número Inválido." + CR +
             " Verifique se os dados digitados estão dentro da faixa permitida! O seguinte Erro Ocorreu:'abc' is not "
             "a valid integer value"},

        {"5: unknown table after the first line", ErrorKind::Other, "Table unknown\nCADRESP\nAt line 1, column 15", 0,
         "ERRO DE ESTRUTURA", Icon::Information,
         "A Tabela " + Q + "CADRESP" + Q + " não foi encontrada no banco de dados !! " + CR + kComo + CR + CR +
             kDica3},
        {"5: unknown table, Firebird's wording", ErrorKind::Other,
         "Dynamic SQL Error\n-SQL error code = -204\n-Table unknown\n-CADRESP\n-At line 1, column 15", 0,
         "ERRO DE ESTRUTURA", Icon::Information,
         "A Tabela " + Q + "CADRESP" + Q + " não foi encontrada no banco de dados !! " + CR + kComo + CR + CR +
             kDica3},
        {"5: unknown column, Firebird's wording", ErrorKind::Other,
         "Dynamic SQL Error\n-SQL error code = -206\n-Column unknown\n-E.CODAUDESP\n-At line 1, column 8", 0,
         "ERRO DE ESTRUTURA", Icon::Information,
         "O Campo " + Q + "E.CODAUDESP" + Q + " não foi encontrado na tabela !! " + CR + kComo + CR + CR +
             kDica4},
        {"5: unknown column at the end", ErrorKind::Other, "Column unknown\nVALOR", 0, "ERRO DE ESTRUTURA",
         Icon::Information,
         "O Campo " + Q + "VALOR" + Q + " não foi encontrado na tabela !! " + CR + kComo + CR + CR +
             kDica4},
        {"5: connection", ErrorKind::Other, "unable to complete network request", 0, "Atenção", Icon::Information,
         "FALHA DE CONEXÃO. TENTE NOVAMENTE!!unable to complete network request", true},
        {"5: anything else", ErrorKind::Other, "valor numérico fora do limite", 0, "Atenção", Icon::Information,
         "O seguinte erro ocorreu..." + CR + "Erro:valor numérico fora do limite"},
        {"5: upper-casing leaves accents alone", ErrorKind::Other, "tablé unknown", 0, "Atenção", Icon::Information,
         "O seguinte erro ocorreu..." + CR + "Erro:tablé unknown"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Explanation e = explainError(c.kind, c.message, c.code);
        if (c.caption.isEmpty()) {
            EXPECT_FALSE(e.box.has_value());
            continue;
        }
        ASSERT_TRUE(e.box.has_value());
        EXPECT_EQ(e.box->caption, c.caption);
        EXPECT_EQ(e.box->icon, c.icon);
        EXPECT_EQ(e.box->text, c.text);
        EXPECT_EQ(e.reconnect, c.reconnect);
    }
}

TEST(RegrasErro, ServerCodeTable) {
    const QString m = "the server's own message";
    const std::pair<long, QString> casos[] = {
        {335544321, "Expressão numérica inválida ou string truncada. Contate Suporte"},
        {335544324, "Endereço inválido para o Banco de dados. Conexão não está Ativa" + m},
        {335544346, "Tabelas de Sistema Corrompidas"},
        {335544363, "Operação inválida. Transação inválida ou Nula. Reinicie o Computador "},
        {335544375, "O Serviço do Interbase está desligado." + CR + "Causas prováveis:" + CR +
                        "(*) O Interbase Server não foi instalado" + CR +
                        "(*) O Interbase Server foi desinstalado do Servidor" + CR +
                        "(*) O Serviço do Interbase Server não está sendo ativado na inicalização do Windows" + CR +
                        "digite CTRL+ALT+DEL Verifique se o serviço INTERBASE SERVER está ativo"},
        {335544402, "Internal ERROR. " + m},
        {335544415, "Internal ERROR. " + m},
        {335544404, "Foi detecado corrupção no Banco de Dados." + CR +
                        " Anote o módulo que está operando e contate Orlando" + CR + "ou email suporte@quorvel.com.br"},
        {335544451, "A atualização atual conflita com outro processo na rede" + CR +
                        "O Registro pode estar sendo atualizado por outro Usuário"},
        {335544466, "Este registro não pode ser excluído porque" + CR +
                        "Existem outros que dependem dele e que não foram excluídos"},
        {335544472, "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador" + m},
        {335544517, "Exceção encontrata no banco de dados. " + m},
        {335544531, "Voce não pode entrar com um Registro NULO."},
        {335544665, "Chave Primária já existente. Regitro não pode ser duplicado"},
        {335544676, "Falta de Memória no Servidor Interbase"},
        {335544706, "O Nome do Servidor não foi Encontrado " + m},
        {335544721, "O servidor de rede selecionado no SetupServer não foi encontrado " + m},
        {335544722, "Erro na Conexão de Rede Local " + m},
        {335544726, "Erro Lendo dados da Conexão. Contate o Adminstrador da Rede"},
        {335544741, "Base de Dados está fora do ar. Favor entrar" + CR + "em contato com o responsável pela rede na " +
                        CR + "localidade selecionada ou tente mais tarde."},
        {335544751, "O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido"},
        {335544753, "Usuário Já Existente no Interbase"},
        {335544754, "Erro Adicionando Usuário"},
        {335544755, "Erro Modificando dados do Usuário"},
        {335544756, "Erro deletando Usuário do Servidor Interbase"},
    };
    for (const auto& [code, text] : casos) {
        const auto box = TrataErroIB(code, m);
        ASSERT_TRUE(box.has_value()) << code;
        EXPECT_EQ(*box, (ErrorBox{"Atenção", Icon::Information, text})) << code;
        EXPECT_EQ(explainError(ErrorKind::Server, m, code).box, box) << code;
    }
    // A code outside the table has no explanation of its own...
    EXPECT_FALSE(TrataErroIB(335544569, m).has_value());
    EXPECT_FALSE(TrataErroIB(0, m).has_value());
    // ...so the server's message is explained like any other error's.
    EXPECT_EQ(explainError(ErrorKind::Server, m, 335544569).box->text, "O seguinte erro ocorreu..." + CR + "Erro:" + m);
    // A lost connection reopens the main connection after the box.
    EXPECT_TRUE(explainError(ErrorKind::Server, "Unable to complete network request to host \"x\".", 335544721).reconnect);
    EXPECT_FALSE(explainError(ErrorKind::Server, "connection lost to database", 335544741).reconnect);
}

namespace {

BloqueioBanco bloqueado() {
    return {true, "MARIA", "Fechamento do exercício"};
}
BloqueioBanco livre() {
    return {};
}
BloqueioBanco inacessivel() {
    throw std::runtime_error("servidor fora do ar");
}

}  // namespace

TEST(RegrasErro, TratarErroTestsInOrder) {
    const QString fk = "violation of FOREIGN KEY constraint \"FK_DESPES_1\" on table \"DESPES\"";
    const QString padrao = "Ocorreram Problemas..." + CR;
    const QString cancelada = "A Operação será cancelada.";
    const QString bloq = "exception 3\n-BANCO_BLOQUEADO\n-Operação não permitida, banco de dados bloqueado!";
    struct CasoTratar {
        const char* nome;
        QString msg;
        LeituraBloqueio leitura;
        std::vector<ErrorBox> caixas;
        bool finalizar = false;
    };
    auto erro = [](const QString& t) { return ErrorBox{"Erro", Icon::Error, t}; };
    const CasoTratar casos[] = {
        {"1: deadlock ends the program", "deadlock\n-update conflicts with concurrent update", livre,
         {{"Atenção", Icon::Warning,
           "Ocorreram Problemas e o sistema será finalizado!" + CR + CR +
               "Tente novamente! Se persistir o problema entre em contato com seu representante ou suporte técnico, "
               "informando o problema abaixo." +
               CR + CR + "Descrição do problema: " + CR + "deadlock\n-update conflicts with concurrent update"}},
         true},
        {"2: a check of the database", "exception 1\n-VALOR_MENOR_ANULADO\n-Valor menor que o anulado", livre,
         {erro("Atenção!!! " + CR + CR +
               "Erro de checagem! Com essa alteração o valor poderá ficar negativo devido já existir uma anulação! " +
               CR + cancelada + CR + CR + " Checagem:" + "\nVALOR_MENOR_ANULADO\n-Valor menor que o anulado")}},
        {"3: foreign key up to the closing quote", fk, livre,
         {erro("Atenção!!! " + CR + CR +
               "Existem Registros que dependem do Registro que você está tentando alterar ou excluir..." + CR +
               cancelada + CR + CR + " Erro de chave estrangeira:" + "\nFK_DESPES_1\"")}},
        {"3 and 4: both boxes", fk + " PK_DESPES", livre,
         {erro("Atenção!!! " + CR + CR +
               "Existem Registros que dependem do Registro que você está tentando alterar ou excluir..." + CR +
               cancelada + CR + CR + " Erro de chave estrangeira:" + "\nFK_DESPES_1\""),
          erro("Atenção!!! " + CR + CR + "Violação de Chave Primária! Registro já Existe..." + CR + CR + cancelada +
               CR + "VIOLATION OF FOREIGN KEY CONSTRAINT \"FK_DESPES_1\" ON TABLE \"DESPES\" PK_DESPES")}},
        {"4: unique index", "attempt to store duplicate value in unique index \"UQ_Nome\"", livre,
         {erro("Atenção!!! " + CR + CR + "Violação de Chave Primária! Registro já Existe..." + CR + CR + cancelada +
               CR + "ATTEMPT TO STORE DUPLICATE VALUE IN UNIQUE INDEX \"UQ_NOME\"")}},
        {"5: must have a value", "Field 'NOME' must have a value", livre,
         {erro("Atenção!!! " + CR + CR + "Campo de Preenchimento Obrigatório!!!" + CR + CR + "Favor Informar um Valor")}},
        {"5: Firebird's NOT NULL", "validation error for column \"CADRESP\".\"NOME\", value \"*** null ***\"", livre,
         {erro("Atenção!!! " + CR + CR + "Campo de Preenchimento Obrigatório!!!" + CR + CR + "Favor Informar um Valor")}},
        {"6: column unknown", "Column unknown\nxValor", livre,
         {erro("Atenção!!! " + CR + CR + "Campo não encontrado na Tabela do Banco de Dados..." + CR +
               "Efetuar Atualização do TABDEF..." + CR + CR +
               "Pode ser Necessário Atualizar o Banco do Exercicio Anterior" + CR + CR +
               "Erro Campo Não Encontrado:" + "COLUMN UNKNOWN\nXVALOR")}},
        {"7: locked for maintenance", bloq, bloqueado,
         {erro("Atenção!!! " + CR + CR + "Operação não permitida, banco de dados bloqueado para manutenção!" + CR + CR +
               cancelada + CR + CR + "Usuário responsável pelo bloqueio: MARIA" + CR +
               "Mensagem do usuário: Fechamento do exercício" + CR + CR + "Erro:" + bloq)}},
        {"7: lock already lifted", bloq, livre, {erro(bloq)}},
        {"7: lock unreadable", "Falha catastrófica", inacessivel, {erro(padrao + "Falha catastrófica")}},
        {"7: lock unreadable after another box", fk + " Falha catastrófica", inacessivel,
         {erro("Atenção!!! " + CR + CR +
               "Existem Registros que dependem do Registro que você está tentando alterar ou excluir..." + CR +
               cancelada + CR + CR + " Erro de chave estrangeira:" + "\nFK_DESPES_1\""),
          erro(padrao + fk + " Falha catastrófica")}},
        {"8: anything else", "arithmetic exception, numeric overflow", livre,
         {erro(padrao + "arithmetic exception, numeric overflow")}},
        {"FK_ without a quote after it: to the end", "erro em fk_teste sem aspas", livre,
         {erro("Atenção!!! " + CR + CR +
               "Existem Registros que dependem do Registro que você está tentando alterar ou excluir..." + CR +
               cancelada + CR + CR + " Erro de chave estrangeira:" + "\nfk_teste sem aspas")}},
    };
    for (const CasoTratar& c : casos) {
        SCOPED_TRACE(c.nome);
        const TratamentoErro t = explicarTratarErro(c.msg, c.leitura);
        ASSERT_EQ(t.caixas.size(), c.caixas.size());
        for (size_t i = 0; i < c.caixas.size(); ++i) EXPECT_EQ(t.caixas[i], c.caixas[i]) << i;
        EXPECT_EQ(t.finalizar, c.finalizar);
    }
}
