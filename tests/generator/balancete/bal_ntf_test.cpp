#include <gtest/gtest.h>

#include "generator/balancete/bal_ntf.h"
#include "generator/balancete/dados_balancete.h"
#include "generator/balancete/despesa_fixture.h"
#include "generator/file_list.h"

using namespace prestador;
using namespace prestador::test;

namespace {

QDate dia(int d, int m = 3) { return QDate(2016, m, d); }

// Invoices of the liquidations of March, entity 1:
//  - NF1001 split over commitments 1 (600) and 2 (400, the same classification
//    on another source);
//  - on commitment 3, NF2002 (100) cancelled on the 20th by its negative
//    invoice, and NF2003 of the same value;
//  - on commitment 4, NF3003 (100) of which 40 is cancelled, and NF5005 with
//    an empty series;
//  - on commitment 5, RP4004 of a creditor without tax number, registration,
//    series or control number;
//  - NF6006 on the restos a pagar commitment 15.
// Outside: an invoice of entity 2 and one liquidated in April.
struct Notas : DespesaFixture {
    Notas() : DespesaFixture(QStringLiteral("notas")) {
        Database& d = db();
        d.execute("UPDATE DESFOR SET CEP = '79560-000', UF = 'MS', INEST = '28.123.456-7' WHERE CODIF = 1");
        d.execute("INSERT INTO DESFOR (CODIF, NOME, CODTIP, CEP, UF) VALUES (3, 'MARIA SOUZA', '02', '79560100', 'MS')");
        despesa({.pkemp = 1, .data = dia(2), .valor = "600.00"});
        despesa({.pkemp = 2, .ficha = 11, .data = dia(2), .valor = "400.00"});
        despesa({.pkemp = 3, .data = dia(3), .valor = "200.00"});
        despesa({.pkemp = 4, .data = dia(3), .valor = "170.00"});
        despesa({.pkemp = 5, .data = dia(4), .valor = "250.00", .codif = 3});
        resto(40, 15, QDate(2015, 6, 10), "800.00");
        despesa({.pkemp = 50, .ficha = 30, .data = dia(3), .valor = "80.00"});

        nota(1, 1, dia(5), "NF1001", "1", "0001/2015", "600.00");
        nota(2, 1, dia(6), "NF1001", "1", "0001/2015", "400.00");
        nota(3, 1, dia(8), "NF2002", "1", "0002/2015", "100.00");
        nota(3, 2, dia(20), "NF2002", "1", "0002/2015", "-100.00", 1);
        nota(3, 3, dia(9), "NF2003", "1", "0003/2015", "100.00");
        nota(4, 1, dia(10), "NF3003", "U", "0004/2015", "100.00");
        nota(4, 2, dia(22), "NF3003", "U", "0004/2015", "-40.00", 1);
        nota(4, 3, dia(10), "NF5005", "", "0005/2015", "70.00");
        nota(5, 1, dia(12), "RP4004", Value(), Value(), "250.00");
        nota(40, 1, dia(15), "NF6006", "1", "0006/2015", "300.00");
        nota(50, 1, dia(10), "NF7007", "1", "0007/2015", "80.00");
        nota(1, 2, dia(5, 4), "NF8008", "1", "0008/2015", "10.00");
    }

    // A liquidation (or the annulment of `numsuba`) and its invoice.
    void nota(int pkemp, int numsub, const QDate& data, const QString& numero, const Value& serie,
              const Value& controle, const QString& valor, std::optional<int> numsuba = {}) {
        liquidacao(pkemp, numsub, data, valor, numsuba);
        db().execute("INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, SERIE, CONTROLE, DTLAN, VALOR) VALUES (?, ?, ?, ?, ?, ?, ?)",
                     {pkemp, numsub, numero, serie, controle, data, Decimal::parse(valor)});
    }
};

const QString kAcao = QStringLiteral("0001" "01" "05" "04" "122" "2" "001" "339039" "00");

}  // namespace

// An invoice split over two commitments gives a record for each, with the
// same total; an invoice cancelled by its negative is left out, but not
// another invoice of the same value on the commitment; an invoice partly
// cancelled keeps its value and its total is what is left.
TEST(BalNtf, InvoicesPerCommitment) {
    Notas f;
    BAL_NTF_TXT(f.gen.ctx);
    const QStringList lines = f.conferido("NTF0316.TXT", "generator/balancete/notas");
    ASSERT_EQ(lines.size(), 8);
    const QString alfa = QStringLiteral("12345678000190") + "000000281234567" + "000000281234567" + "79560000" + "MS" +
                         QStringLiteral("CONSTRUTORA ALFA LTDA").leftJustified(50);
    EXPECT_EQ(lines[0], "10" + kAcao + "000001" + "0000001001" + "1       " + "02032016" + "0001/2015      " +
                            "05032016" + v("1000") + v("600") + alfa + seq(1));
    EXPECT_EQ(lines[1].mid(2, 31), kAcao + "000002");
    expectCampos("NTF", lines[1], {{"NOTA", "0000001001"}, {"VALORTOTAL", v("1000")}, {"NFVALORASSOCIADO", v("400")}});
    expectCampos("NTF", lines[2], {{"NROEMPENHO", "000003"}, {"NOTA", "0000002003"}, {"VALORTOTAL", v("100")}});
    expectCampos("NTF", lines[3],
                 {{"NOTA", "0000003003"}, {"NFSERIE", "U       "}, {"VALORTOTAL", v("60")}, {"NFVALORASSOCIADO", v("100")}});
    expectCampos("NTF", lines[4], {{"NOTA", "0000005005"}, {"NFSERIE", "0       "}, {"VALORTOTAL", v("70")}});
    // The creditor without tax number and registration: zeros; the invoice
    // without series and control number: "0"; its total is its own.
    expectCampos("NTF", lines[5],
                 {{"NROEMPENHO", "000005"},
                  {"NOTA", "0000004004"},
                  {"NFSERIE", "0       "},
                  {"NFAIDF", "0              "},
                  {"VALORTOTAL", v("250")},
                  {"CPFCNPJ", QString(14, '0')},
                  {"INSCEST", QString(15, '0')},
                  {"INSCEST2", QString(15, '0')},
                  {"CEP", "79560100"},
                  {"NOMECREDOR", QStringLiteral("MARIA SOUZA").leftJustified(50)}});
    // Restos a pagar: the classification of the commitment's exercise.
    EXPECT_EQ(lines[6].mid(2, 31), QStringLiteral("0002" "01" "05" "10" "301" "2" "005" "339030" "00" "000015"));
    expectCampos("NTF", lines[6], {{"DTEMPENHO", "10062015"}, {"DATAEMISSAO", "15032016"}, {"VALORTOTAL", v("300")}});
    EXPECT_TRUE(f.gen.log.isEmpty());
    EXPECT_TRUE(f.gen.ctx.sqlMemo.isEmpty());
    EXPECT_EQ(f.gen.files.row(0).state, FileState::Sucesso);
}

// A month without invoices: the trailer alone.
TEST(BalNtf, MonthWithoutInvoicesHasTheTrailerAlone) {
    Notas f;
    f.gen.ctx.mes = "05";
    BAL_NTF_TXT(f.gen.ctx);
    EXPECT_EQ(f.gen.bytes(FileSet::Balancete, "NTF0516.TXT"), "99" + QByteArray(210, ' ') + "000001");
    EXPECT_EQ(f.gen.files.row(0).state, FileState::SemRegistros);
}

// Codes the court does not know are logged on the record that carries them.
TEST(BalNtf, UnknownFunctionAndSubFunctionAreLogged) {
    Notas f;
    f.db().execute("UPDATE DESDIS SET FUNCAO = '77', SUBFUNCAO = '999' WHERE FICHA = 11");
    f.db().execute("UPDATE TABEMPRESA SET CODAUDESP = NULL WHERE EMPRESA = 1");
    BAL_NTF_TXT(f.gen.ctx);
    QStringList registrados;
    for (const LogEntry& e : f.gen.log.entries())
        registrados << QStringLiteral("%1 %2: %3").arg(e.registro).arg(e.arquivo, e.descricao);
    EXPECT_EQ(registrados.mid(0, 5), (QStringList{"1 Código do Órgão: O código do órgão não pode ser vazio",
                                                  "2 Código do Órgão: O código do órgão não pode ser vazio",
                                                  "2 Código Função: O código 77 de Função não existe na tabela oficial do TCE",
                                                  "2 Código Sub Função: O código 999 de Sub Função não existe na tabela oficial do TCE",
                                                  "3 Código do Órgão: O código do órgão não pode ser vazio"}));
    EXPECT_EQ(f.gen.files.row(0).state, FileState::ComErros);
}

// An invoice cancelled on another commitment is not cancelled on its own, and
// with no positive total in the month it is worth its value on the commitment.
TEST(BalNtf, InvoiceCancelledOnAnotherCommitment) {
    Notas f;
    f.nota(1, 3, dia(7), "NF9009", "1", "0009/2015", "100.00");
    f.nota(2, 2, dia(8), "NF9009", "1", "0009/2015", "-100.00");
    BAL_NTF_TXT(f.gen.ctx);
    const QStringList lines = f.lines("NTF0316.TXT");
    ASSERT_EQ(lines.size(), 9);
    expectCampos("NTF", lines[1],
                 {{"NROEMPENHO", "000001"}, {"NOTA", "0000009009"}, {"VALORTOTAL", v("100")}, {"NFVALORASSOCIADO", v("100")}});
}
