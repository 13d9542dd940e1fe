#include <gtest/gtest.h>

#include <QMap>

#include "generator/balancete/bal_aop.h"
#include "generator/balancete/bal_ops.h"
#include "generator/balancete/despesa_fixture.h"
#include "generator/file_list.h"

using namespace prestador;
using namespace prestador::test;

namespace {

const QString kGolden = QStringLiteral("generator/balancete/ordens");

QDate dia(int d, int m = 3) { return QDate(2016, m, d); }

// The expenditure fixture with what payments need: the entity's budget unit
// code for extra-budgetary payments, a bank account and a cash account, an
// extra-budgetary ficha, and the revenue fichas that receive retentions (ISS
// and IRRF as budget revenue, the INSS and a consignment as extra-budgetary).
struct PagamentosFixture : DespesaFixture {
    explicit PagamentosFixture(const QString& name) : DespesaFixture(name) {
        Database& d = db();
        d.execute("UPDATE TABEMPRESA SET COD_UNID = '07' WHERE EMPRESA = 1");
        d.execute(
            "INSERT INTO DESCON (CONTA, EMPRESA, BALCO, BANCO, AGENCIA) VALUES ('12.345-6', 1, '311201', 1, "
            "'1234-5')");
        d.execute("INSERT INTO DESCON (CONTA, EMPRESA, BALCO) VALUES ('CAIXA', 1, '311101')");
        d.execute(
            "INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, EXTRA, BALCO, FONGRUPO) "
            "VALUES (95, 1, '02', '01', 'S', '218801', 1)");
        d.execute(
            "INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, DESCRICAO, TIPO_TCE, SUBTIPO_TCE) "
            "VALUES (1, 1, '218801', 'INSS', 1, 1)");
        d.execute(
            "INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, DESCRICAO, TIPO_TCE, SUBTIPO_TCE) "
            "VALUES (2, 1, '218802', 'CONSIGNACOES', 2, 0)");
        receita(501, "1113.05.00.00");
        receita(502, "1112.04.31.00");
        receita(503, "9999.00.00.01", 1);
        receita(504, "9999.00.00.02", 2);
    }

    void receita(int ficha, const QString& codre, std::optional<int> extra = {}) {
        db().execute("INSERT INTO RECTAB (CODRE, NOMRE) VALUES (?, 'RECEITA')", {codre});
        db().execute("INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, FICHA_EXTRA) VALUES (?, 1, ?, ?, ?)",
                     {ficha, codre, extra ? "S" : "N", extra ? Value(*extra) : Value()});
    }

    // A payment order and the instalment it pays.
    void ordem(int ordpg, int pkemp, int numsub, const QDate& pago,
               const QString& produ = QStringLiteral("PAGAMENTO")) {
        db().execute("INSERT INTO ORDPAG (ORDPG, EMPRESA, DATAE, DTPAG, COMP, PRODU) VALUES (?, 1, ?, ?, 'S', ?)",
                     {ordpg, pago.addDays(-2), pago, produ});
        db().execute("INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (?, ?, ?)", {pkemp, numsub, ordpg});
    }

    // A share of an order on an instalment (negative: an annulment).
    void rateio(int id, int ordpg, int pkemp, int numsub, const QString& conta, const QDate& data, const QString& valor,
                const Value& cheqn = QStringLiteral("850000"), int empresa = 1) {
        db().execute(
            "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, EMPRESA, PKEMP, NEMPG, NUMSUB, CONTA, DTLAN, VALOR, CHEQN) "
            "VALUES (?, ?, ?, ?, (SELECT NEMPG FROM DESPES WHERE PKEMP = ?), ?, ?, ?, ?, ?)",
            {id, ordpg, empresa, pkemp, pkemp, numsub, conta, data, Decimal::parse(valor), cheqn});
    }

    void retencao(int pkemp, int numsub, int fichaReceita, const QString& valor) {
        db().execute("INSERT INTO DESCSUB (PKEMP, NUMSUB, FICHA, VALOR, COMP) VALUES (?, ?, ?, ?, 'S')",
                     {pkemp, numsub, fichaReceita, Decimal::parse(valor)});
    }
};

// March 2016 of entity 1:
//  - order 101 pays commitment 1 (services, a company): 600 from the bank
//    (no cheque number), 340 in cash and 60 withheld; the retentions are ISS
//    50 and INSS 10; its history has a line break and is longer than 200;
//  - order 102 pays commitment 2 (source 2, a person) 200 in cash;
//  - order 103 pays restos a pagar 15 (commitment 40) 300 from the bank, 100
//    of it annulled on the 28th;
//  - order 104 pays the extra-budgetary commitment 60, 120 from the bank, all
//    annulled on the 29th, with a consignment of 5 withheld;
//  - order 201 paid commitment 5 (without type) in February (450 and 50
//    withheld, on the instalment that annuls its liquidation): the payment
//    returned on the 15th;
//  - order 202 pays commitment 30 (700); the 'DA' commitment 31 points to it
//    and has an annulment of 200 on the 25th;
//  - order 301 pays a commitment of the other entity.
struct Ordens : PagamentosFixture {
    Ordens() : PagamentosFixture(QStringLiteral("ordens")) {
        despesa({.pkemp = 1, .data = dia(2), .valor = "1000.00", .produ = "SERVICOS DE LIMPEZA"});
        liquidacao(1, 1, dia(5), "1000.00");
        ordem(
            101, 1, 1, dia(10),
            QStringLiteral("PAGAMENTO DOS SERVICOS DE LIMPEZA\r\nREFERENTES A FEVEREIRO ") + QString(180, 'X') + "FIM");
        rateio(1, 101, 1, 1, "12.345-6", dia(10), "600.00", Value());
        rateio(2, 101, 1, 1, "CAIXA", dia(10), "340.00", "DINHEIRO");
        rateio(3, 101, 1, 1, "CAIXA", dia(10), "60.00", "DESCONTO");
        retencao(1, 1, 501, "50.00");
        retencao(1, 1, 503, "10.00");

        despesa({.pkemp = 2, .ficha = 11, .data = dia(3), .valor = "200.00", .codif = 2});
        liquidacao(2, 1, dia(14), "200.00");
        ordem(102, 2, 1, dia(15));
        rateio(4, 102, 2, 1, "CAIXA", dia(15), "200.00", "DINHEIRO");

        despesa({.pkemp = 40,
                 .ficha = 90,
                 .nempg = 15,
                 .data = QDate(2015, 6, 10),
                 .valor = "800.00",
                 .cfproAnt = "10.301.0002.2005.0001",
                 .codloAnt = "020100",
                 .catecAnt = "3.3.90.30.00"});
        db().execute("UPDATE DESPES SET ANO_RESTO = 2015 WHERE PKEMP = 40");
        liquidacao(40, 1, dia(15), "300.00");
        ordem(103, 40, 1, dia(20));
        rateio(5, 103, 40, 1, "12.345-6", dia(20), "300.00");
        rateio(6, 103, 40, 1, "12.345-6", dia(28), "-100.00", "ESTORNO");

        despesa({.pkemp = 60, .ficha = 95, .data = dia(21), .valor = "125.00", .tpem = "EX"});
        liquidacao(60, 1, dia(21), "125.00");
        ordem(104, 60, 1, dia(22));
        rateio(7, 104, 60, 1, "12.345-6", dia(22), "120.00");
        rateio(8, 104, 60, 1, "12.345-6", dia(22), "5.00", "DESCONTO");
        rateio(9, 104, 60, 1, "12.345-6", dia(29), "-120.00", "ESTORNO");
        retencao(60, 1, 504, "5.00");

        despesa({.pkemp = 5, .data = dia(3, 2), .valor = "500.00"});
        db().execute("UPDATE DESPES SET TPEM = NULL WHERE PKEMP = 5");
        liquidacao(5, 1, dia(10, 2), "500.00");
        liquidacao(5, 2, dia(15), "-500.00", 1);
        ordem(201, 5, 1, dia(19, 2));
        rateio(10, 201, 5, 2, "12.345-6", dia(19, 2), "450.00");
        rateio(11, 201, 5, 2, "12.345-6", dia(19, 2), "50.00", "DESCONTO");
        rateio(12, 201, 5, 1, "12.345-6", dia(15), "-450.00", "ESTORNO");

        despesa({.pkemp = 30, .data = dia(1), .valor = "700.00"});
        liquidacao(30, 1, dia(3), "700.00");
        ordem(202, 30, 1, dia(5));
        rateio(13, 202, 30, 1, "12.345-6", dia(5), "700.00");
        despesa({.pkemp = 31, .pkempa = 30, .nempg = 31, .data = dia(20), .valor = "200.00", .tpem = "DA"});
        rateio(14, 202, 31, 1, "12.345-6", dia(25), "-200.00", "ESTORNO");

        despesa({.pkemp = 50, .ficha = 30, .data = dia(3), .valor = "80.00"});
        liquidacao(50, 1, dia(10), "80.00");
        ordem(301, 50, 1, dia(11));
        rateio(15, 301, 50, 1, "12.345-6", dia(11), "80.00", QStringLiteral("1"), 2);
    }
};

// The record "10" of an order and the records below it, up to the next "10".
QStringList daOrdem(const QString& file, const QStringList& lines, int ordpg) {
    QStringList out;
    for (const QString& l : lines) {
        if (l.left(2) == "10" || l.left(2) == "99") {
            if (!out.isEmpty()) break;
            if (l.left(2) == "10" && campo(file, l, "NROOP").toInt() == ordpg) out << l;
        } else if (!out.isEmpty()) {
            out << l;
        }
    }
    if (out.isEmpty()) ADD_FAILURE() << file.toStdString() << ": no order " << ordpg;
    return out;
}

}  // namespace

TEST(BalOps, OrdersWithTheirMovementsAndRetentions) {
    Ordens f;
    BAL_OPS_TXT(f.gen.ctx);
    const QStringList lines = f.conferido("OPS0316.TXT", kGolden);
    ASSERT_EQ(tipos(lines),
              (QStringList{"10", "11", "11", "12", "12", "10", "11", "10", "11", "10", "11", "10", "11", "12", "99"}));

    // Order 101: its value with the amount withheld; the bank movement without
    // cheque number; the cash movement carries the month's cash payments (340
    // and 200, not the 60 withheld) as its document value; the retentions by
    // kind.
    const QStringList o101 = daOrdem("OPS", lines, 101);
    ASSERT_EQ(tipos(o101), (QStringList{"10", "11", "11", "12", "12"}));
    EXPECT_EQ(o101[0].mid(2, 58), "0001010504122200133903900" + QString(21, '0') + "000001000101");
    expectCampos("OPS", o101[0],
                 {{"TIPOOP", "2"},
                  {"DTINSCRICAO", "02032016"},
                  {"DTEMISSAO", "10032016"},
                  {"VALOROP", "0000001000,00"},
                  {"NOMECREDOR", "CONSTRUTORA ALFA LTDA" + QString(29, ' ')},
                  {"TIPOCREDOR", "2"},
                  {"CPFCNPJ", "12345678000190"}});
    const QString especificacao = campo("OPS", o101[0], "ESPECIFICACAOOP");
    EXPECT_TRUE(especificacao.startsWith("PAGAMENTO DOS SERVICOS DE LIMPEZAREFERENTES A FEVEREIRO XXX"));
    EXPECT_FALSE(especificacao.contains("FIM"));
    EXPECT_EQ(o101[1].mid(2, 58), o101[0].mid(2, 58));
    expectCampos("OPS", o101[1],
                 {{"BANCO", "001"},
                  {"AGENCIA", "012345"},
                  {"CONTACORRENTE", "000000123456"},
                  {"NRDOC", QString(14, '0') + "1"},
                  {"TIPODOC", "99"},
                  {"VALORNOVO", "0000000600,00"},
                  {"DATAEMISSAO", "10032016"},
                  {"VLASSOCIADO", "0000000600,00"}});
    expectCampos("OPS", o101[2],
                 {{"BANCO", "999"},
                  {"AGENCIA", "999999"},
                  {"CONTACORRENTE", "999999999999"},
                  {"NRDOC", QString(14, '0') + "2"},
                  {"TIPODOC", "05"},
                  {"VALORNOVO", "0000000540,00"},
                  {"VLASSOCIADO", "0000000340,00"}});
    expectCampos("OPS", o101[3],
                 {{"TIPORETENCAO", "01"}, {"DESCRICAORETENCAO", QString(50, ' ')}, {"VLRETENCAO", "0000000010,00"}});
    expectCampos("OPS", o101[4], {{"TIPORETENCAO", "03"}, {"VLRETENCAO", "0000000050,00"}});

    const QStringList o102 = daOrdem("OPS", lines, 102);
    expectCampos("OPS", o102[0], {{"TIPOCREDOR", "1"}, {"CPFCNPJ", "00012345678901"}, {"VALOROP", "0000000200,00"}});
    expectCampos("OPS", o102[1], {{"VALORNOVO", "0000000540,00"}, {"VLASSOCIADO", "0000000200,00"}});

    // Restos a pagar: the codes of their exercise, the unit of the old budget
    // unit code, order type 3; the annulment is not a payment.
    const QStringList o103 = daOrdem("OPS", lines, 103);
    ASSERT_EQ(tipos(o103), (QStringList{"10", "11"}));
    EXPECT_EQ(o103[0].mid(2, 58), "0002010110301200533903000" + QString(21, '0') + "000015000103");
    expectCampos("OPS", o103[0], {{"TIPOOP", "3"}, {"DTINSCRICAO", "10062015"}, {"VALOROP", "0000000300,00"}});
    EXPECT_EQ(o103[1].mid(2, 58), o103[0].mid(2, 58));

    // Extra-budgetary: zeros, the entity's unit code, no commitment date, type
    // 9; the consignment withheld is an extra discount.
    const QStringList o104 = daOrdem("OPS", lines, 104);
    ASSERT_EQ(tipos(o104), (QStringList{"10", "11", "12"}));
    EXPECT_EQ(o104[0].mid(2, 58), "0000010700000000000000000" + QString(21, '0') + "000000000104");
    expectCampos("OPS", o104[0], {{"TIPOOP", "9"}, {"DTINSCRICAO", "00000000"}, {"VALOROP", "0000000125,00"}});
    EXPECT_EQ(o104[1].mid(2, 58), o104[0].mid(2, 58));
    expectCampos("OPS", o104[1], {{"VALORNOVO", "0000000120,00"}});
    expectCampos("OPS", o104[2],
                 {{"TIPORETENCAO", "99"},
                  {"DESCRICAORETENCAO", "DESCONTO EXTRA" + QString(36, ' ')},
                  {"VLRETENCAO", "0000000005,00"}});

    // The extra-budgetary function "00" and sub-function "000" are not checked.
    EXPECT_TRUE(f.gen.log.isEmpty());
    ASSERT_EQ(f.gen.ctx.sqlMemo.size(), 9);
    EXPECT_EQ(f.gen.ctx.sqlMemo[0], " ");
    EXPECT_EQ(f.gen.ctx.sqlMemo[1], "-- ### OPS - Registro 10 ###");
    EXPECT_EQ(f.gen.ctx.sqlMemo[4], "-- ### OPS - Registro 11 ###");
    EXPECT_EQ(f.gen.ctx.sqlMemo[7], "-- ### OPS - Registro 12 ###");
    EXPECT_EQ(f.gen.files.row(0).state, FileState::Sucesso);
}

TEST(BalAop, AnnulmentsOfPayment) {
    Ordens f;
    BAL_AOP_TXT(f.gen.ctx);
    const QStringList lines = f.conferido("AOP0316.TXT", kGolden);
    ASSERT_EQ(tipos(lines), (QStringList{"10", "10", "10", "10", "99"}));

    // The payment of February returned: the order it reverses, paid on the
    // 19th; the value of that order counts both its rows, and the annulment
    // counts once.
    const QStringList o201 = daOrdem("AOP", lines, 201);
    EXPECT_EQ(o201[0].mid(2, 58), "0001010504122200133903900" + QString(21, '0') + "000005000201");
    expectCampos("AOP", o201[0],
                 {{"DATAANULACAO", "15032016"},
                  {"NRANULACAOOP", "001"},
                  {"TIPOOP", "2"},
                  {"DTINSCRICAO", "03022016"},
                  {"DTEMISSAO", "19022016"},
                  {"VLROPORIGINAL", "0000000500,00"},
                  {"VLOPANULACAO", "0000000450,00"},
                  {"NOMECREDOR", "CONSTRUTORA ALFA LTDA" + QString(29, ' ')},
                  {"TIPOCREDOR", "2"},
                  {"CPFCNPJ", "12345678000190"},
                  {"ESPECIFICACAOOP", "PAGAMENTO" + QString(191, ' ')}});

    // 'DA': the number of the 'DA' commitment, the date and the paid order of
    // the commitment it points to.
    expectCampos("AOP", daOrdem("AOP", lines, 202)[0],
                 {{"NROEMPENHO", "000031"},
                  {"TIPOOP", "2"},
                  {"DTINSCRICAO", "01032016"},
                  {"DTEMISSAO", "05032016"},
                  {"VLROPORIGINAL", "0000000700,00"},
                  {"VLOPANULACAO", "0000000200,00"}});

    // Restos a pagar and extra-budgetary: unit 00, the annulled value as the
    // value of the order, without sign; the annulment counts once.
    const QString o103 = daOrdem("AOP", lines, 103)[0];
    EXPECT_EQ(o103.mid(2, 58), "0002010010301200533903000" + QString(21, '0') + "000015000103");
    expectCampos("AOP", o103,
                 {{"DATAANULACAO", "28032016"},
                  {"TIPOOP", "3"},
                  {"DTINSCRICAO", "10062015"},
                  {"DTEMISSAO", "20032016"},
                  {"VLROPORIGINAL", "0000000100,00"},
                  {"VLOPANULACAO", "0000000100,00"}});
    const QString o104 = daOrdem("AOP", lines, 104)[0];
    EXPECT_EQ(o104.mid(2, 58), "0000010000000000000000000" + QString(21, '0') + "000060000104");
    expectCampos("AOP", o104,
                 {{"TIPOOP", "9"},
                  {"DTINSCRICAO", "00000000"},
                  {"VLROPORIGINAL", "0000000120,00"},
                  {"VLOPANULACAO", "0000000120,00"}});

    EXPECT_TRUE(f.gen.log.isEmpty());
    EXPECT_TRUE(f.gen.ctx.sqlMemo.isEmpty());
}

TEST(BalOpsAop, MonthWithoutPayments) {
    Ordens f;
    f.gen.ctx.mes = "06";
    BAL_OPS_TXT(f.gen.ctx);
    BAL_AOP_TXT(f.gen.ctx);
    EXPECT_EQ(f.gen.bytes(FileSet::Balancete, "OPS0616.TXT"), "99" + QByteArray(353, ' ') + "000001");
    EXPECT_EQ(f.gen.files.row(0).state, FileState::SemRegistros);
    EXPECT_TRUE(f.gen.exists(FileSet::Balancete, "AOP0616.TXT"));
    EXPECT_TRUE(f.gen.bytes(FileSet::Balancete, "AOP0616.TXT").isEmpty());
    EXPECT_EQ(f.gen.files.row(1).state, FileState::SemRegistros);
}

// Each movement and each retention is written once, under the record of the
// order that counted it, when an order gives more than one record "10": an
// order paid on two dates, and an extra-budgetary order that pays two
// commitments of different values.
TEST(BalOps, MovementsAndRetentionsOnceWhenAnOrderHasTwoRecords) {
    struct Caso {
        const char* nome;
        int ficha;
        const char* tipoOp;
        QDate segundaData;
        int segundoEmpenho;
    };
    const Caso casos[] = {{"duas_datas", 10, "2", dia(12), 1}, {"dois_extras", 95, "9", dia(10), 2}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        PagamentosFixture f(QStringLiteral("ordem_dupla_") + c.nome);
        f.despesa({.pkemp = 1, .ficha = c.ficha, .data = dia(2), .valor = "800.00"});
        f.liquidacao(1, 1, dia(5), "800.00");
        f.ordem(105, 1, 1, dia(10));
        f.retencao(1, 1, 501, "40.00");
        if (c.segundoEmpenho != 1) {
            f.despesa({.pkemp = 2, .ficha = c.ficha, .data = dia(2), .valor = "300.00"});
            f.liquidacao(2, 1, dia(5), "300.00");
            f.db().execute("INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (2, 1, 105)");
        }
        f.rateio(1, 105, 1, 1, "12.345-6", dia(10), "500.00");
        f.rateio(2, 105, c.segundoEmpenho, 1, "12.345-6", c.segundaData, "300.00");
        BAL_OPS_TXT(f.gen.ctx);

        // The records under each "10", by the value of the "10".
        QMap<QString, QStringList> porValor;
        QString atual;
        for (const QString& l : f.lines("OPS0316.TXT")) {
            if (l.left(2) == "10") {
                atual = campo("OPS", l, "VALOROP");
                EXPECT_EQ(campo("OPS", l, "TIPOOP"), c.tipoOp);
            } else if (l.left(2) != "99") {
                porValor[atual] << l;
            }
        }
        ASSERT_EQ(porValor.keys(), (QStringList{"0000000300,00", "0000000500,00"}));
        const QStringList de500 = porValor["0000000500,00"];
        ASSERT_EQ(tipos(de500), (QStringList{"11", "12"}));
        expectCampos("OPS", de500[0], {{"NRDOC", QString(14, '0') + "1"}, {"VLASSOCIADO", "0000000500,00"}});
        expectCampos("OPS", de500[1], {{"VLRETENCAO", "0000000040,00"}});
        const QStringList de300 = porValor["0000000300,00"];
        ASSERT_EQ(tipos(de300), (QStringList{"11"}));
        expectCampos("OPS", de300[0], {{"NRDOC", QString(14, '0') + "2"}, {"VLASSOCIADO", "0000000300,00"}});
    }
}

// A function or sub-function outside the court's tables and an entity
// without organ code are logged against the record; the extra-budgetary
// payments, whose codes are zeros, are not checked.
TEST(BalOpsAop, CodesOutsideTheCourtTablesAreLogged) {
    PagamentosFixture f(QStringLiteral("ordens_codigos"));
    f.ficha(12, 1, "0001", "99", "999", "2001", "3.3.90.39", "00", 1);
    f.db().execute("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 1");
    f.despesa({.pkemp = 60, .ficha = 95, .data = dia(2), .valor = "100.00"});
    f.liquidacao(60, 1, dia(3), "100.00");
    f.ordem(104, 60, 1, dia(4));
    f.rateio(1, 104, 60, 1, "12.345-6", dia(4), "100.00");
    f.rateio(2, 104, 60, 1, "12.345-6", dia(9), "-100.00");
    f.despesa({.pkemp = 1, .ficha = 12, .data = dia(2), .valor = "100.00"});
    f.liquidacao(1, 1, dia(3), "100.00");
    f.liquidacao(1, 2, dia(8), "-100.00", 1);
    f.ordem(105, 1, 1, dia(4));
    f.rateio(3, 105, 1, 2, "12.345-6", dia(4), "100.00");
    f.rateio(4, 105, 1, 1, "12.345-6", dia(8), "-100.00");

    for (const char* arquivo : {"OPS", "AOP"}) {
        SCOPED_TRACE(arquivo);
        f.gen.log.clear();
        (QLatin1String(arquivo) == QLatin1String("OPS") ? BAL_OPS_TXT : BAL_AOP_TXT)(f.gen.ctx);
        const QStringList lines = f.lines(QLatin1String(arquivo) + "0316.TXT");
        // The budget order is the first record, the extra-budgetary one the
        // second; without organ code no movement finds its order.
        ASSERT_EQ(tipos(lines), (QStringList{"10", "10", "99"}));
        EXPECT_EQ(campo(arquivo, lines[1], "TIPOOP"), "9");
        ASSERT_EQ(f.gen.log.size(), 4);
        const LogEntry& orgao = f.gen.log.entry(0);
        EXPECT_EQ(orgao.tipoArquivo, QLatin1String(arquivo) + "0316.TXT");
        EXPECT_EQ(orgao.arquivo, "Código do Órgão");
        EXPECT_EQ(orgao.descricao, "O código do órgão não pode ser vazio");
        EXPECT_EQ(orgao.resolver, "SICOM > Configurações > Entidade > Campo Órgão ");
        EXPECT_EQ(orgao.registro, 1);
        EXPECT_EQ(f.gen.log.entry(1).arquivo, "Código Função");
        EXPECT_EQ(f.gen.log.entry(1).descricao, "O código 99 de Função não existe na tabela oficial do TCE");
        EXPECT_EQ(f.gen.log.entry(1).resolver, "");
        EXPECT_EQ(f.gen.log.entry(2).arquivo, "Código Sub Função");
        EXPECT_EQ(f.gen.log.entry(2).descricao, "O código 999 de Sub Função não existe na tabela oficial do TCE");
        EXPECT_EQ(f.gen.log.entry(3).descricao, "O código do órgão não pode ser vazio");
        EXPECT_EQ(f.gen.log.entry(3).registro, 2);
        EXPECT_EQ(f.gen.files.row(f.gen.files.size() - 1).state, FileState::ComErros);
    }
}
