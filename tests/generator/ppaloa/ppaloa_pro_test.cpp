#include "generator/ppaloa/ppaloa_pro.h"
#include "generator/ppaloa/plano_teste.h"
#include "generator/ppaloa/ppaloa_fixture.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

TEST(PpaLoaPro, ProgramsWithTheResourcesOfActionsAndAmendmentsInForce) {
    PpaLoa t;
    t.executa(planoTeste());
    PPALOA_PROPPA_TXT(t.f.ctx);
    const QByteArray brancos(10, ' ');
    EXPECT_EQ(t.file("PRO2016.TXT"),
              // The name cut to 50 characters; the objective without its line break.
              "10" "0001" + QByteArray("GESTAO ADMINISTRATIVA E MODERNIZACAO DOS SERVICOS ") +
                  QByteArray("MANTER OS SERVICOSDA ADMINISTRACAO").leftJustified(230, ' ') +
                  "000001000,00" "000001100,00" "000001200,10" "000001300,00" + brancos + "000001\r\n"
                  // Actions 2 and 3 (included by law 3) and the amendment by law 3;
                  // neither action 4 nor the amendment by law 4.
                  "10" "0002" + QByteArray("SAUDE PARA TODOS").leftJustified(50, ' ') +
                  QByteArray("AMPLIAR O ATENDIMENTO").leftJustified(230, ' ') +
                  "000000850,75" "000000600,00" "000000000,00" "000000000,00" + brancos + "000002\r\n" +
                  trailer(342, "000003"));
    EXPECT_TRUE(t.log().isEmpty());
    EXPECT_EQ(t.arquivo().state, FileState::Sucesso);
}

TEST(PpaLoaPro, NoActionsGiveAnEmptyFile) {
    PpaLoa t;
    PPALOA_PROPPA_TXT(t.f.ctx);
    EXPECT_TRUE(t.file("PRO2016.TXT").isEmpty());
    EXPECT_EQ(t.arquivo().state, FileState::SemRegistros);
}
