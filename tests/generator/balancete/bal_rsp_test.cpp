#include <gtest/gtest.h>

#include "generator/balancete/bal_rsp.h"
#include "generator/balancete/dados_balancete.h"
#include "generator/balancete/despesa_fixture.h"
#include "generator/file_list.h"

using namespace prestador;
using namespace prestador::test;

namespace {

QDate dia(int d, int m = 3, int a = 2016) { return QDate(a, m, d); }

// Restos a pagar of entity 1 (ficha 90) and of entity 2 (ficha 91), all of the
// program 0002, unit 01, 10.301, activity 2005, element 3.3.90.30 of 2015:
//  - 40, number 15 of 2015: paid 300 in March (200 and 100) and 50 in
//    February; registered in January;
//  - 41, number 16 of 2014: registered in March, not paid;
//  - 42, number 17 of 2015: registered in March and paid 80 in March;
//  - 43, number 18 of 2015: neither paid nor registered in March; its
//    commitment has no codes of its exercise;
//  - 44: entity 2's number 18 of 2015, paid 999 in March;
//  - 45: a resto of zero, paid in March.
struct Restos : DespesaFixture {
    Restos() : DespesaFixture(QStringLiteral("restos")) {
        db().execute("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, EXTRA, BALCO, FONGRUPO) "
                     "VALUES (91, 2, '01', '01', 'S', '321101', 1)");
        inscrito(40, 15, dia(10, 6, 2015), "800.00", dia(2, 1), 1);
        inscrito(41, 16, dia(5, 11, 2014), "250.00", dia(15), 2);
        inscrito(42, 17, dia(1, 12, 2015), "120.00", dia(20), 2);
        inscrito(43, 18, dia(3, 9, 2015), "60.00", dia(2, 1), 1);
        db().execute("UPDATE DESPES SET CFPRO_ANT = NULL WHERE PKEMP = 43");
        inscrito(44, 18, dia(3, 9, 2015), "999.00", dia(2, 1), 1, 91);
        inscrito(45, 19, dia(3, 9, 2015), "0.00", dia(2, 1), 1);
        paga(1, 40, dia(10), "200.00");
        paga(2, 40, dia(25), "100.00");
        paga(3, 40, dia(10, 2), "50.00");
        paga(4, 42, dia(21), "80.00");
        paga(5, 44, dia(10), "999.00");
        paga(6, 45, dia(10), "10.00");
    }

    // A resto registered on `inscrito`.
    void inscrito(int pkemp, int nempg, const QDate& data, const char* valor, const QDate& inscrito, int codif,
                  int ficha = 90) {
        resto(pkemp, nempg, data, valor, ficha, codif);
        db().execute("UPDATE DESPES SET DT_INSERIR = ? WHERE PKEMP = ?", {inscrito, pkemp});
    }
    void paga(int id, int pkemp, const QDate& data, const char* valor) {
        db().execute("INSERT INTO RATEIO_PAGAMENTO (ID, EMPRESA, PKEMP, NUMSUB, DTLAN, VALOR) VALUES (?, 1, ?, 1, ?, ?)",
                     {id, pkemp, data, Decimal::parse(valor)});
    }
};

const QString kDotacao = QStringLiteral("00020110301200533903000");
const QString kAlfa = QStringLiteral("CONSTRUTORA ALFA LTDA").leftJustified(50);
const QString kJose = QStringLiteral("JOSÉ DA SILVA").leftJustified(50);

}  // namespace

// March: the resto registered in the month and not paid comes first; then the
// restos paid in the month, the one registered in the month among them written
// once. What was paid on another entity's resto of the same number does not
// count; a resto neither paid nor registered in the month is left out.
TEST(BalRsp, RegisteredInTheMonthThenPaidInTheMonth) {
    Restos f;
    BAL_RSP_TXT(f.gen.ctx);
    const QStringList lines = f.conferido("RSP0316.TXT", "generator/balancete/restos");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "1001" + QString(21, '0') + kDotacao + "000016" + "05112014" + kJose +
                            v("250") + v("250") + v("0") + seq(1));
    EXPECT_EQ(lines[1], "1001" + QString(21, '0') + kDotacao + "000015" + "10062015" + kAlfa + v("800") + v("800") +
                            v("300") + seq(2));
    expectCampos("RSP", lines[2], {{"NROEMPENHO", "000017"}, {"VLORIGINAL", v("120")}, {"VLBAIXAPGTO", v("80")}});
    EXPECT_TRUE(f.gen.log.isEmpty());
    EXPECT_EQ(f.gen.ctx.sqlMemo.mid(0, 2), (QStringList{" ", "-- ### RSP - Registro 10 (1) ###"}));
    EXPECT_EQ(f.gen.ctx.sqlMemo.mid(3, 2), (QStringList{" ", "-- ### RSP - Registro 10 (2) ###"}));
    EXPECT_EQ(f.gen.files.row(0).state, FileState::Sucesso);
}

// January lists every resto of the entity with a positive value, paid or not,
// once; a commitment without the codes of its exercise has 23 zeros.
TEST(BalRsp, JanuaryListsEveryResto) {
    Restos f;
    f.gen.ctx.mes = "01";
    BAL_RSP_TXT(f.gen.ctx);
    const QStringList lines = f.lines("RSP0116.TXT");
    ASSERT_EQ(lines.size(), 5);
    QStringList numeros;
    for (int i = 0; i < 4; ++i) numeros << campo("RSP", lines[i], "NROEMPENHO");
    EXPECT_EQ(numeros, (QStringList{"000018", "000015", "000016", "000017"}));
    expectCampos("RSP", lines[0], {{"DOTORIGP2002", QString(23, '0')}, {"VLBAIXAPGTO", v("0")}, {"SEQ", seq(1)}});
    EXPECT_EQ(lines[4], "99" + QString(149, ' ') + seq(5));
}

// A month without restos paid or registered: an empty file without trailer.
// A missing organ code is logged on every record, which is still written.
TEST(BalRsp, EmptyMonthAndMissingOrganCode) {
    {
        Restos f;
        f.gen.ctx.mes = "04";
        BAL_RSP_TXT(f.gen.ctx);
        EXPECT_TRUE(f.gen.bytes(FileSet::Balancete, "RSP0416.TXT").isEmpty());
        EXPECT_EQ(f.gen.files.row(0).state, FileState::SemRegistros);
    }
    Restos f;
    f.db().execute("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 1");
    BAL_RSP_TXT(f.gen.ctx);
    const QStringList lines = f.lines("RSP0316.TXT");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0].left(4), "1000");
    ASSERT_EQ(f.gen.log.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.gen.log.entry(i).arquivo, "Código do Órgão");
        EXPECT_EQ(f.gen.log.entry(i).descricao, "O código do órgão não pode ser vazio");
        EXPECT_EQ(f.gen.log.entry(i).resolver, "SICOM > Configurações > Entidade > Campo Órgão ");
        EXPECT_EQ(f.gen.log.entry(i).registro, i + 1);
    }
    EXPECT_EQ(f.gen.files.row(0).state, FileState::ComErros);
}
