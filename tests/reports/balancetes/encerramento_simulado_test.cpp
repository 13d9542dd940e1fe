// The closing entries the analytic trial balance simulates, rule by rule.

#include "reports/balancetes/encerramento_simulado.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::balancetes;

namespace {

// "D 391101 300.00 466": side, account, amount, history code.
QStringList linhas(const EncerramentoSimulado& e, bool comCabecalhos = false) {
    // Headings are left out unless comCabecalhos is set, in which case they appear as "[titco
    // imp]".
    QStringList out;
    for (const LancamentoSimulado& l : e.lancamentos()) {
        if (l.cabecalho()) {
            if (comCabecalhos) out << QStringLiteral("[%1 %2]").arg(l.titco).arg(l.imp);
            continue;
        }
        // A line with a zero debit is printed as a credit, even if its credit is also zero.
        const bool debito = !l.debit.isZero();
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(debito ? "D" : "C", l.balco, (debito ? l.debit : l.credi).toString(2))
                   .arg(l.histo);
    }
    return out;
}

// Parses a decimal string into Money; a leading minus gives a negative amount, such as a deficit
// of "-300".
Money m(const char* v) { return Money::parse(QString::fromLatin1(v)); }

}  // namespace

TEST(EncerramentoSimulado, ResultTransferRules) {
    struct Caso {
        const char* nome;
        // Passed to transferirResultado in the order S, Q, M. The case names read S as the
        // uncovered liabilities balance, Q as the net worth balance and M as the result, negative
        // for a deficit. For example, S 500 and M -800 move 500 against 351101 and the remaining
        // 300 against 361101.
        const char *S, *Q, *M;
        QStringList patrimonial;  // the lines before the economic system's
    };
    const QStringList nada;
    const Caso casos[] = {
        {"deficit with net worth", "0", "1000", "-300", {"D 391101 300.00 466", "C 361101 300.00 468"}},
        {"deficit below the uncovered liabilities", "500", "0", "-300", {"D 391101 300.00 496", "C 351101 300.00 467"}},
        {"deficit above the uncovered liabilities", "500", "0", "-800",
         {"D 391101 500.00 465", "D 391101 300.00 466", "C 351101 500.00 467", "C 361101 300.00 482"}},
        {"deficit equal to the uncovered liabilities", "500", "0", "-500", nada},
        {"surplus below the net worth", "0", "1000", "400", {"C 391101 400.00 484", "D 361101 400.00 494"}},
        {"surplus above the net worth", "0", "300", "400",
         {"C 391101 300.00 493", "D 361101 300.00 495", "C 391101 100.00 484", "D 351101 100.00 482"}},
        {"surplus equal to the net worth", "0", "400", "400", nada},
        {"surplus with uncovered liabilities", "500", "0", "200", {"C 391101 200.00 484", "D 351101 200.00 482"}},
        {"surplus with neither", "0", "0", "200", {"C 391101 200.00 484", "D 351101 200.00 482"}},
        {"deficit with neither", "0", "0", "-200", {"D 391101 200.00 466", "C 361101 200.00 468"}},
        // Both opening balances: each result is transferred once, by the
        // first rule that fits, not once per rule.
        {"deficit with both balances", "500", "1000", "-300", {"D 391101 300.00 466", "C 361101 300.00 468"}},
        {"surplus with both balances", "500", "1000", "400", {"C 391101 400.00 484", "D 361101 400.00 494"}},
        {"surplus with balances that cancel", "500", "-500", "200", {"C 391101 200.00 484", "D 351101 200.00 482"}},
        {"deficit with balances that cancel", "-500", "500", "-200", {"D 391101 200.00 466", "C 361101 200.00 468"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EncerramentoSimulado e(QDate(2016, 3, 31));
        e.transferirResultado({m(c.S), m(c.Q), m(c.M)});
        QStringList esperado = c.patrimonial;
        const Money M = m(c.M);
        // The economic system lines always follow the patrimonial ones: 491101 and 451101 for a
        // surplus, 491101 and 461101 reversed for a deficit, and none when M is zero.
        if (M > Money())
            esperado << QStringLiteral("C 491101 %1 492").arg(M.toString(2))
                     << QStringLiteral("D 451101 %1 491").arg(M.toString(2));
        else if (M < Money())
            esperado << QStringLiteral("D 491101 %1 469").arg((-M).toString(2))
                     << QStringLiteral("C 461101 %1 470").arg((-M).toString(2));
        EXPECT_EQ(linhas(e), esperado);
    }
}

TEST(EncerramentoSimulado, HeadingsNumbersAndDates) {
    // No result: only the two headings.
    EncerramentoSimulado vazio(QDate(2016, 5, 31));
    // A zero result still produces the two headings, numbered 700 and 701, but no lines.
    vazio.transferirResultado({Money(), Money(), Money()});
    EXPECT_EQ(linhas(vazio, true), QStringList({"[SISTEMA PATRIMONIAL 700]", "[SISTEMA ECONOMICO 701]"}));

    EncerramentoSimulado e(QDate(2016, 5, 31));
    e.transferirResultado({Money(), m("1000"), m("-300")});
    // seq runs from 1 across headings and lines alike. Every result transfer line has ie 35 and
    // the date given to the constructor.
    int seq = 1;
    for (const LancamentoSimulado& l : e.lancamentos()) {
        EXPECT_EQ(l.seq, seq++);
        EXPECT_EQ(l.ie, 35);
        EXPECT_EQ(l.datae, QDate(2016, 5, 31));
    }
    EXPECT_EQ(e.lancamentos().back().imp, 701);
    // Index 1 is the first line under the patrimonial heading and carries that heading's number
    // 700. The last line carries 701, so each line takes the imp of its heading.
    EXPECT_EQ(e.lancamentos()[1].imp, 700);
}

TEST(EncerramentoSimulado, DecemberClosing) {
    EncerramentoSimulado::DadosFechamento d;
    // The 162101 balance of -5 produces no line in the expected output; only 161101 with 700 is
    // debited.
    d.creditosDisponiveis = {{"161101", m("700")}, {"162101", m("-5")}};
    d.receitasARealizar = {{"151101", m("250")}};
    d.temReceitaARealizar = true;
    d.E = m("9000");
    d.H = m("8000");
    d.K = m("1500");
    d.B = m("300");
    // Each restos group credits one account with the sum of third minus fourth value over its
    // rows. Group 0 gives (1000-400)+(50-50)=600 on 321102, group 1 gives 0-(-20)=20 on 321104,
    // and group 2 gives 10.005, printed as 10.01 on 321105.
    d.restos[0] = {{Value("ORD"), Value(1), m("1000"), m("400")}, {Value(), Value(), m("50"), m("50")}};
    d.restos[1] = {{Value("PES"), Value(1), m("0"), m("-20")}};
    d.restos[2] = {{Value("PAT"), Value(), m("10.005"), m("0")}};

    EncerramentoSimulado e(QDate(2016, 12, 31));
    e.fecharExercicio(d);
    // H 8000 against E 9000 is a deficit of 1000, credited to 142101 and debited to 153101 with
    // history 477. K goes to 325101 and B to the 242101 and 241101 pair.
    EXPECT_EQ(linhas(e, true),
              QStringList({"[SISTEMA ORCAMENTARIO 800]", "D 161101 700.00 471", "C 151101 250.00 471",
                           "D 163101 9000.00 472", "C 153101 9000.00 473", "C 142101 1000.00 0", "D 153101 1000.00 477",
                           "[SISTEMA PATRIMONIAL 801]", "D 325101 1500.00 0", "C 321102 600.00 0",
                           "C 321104 20.00 0", "C 321105 10.01 0", "[SISTEMA FINANCEIRO 802]", "D 242101 300.00 0",
                           "C 241101 300.00 0"}));
    // December closing lines carry ie 36, where the result transfer uses 35.
    for (const LancamentoSimulado& l : e.lancamentos()) EXPECT_EQ(l.ie, 36);
    const auto& ls = e.lancamentos();
    EXPECT_EQ(ls[5].discri, QString("Valor transf. da conta 153101-Receita Arrecadada, resultado da exec financ/orcam a "
                                    "saber: Receita Arrec:8000,00 Despesa Realizd:9000,00  Deficit Verif:1000,00"));
    // Index 10 is the 321104 line, so it takes the type "PES" from the first row of restos[1].
    // Index 11 is the 321105 line.
    EXPECT_EQ(ls[10].tipo, QString("PES"));
    EXPECT_EQ(ls[11].discri, QString("Empenhada no exercício"));

    // Revenue above expenditure; nothing left to pay over; no commitments to
    // liquidate: the financial heading takes the next number.
    d.E = m("8000");
    // Revenue 9000 over expenditure 8000 is a surplus of 1000, debited to 132101 and credited to
    // 153101 with history 476.
    d.H = m("9000");
    d.K = Money();
    d.temReceitaARealizar = false;
    EncerramentoSimulado s(QDate(2016, 12, 31));
    s.fecharExercicio(d);
    EXPECT_EQ(linhas(s, true),
              QStringList({"[SISTEMA ORCAMENTARIO 800]", "D 161101 700.00 471", "C 151101 250.00 471",
                           "D 132101 1000.00 0", "C 153101 1000.00 476", "[SISTEMA FINANCEIRO 801]",
                           "D 242101 300.00 0", "C 241101 300.00 0"}));
    EXPECT_TRUE(s.lancamentos()[3].discri.endsWith("  Superav Verif:1000,00"));
}
