/*
 * Checks the amendment file of the balance set, which BAL_AOC_TXT writes as AOC0316.TXT for March
 * 2016, against records built by hand. Each test fills a fresh temporary database through
 * DadosBalancete with units, fichas, decrees and amendment lines. It then runs the writer through
 * a GenerationFixture and reads back the file's bytes, its log and its file state. The helpers
 * r10, r11, r12, lei and trailer build each record as text, and toWindows1252 turns that text into
 * the expected bytes, so the expected field widths live only in these helpers.
 */
#include "common/text_codec.h"
#include "generator/balancete/bal_aoc.h"
#include "generator/file_list.h"
#include "support/generation_fixture.h"
#include "dados_balancete.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

const QString kAcaoA = acaoA();
const QString kAcaoB = acaoB();

// Action balance line: the action's balance before and after the month, then 32 blanks before the
// sequence number; every record ends in CRLF except the trailer.
QString r10(const QString& acao, const char* anterior, const char* atual, int n) {
    return "10" + acao + v(anterior) + v(atual) + QString(32, QLatin1Char(' ')) + seq(n) + "\r\n";
}
// Amendment line: element, date as ddmmyyyy, a three-digit number within that date, kind, then the
// amount and the element's balance before and after the line.
QString r11(const QString& acao, const char* elemento, const char* data, const char* nr, const char* tipo,
            const char* valor, const char* anterior, const char* atual, int n) {
    return "11" + acao + elemento + data + nr + tipo + v(valor) + v(anterior) + v(atual) + seq(n) + "\r\n";
}
// Source line under an amendment: element, two-digit source, a value that repeats on each of that
// source's lines (120 = 100 + 50 - 30 in the first test), the source's balance before and after
// the line, then 11 blanks.
QString r12(const QString& acao, const char* elemento, const char* fonte, const char* valor, const char* anterior,
            const char* atual, int n) {
    return "12" + acao + elemento + fonte + v(valor) + v(anterior) + v(atual) + QString(11, QLatin1Char(' ')) + seq(n) +
           "\r\n";
}
// Law line: record type "90" or "91", the six-digit law number as passed, the law date, the
// authorised total and 48 blanks.
QString lei(const char* tipo, const char* numero, const char* data, const char* valor, int n) {
    return tipo + QString::fromLatin1(numero) + data + v(valor) + QString(48, QLatin1Char(' ')) + seq(n) + "\r\n";
}
// The trailer has no CRLF, so splitting the file on '\n' gives one piece per record, each earlier
// piece keeping its '\r'.
QString trailer(int n) { return "99" + QString(75, QLatin1Char(' ')) + seq(n); }

// Each test gets its own temporary database, with two units of organ 02 created before any ficha.
struct Alteracoes : ::testing::Test {
    TempDatabase banco{"alteracoes"};
    DadosBalancete dados{banco.db()};

    void SetUp() override {
        dados.unidade("02", "01", "Secretaria de Administração", 1);
        dados.unidade("02", "02", "Secretaria de Educação", 2);
    }

    // Adds a ficha of entity `empresa` (1 by default) with the given element, source, allocation
    // and credit type; `b` moves it into action B through naAcaoB.
    void ficha(int numero, const char* elemento, const Value& fonte, const char* dotacao, int empresa = 1,
               const QString& credito = QString(), bool b = false) {
        DadosBalancete::Ficha x;
        x.ficha = numero;
        x.elemento = QString::fromLatin1(elemento);
        x.fonte = fonte;
        x.dotacao = dotacao;
        x.empresa = empresa;
        x.credito = credito;
        dados.despesa(b ? naAcaoB(x) : x);
    }
};

}  // namespace

// Amendment lines of one date are numbered in the order written and the count
// restarts with a new date, across actions; each "11" line is followed by the
// sources of its element, with balances up to that line taken once per source;
// the action's balance counts each ficha's allocation once.
TEST_F(Alteracoes, NumbersLinesByDateAndBalancesEachSourceOnce) {
    // dia(month, day) gives a date of 2016, so m(3, 10) is written as 10032016.
    auto m = &DadosBalancete::dia;
    ficha(1, "339039", 0, "1000");
    ficha(2, "339039", 0, "500");
    ficha(3, "339039", 1, "300");
    // Ficha 5 stays out of action A's balance, and its +10 line is not written. Its 400 and that
    // +10 still count in the element's and source 00's balances: the first "11" line opens at 1000
    // + 500 + 300 + 400 + 40 = 2240, and the line of the 20th at 2360 + 10 = 2370.
    ficha(5, "339039", 0, "400", 2);  // entity 2, same organ code
    ficha(6, "449051", 1, "0", 1, "EX", true);
    for (const char* d : {"D1", "D2", "D3", "D5"}) dados.decreto(d, m(3, 1), "1500", m(1, 1));  // budget law
    // February's +40 enters every opening balance; action A opens at 1000 + 500 + 300 + 40 = 1840.
    dados.alteracao(1, 1, m(2, 5), "40", "D5", 4);
    dados.alteracao(2, 1, m(3, 10), "100", "D1", 3);
    dados.alteracao(3, 2, m(3, 10), "50", "D1", 2);
    // A negative line on an allocated ficha is of kind 09 and takes 30 off the element, 2390 to
    // 2360.
    dados.alteracao(4, 1, m(3, 10), "-30", "D1", 3);
    dados.alteracao(5, 5, m(3, 10), "10", "D1", 4);
    dados.alteracao(6, 3, m(3, 20), "70", "D2", 1);
    dados.alteracao(7, 6, m(3, 25), "90", "D3", 2);
    // Action A closes at 1840 + 100 + 50 - 30 + 70 + 999 = 3029, while the element's balances
    // carry on without the 999.
    dados.alteracao(8, 1, m(3, 15), "999", QString(), 3);  // no decree: not reported

    GenerationFixture f(banco.db());
    BAL_AOC_TXT(f.ctx);
    // Numbering restarts at 001 on the 20th. Each "11" line is followed by one "12" line per
    // source of its element, and a source the line does not touch repeats its balance (source 01
    // stays at 300 until ficha 3's +70). Action B's extraordinary-credit ficha gives kind 11 and
    // opens at 0.
    const QString esperado =
        r10(kAcaoA, "1840", "3029", 1) +  // the line without decree counts in the balance
        r11(kAcaoA, "339039", "10032016", "001", "01", "100", "2240", "2340", 2) +
        r12(kAcaoA, "339039", "00", "120", "1940", "2040", 3) + r12(kAcaoA, "339039", "01", "70", "300", "300", 4) +
        r11(kAcaoA, "339039", "10032016", "002", "02", "50", "2340", "2390", 5) +
        r12(kAcaoA, "339039", "00", "120", "2040", "2090", 6) + r12(kAcaoA, "339039", "01", "70", "300", "300", 7) +
        r11(kAcaoA, "339039", "10032016", "003", "09", "30", "2390", "2360", 8) +
        r12(kAcaoA, "339039", "00", "120", "2090", "2060", 9) + r12(kAcaoA, "339039", "01", "70", "300", "300", 10) +
        r11(kAcaoA, "339039", "20032016", "001", "03", "70", "2370", "2440", 11) +
        r12(kAcaoA, "339039", "00", "120", "2070", "2070", 12) + r12(kAcaoA, "339039", "01", "70", "300", "370", 13) +
        r10(kAcaoB, "0", "90", 14) +
        r11(kAcaoB, "449051", "25032016", "001", "11", "90", "0", "90", 15) +
        r12(kAcaoB, "449051", "01", "90", "0", "90", 16) + trailer(17);
    EXPECT_EQ(f.bytes(FileSet::Balancete, "AOC0316.TXT"), toWindows1252(esperado));
    EXPECT_TRUE(f.log.isEmpty());
    EXPECT_TRUE(f.ctx.sqlMemo.isEmpty());
}

// The action's balances take the allocation of each of its fichas in the
// entity once, whether the ficha has one, several or no amendment line in the
// month.
TEST_F(Alteracoes, ActionBalanceTakesEachFichasAllocationOnce) {
    auto m = &DadosBalancete::dia;
    ficha(1, "339039", 0, "1000");
    ficha(2, "339030", 0, "500");
    ficha(3, "339039", 0, "400", 2);  // entity 2, same organ code
    dados.decreto("D1", m(3, 1), "1500", Value());
    dados.alteracao(1, 2, m(2, 10), "20", "D1", 3);
    dados.alteracao(2, 1, m(3, 10), "100", "D1", 3);
    dados.alteracao(3, 1, m(3, 11), "50", "D1", 3);
    // Ficha 3 is of entity 2 and its +7 is left out: 1000 + 500 + 20 = 1520 before and 1520 + 100
    // + 50 = 1670 after, with ficha 1's allocation taken once despite its two lines.
    dados.alteracao(4, 3, m(3, 11), "7", "D1", 3);
    GenerationFixture f(banco.db());
    BAL_AOC_TXT(f.ctx);
    const QByteArray arquivo = f.bytes(FileSet::Balancete, "AOC0316.TXT");
    EXPECT_TRUE(arquivo.startsWith(toWindows1252(r10(kAcaoA, "1520", "1670", 1)))) << arquivo.left(83).constData();
}

// The kind of each amendment line, in the order of the rules.
TEST_F(Alteracoes, KindOfAmendment) {
    struct Caso {
        const char* dotacao;
        const char* credito;
        int ie;
        const char* valor;
        const char* tipo;
    };
    // A negative line is 09 only on a ficha with allocation, and without allocation it is 05.
    // Extraordinary credit gives 11 whatever the sign. ie 5 or 6 with allocation, and ie 7
    // without, give 00.
    const Caso casos[] = {
        {"100", "", 3, "-10", "09"},  {"0", "EX", 5, "10", "11"}, {"0", "EX", 3, "-10", "11"},
        {"100", "", 3, "10", "01"},   {"100", "", 2, "10", "02"}, {"100", "", 1, "10", "03"},
        {"100", "", 8, "10", "03"},   {"100", "", 9, "10", "03"}, {"100", "", 4, "10", "04"},
        {"0", "", 3, "10", "05"},     {"0", "ES", 2, "10", "06"}, {"0", "", 1, "10", "07"},
        {"0", "ES", 8, "10", "07"},   {"0", "", 4, "10", "08"},   {"0", "", 3, "-10", "05"},
        {"100", "", 5, "10", "00"},   {"100", "", 6, "10", "00"}, {"0", "", 7, "10", "00"},
    };
    dados.decreto("D1", DadosBalancete::dia(3, 1), "1500", Value());
    int n = 0;
    for (const Caso& c : casos) {
        ++n;
        ficha(n, "339039", 0, c.dotacao, 1, QString::fromLatin1(c.credito));
        // Ficha n and line n share one date, so the "11" lines come out in the order of the cases.
        dados.alteracao(n, n, DadosBalancete::dia(3, 2), c.valor, "D1", c.ie);
    }
    GenerationFixture f(banco.db());
    BAL_AOC_TXT(f.ctx);
    QStringList tipos;
    for (const QByteArray& linha : f.bytes(FileSet::Balancete, "AOC0316.TXT").split('\n'))
        if (linha.startsWith("11")) tipos << QString::fromLatin1(linha.mid(2 + 17 + 6 + 8 + 3, 2));
    QStringList esperados;
    for (const Caso& c : casos) esperados << c.tipo;
    EXPECT_EQ(tipos, esperados);
}

// "90" for a decree that amends fichas with an allocation, "91" for special
// credits, each with the decree's total of positive lines (its extraordinary
// credits included); the budget law, a decree without law and a decree of
// extraordinary credits only give none; a law without date has zeros; a
// decree of reductions only authorises nothing.
TEST_F(Alteracoes, LawsOfTheMonthsDecrees) {
    auto m = &DadosBalancete::dia;
    ficha(1, "339039", 0, "100");
    ficha(2, "339039", 0, "0");
    ficha(3, "339039", 0, "0", 1, "ES");
    ficha(4, "339039", 0, "0", 1, "EX");
    ficha(5, "339039", 0, "200");
    // D10 gives both law lines because it amends ficha 1, which has an allocation, and ficha 2,
    // which has none. Its total is 100 + 50 + 40 = 190, dropping the -20 and keeping ficha 4's
    // extraordinary +40.
    dados.decreto("D10", m(3, 3), "1601", m(3, 1));
    // Law 1500 is the budget law and gives no law line.
    dados.decreto("D11", m(3, 5), "1500", m(3, 1));
    // A decree without law gives no law line.
    dados.decreto("D12", m(3, 6), Value(), Value());
    // D13 only reduces ficha 5 and its law has no date, so it gives one "90" line with date and
    // total zero.
    dados.decreto("D13", m(3, 7), "1602", Value());
    // D14 amends only an extraordinary credit, so it gives no law line.
    dados.decreto("D14", m(3, 8), "1603", m(2, 1));
    // D15 is of February and so gives no law line.
    dados.decreto("D15", m(2, 8), "1604", m(2, 1));  // February
    dados.alteracao(1, 1, m(3, 3), "100", "D10", 3);
    dados.alteracao(2, 2, m(3, 3), "50", "D10", 3);
    dados.alteracao(3, 1, m(3, 3), "-20", "D10", 3);
    dados.alteracao(4, 3, m(3, 5), "25", "D11", 3);
    dados.alteracao(5, 3, m(3, 6), "35", "D12", 3);
    dados.alteracao(6, 5, m(3, 7), "-30", "D13", 3);
    dados.alteracao(7, 4, m(3, 8), "40", "D14", 3);
    dados.alteracao(8, 5, m(2, 8), "60", "D15", 3);
    dados.alteracao(9, 4, m(3, 3), "40", "D10", 3);

    GenerationFixture f(banco.db());
    BAL_AOC_TXT(f.ctx);
    const QList<QByteArray> linhas = f.bytes(FileSet::Balancete, "AOC0316.TXT").split('\n');
    ASSERT_GE(linhas.size(), 4);
    const int n = static_cast<int>(linhas.size());
    // The file splits into n pieces with no newline after the trailer, so piece i carries sequence
    // i; the last four are the three law lines and the trailer.
    const QByteArray leis = linhas.mid(n - 4).join('\n');
    EXPECT_EQ(leis, toWindows1252(lei("90", "001601", "01032016", "190", n - 3) +
                                  lei("91", "001601", "01032016", "190", n - 2) +
                                  lei("90", "001602", "00000000", "0", n - 1) + trailer(n)));
}

// Decrees of the month whose lines fall in another month: the laws are written
// and the file gets its trailer.
TEST_F(Alteracoes, LawsWithoutAmendmentsOfTheMonthCloseTheFile) {
    auto m = &DadosBalancete::dia;
    ficha(1, "339039", 0, "0", 1, "ES");
    // The decree is of March but its only line is of April, so the file holds just the law line,
    // with that line's 60, and the trailer.
    dados.decreto("D15", m(3, 9), "1604", m(3, 2));
    dados.alteracao(1, 1, m(4, 2), "60", "D15", 3);
    GenerationFixture f(banco.db());
    BAL_AOC_TXT(f.ctx);
    EXPECT_EQ(f.bytes(FileSet::Balancete, "AOC0316.TXT"), toWindows1252(lei("91", "001604", "02032016", "60", 1) + trailer(2)));
    EXPECT_EQ(f.files.row(0).state, FileState::Sucesso);
}

TEST_F(Alteracoes, MonthWithoutAmendmentsGivesEmptyFile) {
    ficha(1, "339039", 0, "100");
    dados.decreto("D1", DadosBalancete::dia(2, 1), "1601", Value());
    dados.alteracao(1, 1, DadosBalancete::dia(2, 2), "10", "D1", 3);
    GenerationFixture f(banco.db());
    BAL_AOC_TXT(f.ctx);
    // A month with neither lines nor decrees gives a file of no bytes, not even a trailer, and the
    // state SemRegistros.
    EXPECT_EQ(f.bytes(FileSet::Balancete, "AOC0316.TXT"), QByteArray());
    EXPECT_EQ(f.files.row(0).state, FileState::SemRegistros);
}

// Organ code, function, sub-function and source codes are checked against the
// record they belong to; the records are written all the same.
TEST_F(Alteracoes, ChecksCodesAgainstTheCourtTables) {
    // Entity 4 has an empty organ code; with function 99, sub-function 999 and source 7, each
    // check fails once.
    dados.entidade(4, "");
    DadosBalancete::Ficha x;
    x.ficha = 1;
    x.empresa = 4;
    x.funcao = "99";
    x.subfuncao = "999";
    x.fonte = 7;
    x.dotacao = "100";
    dados.despesa(x);
    dados.decreto("D1", DadosBalancete::dia(3, 1), "1500", Value());
    dados.alteracao(1, 1, DadosBalancete::dia(3, 2), "10", "D1", 3);
    GenerationFixture f(banco.db());
    f.ctx.ent = "4";
    BAL_AOC_TXT(f.ctx);
    const QByteArray arquivo = f.bytes(FileSet::Balancete, "AOC0316.TXT");
    // The action is written with the codes as they stand, the function and sub-function showing as
    // 99 and 999.
    EXPECT_TRUE(arquivo.startsWith("1000010001999992001")) << arquivo.constData();
    ASSERT_EQ(f.log.size(), 4);
    // Organ, function and sub-function are logged against record 1, the action line, and the
    // source against record 3, the first source line; LogEntry::arquivo holds the field's name.
    const struct {
        const char* campo;
        const char* descricao;
        int registro;
    } esperados[] = {
        {"Código do Órgão", "O código do órgão não pode ser vazio", 1},
        {"Código Função", "O código 99 de Função não existe na tabela oficial do TCE", 1},
        {"Código Sub Função", "O código 999 de Sub Função não existe na tabela oficial do TCE", 1},
        {"Código Fonte Recursos", "O código 7 da fonte de recursos não existe na tabela oficial do TCE", 3},
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.log.entry(i).arquivo, QString::fromUtf8(esperados[i].campo));
        EXPECT_EQ(f.log.entry(i).descricao, QString::fromUtf8(esperados[i].descricao));
        EXPECT_EQ(f.log.entry(i).registro, esperados[i].registro);
    }
    EXPECT_EQ(f.log.entry(0).resolver, "SICOM > Configurações > Entidade > Campo Órgão ");
    // With errors logged, the file is still written but its state is ComErros.
    EXPECT_EQ(f.files.row(0).state, FileState::ComErros);
}

// A ficha without source is of source 0 in its balances too.
TEST_F(Alteracoes, FichaWithoutSourceCountsAsSourceZero) {
    auto m = &DadosBalancete::dia;
    // Ficha 1 has no source, so its 100 joins ficha 2's 50 in source 00, which opens at 150.
    ficha(1, "339039", Value(), "100");
    ficha(2, "339039", 0, "50");
    dados.decreto("D1", m(3, 1), "1500", Value());
    dados.alteracao(1, 1, m(3, 2), "10", "D1", 3);
    dados.alteracao(2, 2, m(3, 3), "5", "D1", 3);
    GenerationFixture f(banco.db());
    BAL_AOC_TXT(f.ctx);
    const QList<QByteArray> linhas = f.bytes(FileSet::Balancete, "AOC0316.TXT").split('\n');
    // r10, r11, r12, r11, r12 and the trailer: one source line per amendment, as both fichas fall
    // under source 00.
    ASSERT_EQ(linhas.size(), 6);
    // The split keeps the '\r', so the expected record drops only its final '\n'; the value 15 is
    // the month's 10 + 5.
    EXPECT_EQ(linhas[2], toWindows1252(r12(kAcaoA, "339039", "00", "15", "150", "160", 3)).chopped(1));
    EXPECT_EQ(linhas[4], toWindows1252(r12(kAcaoA, "339039", "00", "15", "160", "165", 5)).chopped(1));
}
