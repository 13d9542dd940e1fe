/*
 * Tests the ORGAO.TXT balance writer against a database loaded with the test municipality script.
 * Each test builds an Orgao helper, which opens a temporary database and a GenerationFixture on
 * it. It may edit entity 1's TABEMPRESA row through altera, then calls gera to set month and
 * exercise on the context and run BAL_ORGAO_TXT. The helpers file, registro and campo read the
 * written bytes back, the last two slicing the first line by 1-based positions. The tests check
 * the golden file, field slices, log entries and the row the fixture adds to its file list.
 */
#include "generator/balancete/bal_orgao.h"
#include "generator/municipio_teste.h"
#include "support/generation_fixture.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

namespace {

struct Orgao {
    // db is declared before f, so the database exists when the fixture is built on it; the
    // municipality script is loaded before any test edits rows or generates.
    Orgao() : db("bal_orgao"), f(db.db()) { db.db().executeScript(municipioTeste()); }

    // The defaults give March 2016, the period the golden file and the date checks of the first
    // test expect.
    void gera(const QString& mes = QStringLiteral("03"), const QString& exerc = QStringLiteral("2016")) {
        f.ctx.mes = mes;
        f.ctx.exerc = exerc;
        BAL_ORGAO_TXT(f.ctx);
    }
    // set is pasted into the SQL as it stands, so it must be a valid SET list; only the row of
    // entity 1 changes.
    void altera(const QString& set) { db.db().execute(QStringLiteral("UPDATE TABEMPRESA SET ") + set + " WHERE EMPRESA = 1"); }
    QByteArray file() { return f.bytes(FileSet::Balancete, "ORGAO.TXT"); }
    // The record (first line) without its line break.
    QByteArray registro() { return file().split('\n').first().chopped(1); }
    // Positions 1-based, as the court's layout counts them.
    QByteArray campo(int inicio, int tamanho) { return registro().mid(inicio - 1, tamanho); }

    TempDatabase db;
    GenerationFixture f;
};

}  // namespace

TEST(BalOrgao, RegisteredEntityMatchesTheGoldenFile) {
    Orgao t;
    t.gera();
    EXPECT_TRUE(matchesGolden(t.file(), "generator/balancete/ORGAO.TXT"));
    // 429 is the record's width without its line break, which registro chops off.
    EXPECT_EQ(t.registro().size(), 429);
    EXPECT_TRUE(t.f.log.isEmpty());
    // The period of account is March 2016, the CRC registration without its punctuation.
    EXPECT_EQ(t.campo(16, 8), QByteArray("01032016"));
    // The period ends on the last day of the month, 31 March.
    EXPECT_EQ(t.campo(24, 8), QByteArray("31032016"));
    // The trailer is as wide as the record (2 + 421 + 6 = 429) and carries sequence 2; as the last
    // element of the split it has no line break after it.
    EXPECT_EQ(t.file().split('\n').last(),
              QByteArray("99") + QByteArray(421, ' ') + QByteArray("000002"));
    ASSERT_EQ(t.f.files.size(), 1);
    EXPECT_EQ(t.f.files.row(0).state, FileState::Sucesso);
    // linhas counts the record and the trailer.
    EXPECT_EQ(t.f.files.row(0).linhas, QString("2"));
}

TEST(BalOrgao, PeriodOfAccountAndCrcRegistration) {
    // Each case gives the SET to apply, the month and exercise, and the 1-based slice to check. A
    // NULL or blank mandate date zeroes its date field. February 2012 ends on the 29th, a leap
    // year. The CRC '1.234-5' becomes 12345, zero-padded on the left to 11 digits.
    const struct {
        const char* set;
        const char* mes;
        const char* exerc;
        int inicio;
        int tamanho;
        const char* esperado;
    } casos[] = {
        {"FIMMANDATO_AUTORID = NULL", "03", "2016", 24, 8, "00000000"},
        {"INIMANDATO_AUTORID = '  '", "03", "2016", 16, 8, "00000000"},
        {"CEP_AUTORID = NULL", "02", "2012", 24, 8, "29022012"},
        // Punctuation goes away, then the first 11 characters stay.
        {"CRC_CONT = 'MS-0123456/O-89'", "03", "2016", 299, 11, "MS0123456O8"},
        {"CRC_CONT = '1.234-5'", "03", "2016", 299, 11, "00000012345"},
    };
    // A fresh Orgao per case keeps one case's edit out of the next; SCOPED_TRACE names a failing
    // case by its SET text.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.set);
        Orgao t;
        t.altera(QString::fromUtf8(c.set));
        t.gera(QString::fromLatin1(c.mes), QString::fromLatin1(c.exerc));
        // The record keeps its width whatever field the edit empties.
        EXPECT_EQ(t.registro().size(), 429);
        EXPECT_EQ(t.campo(c.inicio, c.tamanho), QByteArray(c.esperado));
    }
}

TEST(BalOrgao, EveryMissingRegistrationIsLoggedInOrder) {
    Orgao t;
    // Empties every address, code and mandate field the writer validates, so each of its checks
    // logs once.
    t.altera("END_AUTORID = NULL, BAIRRO_AUTORID = '', CEP_AUTORID = NULL, CIDADE_AUTORID = NULL, UF_AUTORID = NULL, "
             "CODAUDESP = NULL, CGC = NULL, CPF_AUTORID = NULL, INIMANDATO_AUTORID = NULL, FIMMANDATO_AUTORID = NULL");
    t.gera();
    const QString cad = " (Cadastro da entidade PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL)";
    const QString aba = "SICOM > Configurações > Entidade > Aba Autoridade.";
    const QStringList esperado = {
        "Logradouro Residêncial Autoridade|O logradouro residêncial da Autoridade JOSÉ DA CONCEIÇÃO não pode ser vazia" + cad +
            "|SICOM > Configurações > Entidade > Aba Autoridade ",
        "Bairro Residêncial Autoridade|O campo Bairro da Autoridade JOSÉ DA CONCEIÇÃO não pode ser vazio" + cad + "|" + aba,
        "CEP Residêncial Autoridade|O campo CEP da Autoridade JOSÉ DA CONCEIÇÃO não pode ser vazio" + cad + "|" + aba,
        "Cidade Residêncial Autoridade|O campo Cidade da Autoridade JOSÉ DA CONCEIÇÃO não pode ser vazio" + cad + "|" + aba,
        "UF Residêncial Autoridade|O campo UF da Autoridade JOSÉ DA CONCEIÇÃO não pode ser vazio" + cad + "|" + aba,
        "Código do Órgão|O código do órgão da entidade PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL não pode ser vazio" + cad +
            "|SICOM > Configurações > Entidade > Campo Órgão ",
        "CNPJ da Entidade|O número do CNPJ da entidade PREFEITURA MUNICIPAL DE SÃO JOSÉ DO SUL não pode ser vazio"
        "|SICOM > Configurações > Entidade > Aba Dados Entidade > Campo CNPJ ",
        "CPF do Gestor|O número do CPF do gestor JOSÉ DA CONCEIÇÃO não pode ser vazio" + cad +
            "|SICOM > Configurações > Entidade > Aba Autoridade > Campo CPF ",
        "Prestação de Contas do Gestor|O ano inicial da prestação de contas do gestor JOSÉ DA CONCEIÇÃO não pode ser vazia" +
            cad + "|SICOM > Configurações > Entidade > Aba Autoridade > Campo Mandato ",
        "Prestação de Contas do Gestor|O ano final da prestação de contas do gestor JOSÉ DA CONCEIÇÃO não pode ser vazia" +
            cad + "|SICOM > Configurações > Entidade > Aba Autoridade > Campo Mandato ",
    };
    // Entries are compared in order as arquivo|descricao|resolver, each on ORGAO.TXT and record 1;
    // the texts must match exactly, including trailing spaces and the CNPJ message that carries no
    // entity suffix.
    QStringList log;
    for (const LogEntry& e : t.f.log.entries()) {
        EXPECT_EQ(e.tipoArquivo, QString("ORGAO.TXT"));
        EXPECT_EQ(e.registro, 1);
        log << e.arquivo + "|" + e.descricao + "|" + e.resolver;
    }
    EXPECT_EQ(log, esperado);
    // The record is written all the same: blanks for the address, zeros for the codes.
    EXPECT_EQ(t.registro().size(), 429);
    EXPECT_EQ(t.campo(3, 2), QByteArray("00"));
    EXPECT_EQ(t.campo(5, 11), QByteArray("00000000000"));
    EXPECT_EQ(t.campo(143, 50), QByteArray(50, ' '));
    EXPECT_EQ(t.campo(84, 14), QByteArray(14, '0'));
    // The errors show both in the status text and in the file state.
    EXPECT_EQ(t.f.files.row(0).status, QString("COM ERROS!"));
    EXPECT_EQ(t.f.files.row(0).state, FileState::ComErros);
}

TEST(BalOrgao, UnknownEntityGivesAnEmptyFile) {
    Orgao t;
    // An entity with no row gives no record: the file is still created, empty and with nothing
    // logged.
    t.f.ctx.ent = "7";
    t.gera();
    EXPECT_TRUE(t.file().isEmpty());
    EXPECT_TRUE(t.f.exists(FileSet::Balancete, "ORGAO.TXT"));
    EXPECT_TRUE(t.f.log.isEmpty());
    EXPECT_EQ(t.f.files.row(0).state, FileState::SemRegistros);
    EXPECT_EQ(t.f.files.row(0).linhas, QString("1"));
    EXPECT_EQ(t.f.files.row(0).tamanho, QString("0 Kb"));
}
