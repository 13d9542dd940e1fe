/*
 * Writes the AMP file of the PPA/LOA set. One query groups the plan's counting actions by program,
 * organ code, unit, function, sub-function and project or activity, adding each year's amendments
 * through correlated subqueries. Each row is validated, then stored in ctx.acoesAmp with its four
 * resource years, and its record "10" is built. The DSP writer looks actions up in that store, so
 * it depends on this file having been written first in the same run.
 */
#include "generator/ppaloa/ppaloa_amp.h"

#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/field_format.h"
#include "generator/generation_context.h"
#include "generator/ppaloa/campos_ppaloa.h"

namespace prestador {

namespace {

// The plan's year n of a goal (META) or of the resources (ANO): the actions'
// own plus the amendments of the actions of the same program, organ code,
// budget organ, function, sub-function and project or activity.
QString doAno(const char* coluna, int n, const char* nome) {
    // For example, coluna "ANO", n 2 and nome "RECURSOS" give SUM(A.ANO2) plus the amendments'
    // SUM(Y.ANO2), named RECURSOS2ANO. The subquery is correlated to the outer group through B, D
    // and A, and COALESCE turns a group without amendments into an added zero.
    const QString doAno = QLatin1String(coluna) + QString::number(n);
    return QStringLiteral(
               "COALESCE(SUM(A.%1),0) + COALESCE((SELECT SUM(Y.%1) FROM PPA_ACAOALT Y "
               "INNER JOIN PPA_PROGRAMA W ON W.CODPROG = Y.CODPROG "
               "INNER JOIN PPA_ACOES K ON K.CODACAO = Y.CODACAO "
               "INNER JOIN TABEMPRESA X ON X.EMPRESA = K.EMPRESA "
               "WHERE W.PROGRAMA = B.PROGRAMA AND X.CODAUDESP = D.CODAUDESP AND K.ORGAO = A.ORGAO "
               "AND K.FUNCAO = A.FUNCAO AND K.SUBFUNCAO = A.SUBFUNCAO AND K.PROJATIV = A.PROJATIV AND %2),0) AS ")
               .arg(doAno, alteracaoQueConta(QStringLiteral("Y"))) +
           QLatin1String(nome) + QString::number(n) + QStringLiteral("ANO");
}

QString consultaAcoes() {
    // NATUREZAACAO is the first character of PROJATIV and NROPROJATIV the following characters
    // cast to three. The budget sphere is '2' for functions 08, 09, 10 and 77 and '1' otherwise.
    QString sql = QStringLiteral(
        "SELECT B.PROGRAMA AS CODPROGRAMA, D.CODAUDESP AS CODORGAO, TABORGAO.CODAUDESP AS CODUNIDADE, "
        "A.FUNCAO AS CODFUNCAO, A.SUBFUNCAO AS CODSUBFUNCAO, "
        "CAST(SUBSTRING(A.PROJATIV FROM 1 FOR 1) AS VARCHAR(1)) AS NATUREZAACAO, "
        "CAST(SUBSTRING(A.PROJATIV FROM 2 FOR 4) AS VARCHAR(3)) AS NROPROJATIV, "
        "CASE WHEN A.FUNCAO IN ('08','09','10','77') THEN '2' ELSE '1' END AS ESFERAORCAMENTARIA, "
        "E.NOME AS DESCACAODETALHADA, CAST(SUBSTRING(E.INDICADOR FROM 1 FOR 30) AS VARCHAR(30)) AS DESCACAOREDUZIDA, "
        "CAST(SUBSTRING(F.DESCRICAO FROM 1 FOR 15) AS VARCHAR(15)) AS UNIDADEMEDIDA");
    // Goals come before resources, so the columns run METAS1ANO to METAS4ANO and then RECURSOS1ANO
    // to RECURSOS4ANO.
    for (int n = 1; n <= 4; ++n) sql += QStringLiteral(", ") + doAno("META", n, "METAS");
    for (int n = 1; n <= 4; ++n) sql += QStringLiteral(", ") + doAno("ANO", n, "RECURSOS");
    // Every outer column the amendment subqueries use, A.ORGAO included, is in the GROUP BY.
    // Ordering by columns 1 to 7 sorts rows by the same seven values that AcoesAmp stores as the
    // key.
    return sql +
           QStringLiteral(" FROM PPA_ACOES A INNER JOIN PPA_PROGRAMA B ON B.CODPROG = A.CODPROG "
                          "INNER JOIN TABPROGRAMA C ON C.PROGRAMA = B.PROGRAMA "
                          "INNER JOIN TABEMPRESA D ON D.EMPRESA = A.EMPRESA "
                          "INNER JOIN TABPROJATIV E ON E.PROJATIV = A.PROJATIV "
                          "INNER JOIN CADUNIMEDIDA F ON F.SIGLA = E.UNIDADE "
                          "INNER JOIN TABORGAO ON TABORGAO.PODER = A.PODER AND TABORGAO.ORGAO = A.ORGAO WHERE ") +
           acaoQueConta(QStringLiteral("A")) +
           QStringLiteral(" GROUP BY B.PROGRAMA, D.CODAUDESP, TABORGAO.CODAUDESP, A.ORGAO, A.SUBFUNCAO, A.FUNCAO, "
                          "A.PROJATIV, E.NOME, E.INDICADOR, F.DESCRICAO ORDER BY 1,2,3,4,5,6,7");
}

// The four resource column names are used both to store the action and to fill the record, so both
// read the same columns.
const char* const kRecursos[] = {"RECURSOS1ANO", "RECURSOS2ANO", "RECURSOS3ANO", "RECURSOS4ANO"};

// A description that must not be empty; the text as the record holds it.
QString descricao(GenerationContext& ctx, const Row& acao, const char* coluna, const QString& campo,
                  const QString& mensagem, const QString& resolver) {
    // Line breaks are removed and the text trimmed before the emptiness check, so a description
    // holding only spaces or line breaks is logged as empty. The record still receives the
    // cleaned, possibly empty text.
    const QString texto = TiraEnter(acao.text(coluna)).trimmed();
    if (texto.isEmpty()) ctx.out.logError(campo, mensagem, resolver);
    return texto;
}

}  // namespace

void PPALOA_AMPPPA_TXT(GenerationContext& ctx) {
    // The file is created and the duplicate organ check runs before any record is built.
    criaArquivo(ctx, FileSet::PpaLoa, QStringLiteral("AMP"));
    verificaOrgaoDuplicado(ctx);
    const Rows acoes = ctx.db.query(consultaAcoes());
    // The store is cleared before rows are added, so a later generation in the same context does
    // not keep the actions of an earlier AMP.
    ctx.acoesAmp.limpa();

    gravaRegistros(ctx, acoes, [&](const Row& acao) {
        verificaOrgao(ctx, acao.text("CODORGAO"));
        const QString detalhada =
            descricao(ctx, acao, "DESCACAODETALHADA", QStringLiteral("Descrição Ação Detalhada"),
                      QStringLiteral("A descrição da Ação Detalhada não pode ser vazio"),
                      QStringLiteral("Módulo PPA/LDO > Tabelas Auxiliares > Proj.Ativ. > Campo Descrição"));
        const QString reduzida =
            descricao(ctx, acao, "DESCACAOREDUZIDA", QStringLiteral("Descrição Ação Reduzida"),
                      QStringLiteral("A descrição da ação reduzida não pode ser vazio"),
                      QStringLiteral("Módulo PPA/LDO > Tabelas Auxiliares > Proj.Ativ. > Campo Indicador"));
        const QString unidade =
            descricao(ctx, acao, "UNIDADEMEDIDA", QStringLiteral("Unidade Medida"),
                      QStringLiteral("A unidade de medida não pode ser vazio"),
                      QStringLiteral("Módulo PPA/LDO > Tabelas Auxiliares > Proj.Ativ. > Campo Unid.Medida"));
        verificaFuncao(ctx, acao.text("CODFUNCAO"));
        verificaSubFuncao(ctx, acao.text("CODSUBFUNCAO"));

        // The key comes from the row's seven key columns as texts, the same way DSP builds its
        // lookup key from its own allocation rows. An empty or invalid description does not
        // prevent the action from being stored.
        AcoesAmp::Acao guardada{AcoesAmp::chaveDe(acao), {}};
        // Each resource goes through valor before it is stored. These four values are what DSP
        // compares a budget against, indexed by the exercise's year of the plan.
        for (int i = 0; i < 4; ++i) guardada.recursos[i] = valor(acao, kRecursos[i]).toDecimal();
        ctx.acoesAmp.adiciona(guardada);

        CourtRecord r = ctx.out.record(QStringLiteral("10"));
        preencheAcao(r, acao);
        r.set("ESFERAORCAMENTARIA", acao.value("ESFERAORCAMENTARIA"))
            .set("DESCACAODETALHADA", detalhada)
            .set("DESCACAOREDUZIDA", reduzida)
            .set("UNIDADEMEDIDA", unidade);
        // Goals are set as the query returned them, while resources pass through valor, just as
        // they did when stored.
        for (const char* coluna : {"METAS1ANO", "METAS2ANO", "METAS3ANO", "METAS4ANO"}) r.set(coluna, acao.value(coluna));
        for (const char* coluna : kRecursos) r.set(coluna, valor(acao, coluna));
        return r;
    });
}

}  // namespace prestador
