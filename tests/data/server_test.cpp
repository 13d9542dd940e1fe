#include "data/database.h"
#include "support/test_env.h"

#include <QFile>
#include <QUuid>
#include <gtest/gtest.h>

using namespace prestador;

// Goes through a Firebird server on loopback, started by scripts/test.
TEST(DatabaseServer, CreatesWritesAndReadsThroughTheServer) {
    const QString host = qEnvironmentVariable("PRESTADOR_FB_SERVER");
    if (host.isEmpty()) GTEST_SKIP() << "no Firebird server (run through scripts/test)";
    const QString dir = qEnvironmentVariable("PRESTADOR_FB_SERVER_DIR");
    ConnectionSettings s;
    s.database = host + QLatin1Char(':') + dir + QStringLiteral("/srv-") +
                 QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".fdb");
    s.user = qEnvironmentVariable("PRESTADOR_FB_SERVER_USER");
    s.password = qEnvironmentVariable("PRESTADOR_FB_SERVER_PASSWORD");

    {
        Database db = Database::create(s);
        db.executeScript("CREATE TABLE CADCLI (CLNT1 VARCHAR(60), MEXER CHAR(4), VALOR NUMERIC(14,2));");
        db.transaction([&] {
            db.execute("INSERT INTO CADCLI VALUES (?, ?, ?)", {"Prefeitura Municipal de Três Lagoas", "2016",
                                                                 Money::parse("1234567.89")});
        });
        db.close();
    }
    Database db = Database::open(s);
    const Row r = db.query("SELECT * FROM CADCLI").first();
    EXPECT_EQ(r.text("CLNT1"), QString("Prefeitura Municipal de Três Lagoas"));
    EXPECT_EQ(r.money("VALOR").toBrazilian(), QString("1.234.567,89"));

    // A wrong password is refused by the server with its own code.
    ConnectionSettings wrong = s;
    wrong.password = QStringLiteral("errada");
    try {
        Database::open(wrong);
        FAIL() << "wrong password accepted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.iscCode(), 335544472L);  // login failed
    }
}
