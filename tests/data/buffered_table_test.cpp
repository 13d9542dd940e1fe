#include "config/consulta_teste.h"
#include "data/buffered_table.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using prestador::test::ScriptedInteraction;

namespace {

class BufferedTableTest : public ::testing::Test {
protected:
    test::TempDatabase tmp{"buffered"};
    Database& db = tmp.db();

    void SetUp() override {
        db.execute("INSERT INTO CADCLI (CLNT1, MEXER, COD_MUNIC) VALUES ('PREFEITURA', '2016', 9998)");
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')");
        for (const char* p : {"01", "02", "03"})
            db.execute("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('02', ?, ?)",
                       {p, QString("ÓRGÃO ") + p});
    }

    // TABORGAO read by its key, as the unit window reads it.
    std::unique_ptr<BufferedTable> orgaos() {
        auto t = std::make_unique<BufferedTable>(db, "TABORGAO", QStringList{"PODER", "ORGAO"});
        t->setQuery("SELECT CODAUDESP, PODER, ORGAO, NOME FROM TABORGAO ORDER BY ORGAO");
        t->open();
        return t;
    }

    void lock() { db.execute("UPDATE CADCLI SET BLOQBANCO = 'S'"); }
    void unlock() { db.execute("UPDATE CADCLI SET BLOQBANCO = 'N'"); }
};

}  // namespace

TEST_F(BufferedTableTest, EditsStayPendingUntilAppliedAndOnlyChangedColumnsAreWritten) {
    auto t = orgaos();
    ASSERT_EQ(t->rowCount(), 3);
    EXPECT_FALSE(t->hasChanges());

    t->setValue(0, u"CODAUDESP", "7");                       // typed text into an integer column
    t->setValue(1, u"NOME", "SECRETARIA D'OESTE; DROP TABLE X");  // quotes reach SQL as a value
    const int novo = t->appendRow({{"PODER", "02"}, {"ORGAO", "04"}, {"NOME", "NOVO"}});
    t->removeRow(2);                                          // ÓRGÃO 03
    EXPECT_TRUE(t->hasChanges());
    EXPECT_EQ(t->rowState(0), BufferedTable::RowState::Modified);
    EXPECT_EQ(t->rowState(novo - 1), BufferedTable::RowState::Inserted);
    EXPECT_EQ(t->value(0, u"CODAUDESP").toInt(), 7);
    // Nothing reached the database yet.
    EXPECT_EQ(test::linhas(db, "SELECT CODAUDESP, ORGAO, NOME FROM TABORGAO ORDER BY ORGAO"),
              (QStringList{"null|01|ÓRGÃO 01", "null|02|ÓRGÃO 02", "null|03|ÓRGÃO 03"}));

    t->apply();
    EXPECT_FALSE(t->hasChanges());
    EXPECT_EQ(test::linhas(db, "SELECT CODAUDESP, ORGAO, NOME FROM TABORGAO ORDER BY ORGAO"),
              (QStringList{"7|01|ÓRGÃO 01", "null|02|SECRETARIA D'OESTE; DROP TABLE X", "null|04|NOVO"}));

    // A value set back to what was read is no change.
    t->setValue(0, u"CODAUDESP", 8);
    t->setValue(0, u"CODAUDESP", 7);
    EXPECT_FALSE(t->hasChanges());
}

TEST_F(BufferedTableTest, ASaveThatFailsHalfWayLeavesTheDatabaseAsItWasAndKeepsTheEdits) {
    auto t = orgaos();
    t->setValue(0, u"NOME", "PRIMEIRA ALTERAÇÃO");
    t->setValue(1, u"NOME", QString(61, QChar('X')));  // longer than the column: refused by the server
    t->setValue(2, u"NOME", "TERCEIRA");
    QStringList explained;
    t->setRejectionHandler([&](const QString& m) { explained << m; });

    ScriptedInteraction ui;
    EXPECT_FALSE(t->save(ui));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, QString("Erro"));
    EXPECT_EQ(ui.messages[0].icon, Interaction::Icon::Error);
    EXPECT_EQ(ui.messages[0].text, QString("Erro ao Gravar o Registro!"));
    ASSERT_EQ(explained.size(), 1);
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(test::linhas(db, "SELECT NOME FROM TABORGAO ORDER BY ORGAO"), (QStringList{"ÓRGÃO 01", "ÓRGÃO 02", "ÓRGÃO 03"}));

    // The edits are still there: corrected, they are saved together.
    EXPECT_TRUE(t->hasChanges());
    EXPECT_EQ(t->text(0, u"NOME"), QString("PRIMEIRA ALTERAÇÃO"));
    t->setValue(1, u"NOME", "SEGUNDA");
    EXPECT_TRUE(t->save(ui));
    EXPECT_EQ(test::linhas(db, "SELECT NOME FROM TABORGAO ORDER BY ORGAO"),
              (QStringList{"PRIMEIRA ALTERAÇÃO", "SEGUNDA", "TERCEIRA"}));
}

TEST_F(BufferedTableTest, SeveralTablesAreSavedInOneTransaction) {
    auto t = orgaos();
    BufferedTable extras(db, "EXTRA", {"EXTRA"});
    extras.setQuery("SELECT EXTRA, EMPRESA, BALCO, TIPO_TCE FROM EXTRA");
    extras.open();
    t->setValue(0, u"CODAUDESP", 1);
    extras.appendRow({{"EXTRA", 1}, {"BALCO", "1234567"}});  // BALCO has six characters: refused

    ScriptedInteraction ui;
    EXPECT_FALSE(BufferedTable::save({t.get(), &extras}, ui));
    EXPECT_EQ(test::linhas(db, "SELECT CODAUDESP FROM TABORGAO WHERE ORGAO = '01'"), QStringList{"null"});
    EXPECT_TRUE(t->hasChanges());

    extras.setValue(0, u"BALCO", "211101");
    EXPECT_TRUE(BufferedTable::save({t.get(), &extras}, ui));
    EXPECT_EQ(test::linhas(db, "SELECT CODAUDESP FROM TABORGAO WHERE ORGAO = '01'"), QStringList{"1"});
    EXPECT_EQ(test::linhas(db, "SELECT EXTRA, BALCO FROM EXTRA"), QStringList{"1|211101"});
}

TEST_F(BufferedTableTest, ADeleteAsksFirstAndARefusedDeleteBringsTheRowBack) {
    auto t = orgaos();
    ScriptedInteraction ui;
    ui.answers = {false};
    EXPECT_FALSE(t->removeAndSave(1, ui));
    EXPECT_EQ(ui.questions, QStringList{"Deseja realmente Excluir o Registro?"});
    EXPECT_EQ(t->rowCount(), 3);
    EXPECT_FALSE(t->hasChanges());

    lock();
    QStringList explained;
    t->setRejectionHandler([&](const QString& m) { explained << m; });
    ui.answers = {true};
    EXPECT_FALSE(t->removeAndSave(1, ui));
    EXPECT_EQ(ui.texts(), QStringList{"Erro ao Excluir o Registro!"});
    ASSERT_EQ(explained.size(), 1);
    EXPECT_TRUE(explained[0].contains("BANCO_BLOQUEADO")) << explained[0].toStdString();
    EXPECT_EQ(t->rowCount(), 3);
    EXPECT_EQ(t->text(1, u"ORGAO"), QString("02"));
    EXPECT_FALSE(t->hasChanges());
    EXPECT_EQ(test::linhas(db, "SELECT COUNT(*) FROM TABORGAO"), QStringList{"3"});

    unlock();
    ui.answers = {true};
    EXPECT_TRUE(t->removeAndSave(1, ui));
    EXPECT_EQ(t->rowCount(), 2);
    EXPECT_EQ(test::linhas(db, "SELECT ORGAO FROM TABORGAO ORDER BY ORGAO"), (QStringList{"01", "03"}));
}

TEST_F(BufferedTableTest, ARowChangedByAnotherUserIsNotOverwritten) {
    auto t = orgaos();
    t->setValue(0, u"NOME", "MINHA");
    db.execute("UPDATE TABORGAO SET ORGAO = '09' WHERE ORGAO = '01'");  // its key changed meanwhile
    ScriptedInteraction ui;
    QStringList explained;
    t->setRejectionHandler([&](const QString& m) { explained << m; });
    EXPECT_FALSE(t->save(ui));
    EXPECT_EQ(ui.texts(), QStringList{"Erro ao Gravar o Registro!"});
    ASSERT_EQ(explained.size(), 1);
    EXPECT_TRUE(explained[0].contains("TABORGAO"));
    EXPECT_EQ(test::linhas(db, "SELECT NOME FROM TABORGAO WHERE ORGAO = '09'"), QStringList{"ÓRGÃO 01"});
}

TEST_F(BufferedTableTest, ATableWithoutKeyFindsItsRowByTheValuesRead) {
    BufferedTable cliente(db, "CADCLI");
    cliente.setQuery("select Cod_Munic from cadcli");
    cliente.open();
    cliente.setValue(0, u"COD_MUNIC", "9999");
    cliente.apply();
    EXPECT_EQ(test::linhas(db, "SELECT COD_MUNIC, CLNT1 FROM CADCLI"), QStringList{"9999|PREFEITURA"});
}

TEST_F(BufferedTableTest, InsertionsReceiveTheKeysGivenByTheDatabase) {
    BufferedTable resp(db, "RESPONSAVEIS", {"EMPRESA", "CODIGO"});
    resp.setQuery("SELECT * FROM RESPONSAVEIS");
    resp.open();
    const int a = resp.appendRow({{"EMPRESA", 1}, {"CODIGO", 0}, {"NOME", "ANA"}});
    const int b = resp.appendRow({{"EMPRESA", 1}, {"CODIGO", 0}, {"NOME", "BETO"}});
    resp.apply();
    const qint64 ca = resp.value(a, u"CODIGO").toInt(), cb = resp.value(b, u"CODIGO").toInt();
    EXPECT_GT(ca, 0);
    EXPECT_NE(ca, cb);
    // The keys read back identify the rows: an edit right after reaches the right one.
    resp.setValue(b, u"NOME", "BETO SILVA");
    resp.apply();
    EXPECT_EQ(test::linhas(db, "SELECT NOME FROM RESPONSAVEIS WHERE CODIGO = " + QString::number(cb)), QStringList{"BETO SILVA"});
    EXPECT_EQ(test::linhas(db, "SELECT NOME FROM RESPONSAVEIS WHERE CODIGO = " + QString::number(ca)), QStringList{"ANA"});
}

TEST_F(BufferedTableTest, CancellingBringsBackWhatWasRead) {
    auto t = orgaos();
    t->setValue(0, u"NOME", "X");
    t->removeRow(1);
    t->appendRow({{"PODER", "02"}, {"ORGAO", "05"}});
    t->cancelChanges();
    EXPECT_FALSE(t->hasChanges());
    ASSERT_EQ(t->rowCount(), 3);
    QStringList nomes;
    for (int r = 0; r < t->rowCount(); ++r) nomes << t->text(r, u"NOME");
    nomes.sort();
    EXPECT_EQ(nomes, (QStringList{"ÓRGÃO 01", "ÓRGÃO 02", "ÓRGÃO 03"}));
}

TEST_F(BufferedTableTest, TextThatIsNotANumberIsRefusedForANumberColumn) {
    auto t = orgaos();
    EXPECT_THROW(t->setValue(0, u"CODAUDESP", "1a"), std::invalid_argument);
    EXPECT_FALSE(t->setData(t->index(0, t->columnIndex(u"CODAUDESP")), "x"));
    t->setValue(0, u"CODAUDESP", " ");  // an empty text is null
    EXPECT_TRUE(t->isNull(0, u"CODAUDESP"));
    EXPECT_FALSE(t->hasChanges());
}

TEST_F(BufferedTableTest, SortingKeepsThePendingChangesWithTheirRows) {
    auto t = orgaos();
    t->setValue(0, u"CODAUDESP", 30);
    t->setValue(1, u"CODAUDESP", 10);
    t->setValue(2, u"CODAUDESP", 20);
    t->sort(t->columnIndex(u"CODAUDESP"), Qt::DescendingOrder);
    EXPECT_EQ(t->text(0, u"ORGAO"), QString("01"));
    EXPECT_EQ(t->text(2, u"ORGAO"), QString("02"));
    t->apply();
    EXPECT_EQ(test::linhas(db, "SELECT ORGAO, CODAUDESP FROM TABORGAO ORDER BY ORGAO"),
              (QStringList{"01|30", "02|10", "03|20"}));
}
