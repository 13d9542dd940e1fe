/*
 * Tests two lookup helpers over a temporary database. ArvoreVinculos lists link groups with their
 * link codes beneath them. LocalizaClassificacao searches the classification table that its tag
 * selects. For LocalizaClassificacao the tests check the statement and parameters built by
 * consultaCodigo and consultaNome, and the rows that pesquisarCodigo, pesquisarNome and ativar
 * load into lista().
 */
#include "config/arvore_vinculos.h"
#include "config/localiza_classificacao.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;

namespace {

class PesquisasTest : public ::testing::Test {
protected:
    test::TempDatabase tmp{"pesquisas"};
    Database& db = tmp.db();

    // Reads one column across all rows in table order, so the comparisons also check the ordering.
    QStringList coluna(BufferedTable& t, const char16_t* nome) {
        QStringList out;
        for (int r = 0; r < t.rowCount(); ++r) out << t.text(r, nome);
        return out;
    }
};

}  // namespace

TEST_F(PesquisasTest, LinksAreGroupedUnderTheirGroups) {
    db.execute("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('001', 'RECURSOS ORDINÁRIOS')");
    db.execute("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('002', 'SAÚDE')");
    // Inserted out of order so the test can check that groups and their links come back sorted by
    // code.
    for (const char* v : {"002/001/SUS", "001/002/LIVRES", "001/001/PRÓPRIOS"}) {
        const QStringList p = QString::fromUtf8(v).split('/');
        db.execute("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES (?, ?, ?)", {p[0], p[1], p[2]});
    }
    ArvoreVinculos arvore(db);
    arvore.carregar();
    ASSERT_EQ(arvore.grupos().size(), 2u);
    // A group's text is its code, three spaces and its name, and a link's text puts the group code
    // before its own.
    EXPECT_EQ(arvore.grupos()[0].texto, QString("001   RECURSOS ORDINÁRIOS"));
    ASSERT_EQ(arvore.grupos()[0].vinculos.size(), 2u);
    EXPECT_EQ(arvore.grupos()[0].vinculos[0].texto, QString("001 001   PRÓPRIOS"));
    EXPECT_EQ(arvore.grupos()[1].vinculos[0].texto, QString("002 001   SUS"));

    // Nothing is selected right after loading.
    EXPECT_EQ(arvore.atual(), -1);
    // An empty link code does not position the tree.
    EXPECT_FALSE(arvore.posicionar("002", ""));
    EXPECT_TRUE(arvore.posicionar("002", "001"));
    EXPECT_EQ(arvore.vinculo().text("VINCODIGONOME"), QString("SUS"));
    // The selected link row also carries its group's name.
    EXPECT_EQ(arvore.vinculo().text("VINGRUPONOME"), QString("SAÚDE"));
}

TEST_F(PesquisasTest, ACodeIsCutIntoItsPartsAndBlanksMatchAnyCharacter) {
    // Each code splits into poder (2), orgao (2) and unidade (the rest).
    for (const char* u : {"0201001", "0201002", "0202001", "0101001"}) {
        const QString c = QString::fromUtf8(u);
        db.execute("INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME) VALUES (?, ?, ?, ?)",
                   {c.left(2), c.mid(2, 2), c.mid(4), "UNIDADE " + c});
    }
    LocalizaClassificacao loc(db);
    // Tag 3 searches TABUNIDADE.
    loc.setTag(3);
    const auto c = loc.consultaCodigo("01    ");
    EXPECT_EQ(c.sql, QString("select * from TABUNIDADE where poder like cast(? as varchar(20)) and orgao like "
                             "cast(? as varchar(20)) and unidade like cast(? as varchar(20)) order by poder, orgao, "
                             "unidade"));
    ASSERT_EQ(c.params.size(), 3u);
    // Each blank becomes "_" and every part ends in "%". So "01    " gives poder "01%" and orgao
    // "__%".
    EXPECT_EQ(c.params[0].toText(), QString("01%"));
    EXPECT_EQ(c.params[1].toText(), QString("__%"));
    // "02    " matches the three units of poder 02.
    loc.pesquisarCodigo("02    ");
    EXPECT_EQ(coluna(loc.lista(), u"UNIDADE").size(), 3);
    loc.pesquisarCodigo("01    ");
    EXPECT_EQ(coluna(loc.lista(), u"PODER"), QStringList{"01"});
    // Orgao " 2" becomes "_2%", which only orgao 02 satisfies, so only unit 0202001 remains.
    loc.pesquisarCodigo("02 2  ");  // a blank stands for any one character
    EXPECT_EQ(coluna(loc.lista(), u"ORGAO"), QStringList{"02"});
    // The quote-laden text is bound as a parameter, so it matches no row instead of altering the
    // statement.
    loc.pesquisarCodigo("02' OR '1'='1");  // text typed by the user is a value, never SQL
    EXPECT_EQ(loc.lista().rowCount(), 0);
}

TEST_F(PesquisasTest, TheFullEconomicCodeIsMatchedPartByPart) {
    db.execute("INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME) "
               "VALUES ('3.3.90.39.00', '3', '3', '90', '39', '00', 'OUTROS SERVIÇOS DE TERCEIROS - PJ')");
    db.execute("INSERT INTO TABCATEC (CATEC, CATEGORIA, GRUPO, MODALIDADE, ELEMENTO, DESDOBRO, NOME) "
               "VALUES ('3.3.90.30.00', '3', '3', '90', '30', '00', 'MATERIAL DE CONSUMO')");
    LocalizaClassificacao loc(db);
    // Tag 13 searches TABCATEC, and the typed code is cut at its dots.
    loc.setTag(13);
    // The element part "3 " becomes "3_%", which matches both 30 and 39, returned in code order.
    loc.pesquisarCodigo("3.3.90.3 .  ");
    EXPECT_EQ(coluna(loc.lista(), u"CATEC"), (QStringList{"3.3.90.30.00", "3.3.90.39.00"}));
    loc.pesquisarCodigo("3.3.90.39.  ");
    EXPECT_EQ(coluna(loc.lista(), u"CATEC"), QStringList{"3.3.90.39.00"});
}

TEST_F(PesquisasTest, ANameSearchOfTwoWordsFindsNamesStartingWithTheFirstAndHoldingTheSecond) {
    for (const char* f : {"04/ADMINISTRAÇÃO", "10/SAÚDE", "12/EDUCAÇÃO", "13/CULTURA E EDUCAÇÃO"}) {
        const QStringList p = QString::fromUtf8(f).split('/');
        db.execute("INSERT INTO TABFUNCAO (FUNCAO, NOME) VALUES (?, ?)", {p[0], p[1]});
    }
    LocalizaClassificacao loc(db);
    // Tag 4 searches TABFUNCAO.
    loc.setTag(4);
    // The words split at ";" become two ANDed LIKE conditions on the upper-cased name.
    const auto c = loc.consultaNome("cultura; educação");
    EXPECT_EQ(c.sql, QString("select * from TABFUNCAO where  (Upper(NOME) like ?) AND  (Upper(NOME) like ?) "
                             "order by funcao"));
    loc.pesquisarNome("cultura; educação");
    EXPECT_EQ(coluna(loc.lista(), u"FUNCAO"), QStringList{"13"});
    loc.pesquisarNome("educ");
    // A single word must start the name, so "educ" finds EDUCAÇÃO but not CULTURA E EDUCAÇÃO. The
    // lower-case input still matches upper-case names.
    EXPECT_EQ(coluna(loc.lista(), u"FUNCAO"), QStringList{"12"});
}

TEST_F(PesquisasTest, TheInitialStatementIsUsedOnActivation) {
    db.execute("INSERT INTO TABPODER (PODER, NOME) VALUES ('01', 'LEGISLATIVO')");
    db.execute("INSERT INTO TABPODER (PODER, NOME) VALUES ('02', 'EXECUTIVO')");
    LocalizaClassificacao loc(db);
    loc.setTag(1);
    loc.ativar();
    // Without an initial statement, ativar loads nothing and the list stays closed.
    EXPECT_FALSE(loc.lista().isOpen());
    loc.setInstrucaoInicial("select * from TABPODER order by poder");
    loc.ativar();
    EXPECT_EQ(loc.lista().rowCount(), 2);
}
