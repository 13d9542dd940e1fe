#include "data/database.h"
#include "generator/run_record.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

using namespace prestador;
using namespace prestador::test;

TEST(RunRecord, EveryCompletedRunLeavesOneRowWithItsParameters) {
    TempDatabase temp(QStringLiteral("log-prestacao"));
    Database& db = temp.db();
    RunRecord run;
    run.exercicio = "2011";
    run.mes = "03";
    run.empresa = "1";
    run.nomeEmpresa = "0001 - PREFEITURA MUNICIPAL DE SÃO GABRIEL D'OESTE";
    run.tipoGeracao = RunRecord::tipoGeracaoDe(true, true);
    run.momento = QDateTime(QDate(2011, 4, 5), QTime(17, 45, 12));
    run.LOG_GERACAO_SICOM(db);

    RunRecord ppaOnly;  // only the PPA/LOA set, no month or entity chosen
    ppaOnly.exercicio = "2011";
    ppaOnly.tipoGeracao = RunRecord::tipoGeracaoDe(true, false);
    ppaOnly.momento = QDateTime(QDate(2011, 4, 6), QTime(8, 0));
    ppaOnly.LOG_GERACAO_SICOM(db);

    const Rows rows = db.query("SELECT * FROM LOG_PRESTACAO_CONTAS ORDER BY ID");
    ASSERT_EQ(rows.size(), 2);
    const Row& r = rows[0];
    EXPECT_GT(r.integer("ID"), 0);  // given by the database
    EXPECT_EQ(r.text("MODULO"), QString("SICOM"));
    EXPECT_EQ(r.integer("EXERCICIO"), 2011);
    EXPECT_EQ(r.text("ESTADO"), QString("MS"));
    EXPECT_EQ(r.text("EMPRESA"), QString("1"));
    EXPECT_EQ(r.date("DATA"), QDate(2011, 4, 5));
    EXPECT_EQ(r.value("HORA").storage(), Value(QTime(17, 45, 12)).storage());
    EXPECT_EQ(r.text("OBS"),
              QString("TIPOBAL: 0001 - PREFEITURA MUNICIPAL DE SÃO GABRIEL D'OESTE; Arquivos Gerados: PPA/LOA; BALANCETE;"));
    EXPECT_EQ(r.text("LOGIN"), QString());
    EXPECT_EQ(r.text("MES_REF"), QString("03"));

    const Row& p = rows[1];
    EXPECT_GT(p.integer("ID"), r.integer("ID"));
    EXPECT_TRUE(p.isNull("EMPRESA"));
    EXPECT_TRUE(p.isNull("MES_REF"));
    EXPECT_EQ(p.text("OBS"), QString("TIPOBAL: ; Arquivos Gerados: PPA/LOA;"));
}
