#include "common/funcoes_tce.h"
#include "common/pesquisa.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

Database scratch(const QString& script) {
    Database db = Database::create(embedded(freshDir(QStringLiteral("pesquisa")) + QStringLiteral("/p.fdb")));
    db.executeScript(script);
    return db;
}

QStringList textos(const std::vector<Value>& params) {
    QStringList out;
    for (const Value& v : params) out << v.toText();
    return out;
}

}  // namespace

TEST(Pesquisa, TermsAreBoundInOrderWithWildcards) {
    struct Caso {
        QString campo, valor, sql;
        QStringList params;
    };
    const Caso casos[] = {
        {"NOME", "ana; silva ", " (Upper(NOME) like ?) AND  (Upper(NOME) like ?)", {"ANA%", "%SILVA%"}},
        {"OBJETO", "  reforma ", " (Upper(OBJETO) like ?)", {"REFORMA%"}},
        {"DESFOR.NOME", "a;b;c", " (Upper(DESFOR.NOME) like ?) AND  (Upper(DESFOR.NOME) like ?) AND  (Upper(DESFOR.NOME) like ?)",
         {"A%", "%B%", "%C%"}},
        {"NOME", "joão", " (Upper(NOME) like ?)", {"JOÃO%"}},
        // A quote typed by the user is a value like any other.
        {"NOME", "d'oeste", " (Upper(NOME) like ?)", {"D'OESTE%"}},
    };
    for (const Caso& c : casos) {
        const CondicaoPesquisa p = PESQUISA(c.campo, c.valor);
        EXPECT_EQ(p.sql, c.sql) << c.valor.toStdString();
        EXPECT_EQ(textos(p.params), c.params) << c.valor.toStdString();
    }
}

TEST(Pesquisa, FindsRowsInTheDatabase) {
    Database db = scratch(QStringLiteral("CREATE TABLE CONTRATOS (ID INTEGER, OBJETO VARCHAR(100));"));
    const char* objetos[] = {"Reforma da escola São João", "Aquisição de material de limpeza",
                             "REFORMA DO POSTO DE SAÚDE", "Obra de reforma d'Oeste", "Pavimentação"};
    int id = 0;
    for (const char* o : objetos) db.execute("INSERT INTO CONTRATOS VALUES (?, ?)", {++id, QString::fromUtf8(o)});

    auto achar = [&](const QString& texto) {
        const CondicaoPesquisa p = PESQUISA(QStringLiteral("OBJETO"), texto);
        QList<qint64> ids;
        for (const Row& r : db.query("SELECT ID FROM CONTRATOS WHERE" + p.sql + " ORDER BY ID", p.params))
            ids << r.integer("ID");
        return ids;
    };
    EXPECT_EQ(achar("reforma"), (QList<qint64>{1, 3}));
    EXPECT_EQ(achar("reforma; saúde"), (QList<qint64>{3}));
    EXPECT_EQ(achar("obra;D'OESTE"), (QList<qint64>{4}));
    EXPECT_EQ(achar("reforma da escola são"), (QList<qint64>{1}));
    EXPECT_EQ(achar("' OR 1=1 --"), (QList<qint64>{}));
}

TEST(Pesquisa, DuplicateCourtOrganCodes) {
    Database db = scratch(QStringLiteral("CREATE TABLE TABEMPRESA (EMPRESA INTEGER, CODAUDESP VARCHAR(10));"));
    EXPECT_FALSE(VerificaOrgaoDuplicado(db));
    db.execute("INSERT INTO TABEMPRESA VALUES (1, '01')");
    db.execute("INSERT INTO TABEMPRESA VALUES (2, '02')");
    EXPECT_FALSE(VerificaOrgaoDuplicado(db));
    db.execute("INSERT INTO TABEMPRESA VALUES (3, '01')");
    EXPECT_TRUE(VerificaOrgaoDuplicado(db));
}
