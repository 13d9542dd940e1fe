#include "generator/balancete/bal_anl.h"
#include "generator/balancete/bal_emp.h"
#include "generator/file_list.h"
#include "generator/balancete/despesa_fixture.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

const QString kGolden = QStringLiteral("generator/balancete/empenhos");

QDate dia(int d, int m = 3) { return QDate(2016, m, d); }

// A description of 250 characters with line breaks in its first 200.
QString descricaoLonga() {
    return QStringLiteral("LINHA UM\r\nLINHA DOIS\n") + QString(230, QLatin1Char('X'));
}

// March 2016 of entity 1: a commitment reinforced in the month (and again in
// April), a commitment for a public work, a commitment entered on two fichas
// of the same classification and different sources, one with a long
// description; and what the month leaves out: February, the other entity, an
// extra-budget ficha. Annulments: of the reinforced commitment and of the work
// commitment on the 12th, and of the work commitment on the 28th on both of
// its sources.
struct Empenhos : DespesaFixture {
    Empenhos() : DespesaFixture(QStringLiteral("empenhos")) {
        ficha(21, 1, "0005", "15", "451", "1003", "4.4.90.51", "00", 2);
        despesa({.pkemp = 1, .data = dia(2), .valor = "1000.00"});
        despesa({.pkemp = 2, .pkempa = 1, .data = dia(10), .valor = "250.50", .reforco = "S"});
        despesa({.pkemp = 3, .pkempa = 1, .data = dia(5, 4), .valor = "100.00", .reforco = "S"});
        despesa({.pkemp = 4, .ficha = 20, .data = dia(15), .valor = "5000.00",
                 .produ = "PAVIMENTACAO DA RUA A", .codif = 2, .obra = 3});
        despesa({.pkemp = 5, .data = dia(20), .valor = "300.00"});
        despesa({.pkemp = 6, .ficha = 11, .nempg = 5, .data = dia(20), .valor = "200.00"});
        despesa({.pkemp = 7, .data = dia(25), .valor = "99.99", .produ = descricaoLonga()});
        despesa({.pkemp = 8, .data = dia(28, 2), .valor = "70.00"});
        despesa({.pkemp = 9, .ficha = 30, .data = dia(3), .valor = "80.00"});
        despesa({.pkemp = 10, .ficha = 90, .data = dia(3), .valor = "90.00"});

        despesa({.pkemp = 11, .pkempa = 1, .data = dia(12), .valor = "-100.00", .produ = "ANULACAO PARCIAL"});
        despesa({.pkemp = 12, .pkempa = 4, .ficha = 20, .data = dia(12), .valor = "-500.00",
                 .produ = "ANULACAO DA OBRA", .codif = 2, .obra = 3});
        despesa({.pkemp = 13, .pkempa = 4, .ficha = 20, .data = dia(28), .valor = "-30.00",
                 .produ = "SALDO", .codif = 2, .obra = 3});
        despesa({.pkemp = 14, .pkempa = 4, .ficha = 21, .data = dia(28), .valor = "-20.00",
                 .produ = "SALDO", .codif = 2, .obra = 3});
        despesa({.pkemp = 15, .pkempa = 9, .ficha = 30, .data = dia(12), .valor = "-8.00"});
        despesa({.pkemp = 16, .pkempa = 1, .data = dia(20, 2), .valor = "-1.00"});
    }
};

// The records of one commitment number, in file order.
QStringList doEmpenho(const QString& file, const QStringList& lines, int nempg) {
    QStringList out;
    for (const QString& l : lines)
        if (l.left(2) != "99" && campo(file, l, "NROEMPENHO").toInt() == nempg) out << l;
    return out;
}

}  // namespace

TEST(BalEmp, CommitmentsOfTheMonthWithSourcesWorksAndCreditors) {
    Empenhos f;
    BAL_EMP_TXT(f.gen.ctx);
    const QStringList lines = f.conferido("EMP0316.TXT", kGolden);
    const QByteArray bytes = f.gen.bytes(FileSet::Balancete, "EMP0316.TXT");

    // Reinforced in the month: written once with the reinforcement; April's is not added.
    const QStringList e1 = doEmpenho("EMP", lines, 1);
    ASSERT_EQ(tipos(e1), (QStringList{"10", "11"}));
    EXPECT_EQ(e1[0].mid(2, 31), "0001010504122200133903900000001");
    expectCampos("EMP", e1[0], {{"TIPOEMPENHO", "01"}, {"DTEMPENHO", "02032016"}, {"VLBRUTO", "0000001250,50"},
                                {"NOMECREDOR", "CONSTRUTORA ALFA LTDA" + QString(29, ' ')},
                                {"TIPOCREDOR", "2"},  // codtip 01
                                {"CPFCNPJ", "12345678000190"}});
    expectCampos("EMP", e1[1], {{"CODFONTRECURSOS", "01"}, {"VLRECURSO", "0000001250,50"}});

    // A work: "12" with the work number and year, then its creditor "20".
    const QStringList e4 = doEmpenho("EMP", lines, 4);
    ASSERT_EQ(tipos(e4), (QStringList{"10", "11", "12", "20"}));
    expectCampos("EMP", e4[0], {{"TIPOCREDOR", "1"}, {"CPFCNPJ", "00012345678901"}});  // codtip 02
    expectCampos("EMP", e4[2], {{"CODOBRAANO", "00032016"}, {"VLASSOCIADOOBRA", "0000005000,00"}});
    expectCampos("EMP", e4[3], {{"CPFCNPJ", "00012345678901"},
                                {"NOMECREDOR", QString::fromUtf8("JOSÉ DA SILVA") + QString(37, ' ')},
                                {"VLASSOCIADOOBRA", "0000005000,00"}});
    EXPECT_EQ(bytes.count(QByteArray("JOS\xC9 DA SILVA")), 2);  // Windows-1252

    // Two fichas of one commitment number: each "10" is followed by both sources.
    const QStringList e5 = doEmpenho("EMP", lines, 5);
    ASSERT_EQ(tipos(e5), (QStringList{"10", "11", "11", "10", "11", "11"}));
    QStringList fontes;
    for (const QString& l : e5)
        if (l.left(2) == "11") fontes << campo("EMP", l, "CODFONTRECURSOS") + "=" + campo("EMP", l, "VLRECURSO");
    fontes.sort();
    EXPECT_EQ(fontes, (QStringList{"01=0000000300,00", "01=0000000300,00", "02=0000000200,00", "02=0000000200,00"}));

    // The first 200 characters of the description, without their line breaks.
    const QStringList e7 = doEmpenho("EMP", lines, 7);
    ASSERT_EQ(e7.size(), 2);
    EXPECT_EQ(campo("EMP", e7[0], "ESPECIFICACAOEMPENHO"),
              "LINHA UMLINHA DOIS" + QString(179, 'X') + QString(3, ' '));

    // February, the other entity, the extra-budget ficha and annulments are left out.
    for (int n : {8, 9, 10}) EXPECT_TRUE(doEmpenho("EMP", lines, n).isEmpty()) << n;
    EXPECT_TRUE(f.gen.log.isEmpty());
    EXPECT_EQ(f.gen.files.row(0).state, FileState::Sucesso);
}

// A work commitment reinforced in the month: the work and its creditor carry
// the value with the reinforcement, once; the reinforcement is no creditor row
// of its own.
TEST(BalEmp, ReinforcedWorkCommitmentHasOneCreditorRecord) {
    DespesaFixture f(QStringLiteral("empenho_obra_reforcado"));
    f.despesa({.pkemp = 1, .ficha = 20, .data = dia(16), .valor = "700.00", .codif = 2, .obra = 3});
    f.despesa({.pkemp = 2, .pkempa = 1, .ficha = 20, .data = dia(17), .valor = "70.00", .reforco = "S", .codif = 2,
               .obra = 3});
    BAL_EMP_TXT(f.gen.ctx);
    const QStringList lines = f.lines("EMP0316.TXT");
    ASSERT_EQ(tipos(lines), (QStringList{"10", "11", "12", "20", "99"}));
    EXPECT_EQ(campo("EMP", lines[0], "VLBRUTO"), "0000000770,00");
    EXPECT_EQ(campo("EMP", lines[1], "VLRECURSO"), "0000000770,00");
    EXPECT_EQ(campo("EMP", lines[2], "VLASSOCIADOOBRA"), "0000000770,00");
    EXPECT_EQ(campo("EMP", lines[3], "VLASSOCIADOOBRA"), "0000000770,00");
}

TEST(BalAnl, AnnulmentsNumberedWithinTheirDate) {
    Empenhos f;
    BAL_ANL_TXT(f.gen.ctx);
    const QStringList lines = f.conferido("ANL0316.TXT", kGolden);

    QStringList cabecalhos;
    for (const QString& l : lines)
        if (l.left(2) == "10")
            cabecalhos << campo("ANL", l, "NROEMPENHO") + " " + campo("ANL", l, "DTANULACAO") + " " +
                              campo("ANL", l, "NRANULACAO");
    // The 12th: commitments 1 and 4 numbered 1 and 2; the 28th starts again at 1.
    EXPECT_EQ(cabecalhos, (QStringList{"000001 12032016 001", "000004 12032016 002", "000004 28032016 001",
                                       "000004 28032016 002"}));

    // The committed value with the reinforcements up to the month (not April's).
    const QStringList a1 = doEmpenho("ANL", lines, 1);
    ASSERT_EQ(tipos(a1), (QStringList{"10", "11"}));
    expectCampos("ANL", a1[0], {{"DTEMPENHO", "02032016"}, {"VLORIGINAL", "0000001250,50"},
                                {"VLANULACAO", "0000000100,00"}, {"TIPOCREDOR", "2"}, {"CPFCNPJ", "12345678000190"},
                                {"ESPECIFICACAOEMPENHO", "ANULACAO PARCIAL" + QString(184, ' ')}});
    expectCampos("ANL", a1[1], {{"CODFONTRECURSOS", "01"}, {"VLEMPFONTE", "0000001000,00"},
                                {"VLANULACAOFONTE", "0000000100,00"}});

    // The work commitment: on the 12th one source and the work with its creditor;
    // on the 28th, annulled on two sources, every source repeats the work rows.
    const QStringList a4 = doEmpenho("ANL", lines, 4);
    ASSERT_EQ(tipos(a4.mid(0, 4)), (QStringList{"10", "11", "12", "20"}));
    expectCampos("ANL", a4[2], {{"DTANULACAO", "12032016"}, {"CODOBRAANO", "00032016"}, {"VALOR", "0000000500,00"}});
    expectCampos("ANL", a4[3], {{"CPFCNPJ", "00012345678901"}, {"VALOR", "0000000500,00"}});
    const QStringList umaFonte = {"11", "12", "20", "12", "20"};
    EXPECT_EQ(tipos(a4.mid(4)), QStringList{"10"} + umaFonte + umaFonte + QStringList{"10"} + umaFonte + umaFonte);

    EXPECT_TRUE(doEmpenho("ANL", lines, 9).isEmpty());  // the other entity; February's is not among the dates
    EXPECT_TRUE(f.gen.log.isEmpty());
}

TEST(BalAnl, OriginalValueTakesTheReinforcementsUpToTheAnnulmentsMonth) {
    Empenhos f;
    f.despesa({.pkemp = 17, .pkempa = 1, .data = dia(20, 4), .valor = "-10.00"});
    f.gen.ctx.mes = "04";
    BAL_ANL_TXT(f.gen.ctx);
    const QStringList lines = f.lines("ANL0416.TXT");
    ASSERT_EQ(tipos(lines), (QStringList{"10", "11", "99"}));
    EXPECT_EQ(campo("ANL", lines[0], "VLORIGINAL"), "0000001350,50");
    EXPECT_EQ(campo("ANL", lines[0], "NRANULACAO"), "001");
}

// A description longer than its field, with line breaks in its first 200
// characters: EMP takes the first 200 characters and then removes the breaks;
// ANL removes the breaks and then fills the field.
TEST(BalEmpAnl, LongDescriptionWithLineBreaks) {
    DespesaFixture f(QStringLiteral("descricao_longa"));
    f.despesa({.pkemp = 1, .data = dia(2), .valor = "100.00", .produ = descricaoLonga()});
    f.despesa({.pkemp = 2, .pkempa = 1, .data = dia(3), .valor = "-10.00", .produ = descricaoLonga()});
    BAL_EMP_TXT(f.gen.ctx);
    BAL_ANL_TXT(f.gen.ctx);
    const struct {
        const char* arquivo;
        QString descricao;
    } casos[] = {
        {"EMP0316.TXT", "LINHA UMLINHA DOIS" + QString(179, 'X') + QString(3, ' ')},
        {"ANL0316.TXT", "LINHA UMLINHA DOIS" + QString(182, 'X')},
    };
    for (const auto& c : casos) {
        const QStringList lines = f.lines(c.arquivo);
        ASSERT_EQ(tipos(lines), (QStringList{"10", "11", "99"})) << c.arquivo;
        EXPECT_EQ(campo(QString(c.arquivo).left(3), lines[0], "ESPECIFICACAOEMPENHO"), c.descricao) << c.arquivo;
    }
}

TEST(BalEmpAnl, MonthWithoutCommitmentsGivesEmptyFiles) {
    Empenhos f;
    f.gen.ctx.mes = "06";
    BAL_EMP_TXT(f.gen.ctx);
    BAL_ANL_TXT(f.gen.ctx);
    for (const QString name : {"EMP0616.TXT", "ANL0616.TXT"}) {
        EXPECT_TRUE(f.gen.exists(FileSet::Balancete, name));
        EXPECT_TRUE(f.gen.bytes(FileSet::Balancete, name).isEmpty()) << name.toStdString();
    }
    ASSERT_EQ(f.gen.files.size(), 2);
    EXPECT_EQ(f.gen.files.row(0).state, FileState::SemRegistros);
    EXPECT_EQ(f.gen.files.row(1).state, FileState::SemRegistros);
    EXPECT_EQ(f.gen.files.row(0).linhas, "1");
}

TEST(BalEmpAnl, SqlMemoHeadersBeforeTheQueries) {
    Empenhos f;
    BAL_EMP_TXT(f.gen.ctx);
    BAL_ANL_TXT(f.gen.ctx);
    QStringList headers;
    for (int i = 0; i + 2 < f.gen.ctx.sqlMemo.size(); i += 3) {
        EXPECT_EQ(f.gen.ctx.sqlMemo[i], " ");
        headers << f.gen.ctx.sqlMemo[i + 1];
    }
    // Each level is read once for the whole month.
    EXPECT_EQ(headers, (QStringList{"-- ### EMP - Registro 10 ###", "-- ### EMP - Registro 11 ###",
                                    "-- ### EMP - Registro 12 ###", "-- ### EMP - Registro 20 ###",
                                    "-- ### ANL - Registro 10 ###", "-- ### ANL - Registro 11 ###",
                                    "-- ### ANL - Registro 12 ###"}));
    EXPECT_FALSE(f.gen.ctx.sqlMemo.join('\n').contains("'03'"));  // values go as parameters
}
