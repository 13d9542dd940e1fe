#include "data/database.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

// A scratch database with one table of every kind of column the suite uses.
struct Scratch {
    explicit Scratch(const QString& dbCharset = QStringLiteral("WIN1252"),
                     const QString& connCharset = QStringLiteral("WIN1252")) {
        path = freshDir(QStringLiteral("scratch")) + QStringLiteral("/scratch.fdb");
        db = Database::create(embedded(path, connCharset), dbCharset);
        db.executeScript(QStringLiteral(
            "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), SIGLA CHAR(4),"
            " VALOR NUMERIC(14,2), QTD NUMERIC(15,4), TAXA DOUBLE PRECISION, DATA DATE, MOMENTO TIMESTAMP,"
            " OBS BLOB SUB_TYPE TEXT, FOTO BLOB SUB_TYPE 0);"
            "CREATE TABLE FILHO (ID INTEGER NOT NULL PRIMARY KEY, PAI INTEGER REFERENCES T(ID));"));
    }
    QString path;
    Database db;
};

}  // namespace

TEST(Database, RoundTripsEveryColumnKindExactly) {
    Scratch s;
    const Money big = Money::parse("999999999999.99");
    s.db.execute("INSERT INTO T (ID, NOME, SIGLA, VALOR, QTD, TAXA, DATA, MOMENTO, OBS, FOTO) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {1, "Prefeitura Municipal de São Gabriel d'Oeste", "AÇÃO", big, Decimal::parse("0.0001"), 0.1,
                  QDate(2016, 2, 29), QDateTime(QDate(2016, 12, 31), QTime(23, 59, 58)),
                  QString("Observação longa\r\ncom quebra de linha e acentuação: ç é ü").repeated(500),
                  QByteArray("\x00\x01\xff", 3)});
    const Rows rows = s.db.query("SELECT * FROM T WHERE ID = ?", {1});
    ASSERT_EQ(rows.size(), 1);
    const Row& r = rows.first();
    EXPECT_EQ(r.text("nome"), QString("Prefeitura Municipal de São Gabriel d'Oeste"));
    EXPECT_EQ(r.text("Sigla"), QString("AÇÃO"));  // CHAR(4) comes back padded to its width: exactly full here
    EXPECT_EQ(r.money("VALOR"), big);
    EXPECT_EQ(r.money("VALOR").toString(), QString("999999999999.99"));
    EXPECT_EQ(r.decimal("QTD").toString(), QString("0.0001"));
    EXPECT_DOUBLE_EQ(r.number("TAXA"), 0.1);
    EXPECT_EQ(r.date("DATA"), QDate(2016, 2, 29));
    EXPECT_EQ(r.dateTime("MOMENTO"), QDateTime(QDate(2016, 12, 31), QTime(23, 59, 58)));
    EXPECT_EQ(r.text("OBS").size(), QString("Observação longa\r\ncom quebra de linha e acentuação: ç é ü").size() * 500);
    EXPECT_TRUE(r.text("OBS").startsWith("Observação longa\r\n"));
    EXPECT_EQ(r.bytes("FOTO"), QByteArray("\x00\x01\xff", 3));
    EXPECT_THROW(r.value("INEXISTENTE"), FieldNotFound);
}

TEST(Database, SumsOfMoneyInTheDatabaseStayExact) {
    Scratch s;
    Statement ins = s.db.prepare("INSERT INTO T (ID, VALOR) VALUES (?, ?)");
    s.db.transaction([&] {
        for (int i = 1; i <= 1000; ++i) ins.execute({i, Money::parse("0.10")});
    });
    const Row r = s.db.query("SELECT CAST(SUM(VALOR) AS NUMERIC(14,2)) AS TOTAL, COUNT(*) AS N FROM T").first();
    EXPECT_EQ(r.money("TOTAL"), Money::parse("100.00"));
    EXPECT_EQ(r.integer("N"), 1000);
}

TEST(Database, CharPaddingIsKeptAndNullsReadAsEmpty) {
    Scratch s;
    s.db.execute("INSERT INTO T (ID, SIGLA) VALUES (?, ?)", {1, "AB"});
    const Row r = s.db.query("SELECT SIGLA, NOME, VALOR, DATA FROM T").first();
    EXPECT_EQ(r.text("SIGLA"), QString("AB  "));
    EXPECT_TRUE(r.isNull("NOME"));
    EXPECT_EQ(r.text("NOME"), QString());
    EXPECT_TRUE(r.money("VALOR").isZero());
    EXPECT_FALSE(r.date("DATA").isValid());
}

TEST(Database, RollbackLeavesNothing) {
    Scratch s;
    EXPECT_THROW(s.db.transaction([&] {
        s.db.execute("INSERT INTO T (ID, NOME) VALUES (?, ?)", {1, "primeiro"});
        s.db.execute("INSERT INTO T (ID, NOME) VALUES (?, ?)", {1, "chave repetida"});
    }),
                 DbError);
    EXPECT_FALSE(s.db.inTransaction());
    EXPECT_EQ(s.db.query("SELECT COUNT(*) AS N FROM T").first().integer("N"), 0);

    s.db.begin();
    s.db.execute("INSERT INTO T (ID) VALUES (?)", {2});
    s.db.rollback();
    EXPECT_EQ(s.db.query("SELECT COUNT(*) AS N FROM T").first().integer("N"), 0);
}

TEST(Database, ServerErrorsCarryTheirCodes) {
    Scratch s;
    s.db.execute("INSERT INTO T (ID) VALUES (?)", {1});
    try {
        s.db.execute("INSERT INTO T (ID) VALUES (?)", {1});
        FAIL() << "duplicate key accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.iscCode(), 335544665L);  // unique key violation
        EXPECT_EQ(e.sqlCode(), -803);
        EXPECT_TRUE(e.message().contains("PRIMARY", Qt::CaseInsensitive)) << e.message().toStdString();
    }
    try {
        s.db.query("SELECT * FROM TABELA_QUE_NAO_EXISTE");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.iscCode(), 335544569L);
        EXPECT_TRUE(e.hasCode(335544580L));  // table unknown
        EXPECT_TRUE(e.message().contains("TABELA_QUE_NAO_EXISTE"));
    }
    try {
        s.db.execute("INSERT INTO FILHO (ID, PAI) VALUES (?, ?)", {1, 99});
        FAIL();
    } catch (const DbError& e) {
        EXPECT_EQ(e.iscCode(), 335544466L);  // foreign key violation
    }
}

TEST(Database, ValuesAreBoundNeverSpliced) {
    Scratch s;
    s.db.execute("INSERT INTO T (ID, NOME) VALUES (?, ?)", {1, "D'Ávila"});
    const QString hostile = "x' OR '1'='1";
    EXPECT_TRUE(s.db.query("SELECT * FROM T WHERE NOME = ?", {hostile}).empty());
    EXPECT_EQ(s.db.query("SELECT * FROM T WHERE NOME = ?", {"D'Ávila"}).size(), 1);
    // The server types a parameter after the column it meets: a pattern longer
    // than the column needs a cast in the statement.
    EXPECT_THROW(s.db.query("SELECT * FROM T WHERE SIGLA LIKE ?", {"%%%%%%%%%%%%%%%%"}), DbError);
    EXPECT_EQ(s.db.query("SELECT * FROM T WHERE SIGLA LIKE CAST(? AS VARCHAR(40)) OR NOME LIKE ?",
                         {"%%%%%%%%%%%%%%%%", "%Á%"})
                  .size(),
              1);
    // An untyped parameter.
    EXPECT_EQ(s.db.query("SELECT * FROM T WHERE ? IS NULL OR ID = ?", {Value(), 5}).size(), 1);
}

TEST(Database, PreparedStatementsAreCachedByText) {
    Scratch s;
    Statement a = s.db.prepare("SELECT ID FROM T WHERE ID = ?");
    Statement b = s.db.prepare("SELECT ID FROM T WHERE ID = ?");
    s.db.execute("INSERT INTO T (ID) VALUES (?)", {7});
    EXPECT_EQ(a.query({7}).size(), 1);
    EXPECT_EQ(b.query({8}).size(), 0);
    EXPECT_EQ(a.parameterCount(), 1);
}

TEST(Database, Win1252ConnectionKeepsAccentsOnNoneDatabase) {
    // A legacy database without a declared character set, holding Windows-1252 bytes.
    Scratch s(QStringLiteral("NONE"), QStringLiteral("WIN1252"));
    s.db.execute("INSERT INTO T (ID, NOME) VALUES (?, ?)", {1, "Educação – “Saúde” €"});
    s.db.close();
    Database again = Database::open(embedded(s.path, QStringLiteral("WIN1252")));
    EXPECT_EQ(again.query("SELECT NOME FROM T").first().text("NOME"), QString("Educação – “Saúde” €"));
    EXPECT_EQ(again.query("SELECT CAST(NOME AS VARCHAR(60) CHARACTER SET OCTETS) AS B FROM T").first().bytes("B"),
              QByteArray("Educa\xe7\xe3o \x96 \x93Sa\xfa" "de\x94 \x80"));
    // Characters outside the code page become "?".
    again.execute("UPDATE T SET NOME = ? WHERE ID = 1", {"Ωmega"});
    EXPECT_EQ(again.query("SELECT NOME FROM T").first().text("NOME"), QString("?mega"));
}

TEST(Database, UnicodeConnectionToWin1252Database) {
    Scratch s(QStringLiteral("WIN1252"), QStringLiteral("UTF8"));
    s.db.execute("INSERT INTO T (ID, NOME) VALUES (?, ?)", {1, "Câmara Municipal"});
    s.db.close();
    Database win = Database::open(embedded(s.path, QStringLiteral("WIN1252")));
    EXPECT_EQ(win.query("SELECT NOME FROM T").first().text("NOME"), QString("Câmara Municipal"));
}

TEST(Database, ScriptSplitterHandlesTermAndQuotes) {
    const QStringList parts = Database::splitScript(
        "CREATE TABLE A (X VARCHAR(5) DEFAULT ';');\n-- comment; here\nSET TERM ^ ;\n"
        "CREATE PROCEDURE P RETURNS (Y INTEGER) AS BEGIN Y = 1; SUSPEND; END^\nSET TERM ; ^\nCOMMIT;");
    ASSERT_EQ(parts.size(), 3);
    EXPECT_TRUE(parts[0].startsWith("CREATE TABLE A"));
    EXPECT_TRUE(parts[1].endsWith("SUSPEND; END"));
    EXPECT_EQ(parts[2], QString("COMMIT"));
}

TEST(Database, SelectableProcedureAndExecuteProcedure) {
    Scratch s;
    s.db.executeScript(
        "SET TERM ^ ;\nCREATE PROCEDURE DOBRO (X NUMERIC(14,2)) RETURNS (Y NUMERIC(14,2)) AS BEGIN Y = X * 2; SUSPEND; END^\n"
        "SET TERM ; ^");
    EXPECT_EQ(s.db.query("SELECT Y FROM DOBRO(?)", {Money::parse("1.25")}).first().money("Y"), Money::parse("2.50"));
}

TEST(Database, ForcedWritesFollowTheSettingWhenGiven) {
    const QString path = freshDir(QStringLiteral("fw")) + QStringLiteral("/fw.fdb");
    ConnectionSettings s = embedded(path);
    s.forcedWrites = false;
    Database::create(s).close();
    auto forced = [&](std::optional<bool> setting) {
        ConnectionSettings o = embedded(path);
        o.forcedWrites = setting;
        Database db = Database::open(o);
        return db.query("SELECT MON$FORCED_WRITES AS FW FROM MON$DATABASE").first().integer("FW");
    };
    EXPECT_EQ(forced(std::nullopt), 0);
    EXPECT_EQ(forced(true), 1);
    EXPECT_EQ(forced(std::nullopt), 1);
}
