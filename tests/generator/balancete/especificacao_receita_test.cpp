#include "generator/balancete/especificacao_receita.h"
#include "support/test_env.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

// The rubric as the database keeps it finds its description whether the
// court's table carries the codes with points or without; the exact code comes
// first.
TEST(EspecificacaoReceita, FindsTheRubricWithOrWithoutPoints) {
    const QString pasta = freshDir("especificacao_receita");
    QFile arquivo(pasta + "/MS_Receitas.xml");
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?><DATAPACKET Version="2.0"><METADATA><FIELDS>)"
                  R"(<FIELD attrname="CODIGO" fieldtype="string" WIDTH="20"/><FIELD attrname="ESPECIFICACAO" fieldtype="string" WIDTH="150"/>)"
                  R"(</FIELDS><PARAMS/></METADATA><ROWDATA>)"
                  R"(<ROW CODIGO="1.1.1.2.02.00" ESPECIFICACAO=" IPTU com pontos "/>)"
                  R"(<ROW CODIGO="951120200" ESPECIFICACAO="Dedução sem pontos"/>)"
                  R"(<ROW CODIGO="95.1.1.2.02.00" ESPECIFICACAO="Dedução com pontos"/>)"
                  R"(</ROWDATA></DATAPACKET>)");
    arquivo.close();
    const CourtTable tabela = CourtTable::load(pasta, "MS_Receitas.xml");
    const EspecificacaoReceita especificacao(tabela);
    EXPECT_EQ(especificacao("11120200"), "IPTU com pontos");
    EXPECT_EQ(especificacao("951120200"), "Dedução sem pontos");
    EXPECT_EQ(especificacao("1.1.1.2.02.00"), "IPTU com pontos");
    EXPECT_EQ(especificacao("11120201"), "");
    EXPECT_EQ(especificacao(""), "");
}
