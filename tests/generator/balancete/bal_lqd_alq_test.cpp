#include "generator/balancete/bal_alq.h"
#include "generator/balancete/bal_lqd.h"
#include "generator/file_list.h"
#include "generator/balancete/despesa_fixture.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

const QString kGolden = QStringLiteral("generator/balancete/empenhos");

QDate dia(int d, int m = 3) { return QDate(2016, m, d); }

// March 2016 of entity 1:
//  - commitment 1, liquidated on the 5th and the 20th (and in April), the
//    liquidation of the 20th partly annulled on the 25th; an annulment of a
//    liquidation that does not exist;
//  - commitment 30, liquidated on the 3rd, and the 'DA' commitment 31 that
//    points to it, with an annulment of its own on the 28th;
//  - restos a pagar 15, kept on two commitments of the same number, both
//    liquidated under number 1 on the 15th; an annulment of the first on the
//    30th;
//  - a liquidation of the other entity.
struct Liquidacoes : DespesaFixture {
    Liquidacoes() : DespesaFixture(QStringLiteral("liquidacoes")) {
        despesa({.pkemp = 1, .data = dia(2), .valor = "1000.00"});
        liquidacao(1, 1, dia(5), "400.00");
        liquidacao(1, 2, dia(20), "300.00");
        liquidacao(1, 3, dia(4, 4), "100.00");
        liquidacao(1, 4, dia(25), "-100.00", 2);
        liquidacao(1, 5, dia(26), "-10.00", 9);

        despesa({.pkemp = 30, .data = dia(1), .valor = "500.00"});
        liquidacao(30, 1, dia(3), "500.00");
        despesa({.pkemp = 31, .pkempa = 30, .nempg = 31, .data = dia(4), .valor = "200.00", .tpem = "DA"});
        liquidacao(31, 2, dia(28), "-80.00", 1);

        const Lancamento resto{.pkemp = 40, .ficha = 90, .nempg = 15, .data = QDate(2015, 6, 10),
                               .valor = "800.00", .tpem = "OR", .cfproAnt = "10.301.0002.2005.0001",
                               .codloAnt = "020100", .catecAnt = "3.3.90.30.00"};
        despesa(resto);
        Lancamento parte = resto;
        parte.pkemp = 41;
        parte.valor = "200.00";
        despesa(parte);
        liquidacao(40, 1, dia(15), "300.00");
        liquidacao(41, 1, dia(15), "100.00");
        liquidacao(40, 2, dia(30), "-50.00", 1);

        despesa({.pkemp = 50, .ficha = 30, .data = dia(3), .valor = "80.00"});
        liquidacao(50, 1, dia(10), "80.00");
        liquidacao(50, 2, dia(11), "-8.00", 1);
    }
};

QString linhaDe(const QString& file, const QStringList& lines, int nempg, const QString& dataCampo,
                const QString& data) {
    for (const QString& l : lines)
        if (l.left(2) == "10" && campo(file, l, "NROEMPENHO").toInt() == nempg && campo(file, l, dataCampo) == data)
            return l;
    ADD_FAILURE() << file.toStdString() << ": no record of commitment " << nempg << " dated " << data.toStdString();
    return QString(2, ' ');
}

}  // namespace

TEST(BalLqd, LiquidationsOfTheExerciseAndOfRestosAPagar) {
    Liquidacoes f;
    BAL_LQD_TXT(f.gen.ctx);
    const QStringList lines = f.conferido("LQD0316.TXT", kGolden);
    ASSERT_EQ(tipos(lines), (QStringList{"10", "10", "10", "10", "99"}));

    // Two liquidations of one commitment: two records, the court unit code.
    const QString l1 = linhaDe("LQD", lines, 1, "DTLIQUIDACAO", "05032016");
    EXPECT_EQ(l1.left(31), "1000010105041222001339039000000");
    expectCampos("LQD", l1, {{"ZEROS", QString(21, '0')}, {"DTEMPENHO", "02032016"}, {"NRLIQUIDACAO", "001"},
                             {"TPLIQUIDACAO", "1"}, {"VLLIQUIDADO", "0000000400,00"}});
    EXPECT_EQ(campo("LQD", linhaDe("LQD", lines, 1, "DTLIQUIDACAO", "20032016"), "VLLIQUIDADO"), "0000000300,00");
    EXPECT_EQ(campo("LQD", linhaDe("LQD", lines, 30, "DTLIQUIDACAO", "03032016"), "VLLIQUIDADO"), "0000000500,00");

    // Restos a pagar: the codes of their exercise, the element without points,
    // the two liquidations of number 1 on the 15th summed.
    expectCampos("LQD", linhaDe("LQD", lines, 15, "DTLIQUIDACAO", "15032016"),
                 {{"CODPROGRAMA", "0002"}, {"CODUNIDADE", "05"}, {"CODFUNCAO", "10"}, {"CODSUBFUNCAO", "301"},
                  {"NATUREZAACAO", "2"}, {"NROPROJATIV", "005"}, {"ELEMENTODESPESA", "339030"},
                  {"SUBELEMENTO", "00"}, {"DTEMPENHO", "10062015"}, {"NRLIQUIDACAO", "001"},
                  {"TPLIQUIDACAO", "2"}, {"VLLIQUIDADO", "0000000400,00"}});
    EXPECT_TRUE(f.gen.log.isEmpty());
    EXPECT_TRUE(f.gen.ctx.sqlMemo.isEmpty());
}

TEST(BalAlq, AnnulmentsOfLiquidation) {
    Liquidacoes f;
    BAL_ALQ_TXT(f.gen.ctx);
    const QStringList lines = f.conferido("ALQ0316.TXT", kGolden);
    // The annulment of a liquidation that is not in the view is not reported.
    ASSERT_EQ(tipos(lines), (QStringList{"10", "10", "10", "99"}));

    // The unit is the suite's organ number, not the court unit code.
    const QString a1 = linhaDe("ALQ", lines, 1, "DTANULACAO", "25032016");
    EXPECT_EQ(a1.left(31), "1000010101041222001339039000000");
    expectCampos("ALQ", a1, {{"DTLIQUIDACAO", "20032016"}, {"NRLIQUIDACAOANL", "002"}, {"TPLIQUIDACAO", "1"},
                             {"VLLIQUIDADO", "0000000300,00"}, {"VLLIQUIDADOANULADO", "0000000100,00"}});

    // 'DA': the liquidation date of the commitment it points to, its own
    // number, the annulled value in both value fields.
    expectCampos("ALQ", linhaDe("ALQ", lines, 31, "DTANULACAO", "28032016"),
                 {{"DTLIQUIDACAO", "03032016"}, {"NRLIQUIDACAOANL", "002"}, {"TPLIQUIDACAO", "1"},
                  {"VLLIQUIDADO", "0000000080,00"}, {"VLLIQUIDADOANULADO", "0000000080,00"}});

    expectCampos("ALQ", linhaDe("ALQ", lines, 15, "DTANULACAO", "30032016"),
                 {{"CODPROGRAMA", "0002"}, {"CODUNIDADE", "01"}, {"ELEMENTODESPESA", "339030"},
                  {"DTLIQUIDACAO", "15032016"}, {"NRLIQUIDACAOANL", "001"}, {"TPLIQUIDACAO", "2"},
                  {"VLLIQUIDADO", "0000000300,00"}, {"VLLIQUIDADOANULADO", "0000000050,00"}});

    EXPECT_TRUE(f.gen.log.isEmpty());
    ASSERT_EQ(f.gen.ctx.sqlMemo.size(), 3);
    EXPECT_EQ(f.gen.ctx.sqlMemo[1], "-- ### ALQ - Registro 10 ###");
}

// A liquidation annulled twice on one date: one record that adds the annulled
// values and gives the liquidated value once, for a commitment of the exercise
// and for restos a pagar.
TEST(BalAlq, LiquidationAnnulledTwiceOnOneDate) {
    struct Caso {
        const char* nome;
        DespesaFixture::Lancamento empenho;
        const char* tipo;
    };
    const Caso casos[] = {
        {"exercicio", {.pkemp = 1, .data = dia(2), .valor = "1000.00"}, "1"},
        {"restos", {.pkemp = 1, .ficha = 90, .data = QDate(2015, 6, 10), .valor = "800.00",
                    .cfproAnt = "10.301.0002.2005.0001", .codloAnt = "020100", .catecAnt = "3.3.90.30.00"}, "2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DespesaFixture f(QStringLiteral("anulada_duas_vezes_") + c.nome);
        f.despesa(c.empenho);
        f.liquidacao(1, 1, dia(20), "300.00");
        f.liquidacao(1, 2, dia(25), "-50.00", 1);
        f.liquidacao(1, 3, dia(25), "-30.00", 1);
        BAL_ALQ_TXT(f.gen.ctx);
        const QStringList lines = f.lines("ALQ0316.TXT");
        ASSERT_EQ(tipos(lines), (QStringList{"10", "99"}));
        expectCampos("ALQ", lines[0], {{"DTLIQUIDACAO", "20032016"}, {"DTANULACAO", "25032016"},
                                       {"NRLIQUIDACAOANL", "001"}, {"TPLIQUIDACAO", c.tipo},
                                       {"VLLIQUIDADO", "0000000300,00"}, {"VLLIQUIDADOANULADO", "0000000080,00"}});
    }
}

TEST(BalLqdAlq, MonthWithoutLiquidationsGivesEmptyFiles) {
    Liquidacoes f;
    f.gen.ctx.mes = "06";
    BAL_LQD_TXT(f.gen.ctx);
    BAL_ALQ_TXT(f.gen.ctx);
    EXPECT_TRUE(f.gen.exists(FileSet::Balancete, "LQD0616.TXT"));
    EXPECT_TRUE(f.gen.bytes(FileSet::Balancete, "LQD0616.TXT").isEmpty());
    EXPECT_TRUE(f.gen.exists(FileSet::Balancete, "ALQ0616.TXT"));
    EXPECT_TRUE(f.gen.bytes(FileSet::Balancete, "ALQ0616.TXT").isEmpty());
    EXPECT_EQ(f.gen.files.row(0).state, FileState::SemRegistros);
    EXPECT_EQ(f.gen.files.row(1).state, FileState::SemRegistros);
}
