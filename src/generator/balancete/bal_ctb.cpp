#include "generator/balancete/bal_ctb.h"

#include "common/funcoes.h"
#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/consulta_parametrizada.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/generation_context.h"

namespace prestador {

namespace {

const QString kArquivo = QStringLiteral("CTB");

// The balance (inflows less outflows) of the treasury entries Z of `contas`
// up to a limit. A side without entries counts as zero.
QString saldo(const QString& contas, const QString& limite) {
    return QStringLiteral(
               "(SELECT CAST(COALESCE(SUM(CAST(Z.CREDI AS NUMERIC(14,2))), 0)"
               " - COALESCE(SUM(CAST(Z.DEBIT AS NUMERIC(14,2))), 0) AS NUMERIC(14,2)) FROM ORDCAI Z WHERE ") +
           contas + QStringLiteral(" AND ") + limite + QLatin1Char(')');
}

// The bank accounts, each with its entries; then one line for every cash
// account of the entity, with the entries of all of them. The start of the
// month is `inicio`, a limit on the entries Z; the end, the months up to the
// month.
QString consulta(const QString& inicio) {
    const QString fim = QStringLiteral("EXTRACT(MONTH FROM Z.DTLAN) <= :MES");
    const QString daConta = QStringLiteral("Z.CONTA = A.CONTA");
    const QString doCaixa = QStringLiteral(
        "EXISTS (SELECT Y.CONTA FROM DESCON Y WHERE Y.CONTA = Z.CONTA AND Y.BALCO LIKE '3111%' AND Y.EMPRESA = :ENT)");
    return QStringLiteral(
               "SELECT 0 AS ORDEM, B.CODAUDESP AS CODORGAO, CAST(A.BANCO AS VARCHAR(3)) AS BANCO,"
               " CAST(COALESCE(A.AGENCIA, '0000-0') AS VARCHAR(6)) AS AGENCIA,"
               " CAST(A.CONTA AS VARCHAR(12)) AS CONTACORRENTE,"
               " CASE WHEN A.BALCO LIKE '3114%' THEN '02' ELSE '01' END AS TIPOCONTA,"
               " CAST(A.RECUR AS VARCHAR(30)) AS VERBA, ") +
           saldo(daConta, inicio) + QStringLiteral(" AS SALDOINICIAL, ") + saldo(daConta, fim) +
           QStringLiteral(
               " AS SALDOFINAL FROM DESCON A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA"
               " WHERE B.EMPRESA = :ENT AND A.BALCO NOT LIKE '3111%'"
               " UNION ALL "
               "SELECT FIRST 1 1, B.CODAUDESP, CAST('999' AS VARCHAR(3)), CAST('999999' AS VARCHAR(6)),"
               " CAST('999999999999' AS VARCHAR(12)), CAST('03' AS VARCHAR(2)), CAST('CAIXA' AS VARCHAR(30)), ") +
           saldo(doCaixa, inicio) + QStringLiteral(", ") + saldo(doCaixa, fim) +
           QStringLiteral(
               " FROM DESCON A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA"
               " WHERE B.EMPRESA = :ENT AND A.BALCO LIKE '3111%'"
               " ORDER BY 1, 5");
}

}  // namespace

void BAL_CTB_TXT(GenerationContext& ctx) {
    criaArquivoDoBalancete(ctx, kArquivo);
    // In January the month starts with the entries of the first day (the
    // balances brought from the year before); later, with every entry of the
    // months before it.
    static const ConsultaParametrizada deJaneiro(consulta(QStringLiteral("Z.DTLAN <= :ABERTURA")));
    static const ConsultaParametrizada dosOutrosMeses(
        consulta(QStringLiteral("EXTRACT(MONTH FROM Z.DTLAN) <= :MESANTERIOR")));
    const bool janeiro = ctx.mes.startsWith(QLatin1String("01"));
    const ConsultaParametrizada& contas = janeiro ? deJaneiro : dosOutrosMeses;

    QHash<QString, Value> valores = parametrosDoBalancete(ctx);
    valores.insert(QStringLiteral("ABERTURA"), QDate(ctx.exerc.trimmed().toInt(), 1, 1));
    valores.insert(QStringLiteral("MESANTERIOR"), ctx.mes.trimmed().toInt() - 1);

    ctx.registraSql(kArquivo, QStringLiteral("10"), contas.sql());
    gravaRegistros(ctx, contas.executa(ctx.db, valores), [&ctx](const Row& conta) {
        verificaOrgao(ctx, conta.text("CODORGAO"));
        CourtRecord r = ctx.out.record(QStringLiteral("10"));
        r.set("CODORGAO", conta.text("CODORGAO").trimmed())
            .set("BANCO", conta.value("BANCO"))
            .set("AGENCIA", Peganumero(conta.text("AGENCIA")))
            .set("CONTACORRENTE", Peganumero(conta.text("CONTACORRENTE")))
            .set("TIPOCONTA", conta.value("TIPOCONTA"))
            .set("VERBA", conta.value("VERBA"))
            .set("SALDOINICIAL", valor(conta, "SALDOINICIAL"))
            .set("SALDOFINAL", valor(conta, "SALDOFINAL"));
        return r;
    });
}

}  // namespace prestador
