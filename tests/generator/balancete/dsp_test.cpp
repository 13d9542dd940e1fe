#include "common/text_codec.h"
#include "generator/balancete/bal_dsp.h"
#include "generator/file_list.h"
#include "support/generation_fixture.h"
#include "dados_balancete.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

const QString kAcaoA = acaoA();
const QString kAcaoB = acaoB();

QString valores(std::initializer_list<const char*> lista) {
    QString texto;
    for (const char* x : lista) texto += v(x);
    return texto;
}

// March 2016 of entity 1. Action A has element 339030 on a ficha without
// source and one of source 0, and element 339039 on two sub-element fichas of
// source 0 (1 and 2), one of source 1 (3) and, in entity 2 of the same organ
// code, one more of source 0 (6). Action B has a ficha without allocation that
// was amended in February (8), of a source missing from the court's table,
// and one with neither allocation nor amendment (7).
struct Despesa : ::testing::Test {
    TempDatabase banco{"despesa"};
    DadosBalancete dados{banco.db()};
    GenerationFixture f{banco.db()};
    QString nomeAcao;

    void SetUp() override {
        auto m = &DadosBalancete::dia;
        dados.unidade("02", "01", "Secretaria de Administração e Finanças", 1);
        dados.unidade("02", "02", "Secretaria de Educação", 2);
        nomeAcao = QStringLiteral("Manutenção das atividades\r\nda Secretaria de Administração\ne Finanças ") +
                   QString(160, QLatin1Char('x'));
        dados.acao("2001", nomeAcao);
        dados.acao("1001", "Construção de escola");

        DadosBalancete::Ficha a;
        auto ficha = [&](int numero, const char* elemento, const Value& fonte, const char* dotacao, int empresa = 1,
                         const char* desdobro = "00") {
            DadosBalancete::Ficha x = a;
            x.ficha = numero;
            x.elemento = QString::fromLatin1(elemento);
            x.fonte = fonte;
            x.dotacao = dotacao;
            x.empresa = empresa;
            x.desdobro = QString::fromLatin1(desdobro);
            dados.despesa(x);
        };
        ficha(1, "339039", 0, "1000", 1, "01");
        ficha(2, "339039", 0, "500", 1, "02");
        ficha(3, "339039", 1, "300");
        ficha(4, "339030", Value(), "200");
        ficha(5, "339030", 0, "100");
        ficha(6, "339039", 0, "400", 2);
        a = naAcaoB(a);
        ficha(7, "449052", 1, "0");
        ficha(8, "449051", 7, "0");

        dados.alteracao(1, 1, m(3, 10), "100", "D1", 3);
        dados.alteracao(2, 2, m(3, 10), "50", "D1", 3);
        dados.alteracao(3, 1, m(3, 11), "-30", "D1", 3);
        dados.alteracao(4, 3, m(2, 10), "70", "D0", 3);
        dados.alteracao(5, 2, m(2, 10), "-20", "D0", 3);
        dados.alteracao(6, 8, m(2, 10), "250", "D0", 3);
        dados.alteracao(7, 6, m(3, 12), "10", "D1", 3);
        dados.alteracao(8, 5, m(3, 12), "5", "D1", 3);
        dados.alteracao(9, 4, m(3, 12), "7", "D1", 3);
        dados.alteracao(10, 1, m(4, 1), "999", "D9", 3);  // after the month

        dados.empenho(1, 1, 1, m(1, 10), "200");
        dados.empenho(2, 2, 2, m(2, 10), "100");
        dados.empenho(3, 1, 1, m(2, 20), "-40");   // annuls part of commitment 1
        dados.empenho(4, 4, 1, m(3, 5), "60");
        dados.empenho(5, 2, 2, m(3, 6), "-10");    // annuls part of commitment 2
        dados.empenho(6, 6, 3, m(3, 7), "30");
        dados.empenho(7, 7, 4, m(3, 8), "11");
        dados.empenho(8, 8, 6, m(1, 8), "5");
        dados.empenho(9, 99, 2, m(2, 9), "-3");   // annulment of a commitment that does not exist
    }
};

}  // namespace

// The amounts of each "12" record are taken once per source, so the sources of
// an element add up to its "11" record; the balance before the month gives back
// what was annulled; fichas without source count as source 0.
TEST_F(Despesa, WritesActionsElementsAndSourcesThatAddUp) {
    BAL_DSP_TXT(f.ctx);
    const QString brancos11(154, QLatin1Char(' '));
    const QString brancos12(152, QLatin1Char(' '));
    const QString descricaoA = Ret(FieldKind::S, TiraEnter(nomeAcao.left(200)), 200);
    ASSERT_EQ(descricaoA.size(), 200);
    const QString esperado =
        "10" + kAcaoA + "Secretaria de Administraç" + descricaoA + v("2100") + seq(1) + "\r\n" +
        "11" + kAcaoA + "339030" + valores({"300", "12", "0", "300", "11", "0"}) + brancos11 + seq(2) + "\r\n" +
        "12" + kAcaoA + "339030" + "00" + valores({"300", "12", "0", "300", "11", "0"}) + brancos12 + seq(3) + "\r\n" +
        "11" + kAcaoA + "339039" + valores({"1800", "160", "30", "1585", "90", "10"}) + brancos11 + seq(4) + "\r\n" +
        "12" + kAcaoA + "339039" + "00" + valores({"1500", "160", "30", "1480", "60", "10"}) + brancos12 + seq(5) +
        "\r\n" +
        "12" + kAcaoA + "339039" + "01" + valores({"300", "0", "0", "370", "30", "0"}) + brancos12 + seq(6) + "\r\n" +
        "10" + kAcaoB + Ret(FieldKind::S, "Secretaria de Educação", 25) + Ret(FieldKind::S, "Construção de escola", 200) +
        v("0") + seq(7) + "\r\n" +
        "11" + kAcaoB + "449051" + valores({"0", "0", "0", "250", "0", "0"}) + brancos11 + seq(8) + "\r\n" +
        "12" + kAcaoB + "449051" + "07" + valores({"0", "0", "0", "250", "0", "0"}) + brancos12 + seq(9) + "\r\n" +
        "99" + QString(255, QLatin1Char(' ')) + seq(10);
    const QByteArray arquivo = f.bytes(FileSet::Balancete, "DSP0316.TXT");
    EXPECT_EQ(arquivo, toWindows1252(esperado));
    // 263 characters a record, CR LF after all but the trailer.
    const QList<QByteArray> linhas = arquivo.split('\n');
    for (const QByteArray& linha : linhas) EXPECT_EQ(linha.size(), &linha == &linhas.back() ? 263 : 264);

    // The source missing from the court's table, on record 9.
    ASSERT_EQ(f.log.size(), 1);
    EXPECT_EQ(f.log.entry(0).arquivo, "Código Fonte Recursos");
    EXPECT_EQ(f.log.entry(0).descricao, "O código 7 da fonte de recursos não existe na tabela oficial do TCE");
    EXPECT_EQ(f.log.entry(0).resolver, "");
    EXPECT_EQ(f.log.entry(0).registro, 9);
    EXPECT_EQ(f.files.row(0).linhas, "10");

    // Each level's statement in the memo under its header.
    QStringList cabecalhos;
    for (const QString& linha : f.ctx.sqlMemo)
        if (linha.startsWith("-- ###")) cabecalhos << linha;
    EXPECT_EQ(cabecalhos, (QStringList{"-- ### DSP - Registro 10 ###", "-- ### DSP - Registro 11 ###",
                                       "-- ### DSP - Registro 12 ###"}));
    EXPECT_FALSE(f.ctx.sqlMemo.join('\n').contains("'03'"));
}

TEST_F(Despesa, EntityWithoutBudgetGivesEmptyFile) {
    f.ctx.ent = "3";
    BAL_DSP_TXT(f.ctx);
    EXPECT_EQ(f.bytes(FileSet::Balancete, "DSP0316.TXT"), QByteArray());
    EXPECT_EQ(f.files.row(0).state, FileState::SemRegistros);
}

// In January the February amendment of the ficha without allocation has not
// happened yet: action B is not reported.
TEST_F(Despesa, FichaWithoutAllocationWaitsForItsFirstAmendment) {
    f.ctx.mes = "01";
    BAL_DSP_TXT(f.ctx);
    const QList<QByteArray> linhas = f.bytes(FileSet::Balancete, "DSP0116.TXT").split('\n');
    ASSERT_EQ(linhas.size(), 7);
    for (const QByteArray& linha : linhas.mid(0, 6)) EXPECT_TRUE(linha.mid(2, 17) == kAcaoA.toLatin1()) << linha.constData();
    // January: nothing before the month.
    EXPECT_EQ(linhas[3].mid(2 + 17 + 6 + 3 * 13, 13), "0000001800,00");
}
