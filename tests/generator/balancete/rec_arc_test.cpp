#include "common/text_codec.h"
#include "generator/balancete/bal_arc.h"
#include "generator/balancete/bal_rec.h"
#include "generator/file_list.h"
#include "support/generation_fixture.h"
#include "dados_balancete.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

QString linhaRec(const QString& orgao, const QString& rubrica, const QString& descricao, const char* previsto,
                 const char* noMes, const char* acumulado, int n) {
    return QStringLiteral("10") + orgao + Ret(FieldKind::CPFSemPontos, rubrica, 9) + Ret(FieldKind::S, descricao, 100) +
           v(previsto) + v(noMes) + v(acumulado) + seq(n) + QStringLiteral("\r\n");
}

QString linhaArc(const QString& rubrica, const QString& descricao, const char* anulado, int n) {
    return QStringLiteral("10") + QStringLiteral("01") + rubrica + QStringLiteral("900000000") +
           Ret(FieldKind::S, descricao, 100) + Ret(FieldKind::S, QStringLiteral("Correções/Anulações de Receita"), 100) +
           v(anulado) + v(anulado) + seq(n) + QStringLiteral("\r\n");
}

QString trailer(int brancos, int n) { return QStringLiteral("99") + QString(brancos, QLatin1Char(' ')) + seq(n); }

const QString kIptu = QStringLiteral("Imposto sobre a Propriedade Predial e Territorial Urbana");

// March 2016 of entity 1 (organ code 01, shared with entity 2): ordinary
// rubrics, deductions of each kind and sign, corrections, and movements that
// must stay out (entity of another organ code, extra-budget ficha, a rubric the
// entity has no ficha of).
struct Receitas : ::testing::Test {
    TempDatabase banco{"receitas"};
    DadosBalancete dados{banco.db()};
    GenerationFixture f{banco.db()};

    void SetUp() override {
        auto m = &DadosBalancete::dia;
        // IPTU in both entities of the organ code: the initial forecast is the
        // entity's, alterations and collections are the organ code's.
        dados.receita(1, 1, "11120200", "1000");
        dados.alteraPrevisao(1, m(2, 10), "200");
        dados.arrecadacao(1, m(2, 15), "100");
        dados.arrecadacao(1, m(3, 15), "300");
        dados.receita(2, 2, "11120200", "500");
        dados.arrecadacao(2, m(3, 20), "50");
        dados.alteraPrevisao(2, m(3, 1), "-100");
        dados.alteraPrevisao(2, m(4, 1), "-999");  // after the month
        dados.receita(3, 3, "11120200", "700");     // organ code 02
        dados.arrecadacao(3, m(3, 20), "999");
        // ISS with a negative net forecast.
        dados.receita(4, 1, "11130500", "100");
        dados.alteraPrevisao(4, m(1, 5), "-300");
        dados.arrecadacao(4, m(3, 2), "10");
        // Deduction 91 collected positive: pass 1 with its own sign, once.
        dados.receita(5, 1, "911130500", "0");
        dados.arrecadacao(5, m(3, 3), "20");
        // Deduction 91 collected negative: turned positive.
        dados.receita(6, 1, "912345678", "0");
        dados.arrecadacao(6, m(2, 3), "-5");
        dados.arrecadacao(6, m(3, 3), "-30");
        // Deduction 95 collected negative: turned positive.
        dados.receita(7, 1, "951120200", "50");
        dados.arrecadacao(7, m(3, 4), "-40");
        // Deduction 97 collected positive in the month after a negative
        // February: nothing up to the month, so the accumulated is the month.
        dados.receita(8, 1, "971721010", "0");
        dados.arrecadacao(8, m(2, 4), "-15");
        dados.arrecadacao(8, m(3, 4), "15");
        // Ordinary rubrics whose month is negative: ARC, not REC.
        dados.receita(9, 1, "17210102", "0");
        dados.arrecadacao(9, m(3, 5), "100");
        dados.arrecadacao(9, m(3, 6), "-250");
        dados.receita(10, 1, "13110000", "0");
        dados.arrecadacao(10, m(3, 6), "-5");
        // Out of the files.
        dados.receita(11, 1, "19990000", "0", QString(), QStringLiteral("S"));
        dados.arrecadacao(11, m(3, 7), "77");
        dados.receita(12, 2, "19110000", "0");
        dados.arrecadacao(12, m(3, 7), "88");
    }
};

}  // namespace

TEST_F(Receitas, RecWritesEachRubricOnceWithOrganCodeSums) {
    BAL_REC_TXT(f.ctx);
    const QString esperado =
        linhaRec("01", "11120200", kIptu, "1100", "350", "450", 1) +
        linhaRec("01", "11130500", "Imposto sobre Serviços de Qualquer Natureza", "200", "10", "10", 2) +
        linhaRec("01", "911130500", "", "0", "20", "20", 3) +  // not in the table after one that is
        linhaRec("01", "912345678", "", "0", "30", "35", 4) +
        linhaRec("01", "951120200", "Dedução de Receita para a Formação do FUNDEB – IPTU", "50", "40", "40", 5) +
        linhaRec("01", "971721010", "", "0", "15", "15", 6) + trailer(150, 7);
    EXPECT_EQ(f.bytes(FileSet::Balancete, "REC0316.TXT"), toWindows1252(esperado));
    EXPECT_TRUE(f.log.isEmpty());
    EXPECT_EQ(f.files.row(0).linhas, "7");
    EXPECT_EQ(f.files.row(0).state, FileState::Sucesso);
    // One memo entry per pass.
    ASSERT_EQ(f.ctx.sqlMemo.size(), 6);
    EXPECT_EQ(f.ctx.sqlMemo[1], "-- ### REC - Registro 10 ###");
    EXPECT_EQ(f.ctx.sqlMemo[4], "-- ### REC - Registro 10 ###");
    EXPECT_TRUE(f.ctx.sqlMemo[2].contains("UNION ALL"));
    EXPECT_FALSE(f.ctx.sqlMemo[5].contains("UNION ALL"));
}

TEST_F(Receitas, ArcWritesOrdinaryRubricsWithNegativeMonth) {
    BAL_ARC_TXT(f.ctx);
    const QString esperado = linhaArc("013110000", "", "5", 1) +
                             linhaArc("017210102", "Cota-Parte do Fundo de Participação dos Municípios", "150", 2) +
                             trailer(246, 3);
    EXPECT_EQ(f.bytes(FileSet::Balancete, "ARC0316.TXT"), toWindows1252(esperado));
    // The rubric missing from the court's table is logged; ARC writes no memo.
    ASSERT_EQ(f.log.size(), 1);
    const LogEntry& e = f.log.entry(0);
    EXPECT_EQ(e.tipoArquivo, "ARC0316.TXT");
    EXPECT_EQ(e.arquivo, "Especificação");
    EXPECT_EQ(e.descricao, "A especificação da receita é de preenchimento obrigatório");
    EXPECT_EQ(e.resolver, "");
    EXPECT_EQ(e.registro, 1);
    EXPECT_EQ(f.files.row(0).state, FileState::ComErros);
    EXPECT_TRUE(f.ctx.sqlMemo.isEmpty());
}

TEST_F(Receitas, MonthWithoutRevenueGivesEmptyFiles) {
    f.ctx.mes = "05";
    BAL_REC_TXT(f.ctx);
    BAL_ARC_TXT(f.ctx);
    EXPECT_EQ(f.bytes(FileSet::Balancete, "REC0516.TXT"), QByteArray());
    EXPECT_EQ(f.bytes(FileSet::Balancete, "ARC0516.TXT"), QByteArray());
    ASSERT_EQ(f.files.size(), 2);
    EXPECT_EQ(f.files.row(0).state, FileState::SemRegistros);
    EXPECT_EQ(f.files.row(1).state, FileState::SemRegistros);
    EXPECT_EQ(f.files.row(1).linhas, "1");
}

// A deduction that both passes see is logged once, with the record written.
TEST(ReceitasOrgao, EmptyOrganCodeIsLoggedAndWrittenAsZeros) {
    TempDatabase banco("receitas_orgao");
    DadosBalancete dados(banco.db());
    dados.entidade(4, "");
    dados.receita(1, 4, "11120200", "10");
    dados.arrecadacao(1, DadosBalancete::dia(3, 1), "5");
    dados.receita(2, 4, "17210102", "10");
    dados.arrecadacao(2, DadosBalancete::dia(3, 1), "-5");
    dados.receita(3, 4, "911130500", "0");
    dados.arrecadacao(3, DadosBalancete::dia(3, 1), "2");
    GenerationFixture f(banco.db());
    f.ctx.ent = "4";
    BAL_REC_TXT(f.ctx);
    BAL_ARC_TXT(f.ctx);
    EXPECT_EQ(f.bytes(FileSet::Balancete, "REC0316.TXT"),
              toWindows1252(linhaRec("00", "11120200", kIptu, "10", "5", "5", 1) +
                            linhaRec("00", "911130500", "", "0", "2", "2", 2) + trailer(150, 3)));
    EXPECT_TRUE(f.bytes(FileSet::Balancete, "ARC0316.TXT").startsWith("1000017210102"));
    ASSERT_EQ(f.log.size(), 3);
    const int registros[] = {1, 2, 1};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(f.log.entry(i).arquivo, "Código do Órgão");
        EXPECT_EQ(f.log.entry(i).descricao, "O código do órgão não pode ser vazio");
        EXPECT_EQ(f.log.entry(i).resolver, "SICOM > Configurações > Entidade > Campo Órgão ");
        EXPECT_EQ(f.log.entry(i).registro, registros[i]);
        EXPECT_EQ(f.log.entry(i).tipoArquivo, i < 2 ? "REC0316.TXT" : "ARC0316.TXT");
    }
}
