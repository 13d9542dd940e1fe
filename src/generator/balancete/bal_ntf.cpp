#include "generator/balancete/bal_ntf.h"

#include "common/funcoes.h"
#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/consulta_parametrizada.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/generation_context.h"

#include <QHash>

namespace prestador {

namespace {

const QString kArquivo = QStringLiteral("NTF");

// The invoices (A) with their liquidation (F), commitment (E), ficha (B),
// entity (C) and creditor (D).
const QString kTabelas = QStringLiteral(
    " FROM NOTA A LEFT JOIN VIEWLIQ F ON F.PKEMP = A.PKEMP AND F.NUMSUB = A.NUMSUB"
    " LEFT JOIN DESPES E ON E.PKEMP = F.PKEMP LEFT JOIN DESDIS B ON B.FICHA = E.FICHA"
    " LEFT JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA LEFT JOIN DESFOR D ON D.CODIF = E.CODIF");

// Liquidated in the month.
const QString kDoMes = QStringLiteral(
    " AND EXTRACT(MONTH FROM F.DATAE) = :MES AND EXTRACT(YEAR FROM F.DATAE) = (SELECT CADCLI.MEXER FROM CADCLI)");

// The invoices of the month per commitment, liquidation date and invoice
// (columns 1 to 24), with their sum; `sinal` keeps the positive or the
// negative sums. Restos a pagar take their classification from the codes of
// the commitment's exercise.
QString consultaNotas(const QString& sinal) {
    QString colunas;
    for (int i = 1; i <= 24; ++i) colunas += (i > 1 ? QStringLiteral(", ") : QString()) + QString::number(i);
    return QStringLiteral(
               "SELECT COALESCE(B.PROGRAMA, SUBSTRING(E.CFPRO_ANT FROM 8 FOR 4)) AS CODPROGRAMA,"
               " C.CODAUDESP AS CODORGAO,"
               " CASE WHEN B.BALCO LIKE '3211%' THEN SUBSTRING(E.CODLO_ANT FROM 3 FOR 2) ELSE B.ORGAO END AS ORG,"
               " TABORGAO.CODAUDESP AS CODUNIDADE,"
               " COALESCE(B.FUNCAO, SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2)) AS CODFUNCAO,"
               " COALESCE(B.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) AS CODSUBFUNCAO,"
               " COALESCE(SUBSTRING(B.PROJATIV FROM 1 FOR 1), SUBSTRING(E.CFPRO_ANT FROM 13 FOR 1)) AS NATUREZAACAO,"
               " COALESCE(SUBSTRING(B.PROJATIV FROM 2 FOR 3), SUBSTRING(E.CFPRO_ANT FROM 14 FOR 3)) AS NROPROJATIV,"
               " CAST(COALESCE(B.CATEGORIA || B.GRUPO || B.MODALIDADE || B.ELEMENTO,"
               " SUBSTRING(E.CATEC_ANT FROM 1 FOR 1) || SUBSTRING(E.CATEC_ANT FROM 3 FOR 1)"
               " || SUBSTRING(E.CATEC_ANT FROM 5 FOR 2) || SUBSTRING(E.CATEC_ANT FROM 8 FOR 2)) AS VARCHAR(6))"
               " AS ELEMENTODESPESA,"
               " COALESCE(B.DESDOBRO, '00') AS SUBELEMENTO, E.NEMPG AS NROEMPENHO,"
               " SUBSTRING(A.NOTA FROM 3 FOR 10) AS NFNUMERO, COALESCE(A.SERIE, '0') AS NFSERIE,"
               " COALESCE(A.CONTROLE, '0') AS NFAIDF, F.DATAE AS DATAEMISSAO, E.DATAE AS DTEMPENHO,"
               " D.NOME AS NOMECREDOR, CASE WHEN D.CODTIP = '1' THEN '2' ELSE '1' END AS TIPOCREDOR, D.CEP AS CEP,"
               " D.UF AS UFCREDOR, COALESCE(D.INSMF, 0) AS CPFCNPJ, COALESCE(D.INEST, 0) AS INSCEST,"
               " E.PROC AS NRPROCESSO, EXTRACT(YEAR FROM E.DATAE) AS ANOPROCESSO,"
               " COALESCE(SUM(A.VALOR), 0) AS NFVALORASSOCIADO, COALESCE(SUM(A.VALOR), 0) AS NFVALORTOTAL") +
           kTabelas +
           QStringLiteral(
               " LEFT JOIN TABORGAO ON TABORGAO.PODER ="
               " (CASE WHEN B.BALCO LIKE '3211%' THEN SUBSTRING(E.CODLO_ANT FROM 1 FOR 2) ELSE B.PODER END)"
               " AND TABORGAO.ORGAO ="
               " (CASE WHEN B.BALCO LIKE '3211%' THEN SUBSTRING(E.CODLO_ANT FROM 3 FOR 2) ELSE B.ORGAO END)"
               " WHERE C.EMPRESA = :ENT") +
           kDoMes + QStringLiteral(" GROUP BY ") + colunas + QStringLiteral(" HAVING COALESCE(SUM(A.VALOR), 0) ") +
           sinal + QStringLiteral(" 0 ORDER BY 11, 12, 13, 15, ") + colunas;
}

// Each invoice's total over all its commitments in the month, by its number,
// series and creditor's document as the invoice rows give them.
const QString kSqlTotais =
    QStringLiteral(
        "SELECT SUBSTRING(A.NOTA FROM 3 FOR 10) AS NOTA, COALESCE(A.SERIE, '0') AS SERIE,"
        " COALESCE(D.INSMF, 0) AS CNPJCPF, SUM(A.VALOR) AS VALORTOTAL") +
    kTabelas + QStringLiteral(" WHERE B.EMPRESA = :ENT") + kDoMes +
    QStringLiteral(
        " GROUP BY A.NOTA, COALESCE(A.SERIE, '0'), COALESCE(D.INSMF, 0) HAVING COALESCE(SUM(A.VALOR), 0) > 0"
        " ORDER BY A.NOTA, 2, 3");

const char* const kClassificacao[] = {"CODPROGRAMA", "CODORGAO",    "CODUNIDADE",      "CODFUNCAO",  "CODSUBFUNCAO",
                                      "NATUREZAACAO", "NROPROJATIV", "ELEMENTODESPESA", "SUBELEMENTO"};

// An invoice on a commitment, with its amount made positive: a negative
// invoice cancels the invoice with the same key.
QString chaveDaNota(const Row& nota, const Decimal& valor) {
    return chaveDasColunas(nota, {"CODPROGRAMA", "CODORGAO", "CODUNIDADE", "CODFUNCAO", "CODSUBFUNCAO", "NATUREZAACAO",
                                  "NROPROJATIV", "ELEMENTODESPESA", "SUBELEMENTO", "NROEMPENHO", "NFNUMERO",
                                  "NFSERIE"}) +
           valor.toString(2);
}

}  // namespace

void BAL_NTF_TXT(GenerationContext& ctx) {
    CourtFileWriter& out = ctx.out;
    criaArquivoDoBalancete(ctx, kArquivo);
    static const ConsultaParametrizada totais(kSqlTotais);
    static const ConsultaParametrizada negativas(consultaNotas(QStringLiteral("<")));
    static const ConsultaParametrizada notas(consultaNotas(QStringLiteral(">")));
    const QHash<QString, Value> valores = parametrosDoBalancete(ctx);

    QHash<QString, Value> totalDaNota;
    for (const Row& t : totais.executa(ctx.db, valores)) {
        const QString chave = chaveDasColunas(t, {"NOTA", "SERIE", "CNPJCPF"});
        if (!totalDaNota.contains(chave)) totalDaNota.insert(chave, valor(t, "VALORTOTAL"));
    }
    // The cancellations of the month not yet matched with an invoice.
    QHash<QString, int> cancelamentos;
    for (const Row& n : negativas.executa(ctx.db, valores))
        ++cancelamentos[chaveDaNota(n, -valor(n, "NFVALORTOTAL").toDecimal())];

    const Rows linhas = notas.executa(ctx.db, valores);
    const bool temRegistros = !linhas.empty();
    ctx.progress(0, linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const Row& nota = linhas[i];
        const Value valorDaNota = valor(nota, "NFVALORTOTAL");
        const auto cancelada = cancelamentos.find(chaveDaNota(nota, valorDaNota.toDecimal()));
        if (cancelada != cancelamentos.end() && *cancelada > 0) {
            --*cancelada;
            ctx.progress(i + 1, linhas.size());
            continue;
        }
        verificaOrgao(ctx, nota.text("CODORGAO"));
        verificaFuncao(ctx, nota.text("CODFUNCAO"));
        verificaSubFuncao(ctx, nota.text("CODSUBFUNCAO"));

        // An invoice whose total over the month is not positive (cancelled on
        // another commitment) is worth what it is on this one.
        const Value total =
            totalDaNota.value(chaveDasColunas(nota, {"NFNUMERO", "NFSERIE", "CPFCNPJ"}), valorDaNota);
        const QString serie = nota.text("NFSERIE");
        CourtRecord r = out.record(QStringLiteral("10"));
        for (const char* coluna : kClassificacao) r.set(coluna, nota.text(coluna).trimmed());
        r.set("NROEMPENHO", nota.value("NROEMPENHO"))
            .set("NOTA", Peganumero(nota.text("NFNUMERO")))
            .set("NFSERIE", serie.trimmed().isEmpty() ? QStringLiteral("0") : serie)
            .set("NFAIDF", nota.value("NFAIDF"))
            .set("DATAEMISSAO", nota.value("DATAEMISSAO"))
            .set("VALORTOTAL", total)
            .set("NFVALORASSOCIADO", valor(nota, "NFVALORASSOCIADO"))
            .set("CPFCNPJ", nota.value("CPFCNPJ"))
            .set("INSCEST", nota.value("INSCEST"))
            .set("CEP", Peganumero(nota.text("CEP")).left(8))
            .set("UFCREDOR", nota.value("UFCREDOR"))
            .set("NOMECREDOR", nota.value("NOMECREDOR"));
        preencheData(r, "DTEMPENHO", nota, "DTEMPENHO");
        out.write(r);
        ctx.progress(i + 1, linhas.size());
    }

    out.writeTrailer();
    out.Fechar_Arquivo(temRegistros);
}

}  // namespace prestador
