#include <gtest/gtest.h>

#include "generator/balancete/bal_ctb.h"
#include "generator/balancete/dados_balancete.h"
#include "generator/balancete/despesa_fixture.h"
#include "generator/file_list.h"

using namespace prestador;
using namespace prestador::test;

namespace {

QDate dia(int d, int m) { return QDate(2016, m, d); }

// The treasury of entity 1: a bank account, an account of type 02 without
// agency whose entries have no outflow column, a linked account without
// entries and two cash accounts. Entity 2 has a bank account only; entity 3
// no account at all.
struct Contas : DespesaFixture {
    Contas() : DespesaFixture(QStringLiteral("contas")) {
        db().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP) VALUES (3, 'FUNDO', '03')");
        conta("12.345-6", 1, "311201", 1, "1234-5", "RECURSOS ORDINARIOS");
        conta("98.765-4", 1, "311401", 104, Value(), "FUNDEB");
        conta("55.555-0", 1, "312101", 1, "0001", "CONVENIO");
        conta("CAIXA", 1, "311101", Value(), Value(), Value());
        conta("CAIXA2", 1, "311101", Value(), Value(), Value());
        conta("77.777-7", 2, "311201", 1, "4321", "CAMARA");
        lanca("12.345-6", dia(1, 1), "5000.00", "0.00");
        lanca("12.345-6", dia(10, 2), "0.00", "1000.00");
        lanca("12.345-6", dia(5, 3), "300.00", "0.00");
        lanca("12.345-6", dia(1, 4), "999.00", "0.00");
        lanca("98.765-4", dia(1, 1), "2000.00", nullptr);
        lanca("98.765-4", dia(10, 3), "100.00", nullptr);
        lanca("CAIXA", dia(1, 1), "100.00", "0.00");
        lanca("CAIXA", dia(3, 3), "0.00", "30.00");
        lanca("CAIXA2", dia(2, 2), "50.00", nullptr);
        lanca("77.777-7", dia(1, 1), "7777.00", "0.00");
    }

    void conta(const QString& numero, int empresa, const QString& balco, const Value& banco, const Value& agencia,
               const Value& recur) {
        db().execute("INSERT INTO DESCON (CONTA, EMPRESA, BALCO, BANCO, AGENCIA, RECUR) VALUES (?, ?, ?, ?, ?, ?)",
                     {numero, empresa, balco, banco, agencia, recur});
    }
    void lanca(const QString& conta, const QDate& data, const char* credito, const char* debito) {
        db().execute("INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES (?, ?, ?, ?)",
                     {conta, data, Decimal::parse(credito), debito ? Value(Decimal::parse(debito)) : Value()});
    }
};

QString registro(const QString& banco, const QString& agencia, const QString& conta, const QString& tipo,
                 const QString& verba, const char* inicial, const char* final, int n) {
    return "10" "01" + banco + agencia + conta + tipo + verba.leftJustified(50) + v(inicial) + v(final) + seq(n);
}

}  // namespace

// March: the bank accounts by number, each with the entries up to February
// and up to March (an account whose outflows are all empty keeps its
// inflows), then one line for both cash accounts.
TEST(BalCtb, BankAccountsThenTheCashAccountsTogether) {
    Contas f;
    BAL_CTB_TXT(f.gen.ctx);
    const QStringList lines = f.conferido("CTB0316.TXT", "generator/balancete/contas");
    EXPECT_EQ(lines, (QStringList{
                         registro("001", "012345", "000000123456", "01", "RECURSOS ORDINARIOS", "4000", "4300", 1),
                         registro("001", "000001", "000000555550", "01", "CONVENIO", "0", "0", 2),
                         registro("104", "000000", "000000987654", "02", "FUNDEB", "2000", "2100", 3),
                         registro("999", "999999", "999999999999", "03", "CAIXA", "150", "120", 4),
                         "99" + QString(101, ' ') + seq(5)}));
    EXPECT_TRUE(f.gen.log.isEmpty());
    EXPECT_EQ(f.gen.ctx.sqlMemo.mid(0, 2), (QStringList{" ", "-- ### CTB - Registro 10 ###"}));
}

// January starts with the entries of the first day; the month ends with
// January's.
TEST(BalCtb, JanuaryStartsWithTheOpeningEntries) {
    Contas f;
    f.lanca("12.345-6", dia(20, 1), "0.00", "700.00");
    f.gen.ctx.mes = "01";
    BAL_CTB_TXT(f.gen.ctx);
    const QStringList lines = f.lines("CTB0116.TXT");
    ASSERT_EQ(lines.size(), 5);
    expectCampos("CTB", lines[0], {{"SALDOINICIAL", v("5000")}, {"SALDOFINAL", v("4300")}});
    expectCampos("CTB", lines[3], {{"SALDOINICIAL", v("100")}, {"SALDOFINAL", v("100")}});
}

// An entity without cash accounts has no cash line; one without accounts an
// empty file without trailer; a missing organ code is logged.
TEST(BalCtb, EntitiesWithoutCashOrWithoutAccounts) {
    {
        Contas f;
        f.gen.ctx.ent = "2";
        f.db().execute("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 2");
        BAL_CTB_TXT(f.gen.ctx);
        const QStringList lines = f.lines("CTB0316.TXT");
        ASSERT_EQ(lines.size(), 2);
        EXPECT_EQ(lines[0], "10" "00" "001" "004321" "000000777777" "01" + QStringLiteral("CAMARA").leftJustified(50) +
                                v("7777") + v("7777") + seq(1));
        ASSERT_EQ(f.gen.log.size(), 1);
        EXPECT_EQ(f.gen.log.entry(0).descricao, "O código do órgão não pode ser vazio");
        EXPECT_EQ(f.gen.files.row(0).state, FileState::ComErros);
    }
    Contas f;
    f.gen.ctx.ent = "3";
    BAL_CTB_TXT(f.gen.ctx);
    EXPECT_TRUE(f.gen.bytes(FileSet::Balancete, "CTB0316.TXT").isEmpty());
    EXPECT_EQ(f.gen.files.row(0).state, FileState::SemRegistros);
}
