#include "generator/analysis.h"
#include "generator/court_table_check.h"
#include "datapacket_writer.h"
#include "sample_municipality.h"
#include "support/test_env.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

using namespace prestador;
using namespace prestador::test;

namespace {

constexpr int Year = 2016;

// One small sample shared by the tests that only read it.
class SampleMunicipality : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_db = std::make_unique<TempDatabase>(QStringLiteral("sample"));
        QElapsedTimer clock;
        clock.start();
        sample::fill(s_db->db(), sample::Options{});
        s_fillMs = clock.elapsed();
    }
    static void TearDownTestSuite() { s_db.reset(); }
    static Database& db() { return s_db->db(); }

    static qint64 count(const QString& sql, const Params& params = {}) { return db().query(sql, params).first().integer("N"); }

    static std::unique_ptr<TempDatabase> s_db;
    static qint64 s_fillMs;
};
std::unique_ptr<TempDatabase> SampleMunicipality::s_db;
qint64 SampleMunicipality::s_fillMs = 0;

QDate first(int month) { return QDate(Year, month, 1); }
QDate last(int month) { return QDate(Year, month, 1).addMonths(1).addDays(-1); }

// A digest of every user table's rows, independent of the order in which the
// server returns them.
QByteArray digest(Database& db) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const Rows tables = db.query(QStringLiteral(
        "SELECT TRIM(RDB$RELATION_NAME) AS NAME FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
        "AND RDB$VIEW_BLR IS NULL ORDER BY 1"));
    for (const Row& t : tables) {
        const QString name = t.text("NAME");
        QStringList lines;
        for (const Row& r : db.query(QStringLiteral("SELECT * FROM %1").arg(name))) {
            QStringList values;
            for (int i = 0; i < r.size(); ++i) values << (r.at(i).isNull() ? QStringLiteral("<null>") : r.at(i).toText());
            lines << values.join(QLatin1Char('|'));
        }
        lines.sort();
        hash.addData(name.toUtf8());
        hash.addData(lines.join(QLatin1Char('\n')).toUtf8());
    }
    return hash.result();
}

// The pre-generation analysis of one month and entity: the report's lines.
QStringList analysis(Database& db, int month, int entity, bool* found) {
    SilentInteraction ui;
    AnaliseInconsistencias a(db, ui);
    *found = a.ANALISAR(QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')), entity);
    return a.linhas();
}

int checksPassed(const QStringList& report) { return static_cast<int>(report.filter(QStringLiteral("Verificação OK...")).size()); }

bool hasLine(const QStringList& report, const QString& start, const QString& end = QString()) {
    for (const QString& l : report)
        if (l.startsWith(start) && l.endsWith(end)) return true;
    return false;
}

// The apportionment checks that a run makes before the monthly files: paid
// orders without apportionment, and instalments whose apportioned payments
// differ from their payments in the period.
int ordersWithoutApportionment(Database& db, int month) {
    return db.query(QStringLiteral("SELECT ORDPAG.ORDPG FROM ORDPAG LEFT JOIN RATEIO_PAGAMENTO RP ON RP.ORDPG = ORDPAG.ORDPG "
                                   "WHERE ID IS NULL AND ORDPAG.COMP = 'S' AND ORDPAG.DTPAG >= ? AND ORDPAG.DTPAG <= ?"),
                    {first(month), last(month)})
        .size();
}

int apportionmentDifferences(Database& db, int month) {
    const QString p = QStringLiteral("(SELECT SUM(A.VAPAG) FROM DESSUB A WHERE A.PKEMP = B.PKEMP AND A.NUMSUB = B.NUMSUB "
                                     "AND A.DTPAG >= ? AND A.DTPAG <= ?)");
    return db.query(QStringLiteral("SELECT B.PKEMP, B.NEMPG, B.EMPRESA, B.NUMSUB, B.ORDPGSEQ, SUM(B.VALOR) RATEIO, %1 AS DESSUB "
                                   "FROM RATEIO_PAGAMENTO B WHERE B.DTLAN >= ? AND B.DTLAN <= ? AND ITEM <> '99999' "
                                   "GROUP BY 1, 2, 3, 4, 5 HAVING CAST(SUM(B.VALOR) AS NUMERIC(14,2)) <> CAST(%1 AS NUMERIC(14,2))")
                        .arg(p),
                    {first(month), last(month), first(month), last(month), first(month), last(month)})
        .size();
}

}  // namespace

TEST_F(SampleMunicipality, FillsEveryPartOfTheSampleInAFewSeconds) {
    EXPECT_LT(s_fillMs, 20000) << "the small sample is for tests";
    const char* tables[] = {"CADCLI",       "TABEMPRESA",      "TABORGAO",       "TABUNIDADE",       "TABPROGRAMA",
                            "TABPROJATIV",  "TABCATEC",        "VINCODIGO",      "PARAMORC",         "DESORC",
                            "PPA_CADASTRO", "PPA_PROGRAMA",    "PPA_ACOES",      "PPA_ACAOALT",      "CADDECRETO",
                            "DESDIS",       "DESALD",          "DESFOR",         "DESPES",           "DESPESAD",
                            "DESSUB",       "ORDPAG",          "SUBORD",         "DESCSUB",          "RATEIO_PAGAMENTO",
                            "TCMCE_DIARIA", "RECTAB",          "RECDIS",         "RECEIT",           "RECORC",
                            "TRANSFENTIDADE", "BANCOS",        "DESCON",         "ORDCAI",           "EXTRA",
                            "CONPLA",       "CONPLA_ZUNA",     "CONDIA",         "CONTRATOS",        "CONTRATOSADITAMENTO",
                            "CADOBRA",      "NOTA",            "CADCONV",        "CADCONVADITAMENTO", "CADLICITACAO",
                            "PROLIC",       "CADPRO",          "PT_CADPATD",     "PT_CADPATS",       "PT_CADPAT",
                            "PT_CADPAT_EMPEN", "PT_MOVBEM",    "PT_CADBAI",      "RESPONSAVEIS",     "TCEMS_TIPOEXTRA",
                            "TCEMT_ANX_VII", "TCEMT_ANX_VIII", "TCEMT_ANX_XXIV", "TCEMT_ANX_XXV",    "TCEMT_ANX_XXIX",
                            "TCEMT_ANX_XXX", "TCEMS_ANX_XXXI", "TCEMT_ANX_XXXII", "TCEMT_ANX_XXXIII", "TCEMT_ANX_XXXIV"};
    for (const char* t : tables) EXPECT_GT(count(QStringLiteral("SELECT COUNT(*) AS N FROM %1").arg(QLatin1String(t))), 0) << t;

    EXPECT_EQ(count("SELECT COUNT(*) AS N FROM TABEMPRESA"), 4);
    const qint64 commitments = count("SELECT COUNT(*) AS N FROM DESPES WHERE PKEMPA = PKEMP");
    EXPECT_GE(commitments, 200);
    EXPECT_LE(commitments, 2000);
    const qint64 journal = count("SELECT COUNT(*) AS N FROM CONDIA");
    EXPECT_GE(journal, 2000);
    EXPECT_LE(journal, 30000);
    // Every date in the exercise, but the restos a pagar of earlier years.
    EXPECT_EQ(count("SELECT COUNT(*) AS N FROM DESPES WHERE EXTRACT(YEAR FROM DATAE) <> ? AND ANO_RESTO IS NULL", {Year}), 0);
    EXPECT_GT(count("SELECT COUNT(*) AS N FROM DESPES WHERE EXTRACT(YEAR FROM DATAE) < ? AND ANO_RESTO IS NOT NULL", {Year}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) AS N FROM CONDIA WHERE EXTRACT(YEAR FROM DATAE) <> ?", {Year}), 0);
    // Text with accents, as the suite keeps it.
    EXPECT_EQ(db().query("SELECT NOME FROM TABEMPRESA WHERE EMPRESA = 3").first().text("NOME"),
              QStringLiteral("FUNDO MUNICIPAL DE SAÚDE DE SÃO JOSÉ DO SUL"));
}

TEST_F(SampleMunicipality, IsTheSameForTheSameOptions) {
    TempDatabase again(QStringLiteral("sample_again"));
    sample::fill(again.db(), sample::Options{});
    EXPECT_EQ(digest(again.db()), digest(db()));
}

TEST_F(SampleMunicipality, JournalBalancesAndMatchesTheTreasury) {
    // Every entry balances within each accounting system.
    EXPECT_EQ(db().query("SELECT SEQUENCIA FROM CONDIA GROUP BY SEQUENCIA, SUBSTRING(BALCO FROM 1 FOR 1) "
                         "HAVING SUM(DEBIT) <> SUM(CREDI)")
                  .size(),
              0);
    // Every account of the journal is in its entity's chart.
    EXPECT_EQ(count("SELECT COUNT(*) AS N FROM CONDIA C WHERE NOT EXISTS (SELECT 1 FROM CONPLA_ZUNA Z "
                    "WHERE Z.BALCO = C.BALCO AND Z.EMPRESA = C.EMPRESA)"),
              0);
    // The cash and bank lines of the journal are the treasury movements.
    const Rows accounts = db().query(
        "SELECT A.CONTA, "
        "(SELECT COALESCE(SUM(O.CREDI - O.DEBIT), 0) FROM ORDCAI O WHERE O.CONTA = A.CONTA) AS TREASURY, "
        "(SELECT COALESCE(SUM(C.DEBIT - C.CREDI), 0) FROM CONDIA C WHERE C.BALCO = A.BALCO AND C.EMPRESA = A.EMPRESA) AS JOURNAL "
        "FROM DESCON A");
    ASSERT_GE(accounts.size(), 10);
    for (const Row& a : accounts) EXPECT_EQ(a.money("TREASURY"), a.money("JOURNAL")) << a.text("CONTA").toStdString();
    // No account is ever overdrawn at the end of a day.
    EXPECT_TRUE(db().query("SELECT CONTA FROM (SELECT CONTA, SUM(SUM(CREDI - DEBIT)) OVER (PARTITION BY CONTA "
                           "ORDER BY DTLAN) AS B FROM ORDCAI GROUP BY CONTA, DTLAN) WHERE B < 0")
                    .empty());
    // Opening balances are dated 1 January and equal the accounts' own.
    EXPECT_EQ(count("SELECT COUNT(*) AS N FROM DESCON A WHERE A.SALDOINICIAL <> (SELECT COALESCE(SUM(O.CREDI - O.DEBIT), 0) "
                    "FROM ORDCAI O WHERE O.CONTA = A.CONTA AND O.DTLAN = ?)",
                    {QDate(Year, 1, 1)}),
              0);
}

TEST_F(SampleMunicipality, PaymentsStayWithinLiquidationsAndLiquidationsWithinCommitments) {
    const Rows rows = db().query(
        "SELECT E.PKEMP, E.VADEM + (SELECT COALESCE(SUM(X.VADEM), 0) FROM DESPES X WHERE X.PKEMPA = E.PKEMP "
        "AND X.PKEMP <> E.PKEMP) AS COMMITTED, "
        "(SELECT COALESCE(SUM(S.VADEM), 0) FROM DESSUB S WHERE S.PKEMP = E.PKEMP) AS LIQUIDATED, "
        "(SELECT COALESCE(SUM(S.VAPAG), 0) FROM DESSUB S WHERE S.PKEMP = E.PKEMP AND S.DTPAG IS NOT NULL) AS PAID "
        "FROM DESPES E WHERE E.PKEMPA = E.PKEMP");
    ASSERT_FALSE(rows.empty());
    for (const Row& r : rows) {
        const Money committed = r.money("COMMITTED"), liquidated = r.money("LIQUIDATED"), paid = r.money("PAID");
        EXPECT_TRUE(Money() <= paid && paid <= liquidated && liquidated <= committed)
            << "empenho " << r.integer("PKEMP") << ": " << committed.toString().toStdString() << " / "
            << liquidated.toString().toStdString() << " / " << paid.toString().toStdString();
    }
    // Commitments point to themselves; annulments and reinforcements to them.
    EXPECT_EQ(count("SELECT COUNT(*) AS N FROM DESPES WHERE PKEMPA IS NULL OR "
                    "(VADEM > 0 AND REFORCO = 'N' AND PKEMPA <> PKEMP)"),
              0);
    EXPECT_GT(count("SELECT COUNT(*) AS N FROM DESPES WHERE VADEM < 0 AND PKEMPA <> PKEMP"), 0);
    EXPECT_GT(count("SELECT COUNT(*) AS N FROM DESPES WHERE REFORCO = 'S' AND PKEMPA <> PKEMP"), 0);
}

TEST_F(SampleMunicipality, ApportionedPaymentsEqualThePaymentsOfEachMonthButTheFaultsOfNovember) {
    // Per commitment and month: the apportioned payments against the
    // payments of its instalments.
    std::map<std::pair<qint64, int>, Money> apportioned, paid;
    for (const Row& r : db().query("SELECT PKEMP, EXTRACT(MONTH FROM DTLAN) AS M, SUM(VALOR) AS V FROM RATEIO_PAGAMENTO "
                                   "WHERE EXTRACT(YEAR FROM DTLAN) = ? GROUP BY 1, 2",
                                   {Year}))
        apportioned[{r.integer("PKEMP"), static_cast<int>(r.integer("M"))}] = r.money("V");
    for (const Row& r : db().query("SELECT PKEMP, EXTRACT(MONTH FROM DTPAG) AS M, SUM(VAPAG) AS V FROM DESSUB "
                                   "WHERE DTPAG IS NOT NULL AND EXTRACT(YEAR FROM DTPAG) = ? GROUP BY 1, 2",
                                   {Year}))
        paid[{r.integer("PKEMP"), static_cast<int>(r.integer("M"))}] = r.money("V");
    std::set<std::pair<qint64, int>> keys;
    for (const auto& [k, v] : apportioned) keys.insert(k);
    for (const auto& [k, v] : paid) keys.insert(k);
    std::vector<int> differing;
    for (const auto& k : keys)
        if (apportioned[k] != paid[k]) differing.push_back(k.second);
    EXPECT_EQ(differing, (std::vector<int>{11, 11}));

    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(ordersWithoutApportionment(db(), month), month == 11 ? 1 : 0) << month;
        EXPECT_EQ(apportionmentDifferences(db(), month), month == 11 ? 1 : 0) << month;
    }
}

TEST_F(SampleMunicipality, ConfigurationIsComplete) {
    // The configuration checks of a generation run.
    EXPECT_TRUE(db().query("select a.codaudesp from TabEmpresa a where a.codaudesp is null").empty());
    EXPECT_TRUE(db().query("select A.ficha from recdis a where (A.cod_ms is null or A.COD_MS = '') and a.extra = 'N' ").empty());
    EXPECT_TRUE(db().query("select a.codaudesp from TABORGAO a where (a.orgao in (select v.orgao from ppa_acoes v where "
                           "v.poder = a.poder and v.orgao = a.orgao) or a.orgao in (select v.orgao from Desorc v where "
                           "v.poder = a.poder and v.orgao = a.orgao) or a.orgao in (select v.orgao from Desdis v where "
                           "v.poder = a.poder and v.orgao = a.orgao)) and a.codaudesp is null")
                    .empty());
    EXPECT_EQ(count("SELECT COUNT(DISTINCT CODAUDESP) AS N FROM TABEMPRESA"), 4);
    // The enacted budget of each action key equals the plan's resources for
    // the exercise (the plan runs from 2014: the exercise is its third year).
    EXPECT_TRUE(db().query("SELECT A.EMPRESA, A.PROGRAMA, A.PODER, A.ORGAO, A.FUNCAO, A.SUBFUNCAO, A.PROJATIV FROM DESORC A "
                           "GROUP BY 1, 2, 3, 4, 5, 6, 7 HAVING SUM(A.DOTAC) <> (SELECT SUM(P.ANO3) FROM PPA_ACOES P "
                           "INNER JOIN PPA_PROGRAMA G ON G.CODPROG = P.CODPROG WHERE P.EMPRESA = A.EMPRESA "
                           "AND G.PROGRAMA = A.PROGRAMA AND P.PODER = A.PODER AND P.ORGAO = A.ORGAO "
                           "AND P.FUNCAO = A.FUNCAO AND P.SUBFUNCAO = A.SUBFUNCAO AND P.PROJATIV = A.PROJATIV)")
                    .empty());
    // Budget fichas carry the enacted budget; forecast revenue meets it.
    EXPECT_EQ(db().query("SELECT SUM(DOTAC) AS V FROM DESDIS WHERE EXTRA = 'N'").first().money("V"),
              db().query("SELECT SUM(DOTAC) AS V FROM DESORC").first().money("V"));
    EXPECT_EQ(db().query("SELECT SUM(TOTOR) AS V FROM RECDIS WHERE EXTRA = 'N'").first().money("V"),
              db().query("SELECT SUM(DOTAC) AS V FROM DESORC").first().money("V"));
    // Works are found by number and by sequence alike.
    EXPECT_EQ(count("SELECT COUNT(*) AS N FROM CADOBRA WHERE NUMERO <> SEQUENCIAL"), 0);
}

TEST_F(SampleMunicipality, AnalysisPassesWhereDocumentedAndFindsTheKeptFaults) {
    bool found = false;
    for (int month = 1; month <= 12; ++month) {
        const QStringList prefeitura = analysis(db(), month, 1, &found);
        EXPECT_EQ(found, month == 11) << "mês " << month << "\n" << prefeitura.join('\n').toStdString();
        for (int entity : {2, 3}) {
            analysis(db(), month, entity, &found);
            EXPECT_FALSE(found) << "mês " << month << ", entidade " << entity;
        }
    }

    // November: seven checks find the month's faults.
    const QStringList nov = analysis(db(), 11, 1, &found);
    EXPECT_EQ(checksPassed(nov), 6);
    EXPECT_TRUE(hasLine(nov, "Fornecedor: ", " - Comercial Horizonte de Materiais Ltda com o CNPJ inválido"));
    EXPECT_TRUE(hasLine(nov, "Fornecedor: ", " - Pedro Henrique Lima Falcão com o CPF inválido"));
    EXPECT_TRUE(hasLine(nov, "Empenho: ", "/OR com o campo \"Obra\" não informado"));
    EXPECT_TRUE(hasLine(nov, "Encontrados Empenhos de Reforço dentro do mês."));
    EXPECT_TRUE(hasLine(nov, "Empenho: ", " - Unid.Executora da Obra (0204001) diferente da Unid.Executora do Empenho (0203001)"));
    EXPECT_TRUE(hasLine(nov, "Contrato: 0010/16 com a Data de Publicação ("));
    EXPECT_TRUE(hasLine(nov, "Ordem de Pagamento: ", " com o Valor de Pagamento não pode ser igual ao Valor de Desconto."));
    EXPECT_TRUE(hasLine(nov, "Ordem de Pagamento: ", " com o campo Histórico vazio."));

    // The pension fund: six checks find its registers' faults in any month.
    const QStringList fund = analysis(db(), 3, 4, &found);
    EXPECT_TRUE(found);
    EXPECT_EQ(checksPassed(fund), 7);
    EXPECT_TRUE(hasLine(fund, "Obra: 000005/2016 com o campo \"Situação\" não informado"));
    EXPECT_TRUE(hasLine(fund, "Obra: 000005/2016 com o campo \"Latitude Inicial\" inválido"));
    EXPECT_FALSE(fund.filter(QStringLiteral(") diferente do fornecedor do contrato (")).isEmpty());
    EXPECT_TRUE(hasLine(fund, "Contrato: 0011/16 com a Data Inicial maior que a Data Final da Vigência."));
    EXPECT_TRUE(hasLine(fund, "Ficha Extra: ", " sem informção do SubTipo."));
    EXPECT_TRUE(hasLine(fund, "Empenho: ", " com Unidade Executora inválida."));
    EXPECT_TRUE(hasLine(fund, "Conta ZUNA: 456789 --- Conta no SICOM: 456789"));
}

TEST_F(SampleMunicipality, MarchOfThePrefeituraGivesEveryMonthlyFileRecords) {
    const Params m{1, 3};  // entity, month
    const std::vector<std::pair<const char*, QString>> files{
        {"REC", "SELECT COUNT(*) AS N FROM RECEIT Z INNER JOIN RECDIS R ON R.FICHA = Z.FICHA WHERE R.EMPRESA = ? "
                "AND R.EXTRA = 'N' AND EXTRACT(MONTH FROM Z.DTLAN) = ? AND Z.VAREC > 0"},
        {"REC deduções", "SELECT COUNT(*) AS N FROM RECEIT Z INNER JOIN RECDIS R ON R.FICHA = Z.FICHA WHERE R.EMPRESA = ? "
                         "AND R.EXTRA = 'N' AND EXTRACT(MONTH FROM Z.DTLAN) = ? AND R.COD_MS STARTING WITH '9'"},
        {"ARC", "SELECT COUNT(*) AS N FROM (SELECT R.COD_MS FROM RECEIT Z INNER JOIN RECDIS R ON R.FICHA = Z.FICHA "
                "WHERE R.EMPRESA = ? AND R.EXTRA = 'N' AND R.COD_MS NOT STARTING WITH '9' "
                "AND EXTRACT(MONTH FROM Z.DTLAN) = ? GROUP BY R.COD_MS HAVING SUM(Z.VAREC) < 0)"},
        {"AOC", "SELECT COUNT(*) AS N FROM DESALD A INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN CADDECRETO D "
                "ON D.DECRETO = A.DECRETO WHERE B.EMPRESA = ? AND EXTRACT(MONTH FROM A.DTLAN) = ?"},
        {"AOC 90", "SELECT COUNT(*) AS N FROM CADDECRETO A INNER JOIN DESALD B ON B.DECRETO = A.DECRETO INNER JOIN DESDIS C "
                   "ON C.FICHA = B.FICHA WHERE C.EMPRESA = ? AND EXTRACT(MONTH FROM A.DTLAN) = ? AND A.LEI IS NOT NULL "
                   "AND A.LEI <> (SELECT PARAMORC.LEI FROM PARAMORC) AND C.DOTAC > 0"},
        {"AOC 91", "SELECT COUNT(*) AS N FROM CADDECRETO A INNER JOIN DESALD B ON B.DECRETO = A.DECRETO INNER JOIN DESDIS C "
                   "ON C.FICHA = B.FICHA WHERE C.EMPRESA = ? AND EXTRACT(MONTH FROM A.DTLAN) = ? AND A.LEI IS NOT NULL "
                   "AND A.LEI <> (SELECT PARAMORC.LEI FROM PARAMORC) AND C.DOTAC = 0 AND C.CREDITO = 'ES'"},
        {"EMP", "SELECT COUNT(*) AS N FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA WHERE B.EMPRESA = ? "
                "AND EXTRACT(MONTH FROM A.DATAE) = ? AND B.EXTRA = 'N' AND A.VADEM > 0 AND A.REFORCO = 'N'"},
        {"EMP obras", "SELECT COUNT(*) AS N FROM DESPES A INNER JOIN DESDIS B ON B.FICHA = A.FICHA INNER JOIN CADOBRA E "
                      "ON E.SEQUENCIAL = A.CODOBRA WHERE B.EMPRESA = ? AND EXTRACT(MONTH FROM A.DATAE) = ? AND A.VADEM > 0"},
        {"ANL", "SELECT COUNT(*) AS N FROM DESPES A INNER JOIN DESPES DES ON DES.PKEMP = A.PKEMPA INNER JOIN DESDIS B "
                "ON B.FICHA = A.FICHA WHERE B.EMPRESA = ? AND EXTRACT(MONTH FROM A.DATAE) = ? AND B.EXTRA = 'N' "
                "AND A.VADEM < 0"},
        {"LQD", "SELECT COUNT(*) AS N FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN DESDIS C "
                "ON C.FICHA = B.FICHA WHERE C.EMPRESA = ? AND EXTRACT(MONTH FROM A.DATAE) = ? AND A.VADEM > 0 "
                "AND C.EXTRA = 'N'"},
        {"LQD restos", "SELECT COUNT(*) AS N FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN DESDIS C "
                       "ON C.FICHA = B.FICHA INNER JOIN TABORGAO T ON T.PODER = SUBSTRING(B.CODLO_ANT FROM 1 FOR 2) "
                       "AND T.ORGAO = SUBSTRING(B.CODLO_ANT FROM 3 FOR 2) WHERE C.EMPRESA = ? "
                       "AND EXTRACT(MONTH FROM A.DATAE) = ? AND A.VADEM > 0 AND C.BALCO LIKE '3211%'"},
        {"ALQ", "SELECT COUNT(*) AS N FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN DESDIS C "
                "ON C.FICHA = B.FICHA INNER JOIN VIEWLIQ E ON E.PKEMP = A.PKEMP AND E.NUMSUB = A.NUMSUBA "
                "WHERE C.EMPRESA = ? AND EXTRACT(MONTH FROM A.DATAE) = ? AND A.VADEM < 0 AND C.EXTRA = 'N'"},
        {"EXT entradas", "SELECT COUNT(*) AS N FROM RECEIT A INNER JOIN RECDIS B ON B.FICHA = A.FICHA INNER JOIN EXTRA C "
                         "ON C.EXTRA = B.FICHA_EXTRA AND C.EMPRESA = B.EMPRESA WHERE B.EMPRESA = ? "
                         "AND EXTRACT(MONTH FROM A.DTLAN) = ? AND B.EXTRA = 'S'"},
        {"EXT saídas", "SELECT COUNT(*) AS N FROM RATEIO_PAGAMENTO A INNER JOIN DESPES E ON E.PKEMP = A.PKEMP "
                       "INNER JOIN DESDIS B ON B.FICHA = E.FICHA INNER JOIN EXTRA C ON C.EXTRA = B.FICHA_EXTRA "
                       "AND C.EMPRESA = B.EMPRESA WHERE B.EMPRESA = ? AND EXTRACT(MONTH FROM A.DTLAN) = ? "
                       "AND B.EXTRA = 'S' AND B.BALCO NOT LIKE '3211%' AND A.VALOR > 0"},
        {"OPS", "SELECT COUNT(*) AS N FROM RATEIO_PAGAMENTO A INNER JOIN ORDPAG H ON H.ORDPG = A.ORDPG INNER JOIN DESPES E "
                "ON E.PKEMP = A.PKEMP INNER JOIN DESDIS B ON B.FICHA = E.FICHA WHERE B.EMPRESA = ? "
                "AND EXTRACT(MONTH FROM A.DTLAN) = ? AND A.VALOR > 0 AND B.EXTRA = 'N'"},
        {"OPS caixa", "SELECT COUNT(*) AS N FROM RATEIO_PAGAMENTO A INNER JOIN DESPES E ON E.PKEMP = A.PKEMP "
                      "INNER JOIN DESDIS B ON B.FICHA = E.FICHA INNER JOIN DESCON F ON F.CONTA = A.CONTA "
                      "WHERE B.EMPRESA = ? AND EXTRACT(MONTH FROM A.DTLAN) = ? AND A.VALOR > 0 "
                      "AND F.BALCO LIKE '3111%' AND A.CHEQN <> 'DESCONTO'"},
        {"OPS retenções", "SELECT COUNT(*) AS N FROM DESCSUB A INNER JOIN SUBORD B ON B.PKEMP = A.PKEMP AND B.NUMSUB = A.NUMSUB "
                          "INNER JOIN DESPES C ON C.PKEMP = A.PKEMP INNER JOIN DESDIS D ON D.FICHA = C.FICHA "
                          "INNER JOIN ORDPAG I ON I.ORDPG = B.ORDPG WHERE D.EMPRESA = ? "
                          "AND EXTRACT(MONTH FROM I.DTPAG) = ? AND A.COMP = 'S'"},
        {"OPS restos", "SELECT COUNT(*) AS N FROM RATEIO_PAGAMENTO A INNER JOIN DESPES E ON E.PKEMP = A.PKEMP "
                       "INNER JOIN DESDIS B ON B.FICHA = E.FICHA WHERE B.EMPRESA = ? AND EXTRACT(MONTH FROM A.DTLAN) = ? "
                       "AND A.VALOR > 0 AND B.BALCO LIKE '3211%'"},
        {"AOP", "SELECT COUNT(*) AS N FROM RATEIO_PAGAMENTO A INNER JOIN DESPES E ON E.PKEMP = A.PKEMP INNER JOIN DESDIS G "
                "ON G.FICHA = E.FICHA INNER JOIN DESCON H ON H.CONTA = A.CONTA LEFT JOIN SUBORD S ON S.PKEMP = A.PKEMP "
                "AND S.NUMSUB = A.NUMSUB AND S.ORDPG = A.ORDPG LEFT JOIN DESSUB DS ON DS.PKEMP = S.PKEMP "
                "AND DS.NUMSUBA = S.NUMSUB LEFT JOIN RATEIO_PAGAMENTO D ON D.PKEMP = S.PKEMP AND D.NUMSUB = DS.NUMSUB "
                "LEFT JOIN ORDPAG I ON I.ORDPG = D.ORDPG WHERE D.EMPRESA = ? AND EXTRACT(MONTH FROM A.DTLAN) = ? "
                "AND A.VALOR < 0 AND G.EXTRA = 'N' AND E.TPEM <> 'DA' AND I.ORDPG IS NOT NULL"},
        {"RSP pagos", "SELECT COUNT(*) AS N FROM RATEIO_PAGAMENTO Z INNER JOIN DESPES Y ON Y.PKEMP = Z.PKEMP "
                      "INNER JOIN DESDIS W ON W.FICHA = Y.FICHA WHERE W.BALCO LIKE '3211%' AND W.EMPRESA = ? "
                      "AND EXTRACT(MONTH FROM Z.DTLAN) = ? AND EXTRACT(YEAR FROM Y.DATAE) < 2016"},
        {"RSP inscritos", "SELECT COUNT(*) AS N FROM DESPES B INNER JOIN DESDIS C ON C.FICHA = B.FICHA WHERE "
                          "C.BALCO LIKE '3211%' AND C.EMPRESA = ? AND EXTRACT(MONTH FROM B.DT_INSERIR) = ? AND B.VADEM > 0"},
        {"CON", "SELECT COUNT(*) AS N FROM DESPES E INNER JOIN CONTRATOS A ON A.CODIGO = E.CONTRATO INNER JOIN DESDIS B "
                "ON B.FICHA = E.FICHA INNER JOIN DESFOR D ON D.CODIF = A.CODIF WHERE B.EMPRESA = ? "
                "AND EXTRACT(MONTH FROM E.DATAE) = ? AND E.VADEM > 0 AND B.EXTRA = 'N'"},
        {"CON 11/21/22", "SELECT COUNT(*) AS N FROM DESPES E INNER JOIN CONTRATOS A ON A.CODIGO = E.CONTRATO "
                         "INNER JOIN CADOBRA H ON H.SEQUENCIAL = A.NUMOBRA INNER JOIN CONTRATOSADITAMENTO J "
                         "ON J.CONTRATO = A.CODIGO INNER JOIN DESDIS B ON B.FICHA = E.FICHA WHERE B.EMPRESA = ? "
                         "AND EXTRACT(MONTH FROM J.DTLAN) = ? AND EXTRACT(MONTH FROM E.DATAE) = 3 AND E.ANULA = 0 "
                         "AND J.VALOR > 0"},
        {"CON 23", "SELECT COUNT(*) AS N FROM DESPES E INNER JOIN CONTRATOS A ON A.CODIGO = E.CONTRATO "
                   "INNER JOIN CONTRATOSADITAMENTO J ON J.CONTRATO = A.CODIGO INNER JOIN DESDIS B ON B.FICHA = E.FICHA "
                   "WHERE B.EMPRESA = ? AND EXTRACT(MONTH FROM A.DTANULA) = ? AND EXTRACT(MONTH FROM E.DATAE) = 3 "
                   "AND E.VADEM > 0"},
        {"NTF", "SELECT COUNT(*) AS N FROM NOTA A INNER JOIN VIEWLIQ F ON F.PKEMP = A.PKEMP AND F.NUMSUB = A.NUMSUB "
                "INNER JOIN DESPES E ON E.PKEMP = F.PKEMP INNER JOIN DESDIS B ON B.FICHA = E.FICHA "
                "WHERE B.EMPRESA = ? AND EXTRACT(MONTH FROM F.DATAE) = ? AND A.VALOR > 0"},
    };
    for (const auto& [file, sql] : files) EXPECT_GT(count(sql, m), 0) << file;
    EXPECT_GT(count("SELECT COUNT(*) AS N FROM DESDIS WHERE EMPRESA = ? AND EXTRA = 'N' AND DOTAC > 0", {1}), 0) << "DSP";
    EXPECT_GT(count("SELECT COUNT(*) AS N FROM CADOBRA C INNER JOIN TABORGAO T ON T.PODER = SUBSTRING(C.CODLO FROM 1 FOR 2) "
                    "AND T.ORGAO = SUBSTRING(C.CODLO FROM 3 FOR 2) WHERE C.EMPRESA = ?",
                    {1}),
              0)
        << "COB";
    EXPECT_GT(count("SELECT COUNT(*) AS N FROM DESCON WHERE EMPRESA = ? AND BALCO LIKE '3111%'", {1}), 0) << "CTB caixa";
    EXPECT_GT(count("SELECT COUNT(*) AS N FROM DESCON WHERE EMPRESA = ? AND BALCO LIKE '3114%'", {1}), 0) << "CTB aplicação";
}

TEST_F(SampleMunicipality, CourtTablesParseAndHoldTheCodesTheDatabaseUses) {
    const QString folder = freshDir(QStringLiteral("court_tables"));
    sample::writeCourtTables(folder);

    // Every file is a client-dataset packet in UTF-8; its rows by field.
    auto load = [&](const QString& name) {
        QFile file(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>")) << name.toStdString();
        QXmlStreamReader xml(bytes);
        QStringList fields;
        std::vector<std::map<QString, QString>> rows;
        bool packet = false, metadata = false, rowdata = false;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("DATAPACKET")) packet = true;
            if (xml.name() == QLatin1String("METADATA")) metadata = true;
            if (xml.name() == QLatin1String("ROWDATA")) rowdata = true;
            if (xml.name() == QLatin1String("FIELD")) {
                fields << xml.attributes().value(QLatin1String("attrname")).toString();
                EXPECT_EQ(xml.attributes().value(QLatin1String("fieldtype")), QLatin1String("string"));
            }
            if (xml.name() == QLatin1String("ROW")) {
                std::map<QString, QString> row;
                for (const auto& a : xml.attributes()) row[a.name().toString()] = a.value().toString();
                rows.push_back(row);
            }
        }
        EXPECT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
        EXPECT_TRUE(packet && metadata && rowdata) << name.toStdString();
        EXPECT_FALSE(rows.empty()) << name.toStdString();
        for (const auto& row : rows) EXPECT_EQ(static_cast<int>(row.size()), fields.size()) << name.toStdString();
        return rows;
    };
    auto codes = [&](const QString& name, const QString& field) {
        std::set<QString> out;
        for (const auto& row : load(name)) out.insert(row.at(field));
        return out;
    };

    // Revenue rubrics: the court code without points, a deduction's also
    // without its second character; the fichas carry analytic ones only.
    std::map<QString, QString> rubrics, deductions;  // rubric -> type
    for (const auto& row : load(QStringLiteral("MS_Receitas.xml"))) {
        const QString code = row.at("CODIGO");
        EXPECT_TRUE(code.contains(QLatin1Char('.')));
        EXPECT_FALSE(row.at("ESPECIFICACAO").isEmpty());
        rubrics[QString(code).remove(QLatin1Char('.'))] = row.at("TIPO");
        deductions[QString(code.left(1) + code.mid(2)).remove(QLatin1Char('.'))] = row.at("TIPO");
    }
    CourtTableCheck check(folder);
    for (const Row& r : db().query("SELECT DISTINCT COD_MS FROM RECDIS WHERE EXTRA = 'N'")) {
        const QString rubric = r.text("COD_MS");
        EXPECT_TRUE(check.Valida_Campos_Arquivos(rubric, "R")) << rubric.toStdString();
        EXPECT_EQ((rubric.startsWith('9') ? deductions : rubrics)[rubric], QStringLiteral("Analítica")) << rubric.toStdString();
    }
    EXPECT_EQ(rubrics[QStringLiteral("900000000")], QStringLiteral("Sintética"));
    EXPECT_EQ(rubrics[QStringLiteral("917220100")], QStringLiteral("Sintética"));

    // Sources of funds, functions and sub-functions, as the run checks them.
    EXPECT_FALSE(codes(QStringLiteral("MS_fonte_recursos_indireta_fundos.xml"), QStringLiteral("Codigo")).empty());
    for (const Row& r : db().query("SELECT DISTINCT FONGRUPO FROM DESDIS WHERE EXTRA = 'N'"))
        EXPECT_TRUE(check.Valida_Campos_Arquivos(QStringLiteral("%1").arg(r.integer("FONGRUPO"), 2, 10, QLatin1Char('0')), "F"))
            << r.integer("FONGRUPO");
    for (const Row& r : db().query("SELECT FUNCAO, SUBFUNCAO FROM DESDIS WHERE EXTRA = 'N' UNION "
                                   "SELECT FUNCAO, SUBFUNCAO FROM PPA_ACOES")) {
        EXPECT_TRUE(check.Valida_Campos_Arquivos(r.text("FUNCAO"), "FC")) << r.text("FUNCAO").toStdString();
        EXPECT_TRUE(check.Valida_Campos_Arquivos(r.text("SUBFUNCAO"), "SF")) << r.text("SUBFUNCAO").toStdString();
    }

    const QString municipality = db().query("SELECT COD_MUNIC FROM CADCLI").first().text("COD_MUNIC");
    std::map<QString, QString> organs;  // organ code -> type, of the sample's municipality
    for (const auto& row : load(QStringLiteral("MS_municipio_orgaos.xml")))
        if (row.at("CodMunicipio") == municipality) organs[row.at("CodOrgao")] = row.at("CodTipoOrgao");
    for (const Row& r : db().query("SELECT CODAUDESP, TIPO_TCE FROM TABEMPRESA"))
        EXPECT_EQ(organs[r.text("CODAUDESP")], r.text("TIPO_TCE")) << r.text("CODAUDESP").toStdString();

    const auto catecs = codes(QStringLiteral("MS_TabCatec.xml"), QStringLiteral("CATEC"));
    for (const Row& r : db().query("SELECT DISTINCT CATEC FROM DESDIS WHERE EXTRA = 'N' UNION SELECT CATEC FROM TABCATEC"))
        EXPECT_TRUE(catecs.count(r.text("CATEC"))) << r.text("CATEC").toStdString();
    const std::pair<const char*, const char*> parts[] = {{"MS_TabCategoria.xml", "CATEGORIA"},
                                                        {"MS_TabGrupo.xml", "GRUPO"},
                                                        {"MS_TabModalidade.xml", "MODALIDADE"},
                                                        {"MS_TabElemento.xml", "ELEMENTO"}};
    for (const auto& [file, field] : parts) {
        const auto known = codes(QString::fromLatin1(file), QString::fromLatin1(field));
        for (const Row& r : db().query(QStringLiteral("SELECT DISTINCT %1 AS C FROM DESDIS WHERE EXTRA = 'N'").arg(QLatin1String(field))))
            EXPECT_TRUE(known.count(r.text("C"))) << file << " " << r.text("C").toStdString();
    }
}

TEST(DataPacketWriter, EscapesValuesAndKeepsTheirText) {
    const QString path = freshDir(QStringLiteral("datapacket")) + QStringLiteral("/t.xml");
    sample::DataPacketWriter t({{"CODIGO", 10}, {"NOME", 60}});
    const QString tricky = QStringLiteral("Obras & \"Serviços\" <Urbanos> 'São José'");
    t.addRow({QStringLiteral("01"), tricky});
    t.save(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    QString nome;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("ROW"))
            nome = xml.attributes().value(QLatin1String("NOME")).toString();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(nome, tricky);
    EXPECT_THROW(t.addRow({QStringLiteral("só um")}), std::invalid_argument);
}
