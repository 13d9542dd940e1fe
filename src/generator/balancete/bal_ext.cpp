#include "generator/balancete/bal_ext.h"

#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/consulta_parametrizada.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/field_format.h"
#include "generator/generation_context.h"

namespace prestador {

namespace {

const QString kArquivo = QStringLiteral("EXT");

// ---- Record 10: the movements of the extra-budgetary fichas

// The columns of a movement, by which it is grouped: its day, the description,
// court type and sub-type of its extra-budgetary account and the entity's
// organ code. The movement's table is A, its ficha B.
const QString kChaveMovimento = QStringLiteral(
    "SELECT CAST(A.DTLAN AS DATE) AS DTLANCAMENTO, C.DESCRICAO AS DESCEXTRAORC, C.TIPO_TCE AS TIPOLANC,"
    " COALESCE(C.SUBTIPO_TCE, 0) AS SUBTIPOLANC, D.CODAUDESP AS CODORGAO, ");
const QString kContaExtra = QStringLiteral(
    " INNER JOIN EXTRA C ON C.EXTRA = B.FICHA_EXTRA AND C.EMPRESA = B.EMPRESA"
    " INNER JOIN TABEMPRESA D ON D.EMPRESA = B.EMPRESA");
const QString kDoMes = QStringLiteral(
    " AND EXTRACT(MONTH FROM A.DTLAN) = :MES AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI)"
    " AND D.EMPRESA = :ENT");

// Every movement of the month counts once, in its direction: a receipt enters
// and its annulment leaves; a payment leaves and its annulment enters. The
// payments of restos a pagar fichas are not extra-budgetary movements.
const QString kSqlMovimentos =
    QStringLiteral(
        "SELECT M.DTLANCAMENTO, M.DESCEXTRAORC, M.TIPOLANC, M.SUBTIPOLANC, M.CODORGAO, M.CATEGORIA,"
        " CAST(SUM(M.VALOR) AS NUMERIC(14,2)) AS VLLANCAMENTO FROM (") +
    kChaveMovimento +
    QStringLiteral("CASE WHEN A.VAREC > 0 THEN '0' ELSE '1' END AS CATEGORIA, ABS(A.VAREC) AS VALOR"
                   " FROM RECEIT A INNER JOIN RECDIS B ON B.FICHA = A.FICHA") +
    kContaExtra + QStringLiteral(" WHERE B.EXTRA = 'S' AND A.VAREC <> 0") + kDoMes + QStringLiteral(" UNION ALL ") +
    kChaveMovimento +
    QStringLiteral("CASE WHEN A.VALOR > 0 THEN '1' ELSE '0' END AS CATEGORIA, ABS(A.VALOR) AS VALOR"
                   " FROM RATEIO_PAGAMENTO A INNER JOIN DESPES E ON E.PKEMP = A.PKEMP"
                   " INNER JOIN DESDIS B ON B.FICHA = E.FICHA") +
    kContaExtra + QStringLiteral(" WHERE B.EXTRA = 'S' AND B.BALCO NOT LIKE '3211%' AND A.VALOR <> 0") + kDoMes +
    QStringLiteral(") M GROUP BY 1, 2, 3, 4, 5, 6 ORDER BY 1, 2, 3, 4, 5, 6");

// ---- Trailer: the treasury balances

// The balance (inflows less outflows) of the entity's cash, bank and linked
// accounts, entered on the opening day and up to the end of the month.
const QString kSqlSaldos = QStringLiteral(
    "SELECT CASE WHEN F.BALCO LIKE '3111%' THEN 'CAIXA'"
    " WHEN SUBSTRING(F.BALCO FROM 1 FOR 4) IN ('3112', '3113', '3114', '3115') THEN 'BANCO'"
    " WHEN SUBSTRING(F.BALCO FROM 1 FOR 3) IN ('312') THEN 'VINCULADO' END AS CONTA,"
    " CAST(COALESCE(SUM(CASE WHEN A.DTLAN = :ABERTURA THEN A.CREDI END), 0)"
    " - COALESCE(SUM(CASE WHEN A.DTLAN = :ABERTURA THEN A.DEBIT END), 0) AS NUMERIC(14,2)) AS SALDOEXERCANT,"
    " CAST(COALESCE(SUM(CASE WHEN A.DTLAN <= :FIMMES THEN A.CREDI END), 0)"
    " - COALESCE(SUM(CASE WHEN A.DTLAN <= :FIMMES THEN A.DEBIT END), 0) AS NUMERIC(14,2)) AS SALDOMESSEG"
    " FROM ORDCAI A INNER JOIN DESCON F ON F.CONTA = A.CONTA INNER JOIN TABEMPRESA D ON D.EMPRESA = F.EMPRESA"
    " WHERE D.EMPRESA = :ENT GROUP BY 1");

// An integer code with at least `casas` digits ("00" pattern).
QString codigo(qint64 n, int casas) {
    const QString digitos = QString::number(n < 0 ? -n : n).rightJustified(casas, QLatin1Char('0'));
    return n < 0 ? QLatin1Char('-') + digitos : digitos;
}

// The sub-type detail: the sub-type itself for the types that have
// sub-types (1: 1 to 4; 4: 1 to 3), "000" otherwise.
QString detalheDoSubtipo(qint64 tipo, qint64 subtipo) {
    const bool temSubtipo = (tipo == 1 && subtipo >= 1 && subtipo <= 4) || (tipo == 4 && subtipo >= 1 && subtipo <= 3);
    return codigo(temSubtipo ? subtipo : 0, 3);
}

void gravaSaldos(GenerationContext& ctx, const QHash<QString, Value>& valores) {
    static const ConsultaParametrizada saldos(kSqlSaldos);
    QHash<QString, Value> comDatas = valores;
    comDatas.insert(QStringLiteral("ABERTURA"), QDate(ctx.exerc.trimmed().toInt(), 1, 1));
    comDatas.insert(QStringLiteral("FIMMES"), ctx.fim());
    ctx.registraSql(kArquivo, QStringLiteral("99"), saldos.sql());

    CourtRecord r99 = ctx.out.trailerRecord();
    for (const char* conta : {"CAIXA", "BANCO", "VINCULADO"}) {
        r99.set(QStringLiteral("SALDOEXERCANT") + QLatin1String(conta), Decimal(0, 2));
        r99.set(QStringLiteral("SALDOMESSEG") + QLatin1String(conta), Decimal(0, 2));
    }
    for (const Row& s : saldos.executa(ctx.db, comDatas)) {
        const QString conta = s.text("CONTA").trimmed();
        if (conta.isEmpty()) continue;
        r99.set(QStringLiteral("SALDOEXERCANT") + conta, valor(s, "SALDOEXERCANT"));
        r99.set(QStringLiteral("SALDOMESSEG") + conta, valor(s, "SALDOMESSEG"));
    }
    ctx.out.writeTrailer(r99);
}

}  // namespace

void BAL_EXT_TXT(GenerationContext& ctx) {
    CourtFileWriter& out = ctx.out;
    criaArquivoDoBalancete(ctx, kArquivo);
    static const ConsultaParametrizada movimentos(kSqlMovimentos);
    const QHash<QString, Value> valores = parametrosDoBalancete(ctx);

    ctx.registraSql(kArquivo, QStringLiteral("10"), movimentos.sql());
    const Rows linhas = movimentos.executa(ctx.db, valores);
    const bool temRegistros = !linhas.empty();
    ctx.progress(0, linhas.size());

    for (int i = 0; i < linhas.size(); ++i) {
        const Row& m = linhas[i];
        verificaOrgao(ctx, m.text("CODORGAO"));
        const Decimal lancamento = valor(m, "VLLANCAMENTO").toDecimal();
        if (lancamento > Decimal(0, 2)) {
            const qint64 tipo = m.isNull("TIPOLANC") ? 0 : m.integer("TIPOLANC");
            const qint64 subtipo = m.integer("SUBTIPOLANC");
            CourtRecord r10 = out.record(QStringLiteral("10"));
            r10.set("CODORGAO", m.text("CODORGAO").trimmed())
                .set("CATEGORIA", m.value("CATEGORIA"))
                .set("TIPOLANC", codigo(tipo, 2))
                .set("SUBTIPOLANC", codigo(subtipo, 3))
                .set("SUBTIPO", detalheDoSubtipo(tipo, subtipo))
                .set("DTLANCAMENTO", m.value("DTLANCAMENTO"))
                .set("DESCEXTRAORC", TiraEnter(m.text("DESCEXTRAORC")))
                .set("VLLANCAMENTO", lancamento);
            out.write(r10);
        }
        ctx.progress(i + 1, linhas.size());
    }

    gravaSaldos(ctx, valores);
    out.Fechar_Arquivo(temRegistros);
}

}  // namespace prestador
