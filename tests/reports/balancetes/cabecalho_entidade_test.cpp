/*
 * Tests CabecalhoEntidade, which answers report header and signature questions for one entity or
 * for the municipality as a whole. Each test builds its own temporary database filled by
 * preencherMunicipioTeste and queries it through a single CabecalhoEntidade. Retorna_Entidade
 * gives header fields (name, address, CNPJ), Retorna_Cargo gives one field of a signatory by role,
 * and assinaturas groups the signatories of one entity. subtituloVisivel decides whether an entity
 * line is printed below the header.
 */
#include "reports/balancetes/cabecalho_entidade.h"
#include "reports/balancetes/municipio_teste.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::balancetes;
using namespace prestador::test;

TEST(CabecalhoEntidade, HeaderOfTheEntityOrOfTheMunicipality) {
    TempDatabase t;
    preencherMunicipioTeste(t.db());
    CabecalhoEntidade c(t.db());
    struct Caso {
        int entidade;
        const char* nome;
        const char* endereco;
        const char* cnpj;
    };
    // Entities 0, 1 and 99 all expect the same municipality header. Only entity 2 yields its own
    // name, address and CNPJ, so an unknown code falls back rather than failing.
    const Caso casos[] = {
        {0, "PREFEITURA MUNICIPAL DE SÃO JOSÉ", "RUA DA MATRIZ, 100", "01.234.567/0001-89"},   // consolidated
        {1, "PREFEITURA MUNICIPAL DE SÃO JOSÉ", "RUA DA MATRIZ, 100", "01.234.567/0001-89"},   // MNOME 'N'
        {2, "CÂMARA MUNICIPAL DE SÃO JOSÉ", "PRAÇA CENTRAL, 1", "22.222.222/0001-22"},         // MNOME 'T'
        {99, "PREFEITURA MUNICIPAL DE SÃO JOSÉ", "RUA DA MATRIZ, 100", "01.234.567/0001-89"},  // no such entity
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.entidade);
        EXPECT_EQ(c.Retorna_Entidade("NOME", k.entidade), QString(k.nome));
        EXPECT_EQ(c.Retorna_Entidade("ENDERECO", k.entidade), QString(k.endereco));
        EXPECT_EQ(c.Retorna_Entidade("CNPJ", k.entidade), QString(k.cnpj));
    }
}

TEST(CabecalhoEntidade, SignatoriesOfTheEntityOrOfTheMunicipality) {
    TempDatabase t;
    preencherMunicipioTeste(t.db());
    CabecalhoEntidade c(t.db());
    struct Caso {
        const char* cargo;
        int entidade;
        const char* nome;
        const char* posicao;
        const char* cpf;
    };
    // Each field falls back on its own. AUTORIDADE for entity 1 yields the mayor of entity 0,
    // while an empty expected CARGO or CPF shows that some fields come back empty instead of being
    // taken from elsewhere.
    const Caso casos[] = {
        {"AUTORIDADE", 0, "JOÃO PREFEITO", "PREFEITO MUNICIPAL", "111.111.111-11"},
        {"AUTORIDADE", 1, "JOÃO PREFEITO", "PREFEITO MUNICIPAL", "111.111.111-11"},  // no name on the entity
        {"AUTORIDADE", 2, "CARLOS PRESIDENTE", "PRESIDENTE DA CÂMARA", "333.333.333-33"},
        {"CONTADOR", 0, "MARIA CONTADORA", "CONTADORA - CRC 1234/MS", "222.222.222-22"},
        {"CONTADOR", 2, "LUÍSA CONTADORA", "", "444.444.444-44"},  // no CRC: the position is empty
        {"CONTADOR", 3, "JORGE CONTADOR", "CONTADOR - CRC: 5678/MS", ""},
        {"FINANCAS", 2, "ANA FINANÇAS", "SECRETÁRIA DE FINANÇAS", ""},  // blank name on the entity
        {"FINANCAS", 3, "BEATRIZ FINANÇAS", "DIRETORA FINANCEIRA", ""},
        {"TESOUREIRO", 2, "RITA TESOUREIRA", "TESOUREIRO", "555.555.555-55"},
        {"TESOUREIRO", 3, "PEDRO TESOUREIRO", "TESOUREIRO MUNICIPAL", ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(QString("%1 %2").arg(k.cargo).arg(k.entidade).toStdString());
        EXPECT_EQ(c.Retorna_Cargo(k.cargo, "NOME", k.entidade), QString(k.nome));
        EXPECT_EQ(c.Retorna_Cargo(k.cargo, "CARGO", k.entidade), QString(k.posicao));
        EXPECT_EQ(c.Retorna_Cargo(k.cargo, "CPF", k.entidade), QString(k.cpf));
    }
    // A role outside the known set throws std::invalid_argument rather than returning an empty
    // string.
    EXPECT_THROW(c.Retorna_Cargo("PORTEIRO", "NOME", 1), std::invalid_argument);

    // For entity 3 the authority name is checked only here, since no Retorna_Cargo case above
    // covers AUTORIDADE for that entity.
    const Assinaturas a = c.assinaturas(3);
    EXPECT_EQ(a.autoridade.nome, QString("SÉRGIO SECRETÁRIO"));
    EXPECT_EQ(a.financas.cargo, QString("DIRETORA FINANCEIRA"));
    EXPECT_EQ(a.contador.cargo, QString("CONTADOR - CRC: 5678/MS"));
}

TEST(CabecalhoEntidade, SubtitleOnlyWhenTheHeaderDoesNotNameTheEntity) {
    TempDatabase t;
    preencherMunicipioTeste(t.db());
    CabecalhoEntidade c(t.db());
    // When the first argument is true, the subtitle follows the header test above: shown for 1 and
    // 99, whose header is the municipality's, and hidden for 2, whose header already carries its
    // own name.
    EXPECT_FALSE(c.subtituloVisivel(false, 0));
    EXPECT_TRUE(c.subtituloVisivel(true, 1));   // header shows the municipality: name the entity below it
    EXPECT_FALSE(c.subtituloVisivel(true, 2));  // header already shows the entity's own name
    EXPECT_TRUE(c.subtituloVisivel(true, 99));
}
