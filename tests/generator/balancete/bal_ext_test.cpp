#include <gtest/gtest.h>

#include "generator/balancete/bal_ext.h"
#include "generator/balancete/dados_balancete.h"
#include "generator/balancete/despesa_fixture.h"
#include "generator/file_list.h"

using namespace prestador;
using namespace prestador::test;

namespace {

QDate dia(int d, int m = 3) { return QDate(2016, m, d); }

// Extra-budgetary accounts of entity 1: INSS (type 1, sub-type 1), third-party
// deposits (type 4, sub-type 4, a description with a line break and longer
// than 50 characters), a transfer between entities (a 3237 ficha, type 99
// without sub-type) and the restos a pagar ficha 90; one account of entity 2.
// Treasury: cash, bank and linked accounts of entity 1 opened on 1 January,
// and a bank account of entity 2.
struct Extras : DespesaFixture {
    Extras() : DespesaFixture(QStringLiteral("extras")) {
        Database& d = db();
        conta(1, 1, "INSS RETIDO", 1, 1);
        conta(2, 1, "DEPOSITOS DE TERCEIROS\r\nCAUCOES EM DINHEIRO DE CONTRATOS DE OBRAS PUBLICAS", 4, 4);
        conta(3, 1, "TRANSFERENCIA FINANCEIRA CONCEDIDA", 99, {});
        conta(4, 2, "INSS DA CAMARA", 1, 1);
        receitaExtra(601, 1, 1);
        receitaExtra(602, 1, 2);
        receitaExtra(603, 2, 4);
        d.execute("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, EXTRA, BALCO, FICHA_EXTRA) "
                  "VALUES (95, 1, '02', '01', 'S', '218801', 1)");
        d.execute("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, EXTRA, BALCO, FICHA_EXTRA) "
                  "VALUES (96, 1, '02', '01', 'S', '323701', 3)");
        d.execute("UPDATE DESDIS SET FICHA_EXTRA = 1 WHERE FICHA = 90");
        despesa({.pkemp = 1, .ficha = 95, .data = dia(1), .valor = "500.00", .tpem = "EX"});
        despesa({.pkemp = 2, .ficha = 96, .data = dia(1), .valor = "500.00", .tpem = "EX"});
        despesa({.pkemp = 3, .ficha = 90, .data = QDate(2015, 5, 1), .valor = "500.00"});

        d.execute("INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('CAIXA', 1, '311101')");
        d.execute("INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('1234-5', 1, '311201')");
        d.execute("INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('9876-0', 1, '312101')");
        d.execute("INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('5555-5', 2, '311201')");
        tesouraria("CAIXA", dia(1, 1), "1000.00", "0.00");
        tesouraria("1234-5", dia(1, 1), "5000.00", "0.00");
        tesouraria("9876-0", dia(1, 1), "200.00", nullptr);
        tesouraria("5555-5", dia(1, 1), "7777.00", "0.00");
        tesouraria("CAIXA", dia(5), "0.00", "1500.00");
        tesouraria("1234-5", dia(29, 2), "10.00", "0.00");
        tesouraria("1234-5", dia(1, 4), "100.00", "0.00");
        tesouraria("9876-0", dia(31), "50.00", nullptr);
    }

    void conta(int extra, int empresa, const QString& descricao, int tipo, std::optional<int> subtipo) {
        db().execute("INSERT INTO EXTRA (EXTRA, EMPRESA, DESCRICAO, TIPO_TCE, SUBTIPO_TCE) VALUES (?, ?, ?, ?, ?)",
                     {extra, empresa, descricao, tipo, subtipo ? Value(*subtipo) : Value()});
    }
    void receitaExtra(int ficha, int empresa, int extra) {
        db().execute("INSERT INTO RECTAB (CODRE, NOMRE) VALUES (?, 'EXTRA')", {QStringLiteral("E%1").arg(ficha)});
        db().execute("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FICHA_EXTRA) VALUES (?, ?, ?, 'S', ?)",
                     {ficha, empresa, QStringLiteral("E%1").arg(ficha), extra});
    }
    void recebe(int ficha, const QDate& data, const char* valor) {
        db().execute("INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (?, ?, ?)", {ficha, data, Decimal::parse(valor)});
    }
    void paga(int id, int pkemp, const QDate& data, const char* valor) {
        db().execute("INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (?, 1, ?, 1, ?, ?)",
                     {id, pkemp, data, Decimal::parse(valor)});
    }
    void tesouraria(const QString& conta, const QDate& data, const char* credito, const char* debito) {
        db().execute("INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES (?, ?, ?, ?)",
                     {conta, data, Decimal::parse(credito), debito ? Value(Decimal::parse(debito)) : Value()});
    }

    // The movements of March:
    //  - the 10th, INSS: receipts of 100 and 50, one of 20 annulled; a payment
    //    of 80 and the annulment of 30 of another;
    //  - the 15th, deposits: only an annulled receipt of 40;
    //  - the 20th, transfer: an annulled payment of 25 and nothing else; a
    //    payment of restos a pagar (ficha 90) that is not extra-budgetary;
    //  - the 25th, INSS: a receipt of zero.
    // Outside: a receipt of entity 2 and one of April.
    void marco() {
        recebe(601, dia(10), "100.00");
        recebe(601, dia(10), "50.00");
        recebe(601, dia(10), "-20.00");
        paga(1, 1, dia(10), "80.00");
        paga(2, 1, dia(10), "-30.00");
        recebe(602, dia(15), "-40.00");
        paga(3, 2, dia(20), "-25.00");
        paga(4, 3, dia(20), "500.00");
        recebe(601, dia(25), "0.00");
        recebe(603, dia(10), "999.00");
        recebe(601, dia(4, 4), "999.00");
    }

    QString texto() const { return QString::fromLatin1(gen.bytes(FileSet::Balancete, "EXT0316.TXT")); }
};

const QString kSaldosMarco = v("1000") + v("5000") + v("200") + v("-500") + v("5010") + v("250");

}  // namespace

// Every movement of a day and account counts once, in its direction: the
// receipts and the annulled payments enter, the payments and the annulled
// receipts leave.
TEST(BalExt, EachMovementCountsOnceInItsDirection) {
    Extras f;
    f.marco();
    BAL_EXT_TXT(f.gen.ctx);
    const QByteArray bytes = f.gen.bytes(FileSet::Balancete, "EXT0316.TXT");
    EXPECT_TRUE(matchesGolden(bytes, "generator/balancete/extras/EXT0316.TXT"));
    const QStringList lines = f.texto().split("\r\n");
    ASSERT_EQ(lines.size(), 5);
    for (int i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].size(), 90) << lines[i].toStdString();
        EXPECT_EQ(lines[i].right(6), seq(i + 1));
    }
    const QString inss = QStringLiteral("INSS RETIDO").leftJustified(50);
    EXPECT_EQ(lines[0].left(84), "10010" "01" "001" "001" "10032016" + inss + v("180"));
    EXPECT_EQ(lines[1].left(84), "10011" "01" "001" "001" "10032016" + inss + v("100"));
    EXPECT_EQ(lines[2].left(84), QStringLiteral("10011" "04" "004" "000" "15032016") +
                                     "DEPOSITOS DE TERCEIROSCAUCOES EM DINHEIRO DE CONTR" + v("40"));
    EXPECT_EQ(lines[3].left(84), "10010" "99" "000" "000" "20032016" +
                                     QStringLiteral("TRANSFERENCIA FINANCEIRA CONCEDIDA").leftJustified(50) + v("25"));
    EXPECT_EQ(lines[4], "99" + kSaldosMarco + "    " + seq(5));
    EXPECT_TRUE(f.gen.log.isEmpty());
    ASSERT_EQ(f.gen.files.size(), 1);
    EXPECT_EQ(f.gen.files.row(0).state, FileState::Sucesso);
    EXPECT_TRUE(f.gen.ctx.sqlMemo.contains("-- ### EXT - Registro 10 ###"));
}

// A month without movements: the trailer alone, with the balances; February
// of 2016 ends on the 29th.
TEST(BalExt, MonthWithoutMovementsHasTheTrailerAlone) {
    Extras f;
    f.marco();
    f.gen.ctx.mes = QStringLiteral("02");
    BAL_EXT_TXT(f.gen.ctx);
    EXPECT_EQ(QString::fromLatin1(f.gen.bytes(FileSet::Balancete, "EXT0216.TXT")),
              "99" + v("1000") + v("5000") + v("200") + v("1000") + v("5010") + v("200") + "    " + seq(1));
    EXPECT_EQ(f.gen.files.row(0).state, FileState::SemRegistros);
}

// The entity without court organ code: every record is logged and written
// with "00".
TEST(BalExt, EmptyOrganCodeIsLoggedAndWritten) {
    Extras f;
    f.db().execute("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 1");
    f.recebe(601, dia(10), "100.00");
    f.paga(1, 1, dia(11), "80.00");
    BAL_EXT_TXT(f.gen.ctx);
    const QStringList lines = f.texto().split("\r\n");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].left(5), "10000");
    EXPECT_EQ(lines[1].left(5), "10001");
    ASSERT_EQ(f.gen.log.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const LogEntry& e = f.gen.log.entry(i);
        EXPECT_EQ(e.tipoArquivo, "EXT0316.TXT");
        EXPECT_EQ(e.arquivo, "Código do Órgão");
        EXPECT_EQ(e.descricao, "O código do órgão não pode ser vazio");
        EXPECT_EQ(e.resolver, "SICOM > Configurações > Entidade > Campo Órgão ");
        EXPECT_EQ(e.registro, i + 1);
    }
    EXPECT_EQ(f.gen.files.row(0).state, FileState::ComErros);
}
