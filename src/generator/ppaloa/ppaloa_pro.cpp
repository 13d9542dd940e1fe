/*
 * Writes the PRO file: one record "10" per program that has at least one counting action. Each
 * record holds the program's name, objective and the resources of the plan's four years, with
 * amendments in force added. Unlike AMP, amendments are summed by program only, not per action
 * key.
 */
#include "generator/ppaloa/ppaloa_pro.h"

#include "generator/field_format.h"
#include "generator/generation_context.h"
#include "generator/ppaloa/campos_ppaloa.h"

namespace prestador {

namespace {

// The resources of the plan's year n: those of the program's actions plus
// those of the amendments of its actions.
QString recursosDoAno(int n) {
    // For example, n 3 puts ANO3 in both sums and names the column TOTRECURSOS3ANO. The subquery
    // is correlated through B.PROGRAMA, and COALESCE turns a missing sum into zero.
    return QStringLiteral(
               "COALESCE(SUM(A.ANO%1),0) + COALESCE((SELECT SUM(Y.ANO%1) FROM PPA_ACAOALT Y "
               "INNER JOIN PPA_PROGRAMA H ON H.CODPROG = Y.CODPROG WHERE H.PROGRAMA = B.PROGRAMA AND %2),0) "
               "AS TOTRECURSOS%1ANO")
        .arg(n)
        .arg(alteracaoQueConta(QStringLiteral("Y")));
}

QString consultaProgramas() {
    // The objective comes from a scalar subquery cut to 230 characters, so it needs no GROUP BY
    // entry. The name is cut to 50 characters and grouped by that same expression.
    QString sql = QStringLiteral(
        "SELECT B.PROGRAMA AS CODPROGRAMA, CAST(SUBSTRING(C.NOME FROM 1 FOR 50) AS VARCHAR(50)) AS NOMEPROGRAMA, "
        "(SELECT CAST(SUBSTRING(H.OBJETIVO FROM 1 FOR 230) AS VARCHAR(230)) FROM TABPROGRAMA H "
        "WHERE H.PROGRAMA = B.PROGRAMA) AS OBJETIVO");
    for (int n = 1; n <= 4; ++n) sql += QStringLiteral(", ") + recursosDoAno(n);
    return sql + QStringLiteral(" FROM PPA_ACOES A INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG "
                                "INNER JOIN TABPROGRAMA C ON C.PROGRAMA = B.PROGRAMA WHERE ") +
           acaoQueConta(QStringLiteral("A")) +
           QStringLiteral(" GROUP BY B.PROGRAMA, SUBSTRING(C.NOME FROM 1 FOR 50) ORDER BY 1");
}

}  // namespace

void PPALOA_PROPPA_TXT(GenerationContext& ctx) {
    criaArquivo(ctx, FileSet::PpaLoa, QStringLiteral("PRO"));
    const Rows programas = ctx.db.query(consultaProgramas());
    gravaRegistros(ctx, programas, [&](const Row& programa) {
        CourtRecord r = ctx.out.record(QStringLiteral("10"));
        // Line breaks are removed from the name and objective and both are trimmed; the program
        // code and resource sums are set as the query returned them.
        r.set("CODPROGRAMA", programa.value("CODPROGRAMA"))
            .set("NOMEPROGRAMA", TiraEnter(programa.text("NOMEPROGRAMA")).trimmed())
            .set("OBJETIVO", TiraEnter(programa.text("OBJETIVO")).trimmed());
        for (const char* coluna : {"TOTRECURSOS1ANO", "TOTRECURSOS2ANO", "TOTRECURSOS3ANO", "TOTRECURSOS4ANO"})
            r.set(coluna, programa.value(coluna));
        return r;
    });
}

}  // namespace prestador
