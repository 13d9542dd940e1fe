#include <gtest/gtest.h>

#include "generator/balancete/bal_con.h"
#include "generator/balancete/dados_balancete.h"
#include "generator/balancete/despesa_fixture.h"
#include "generator/file_list.h"

using namespace prestador;
using namespace prestador::test;

namespace {

QDate dia(int d, int m = 3) { return QDate(2016, m, d); }

struct Contrato {
    QString codigo;
    int codif = 1;
    QString flegal = QStringLiteral("LEI 8.666/93");
    QString modali;
    QString tipoco = QStringLiteral("03");
    Value tipocoobra;
    Value numobra;
    const char* valcon = "0";
    Value dtpubl = dia(10, 1);
    Value dtanula;
    QString objeto = QStringLiteral("OBJETO DO CONTRATO");
};

// The expenditure fixture with contracts, their commitments and the work 3
// (PAVIMENTACAO) with its place and term. The commitments have no annulment
// unless a test says so.
struct Contratos : DespesaFixture {
    explicit Contratos(const QString& name) : DespesaFixture(name) {
        db().execute("UPDATE CADOBRA SET LOCALIZACAO = 'RUA A, S/N', LAT_INICIAL = '20282314', "
                     "LONG_INICIAL = '54374812', BAIRRO = 'CENTRO', PRAZO = 180 WHERE NUMERO = 3");
    }

    void contrato(const Contrato& c) {
        db().execute("INSERT INTO CONTRATOS (CODIGO, EMPRESA, CODIF, FLEGAL, MODALI, TIPOCO, TIPOCOOBRA, NUMOBRA, "
                     "VALCON, DTPUBL, VIGENI, VIGENF, DTANULA, OBJETO) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {c.codigo, c.codif, c.flegal, c.modali, c.tipoco, c.tipocoobra, c.numobra,
                      Decimal::parse(c.valcon), c.dtpubl, dia(15, 1), dia(31, 12), c.dtanula, c.objeto});
    }
    void aditamento(const QString& contrato, const QDate& data, const char* valor) {
        db().execute("INSERT INTO CONTRATOSADITAMENTO (CONTRATO, DTLAN, VALOR) VALUES (?, ?, ?)",
                     {contrato, data, Decimal::parse(valor)});
    }
    // A commitment of `contrato`.
    void empenho(int pkemp, int ficha, const QDate& data, const char* valor, const QString& contrato) {
        despesa({.pkemp = pkemp, .ficha = ficha, .data = data, .valor = valor});
        db().execute("UPDATE DESPES SET CONTRATO = ?, ANULA = 0 WHERE PKEMP = ?", {contrato, pkemp});
    }
};

// March of entity 1:
//  - contract 0001/16 of the work 3 (sub-subject 99), amended on the 16th
//    (+1000), the 20th (zero) and the 25th (-500) and in February; its
//    commitments 1 and 2 of the month, commitment 2 partly annulled;
//  - contract 0002/16 by exemption, without work or publication date,
//    rescinded on the 31st, amended in January (+300) and February (-100);
//    its commitment 3;
//  - contract 0003/16 by auction, rescinded in March without amendments; its
//    commitment 4.
// Outside: a commitment of April, an annulment, a commitment of entity 2.
struct Mes : Contratos {
    Mes() : Contratos(QStringLiteral("contratos")) {
        contrato({.codigo = "0001/16",
                  .modali = "OBRA CONCORRENCIA",
                  .tipoco = "01",
                  .tipocoobra = "99",
                  .numobra = 3,
                  .valcon = "10000",
                  .objeto = "PAVIMENTACAO DA RUA A\r\nE DRENAGEM"});
        contrato({.codigo = "0002/16",
                  .codif = 2,
                  .flegal = "DISPENSA",
                  .modali = "DISPENSA",
                  .valcon = "1200",
                  .dtpubl = Value(),
                  .dtanula = dia(31)});
        contrato({.codigo = "0003/16", .modali = "PREGÃO PRESENCIAL", .valcon = "900", .dtanula = dia(30)});
        aditamento("0001/16", dia(16), "1000.00");
        aditamento("0001/16", dia(20), "0.00");
        aditamento("0001/16", dia(25), "-500.00");
        aditamento("0001/16", dia(10, 2), "200.00");
        aditamento("0002/16", dia(10, 1), "300.00");
        aditamento("0002/16", dia(10, 2), "-100.00");
        empenho(1, 20, dia(2), "6000.00", "0001/16");
        empenho(2, 20, dia(18), "1000.00", "0001/16");
        db().execute("UPDATE DESPES SET ANULA = 100 WHERE PKEMP = 2");
        empenho(3, 10, dia(3), "100.00", "0002/16");
        empenho(4, 11, dia(4), "90.00", "0003/16");
        empenho(5, 10, dia(4, 4), "50.00", "0003/16");
        empenho(6, 20, dia(20), "-100.00", "0001/16");
        empenho(7, 30, dia(5), "70.00", "0001/16");
    }
};

const QString kObra = QStringLiteral("0005" "01" "05" "15" "451" "1" "003" "449051" "00");
const QString kServicos = QStringLiteral("0001" "01" "05" "04" "122" "2" "001" "339039" "00");
const QString kObjeto = QStringLiteral("PAVIMENTACAO DA RUA AE DRENAGEM");

}  // namespace

// Each commitment of a contract gives its contract record followed by the
// contract's work, the amendments of the month (those that increase the value
// also with their values) and, for a contract rescinded in the month, each
// amendment with the value cancelled.
TEST(BalCon, ContractsOfTheMonthsCommitments) {
    Mes f;
    BAL_CON_TXT(f.gen.ctx);
    const QStringList lines = f.conferido("CON0316.TXT", "generator/balancete/contratos");
    ASSERT_EQ(tipos(lines), (QStringList{"10", "11", "21", "21", "21", "22", "10", "11", "22", "10", "23", "23", "10",
                                         "99"}));

    EXPECT_EQ(lines[0], "10" + kObra + "000001" + "00000116" + "02032016" + "08" + "2" + "01" +
                            kObjeto.leftJustified(200) + "10012016" + "15012016" + "31122016" + v("10000") +
                            QStringLiteral("CONSTRUTORA ALFA LTDA").leftJustified(50) + "2" + "12345678000190" +
                            "00000" + "0000" + QString(26, ' ') + seq(1));
    EXPECT_EQ(lines[1], "11" + kObra + "000001" + "99" + kObjeto.leftJustified(200) +
                            QStringLiteral("RUA A, S/N").leftJustified(100) + "20282314" + "54374812" +
                            QStringLiteral("CENTRO").leftJustified(40) + seq(2));
    EXPECT_EQ(lines[2], "21" + kObra + "000001" + "16032016" + "0180" + QString(346, ' ') + seq(3));
    expectCampos("CON", lines[3], {{"DATAFIRMATURA", "20032016"}});
    expectCampos("CON", lines[4], {{"DATAFIRMATURA", "25032016"}});
    // Only the increase has its values; the new value is the contract's plus
    // the increase.
    EXPECT_EQ(lines[5], "22" + kObra + "000001" + "16032016" + v("1000") + v("0") + v("11000") + QString(311, ' ') +
                            seq(6));

    // The partly annulled commitment: no "21".
    expectCampos("CON", lines[6], {{"NROEMPENHO", "000002"}, {"DTEMPENHO", "18032016"}});
    expectCampos("CON", lines[8], {{"NROEMPENHO", "000002"}, {"VALORACR", v("1000")}});

    // By exemption without work; no publication date; the rescission of each
    // amendment, the value cancelled being the contract's value less the value
    // with the amendment.
    EXPECT_EQ(lines[9].mid(2, 31), kServicos + "000003");
    expectCampos("CON", lines[9],
                 {{"NROCONTRATO", "00000216"},
                  {"MODALIDADE", "01"},
                  {"TIPOCONTRATO", "2"},
                  {"DATAPUBLICACAO", "00000000"},
                  {"VLCONTRATO", v("1200")},
                  {"TIPOCREDOR", "1"},
                  {"CPFCNPJ", "00012345678901"}});
    EXPECT_EQ(lines[10], "23" + kServicos + "000003" + "31032016" + "31032016" + v("1500") + v("-300") +
                             QString(316, ' ') + seq(11));
    expectCampos("CON", lines[11], {{"VALORCONTRATUAL", v("1100")}, {"VALORCANCELADO", v("100")}});

    // Rescinded without amendments: no "23".
    expectCampos("CON", lines[12], {{"NROEMPENHO", "000004"}, {"MODALIDADE", "13"}, {"TIPOCONTRATO", "1"}});

    EXPECT_TRUE(f.gen.log.isEmpty());
    QStringList cabecalhos;
    for (const QString& l : f.gen.ctx.sqlMemo)
        if (l.startsWith("-- ###")) cabecalhos << l;
    EXPECT_EQ(cabecalhos, (QStringList{"-- ### CON - Registro 10 ###", "-- ### CON - Registro 11 ###",
                                       "-- ### CON - Registro 21 ###", "-- ### CON - Registro 22 ###"}));
    EXPECT_EQ(f.gen.files.row(0).state, FileState::Sucesso);
}

// The modality by the legal basis, the modality text and the work.
TEST(BalCon, Modality) {
    const struct {
        const char* flegal;
        const char* modali;
        bool obra;
        const char* modalidade;
    } casos[] = {
        {"DISPENSA", "CONVITE", false, "01"},
        {"DISPENSA", "OBRA TOMADA", true, "02"},
        {"LEI", "MAT / SERV - CONVITE", false, "03"},
        {"LEI", "OBRA CONVITE", true, "04"},
        {"LEI", "MAT / SERV - TOMADA", false, "05"},
        {"LEI", "OBRA TOMADA", true, "06"},
        {"LEI", "MAT / SERV - CONCORR", false, "07"},
        {"LEI", "OBRA CONCORRENCIA", true, "08"},
        {"LEI", "LEILÃO", false, "09"},
        {"LEI", "PREGÃO ELETRÔNICO", false, "13"},
        {"INEXIGIBILIDADE", "INEXIGIBILIDADE", false, "11"},
        {"LEI", "CONCURSO", false, "00"},
    };
    Contratos f(QStringLiteral("modalidades"));
    int n = 0;
    for (const auto& c : casos) {
        ++n;
        const QString codigo = QStringLiteral("%1/16").arg(n, 4, 10, QLatin1Char('0'));
        f.contrato({.codigo = codigo,
                    .flegal = c.flegal,
                    .modali = c.modali,
                    .tipocoobra = "01",
                    .numobra = c.obra ? Value(3) : Value()});
        f.empenho(n, 10, dia(10), "10.00", codigo);
    }
    BAL_CON_TXT(f.gen.ctx);
    QStringList modalidades;
    for (const QString& l : f.lines("CON0316.TXT"))
        if (l.startsWith("10")) modalidades << campo("CON", l, "MODALIDADE");
    QStringList esperadas;
    for (const auto& c : casos) esperadas << c.modalidade;
    EXPECT_EQ(modalidades, esperadas);
}

// A work without sub-subject is logged on its record; a sub-subject other
// than 99 leaves the detail blank. A month without contracts: an empty file.
TEST(BalCon, SubSubjectAndEmptyMonth) {
    {
        Mes f;
        f.db().execute("UPDATE CONTRATOS SET TIPOCOOBRA = NULL WHERE CODIGO = '0001/16'");
        BAL_CON_TXT(f.gen.ctx);
        const QStringList lines = f.lines("CON0316.TXT");
        expectCampos("CON", lines[1], {{"SUBASSUNTO", "00"}, {"DETALHASUBASSUNTO", QString(200, ' ')}});
        ASSERT_EQ(f.gen.log.size(), 2);
        const LogEntry& e = f.gen.log.entry(0);
        EXPECT_EQ(e.arquivo, "Sub Assunto do Contrato");
        EXPECT_EQ(e.descricao, "O código do Sub Assunto do contrato não pode ficar em branco.");
        EXPECT_EQ(e.resolver, "Módulo Contas > Contratos > campo Tipo Contrato Obra");
        EXPECT_EQ(e.registro, 2);
        EXPECT_EQ(f.gen.log.entry(1).registro, 8);
        EXPECT_EQ(f.gen.files.row(0).state, FileState::ComErros);
    }
    {
        Mes f;
        f.db().execute("UPDATE CONTRATOS SET TIPOCOOBRA = '01' WHERE CODIGO = '0001/16'");
        BAL_CON_TXT(f.gen.ctx);
        expectCampos("CON", f.lines("CON0316.TXT")[1], {{"SUBASSUNTO", "01"}, {"DETALHASUBASSUNTO", QString(200, ' ')}});
    }
    Mes f;
    f.gen.ctx.mes = "05";
    BAL_CON_TXT(f.gen.ctx);
    EXPECT_TRUE(f.gen.bytes(FileSet::Balancete, "CON0516.TXT").isEmpty());
    EXPECT_EQ(f.gen.files.row(0).state, FileState::SemRegistros);
}
