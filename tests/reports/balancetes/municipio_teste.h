/*
 * Fills a database with one small municipality's 2016 exercise, so report tests can compare their
 * output with totals worked out by hand. Its single function runs parameterised inserts in
 * dependency order. The municipality and its entities come first, then the resource-link groups
 * and codes that accounts and budget lines point to. After those come the cash and bank accounts
 * with their movements, the revenue headings with forecasts and collections, and the expenditure
 * lines with commitments, liquidations and budget changes. The expected figures in the comments
 * follow from these exact rows and dates, so changing any amount or date means redoing those
 * figures and the tests that assert them.
 */
#pragma once

// A small municipality for the report tests, exercise 2016 (a leap year):
// three entities, two resource-link groups, cash and bank accounts with
// their movements, revenue and expenditure of the first bimesters. The
// figures the tests expect are worked out by hand in the comments below.

#include "data/database.h"

#include <QDate>

namespace prestador::test {

inline void preencherMunicipioTeste(Database& db) {
    // Default-constructed Value, passed wherever a column is meant to stay null, as opposed to the
    // zero Money used below.
    const Value nulo;
    // Fixes the year at 2016, so d(2, 29) is a valid date and lets the February balance include
    // the 29th.
    auto d = [](int mes, int dia) { return QDate(2016, mes, dia); };

    // The municipality's own header and signatories. The cash statement for entity 1 prints these
    // names and positions, because entity 1 has none of its own.
    db.execute(
        "INSERT INTO CADCLI (CLNT1, CGC, ENDERE, CID, MEXER, EMPRESA, COD_MUNIC, PREN, PRE, CPFPRE, CONN, CON, CPFCON,"
        " TESN, TES, DFIN, DFI, BLOQBANCO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {"PREFEITURA MUNICIPAL DE SÃO JOSÉ", "01.234.567/0001-89", "RUA DA MATRIZ, 100", "SÃO JOSÉ", "2016", 1, 5001,
         "JOÃO PREFEITO", "PREFEITO MUNICIPAL", "111.111.111-11", "MARIA CONTADORA", "CONTADORA - CRC 1234/MS",
         "222.222.222-22", "PEDRO TESOUREIRO", "TESOUREIRO MUNICIPAL", "ANA FINANÇAS", "SECRETÁRIA DE FINANÇAS", "N"});

    // 1 prints under the municipality's name (MNOME 'N') and has no signatories
    // of its own; 2 and 3 print under their own names.
    const char* const entidade =
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, CGC, ENDERECO, MNOME, NOME_AUTORID, CARGO_AUTORID, CPF_AUTORID,"
        " NOME_CONT, CARGO_CONTADOR, CRC_CONT, UF_CRC_CONT, CPF_CONT, NOME_TESOU, CPF_TESOU, NOME_FINAN, CARGO_FINAN)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    db.execute(entidade, {1, "PREFEITURA MUNICIPAL", "01.234.567/0001-89", "RUA DA MATRIZ, 100", "N", nulo, nulo, nulo,
                          nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo, nulo});
    // The accountant of 2 has no CRC: an empty position. Its finance officer's
    // name is blank: the municipality's is used.
    db.execute(entidade, {2, "CÂMARA MUNICIPAL DE SÃO JOSÉ", "22.222.222/0001-22", "PRAÇA CENTRAL, 1", "T",
                          "CARLOS PRESIDENTE", "PRESIDENTE DA CÂMARA", "333.333.333-33", "LUÍSA CONTADORA", nulo, nulo,
                          nulo, "444.444.444-44", "RITA TESOUREIRA", "555.555.555-55", "   ", "DIRETOR"});
    // Entity 3 has a CRC number and state but no position for its accountant, and no accountant
    // CPF or treasurer.
    db.execute(entidade, {3, "FUNDO MUNICIPAL DE SAÚDE", "33.333.333/0001-33", "AV. DA SAÚDE, 50", "T",
                          "SÉRGIO SECRETÁRIO", "GESTOR DO FUNDO", nulo, "JORGE CONTADOR", nulo, "5678", "MS", nulo, nulo,
                          nulo, "BEATRIZ FINANÇAS", "DIRETORA FINANCEIRA"});

    // Group 002 gets two codes, but only 100 is given an account below, so a cash balance filtered
    // to 002/101 comes out as 0.00.
    db.execute("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES (?, ?)", {"001", "RECURSOS ORDINÁRIOS"});
    db.execute("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES (?, ?)", {"002", "SAÚDE"});
    const char* const codigo = "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME, EMPRESA) VALUES (?, ?, ?, ?)";
    db.execute(codigo, {"001", "000", "LIVRE", 1});
    db.execute(codigo, {"002", "100", "ATENÇÃO BÁSICA", 3});
    db.execute(codigo, {"002", "101", "VIGILÂNCIA", 3});

    // Cash (3111) and one bank account (3112, never in the cash balance).
    const char* const conta = "INSERT INTO DESCON (CONTA, EMPRESA, BALCO, VINGRUPO, VINCODIGO) VALUES (?, ?, ?, ?, ?)";
    // CX-2 belongs to entity 2 yet carries link 001/000, so filtering by group 001 picks up both
    // CX-1 and CX-2.
    db.execute(conta, {"CX-1", 1, "311101", "001", "000"});
    db.execute(conta, {"CX-2", 2, "311101", "001", "000"});
    db.execute(conta, {"CX-3", 3, "311102", "002", "100"});
    // The bank account also carries 001/000, so a group-001 cash figure stays 1100.25 + 345.10 =
    // 1445.35 only because balance code 3112 is left out.
    db.execute(conta, {"12.345-6", 1, "311201", "001", "000"});
    // Cash balances (inflows - outflows):
    //   end of January   CX-1 1000.00   CX-2 300.00   CX-3 500.00              = 1800.00
    //   end of February  CX-1 1000.00   CX-2 345.10   CX-3 379.60 (29/02)      = 1724.70
    //   end of March     CX-1 1100.25   CX-2 345.10   CX-3 379.60              = 1824.95
    //   end of December  CX-1 2109.25   CX-2 345.10   CX-3 379.60              = 2833.95
    // CX-2 has no outflow recorded at all (DEBIT null on every row).
    const char* const mov = "INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES (?, ?, ?, ?)";
    // Zero Money, written where an amount is present but nothing moved, unlike CX-2's null
    // outflows.
    const Money zero;
    // CX-1 through March is 1000.00 + 250.50 - 100.25 - 50.00 = 1100.25. The later rows add 999.00
    // + 10.00 to reach 2109.25 by December.
    db.execute(mov, {"CX-1", d(1, 1), Money::parse("1000.00"), zero});
    db.execute(mov, {"CX-1", d(3, 15), Money::parse("250.50"), Money::parse("100.25")});
    // Dated the last day of March, so it counts for March. The next row, dated 1 April, does not.
    db.execute(mov, {"CX-1", d(3, 31), zero, Money::parse("50.00")});
    db.execute(mov, {"CX-1", d(4, 1), Money::parse("999.00"), zero});
    db.execute(mov, {"CX-1", d(12, 20), Money::parse("10.00"), zero});
    db.execute(mov, {"CX-2", d(1, 1), Money::parse("300.00"), nulo});
    db.execute(mov, {"CX-2", d(2, 10), Money::parse("45.10"), nulo});
    db.execute(mov, {"CX-3", d(1, 1), Money::parse("500.00"), zero});
    // 500.00 - 120.40 = 379.60. Dated 29 February, so it already counts at the end of February.
    db.execute(mov, {"CX-3", d(2, 29), zero, Money::parse("120.40")});
    // The bank's 50000.00 and 100.00 sit on a 3112 account and appear in none of the cash totals.
    db.execute(mov, {"12.345-6", d(1, 1), Money::parse("50000.00"), zero});
    db.execute(mov, {"12.345-6", d(3, 15), Money::parse("100.00"), zero});

    // Revenue. Level-6 headings 1112.02.00.00 (IPTU, entities 1 and 3) and
    // 1113.05.01.00 (ISS, entity 1); ficha 4 is extra-budgetary.
    const char* const titulo = "INSERT INTO RECTAB (CODRE, NOMRE) VALUES (?, ?)";
    db.execute(titulo, {"1000.00.00.00", "RECEITAS CORRENTES"});
    db.execute(titulo, {"1100.00.00.00", "RECEITA TRIBUTÁRIA"});
    db.execute(titulo, {"1112.02.00.00", "IPTU"});
    db.execute(titulo, {"1113.05.01.00", "ISS"});
    const char* const ficha =
        "INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, COD_MS, TOTOR, EXTRA, VINGRUPO, VINCODIGO) VALUES (?, ?, ?, ?, ?, ?, ?, ?)";
    // Fichas 1 and 2 share heading 1112.02.00.00 for entities 1 and 3, which splits IPTU
    // collections by entity in the table further down.
    db.execute(ficha, {1, 1, "1112.02.00.00", "111202000", Money::parse("10000.00"), "N", "001", "000"});
    db.execute(ficha, {2, 3, "1112.02.00.00", "111202000", Money::parse("2000.00"), "N", "002", "100"});
    db.execute(ficha, {3, 1, "1113.05.01.00", "111305010", Money::parse("5000.00"), "N", "001", "000"});
    // Extra-budgetary (EXTRA 'S') with no COD_MS, so its 9999.00 collection below is absent from
    // the collected table.
    db.execute(ficha, {4, 1, "1112.02.00.00", nulo, Money::parse("999.00"), "S", "001", "000"});
    const char* const previsao = "INSERT INTO RECALP (FICHA, DTLAN, VALOR) VALUES (?, ?, ?)";
    db.execute(previsao, {1, d(3, 10), Money::parse("500.00")});
    // Dated 5 May, after the second bimester (March-April).
    db.execute(previsao, {3, d(5, 5), Money::parse("-200.00")});
    // Collected:             Jan-Feb   Mar-Apr
    //   1112.02 entity 1      300.00    650.00
    //   1112.02 entity 3       70.00     80.00
    //   1113.05 entity 1       10.00     20.00
    const char* const receita = "INSERT INTO RECEIT (FICHA, DTLAN, VAREC) VALUES (?, ?, ?)";
    // Ficha 1 gives 100.00 + 200.00 = 300.00 for Jan-Feb and 300.00 + 400.00 - 50.00 = 650.00 for
    // Mar-Apr. Rows are not inserted in date order.
    db.execute(receita, {1, d(1, 15), Money::parse("100.00")});
    db.execute(receita, {1, d(2, 20), Money::parse("200.00")});
    db.execute(receita, {1, d(3, 10), Money::parse("300.00")});
    db.execute(receita, {1, d(4, 30), Money::parse("400.00")});
    // A negative collection, which reduces the March-April total for ficha 1.
    db.execute(receita, {1, d(4, 15), Money::parse("-50.00")});
    db.execute(receita, {2, d(2, 10), Money::parse("70.00")});
    db.execute(receita, {2, d(3, 11), Money::parse("80.00")});
    db.execute(receita, {3, d(1, 31), Money::parse("10.00")});
    db.execute(receita, {3, d(3, 1), Money::parse("20.00")});
    db.execute(receita, {4, d(3, 10), Money::parse("9999.00")});

    // Expenditure budget lines: function, sub-function, element.
    const char* const linha =
        "INSERT INTO DESDIS (FICHA, EMPRESA, FUNCAO, SUBFUNCAO, CATEC, DOTAC, EXTRA) VALUES (?, ?, ?, ?, ?, ?, ?)";
    // Fichas 1 and 4 share function 04, sub-function 122 and element 3.3.90.39.00 but belong to
    // entities 1 and 3, so the bimester table merges them into one row.
    db.execute(linha, {1, 1, "04", "122", "3.3.90.39.00", Money::parse("10000.00"), "N"});
    db.execute(linha, {2, 1, "04", "122", "3.1.90.11.00", Money::parse("5000.00"), "N"});
    db.execute(linha, {3, 3, "10", "301", "3.3.90.30.00", Money::parse("3000.00"), "N"});
    db.execute(linha, {4, 3, "04", "122", "3.3.90.39.00", Money::parse("2000.00"), "N"});
    db.execute(linha, {5, 1, "04", "123", "3.3.90.39.00", Money::parse("1000.00"), "N"});
    const char* const empenho =
        "INSERT INTO DESPES (PKEMP, PKEMPA, FICHA, NEMPG, DATAE, VADEM, VAPAG, DTPAG, SUBEM, REFORCO)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    // Empenho 1 (1000.00, March) is liquidated and paid 600.00 through its DESSUB row. Empenho 2
    // points back to it through PKEMPA and gives the -200.00 cancellation in April.
    db.execute(empenho, {1, 1, 1, 1, d(3, 10), Money::parse("1000.00"), nulo, nulo, 1, "N"});
    db.execute(empenho, {2, 1, 1, 2, d(4, 20), Money::parse("-200.00"), nulo, nulo, 0, "N"});
    db.execute(empenho, {3, 3, 2, 3, d(3, 5), Money::parse("500.00"), nulo, nulo, 1, "N"});
    db.execute(empenho, {4, 4, 3, 4, d(4, 15), Money::parse("300.00"), nulo, nulo, 1, "N"});
    // Paid directly on the empenho with no DESSUB row. Its 700.00 joins empenho 1's 1000.00 to
    // make 1700.00 committed, and joins the 600.00 paid to make 1300.00 paid for
    // 04/122/3.3.90.39.00.
    db.execute(empenho, {5, 5, 4, 5, d(3, 2), Money::parse("700.00"), Money::parse("700.00"), d(3, 3), 0, "N"});
    // Committed in January, before the bimester, so ficha 5 shows nothing committed but a March
    // liquidation and payment of 400.00.
    db.execute(empenho, {6, 6, 5, 6, d(1, 10), Money::parse("400.00"), nulo, nulo, 1, "N"});
    // Dated May, outside the second bimester.
    db.execute(empenho, {7, 7, 1, 7, d(5, 10), Money::parse("999.00"), nulo, nulo, 1, "N"});
    const char* const liquidacao =
        "INSERT INTO DESSUB (PKEMP, NUMSUB, DTLIQ, VADEM, VAPAG, DTPAG) VALUES (?, ?, ?, ?, ?, ?)";
    db.execute(liquidacao, {1, 1, d(3, 15), Money::parse("600.00"), Money::parse("600.00"), d(3, 20)});
    // Liquidated 500.00 with zero paid and no payment date, which is why 3.1.90.11.00 shows 0.00
    // paid.
    db.execute(liquidacao, {3, 1, d(3, 6), Money::parse("500.00"), zero, nulo});
    // Of the 300.00 liquidated on 16 April, 100.00 was paid on 30 April.
    db.execute(liquidacao, {4, 1, d(4, 16), Money::parse("300.00"), Money::parse("100.00"), d(4, 30)});
    db.execute(liquidacao, {6, 1, d(3, 10), Money::parse("400.00"), Money::parse("400.00"), d(3, 11)});
    const char* const alteracao = "INSERT INTO DESALD (NLANC, FICHA, DTLAN, VALOR) VALUES (?, ?, ?, ?)";
    // A positive change on 1 March counts as a supplement (2000.00) and the negative one as an
    // annulment (-300.00) for ficha 1. The 9.00 for ficha 2 is dated May and falls outside.
    db.execute(alteracao, {1, 1, d(3, 1), Money::parse("2000.00")});
    db.execute(alteracao, {2, 1, d(3, 2), Money::parse("-300.00")});
    db.execute(alteracao, {3, 3, d(4, 10), Money::parse("150.00")});
    db.execute(alteracao, {4, 2, d(5, 5), Money::parse("9.00")});
    // Second bimester (March-April), by function/sub-function/element:
    //                         supl.    anul.    empenhado  liquidado  pago    cancel.
    //   04/122/3.1.90.11.00    -        -          500.00    500.00     0.00     -
    //   04/122/3.3.90.39.00  2000.00  -300.00    1700.00    600.00  1300.00  -200.00   (entity 1 + 3)
    //   04/123/3.3.90.39.00    -        -           -        400.00   400.00     -
    //   10/301/3.3.90.30.00   150.00    -          300.00    300.00   100.00     -
}

}  // namespace prestador::test
