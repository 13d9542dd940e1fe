#include "config/consulta_teste.h"
#include "reports/annexes35/monta_dados_anexos.h"
#include "support/scripted_interaction.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using prestador::anexos35::MontaDadosAnexos;
using prestador::test::ScriptedInteraction;

namespace {

const char* kValores =
    "SELECT ED_VALOR1, ED_VALOR2, ED_VALOR3, ED_VALOR4, ED_VALOR5, ED_VALOR6, ED_VALOR7, ED_VALOR8, "
    "SA_VALOR1, SA_VALOR2, SA_VALOR3, SA_VALOR4, SA_VALOR5, SA_VALOR6, SA_VALOR7, SA_VALOR8, "
    "FU_VALOR1, FU_VALOR2, FU_VALOR3, FU_VALOR4, FU_VALOR5, FU_VALOR6, FU_VALOR7, FU_VALOR8, "
    "DE_VALOR1, DE_VALOR2, DE_VALOR3, DE_VALOR4, DE_VALOR5, DE_VALOR6, DE_VALOR7, DE_VALOR8 "
    "FROM %1 WHERE ENTIDADE = ? AND MES = ? AND ANO = ?";

// Liquidations of pension contributions of two entities around March 2016.
class MontaDadosAnexosTest : public ::testing::Test {
protected:
    test::TempDatabase tmp{"monta-anexos"};
    Database& db = tmp.db();
    ScriptedInteraction ui;

    void ficha(int ficha, int empresa, const char* funcao, const char* tipo, const char* extra) {
        db.execute("INSERT INTO DESDIS (FICHA, EMPRESA, FUNCAO, TIPO, EXTRA) VALUES (?, ?, ?, ?, ?)",
                   {ficha, empresa, funcao, tipo, extra});
    }
    void empenho(int pkemp, int ficha, const Value& catec, const Value& catecAnt = Value()) {
        db.execute("INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, CATEC, CATEC_ANT) "
                   "VALUES (?, ?, ?, ?, '2016-01-02', 0, ?, ?)",
                   {pkemp, pkemp, ficha, pkemp, catec, catecAnt});
    }
    void liquidacao(int pkemp, int numsub, const char* data, const char* liquidado, const Value& pago) {
        db.execute("INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VADEM, VAPAG) VALUES (?, ?, ?, ?, ?)",
                   {pkemp, numsub, QDate::fromString(data, "yyyy-MM-dd"), Decimal::parse(liquidado),
                    pago.isNull() ? pago : Value(Decimal::parse(pago.toText()))});
    }
    QStringList valores(const char* anexo, int entidade, const char* mes, const char* ano = "2016") {
        return test::linhas(db, QString(kValores).arg(QString("TCEMT_ANX_") + anexo), {entidade, mes, ano});
    }

    void SetUp() override {
        db.execute("INSERT INTO CADCLI (CLNT1, MEXER, EMPRESA) VALUES ('PREFEITURA', '2016', 1)");
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (1, 'PREFEITURA')");
        db.execute("INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (2, 'CÂMARA')");
        ficha(10, 1, "12", "EF", "N");   // education
        ficha(11, 1, "10", "SD", "N");   // health
        ficha(12, 1, "12", "FM", "N");   // Fundeb
        ficha(13, 1, "04", "", "N");     // the others
        ficha(14, 1, "04", "", "S");     // withheld from employees
        ficha(20, 2, "01", "", "N");     // the câmara
        empenho(100, 10, "3.1.90.13.00");
        empenho(101, 11, "3.1.90.13.00");
        empenho(102, 13, Value(), "3.1.90.13.02");  // the category of the year before
        empenho(103, 14, "3.1.90.13.00");
        empenho(104, 20, "3.1.90.13.00");
        empenho(105, 10, "3.3.90.39.00");           // not a contribution
        empenho(106, 12, "3.1.90.13.04");           // own regime
        liquidacao(100, 1, "2016-02-10", "1000.00", "600.00");
        liquidacao(100, 2, "2016-03-05", "2000.00", "1500.00");
        liquidacao(100, 3, "2016-04-01", "999.00", "0");
        liquidacao(101, 1, "2016-03-31", "300.00", Value());
        liquidacao(101, 2, "2015-12-15", "100.00", "40.00");
        liquidacao(102, 1, "2016-03-15", "50.00", "50.00");
        liquidacao(103, 1, "2016-03-10", "80.00", "20.00");
        liquidacao(104, 1, "2016-03-20", "70.00", "70.00");
        liquidacao(105, 1, "2016-03-03", "500.00", "500.00");
        liquidacao(106, 1, "2016-03-03", "40.00", "10.00");
        // What was stored for February: the education figure is replaced by
        // February's own liquidations, the others are carried.
        db.execute("INSERT INTO TCEMT_ANX_VIII (CODIGO, ENTIDADE, MES, ANO, ED_VALOR1, SA_VALOR1, DE_VALOR1) "
                   "VALUES (50, 1, '02', '2016', 999.00, 123.45, 7.00)");
    }
};

}  // namespace

TEST_F(MontaDadosAnexosTest, TheMonthsContributionsOfEveryAreaAndShareAreStored) {
    MontaDadosAnexos(db, "VIII", "1", "3", ui);
    // Amounts 1 to 4: carried, liquidated, paid, owed (employer); 5 to 8 the
    // same for the employees' share, on extra-budget lines only.
    EXPECT_EQ(valores("VIII", 1, "03"),
              QStringList{
                  // ED: February left 1000 - 600 unpaid; March 2000 liquidated, 1500 paid.
                  "400.00|2000.00|1500.00|900.00|0.00|0.00|0.00|0.00|"
                  // SA: nothing liquidated in February: February's stored figure; nothing paid.
                  "123.45|300.00|0.00|423.45|0.00|0.00|0.00|0.00|"
                  // FU: the own regime's category is within the general one.
                  "0.00|40.00|10.00|30.00|0.00|0.00|0.00|0.00|"
                  // DE: the line of the year-before category and the employees' line (both
                  // carry the category); only the latter is the employees' share.
                  "7.00|130.00|70.00|67.00|0.00|80.00|20.00|60.00"});
    EXPECT_EQ(test::valor(db, "SELECT COUNT(*) FROM TCEMT_ANX_VIII"), QString("2"));  // only entity 1
    EXPECT_EQ(ui.progressCalls, (std::vector<std::pair<int, int>>{{1, 1}}));

    // Annex VII takes the own regime's category only.
    MontaDadosAnexos(db, "VII", "1", "03", ui);
    EXPECT_EQ(valores("VII", 1, "03"),
              QStringList{"0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|"
                          "0.00|40.00|10.00|30.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"});
}

TEST_F(MontaDadosAnexosTest, EveryEntityWhenNoneIsGivenAndASecondRunUpdatesTheSameRows) {
    MontaDadosAnexos(db, "VIII", "", "03", ui);
    MontaDadosAnexos(db, "VIII", "", "03", ui);
    EXPECT_EQ(test::linhas(db, "SELECT ENTIDADE, MES, ANO FROM TCEMT_ANX_VIII WHERE MES = '03' ORDER BY ENTIDADE"),
              (QStringList{"1|03|2016", "2|03|2016"}));
    EXPECT_EQ(valores("VIII", 2, "03").value(0).section('|', 24, 27), QString("0.00|70.00|70.00|0.00"));
    // The stored February row is left alone.
    EXPECT_EQ(test::valor(db, "SELECT ED_VALOR1 FROM TCEMT_ANX_VIII WHERE CODIGO = 50"), QString("999.00"));
}

TEST_F(MontaDadosAnexosTest, JanuaryCarriesDecemberOfTheYearBefore) {
    db.execute("INSERT INTO TCEMT_ANX_VIII (CODIGO, ENTIDADE, MES, ANO, ED_VALOR1) VALUES (51, 1, '12', '2015', 55.00)");
    MontaDadosAnexos(db, "VIII", "1", "01", ui);
    const QString v = valores("VIII", 1, "01").value(0);
    EXPECT_EQ(v.section('|', 0, 3), QString("55.00|0.00|0.00|55.00"));  // stored for December
    EXPECT_EQ(v.section('|', 8, 11), QString("60.00|0.00|0.00|60.00"));  // December's own liquidations
}

TEST_F(MontaDadosAnexosTest, AFailureStoresNothingAndBadInputIsRefused) {
    db.execute("UPDATE CADCLI SET BLOQBANCO = 'S'");
    EXPECT_THROW(MontaDadosAnexos(db, "VIII", "", "03", ui), DbError);
    db.execute("UPDATE CADCLI SET BLOQBANCO = 'N'");
    EXPECT_EQ(test::valor(db, "SELECT COUNT(*) FROM TCEMT_ANX_VIII"), QString("1"));
    EXPECT_FALSE(db.inTransaction());

    EXPECT_THROW(MontaDadosAnexos(db, "VIII", "1", "13", ui), std::invalid_argument);
    EXPECT_THROW(MontaDadosAnexos(db, "VIII", "1 OR 1=1", "03", ui), std::invalid_argument);
    EXPECT_THROW(MontaDadosAnexos(db, "XXXI", "1", "03", ui), std::invalid_argument);
}
