#include "common/ini_file.h"
#include "data/installation.h"
#include "errors/app_exception.h"
#include "errors/descricao_erro.h"
#include "errors/tratar_erro.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;
using Icon = Interaction::Icon;

namespace {

const QString CR = "\r";

// A database with the pieces the explanations name: constraints PK_ and FK_,
// a NOT NULL column, the database's own exceptions and the maintenance lock
// that refuses writes while CADCLI.BLOQBANCO is "S".
const char* kEsquema = R"(
CREATE TABLE CADCLI (CLNT1 VARCHAR(60), MEXER CHAR(4), BLOQBANCO CHAR(1), BLOQNOME VARCHAR(60), BLOQMSG VARCHAR(255));
CREATE TABLE DESPES (FICHA INTEGER NOT NULL, NOME VARCHAR(60) NOT NULL, CONSTRAINT PK_DESPES PRIMARY KEY (FICHA));
CREATE TABLE EMPENHO (NEMPG INTEGER NOT NULL, FICHA INTEGER, VALOR NUMERIC(14,2),
  CONSTRAINT PK_EMPENHO PRIMARY KEY (NEMPG), CONSTRAINT FK_EMPENHO_1 FOREIGN KEY (FICHA) REFERENCES DESPES (FICHA));
CREATE EXCEPTION VALOR_MENOR_ANULADO 'Valor menor que o total já anulado: o saldo do empenho ficaria negativo.';
CREATE EXCEPTION BANCO_BLOQUEADO 'Operação não permitida, banco de dados bloqueado!';
SET TERM ^ ;
CREATE TRIGGER EMPENHO_BLOQUEIO FOR EMPENHO BEFORE INSERT OR UPDATE OR DELETE AS
BEGIN
  IF (EXISTS (SELECT 1 FROM CADCLI WHERE BLOQBANCO = 'S')) THEN EXCEPTION BANCO_BLOQUEADO;
  IF (INSERTING AND NEW.VALOR < 0) THEN EXCEPTION VALOR_MENOR_ANULADO;
END^
SET TERM ; ^
INSERT INTO CADCLI (CLNT1, MEXER, BLOQBANCO) VALUES ('Prefeitura Municipal de Três Lagoas', '2016', 'N');
INSERT INTO DESPES VALUES (1, 'Manutenção da frota');
INSERT INTO EMPENHO VALUES (10, 1, 100);
)";

Database criar(const QString& path) {
    Database db = Database::create(embedded(path));
    db.executeScript(QString::fromUtf8(kEsquema));
    return db;
}

// Runs `sql` and returns the server's error.
std::exception_ptr falha(const std::function<void()>& f) {
    try {
        f();
    } catch (...) {
        return std::current_exception();
    }
    ADD_FAILURE() << "no error";
    return nullptr;
}

Explanation explicar(std::exception_ptr e) {
    const ErrorDescription d = describeError(e);
    return explainError(d.kind, d.message, d.serverCode);
}

QString mensagem(std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const DbError& d) {
        return d.message();
    } catch (...) {
    }
    return QString();
}

// The global handler with a scripted interaction for one test.
struct Manipulador {
    Manipulador() {
        verificaAppException();
        h = TfrmAppException::instance();
        anterior = h->interaction();
        h->setInteraction(&ui);
    }
    ~Manipulador() {
        h->setInteraction(anterior);
        h->setReconexao({});
        h->setLeituraBloqueio(&lerBloqueioBancoDaInstalacao);
    }
    TfrmAppException* h;
    Interaction* anterior;
    ScriptedInteraction ui;
};

}  // namespace

TEST(ErroServidor, RealServerErrorsExplained) {
    const QString dir = freshDir("erro-servidor");
    Database db = criar(dir + "/z.fdb");

    struct Caso {
        const char* nome;
        std::function<void()> f;
        QString caption;
        QString inicio;  // the box's text starts with it
    };
    const Caso casos[] = {
        {"unknown table", [&] { db.query("SELECT * FROM CADRESP"); }, "ERRO DE ESTRUTURA",
         "A Tabela \"CADRESP\" não foi encontrada no banco de dados !! " + CR},
        {"unknown column", [&] { db.query("SELECT E.CODAUDESP FROM EMPENHO E"); }, "ERRO DE ESTRUTURA",
         "O Campo \"E.CODAUDESP\" não foi encontrado na tabela !! " + CR},
        {"primary key", [&] { db.execute("INSERT INTO DESPES VALUES (1, 'Outra')"); }, "Atenção",
         "Chave Primária já existente. Regitro não pode ser duplicado"},
        {"foreign key on delete", [&] { db.execute("DELETE FROM DESPES"); }, "Atenção",
         "Este registro não pode ser excluído porque" + CR + "Existem outros que dependem dele e que não foram excluídos"},
        {"NOT NULL column", [&] { db.execute("INSERT INTO DESPES (FICHA) VALUES (2)"); }, "Atenção",
         "O Campo 'NOME' deve ser preenchido!!"},
        {"database exception", [&] { db.execute("INSERT INTO EMPENHO VALUES (11, 1, -1)"); }, "Atenção",
         "Exceção encontrata no banco de dados. exception "},
        {"server conversion", [&] { db.query("SELECT CAST('12x' AS INTEGER) FROM RDB$DATABASE"); }, "Atenção",
         "Data ou Número Inválido." + CR},
        {"truncation", [&] { db.execute("UPDATE DESPES SET NOME = ?", {QString(61, 'x')}); }, "Atenção",
         "Expressão numérica inválida ou string truncada. Contate Suporte"},
        {"field not in the row", [&] { db.query("SELECT FICHA FROM DESPES").first().text("NOME_FICHA"); },
         "ERRO DE ESTRUTURA", "O Campo \"NOME_FICHA\" não foi encontrado na tabela !! " + CR},
        {"row of an empty result", [&] { db.query("SELECT FICHA FROM DESPES WHERE FICHA = 0").first(); }, "Atenção",
         "Operação inválida em uma tabela vazia!!"},
        {"text read as a number", [&] { db.query("SELECT NOME FROM DESPES").first().integer("NOME"); }, "Atenção",
         "Data ou Número Inválido." + CR},
        {"statement on a closed connection", [&] { Database().query("SELECT 1 FROM RDB$DATABASE"); }, "Atenção",
         "A conexão com a base de dados não está aberta."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Explanation e = explicar(falha(c.f));
        ASSERT_TRUE(e.box.has_value());
        EXPECT_EQ(e.box->caption, c.caption);
        EXPECT_EQ(e.box->icon, Icon::Information);
        EXPECT_TRUE(e.box->text.startsWith(c.inicio)) << e.box->text.toStdString();
        EXPECT_FALSE(e.reconnect);
    }
}

TEST(ErroServidor, TratarErroWithRealConstraintMessages) {
    const QString dir = freshDir("tratar-erro");
    Database db = criar(dir + "/z.fdb");
    Manipulador m;

    EXPECT_TRUE(Tratar_Erro(mensagem(falha([&] { db.execute("INSERT INTO EMPENHO VALUES (12, 99, 1)"); }))));
    ASSERT_EQ(m.ui.messages.size(), 1u);
    EXPECT_EQ(m.ui.messages[0].caption, "Erro");
    EXPECT_EQ(m.ui.messages[0].icon, Icon::Error);
    EXPECT_TRUE(m.ui.messages[0].text.endsWith(" Erro de chave estrangeira:\nFK_EMPENHO_1\"")) << m.ui.messages[0].text.toStdString();

    m.ui.messages.clear();
    const QString pk = mensagem(falha([&] { db.execute("INSERT INTO EMPENHO VALUES (10, 1, 1)"); }));
    Tratar_Erro(pk);
    ASSERT_EQ(m.ui.messages.size(), 1u);
    EXPECT_EQ(m.ui.messages[0].text, "Atenção!!! " + CR + CR + "Violação de Chave Primária! Registro já Existe..." + CR +
                                         CR + "A Operação será cancelada." + CR + pk.toUpper());

    m.ui.messages.clear();
    Tratar_Erro(mensagem(falha([&] { db.execute("INSERT INTO EMPENHO VALUES (13, 1, -5)"); })));
    ASSERT_EQ(m.ui.messages.size(), 1u);
    EXPECT_TRUE(m.ui.messages[0].text.contains(" Checagem:\nVALOR_MENOR_ANULADO\n-Valor menor que o total já anulado"));
}

namespace {

// An installation whose configuration file points at a database in its
// exercise folder, as the suite lays it out.
struct Instalacao {
    Instalacao() {
        dir = freshDir("instalacao");
        QDir().mkpath(dir + "/ARQ2016");
        IniFile ini(dir + "/ZUNA.INI");
        ini.setValue("ZUNA", "Caminho_Base_Dados", dir + "/");
        ini.setValue("ZUNA", "Ano", "2016");
        ini.setValue("ZUNA", "Servidor", "");
        ini.setValue("ZUNA", "DLL", "fbclient.dll");
        ini.save();
        Installation::setConfigFile(dir + "/ZUNA.INI");
        db = criar(dir + "/ARQ2016/ZUNA2016.FDB");
    }
    ~Instalacao() {
        db.close();
        Installation::reset();
    }
    qint64 conexoes() {
        return db.query("SELECT COUNT(*) AS N FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0").first().integer("N");
    }
    QString dir;
    Database db;
};

}  // namespace

TEST(ErroServidor, MaintenanceLockReadOnAConnectionOfItsOwn) {
    Instalacao inst;
    Manipulador m;
    inst.db.execute("UPDATE CADCLI SET BLOQBANCO = 'S', BLOQNOME = ?, BLOQMSG = ?",
                    {"JOSÉ DA SILVA", "Fechamento do exercício, volte às 14h"});
    const qint64 antes = inst.conexoes();

    // A write refused by the lock, explained by Tratar_Erro.
    const QString msg = mensagem(falha([&] { inst.db.execute("UPDATE EMPENHO SET VALOR = 1"); }));
    ASSERT_TRUE(msg.contains("Operação não permitida, banco de dados bloqueado!")) << msg.toStdString();
    EXPECT_TRUE(Tratar_Erro(msg));
    ASSERT_EQ(m.ui.messages.size(), 1u);
    EXPECT_EQ(m.ui.messages[0].caption, "Erro");
    EXPECT_EQ(m.ui.messages[0].text,
              "Atenção!!! " + CR + CR + "Operação não permitida, banco de dados bloqueado para manutenção!" + CR + CR +
                  "A Operação será cancelada." + CR + CR + "Usuário responsável pelo bloqueio: JOSÉ DA SILVA" + CR +
                  "Mensagem do usuário: Fechamento do exercício, volte às 14h" + CR + CR + "Erro:" + msg);
    EXPECT_EQ(inst.conexoes(), antes);  // the check's connection is closed again

    // Lifted in the meantime: the message alone.
    inst.db.execute("UPDATE CADCLI SET BLOQBANCO = 'N'");
    m.ui.messages.clear();
    Tratar_Erro(msg);
    ASSERT_EQ(m.ui.messages.size(), 1u);
    EXPECT_EQ(m.ui.messages[0].text, msg);

    // The configuration file gone: the general box.
    Installation::setConfigFile(inst.dir + "/OUTRO.INI");
    m.ui.messages.clear();
    Tratar_Erro(msg);
    ASSERT_EQ(m.ui.messages.size(), 1u);
    EXPECT_EQ(m.ui.messages[0].text, "Ocorreram Problemas..." + CR + msg);
}

TEST(ErroServidor, ConfigurationPointingNowhereGivesTheGeneralBox) {
    Instalacao inst;
    IniFile ini(inst.dir + "/ZUNA.INI");
    ini.setValue("ZUNA", "Ano", "2099");  // no such exercise database
    ini.save();
    EXPECT_THROW(lerBloqueioBancoDaInstalacao(), DbError);
    const TratamentoErro t = explicarTratarErro("Falha catastrófica", &lerBloqueioBancoDaInstalacao);
    ASSERT_EQ(t.caixas.size(), 1u);
    EXPECT_EQ(t.caixas[0].text, "Ocorreram Problemas..." + CR + "Falha catastrófica");
}

TEST(ErroServidor, LostConnectionReopensTheMainConnection) {
    const QString dir = freshDir("reconexao");
    Database principal = criar(dir + "/z.fdb");
    Manipulador m;
    int reaberturas = 0;
    m.h->setReconexao([&] {
        ++reaberturas;
        principal.reconnect();
    });

    // Nothing listens on port 1: the client reports the network failure.
    ConnectionSettings servidor = embedded(dir + "/z.fdb");
    servidor.database = "127.0.0.1/1:" + dir + "/z.fdb";
    const std::exception_ptr erro = falha([&] { Database::open(servidor); });
    m.h->AppException(erro);
    ASSERT_EQ(m.ui.messages.size(), 1u);
    EXPECT_TRUE(m.ui.messages[0].text.startsWith("O servidor de rede selecionado no SetupServer não foi encontrado "
                                                 "Unable to complete network request to host"))
        << m.ui.messages[0].text.toStdString();
    EXPECT_EQ(reaberturas, 1);
    EXPECT_EQ(principal.query("SELECT MEXER FROM CADCLI").first().text("MEXER"), "2016");

    // The reopening fails in turn: explained once more, not retried.
    m.ui.messages.clear();
    m.h->setReconexao([&] {
        ++reaberturas;
        Database::open(servidor);
    });
    m.h->AppException(erro);
    EXPECT_EQ(m.ui.messages.size(), 2u);
    EXPECT_EQ(reaberturas, 2);

    // Any other error leaves the connection alone.
    m.h->AppException(falha([&] { principal.query("SELECT * FROM CADRESP"); }));
    EXPECT_EQ(reaberturas, 2);
}
