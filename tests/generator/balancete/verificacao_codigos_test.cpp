#include "generator/balancete/bal_alq.h"
#include "generator/balancete/bal_anl.h"
#include "generator/balancete/bal_emp.h"
#include "generator/balancete/bal_lqd.h"
#include "generator/file_list.h"
#include "generator/balancete/despesa_fixture.h"

#include <gtest/gtest.h>
#include <functional>

using namespace prestador;
using namespace prestador::test;

namespace {

// Entity 3 without court organ code, and a ficha whose function, sub-function
// and source are not in the court's tables: one commitment in March 2016, its
// annulment, its liquidation and the annulment of that liquidation.
struct CodigosInvalidos : DespesaFixture {
    CodigosInvalidos() : DespesaFixture(QStringLiteral("codigos")) {
        db().execute("INSERT INTO TABEMPRESA (EMPRESA, NOME, CODAUDESP, TIPO_TCE) VALUES (3, 'FUNDO', '', '03')");
        ficha(40, 3, "0009", "99", "999", "2001", "3.3.90.30", "00", 7);
        despesa({.pkemp = 1, .ficha = 40, .data = QDate(2016, 3, 2), .valor = "10.00"});
        despesa({.pkemp = 2, .pkempa = 1, .ficha = 40, .data = QDate(2016, 3, 3), .valor = "-1.00"});
        liquidacao(1, 1, QDate(2016, 3, 4), "5.00");
        liquidacao(1, 2, QDate(2016, 3, 5), "-2.00", 1);
        gen.ctx.ent = "3";
    }
};

struct Entrada {
    QString campo;
    int registro;
    QString descricao;
    QString resolver;
};

const Entrada kOrgao{"Código do Órgão", 0, "O código do órgão não pode ser vazio",
                     "SICOM > Configurações > Entidade > Campo Órgão "};
const Entrada kFuncao{"Código Função", 0, "O código 99 de Função não existe na tabela oficial do TCE", ""};
const Entrada kSubFuncao{"Código Sub Função", 0, "O código 999 de Sub Função não existe na tabela oficial do TCE",
                         ""};
const Entrada kFonte{"Código Fonte Recursos", 0, "O código 7 da fonte de recursos não existe na tabela oficial do TCE",
                     ""};

Entrada em(Entrada e, int registro) {
    e.registro = registro;
    return e;
}

}  // namespace

TEST(BalancoVerificacoes, CodesTheCourtRejectsAreLoggedAndTheRecordsWritten) {
    struct Caso {
        const char* arquivo;
        std::function<void(GenerationContext&)> writer;
        std::vector<Entrada> esperadas;
        QStringList tipos;
    };
    const std::vector<Caso> casos = {
        {"EMP0316.TXT", BAL_EMP_TXT, {em(kOrgao, 1), em(kFuncao, 1), em(kSubFuncao, 1), em(kFonte, 2)}, {"10", "11", "99"}},
        {"ANL0316.TXT", BAL_ANL_TXT, {em(kOrgao, 1), em(kFuncao, 1), em(kSubFuncao, 1), em(kFonte, 2)}, {"10", "11", "99"}},
        {"LQD0316.TXT", BAL_LQD_TXT, {em(kOrgao, 1), em(kFuncao, 1), em(kSubFuncao, 1)}, {"10", "99"}},
        {"ALQ0316.TXT", BAL_ALQ_TXT, {em(kFuncao, 1), em(kSubFuncao, 1), em(kOrgao, 1)}, {"10", "99"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo);
        CodigosInvalidos f;
        c.writer(f.gen.ctx);
        const QStringList lines = f.lines(c.arquivo);
        EXPECT_EQ(tipos(lines), c.tipos);
        // An empty organ code is written as two zeros.
        EXPECT_EQ(campo(QString(c.arquivo).left(3), lines[0], "CODORGAO"), "00");
        ASSERT_EQ(f.gen.log.size(), static_cast<int>(c.esperadas.size()));
        for (int i = 0; i < f.gen.log.size(); ++i) {
            const LogEntry& e = f.gen.log.entry(i);
            EXPECT_EQ(e.tipoArquivo, c.arquivo);
            EXPECT_EQ(e.arquivo, c.esperadas[i].campo);
            EXPECT_EQ(e.registro, c.esperadas[i].registro);
            EXPECT_EQ(e.descricao, c.esperadas[i].descricao);
            EXPECT_EQ(e.resolver, c.esperadas[i].resolver);
        }
        EXPECT_EQ(f.gen.files.row(0).status, "COM ERROS!");
        EXPECT_EQ(f.gen.files.row(0).state, FileState::ComErros);
    }
}
