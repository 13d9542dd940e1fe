#include "generator/balancete/bal_emp.h"

#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/chave_empenho.h"
#include "generator/balancete/linhas_por_empenho.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/field_format.h"
#include "generator/generation_context.h"

namespace prestador {

namespace {

const QString kArquivo = QStringLiteral("EMP");

const QString kTabelas = QStringLiteral(
    " FROM DESPES A INNER JOIN desdis B ON B.ficha = A.ficha INNER JOIN tabempresa C ON C.empresa = B.empresa"
    " INNER JOIN desfor D ON D.codif = A.CODIF"
    " INNER JOIN TABORGAO ON TABORGAO.PODER = B.PODER AND TABORGAO.ORGAO = B.ORGAO");

// The commitments of the entity's budget fichas dated in the month of the exercise.
const QString kFiltros = QStringLiteral(
    " WHERE B.extra = 'N' AND b.EMPRESA = ? AND EXTRACT(MONTH FROM A.DATAE) = ?"
    " AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.mexer FROM cadcli)");

const QString kAcao = QStringLiteral(
    "B.programa AS CODPROGRAMA, C.codaudesp AS CODORGAO, B.funcao AS CODFUNCAO, B.subfuncao AS CODSUBFUNCAO,"
    " substr(B.projativ,1,1) AS NATUREZAACAO, substr(B.projativ,2,4) AS NROPROJATIV,"
    " CAST(B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO AS VARCHAR(6)) AS ELEMENTODESPESA,"
    " B.desdobro AS SUBELEMENTO");

const QString kPositivo = QStringLiteral(" AND CAST(coalesce(A.vadem,0) AS numeric(14,2)) > 0");
const QString kSemReforco = QStringLiteral(" AND (A.reforco = 'N' or A.REFORCO IS NULL)");

// The value plus the reinforcements of the commitment entered in the month,
// without sign. Takes the month three times.
QString comReforcos(const QString& valor) {
    const QString soma = QStringLiteral("(") + valor +
                         QStringLiteral(" + (SELECT COALESCE(cast(SUM(Z.VADEM) as numeric(14,2)),0) FROM DESPES Z"
                                        " WHERE Z.PKEMPA = A.PKEMP AND Z.REFORCO = 'S'"
                                        " AND EXTRACT(MONTH FROM DATAE) = ?"
                                        " AND EXTRACT(YEAR FROM Z.DATAE) = (SELECT CADCLI.mexer FROM cadcli)))");
    return QStringLiteral("CASE WHEN ") + soma + QStringLiteral(" < 0 THEN ") + soma + QStringLiteral(" * -1 ELSE ") +
           soma + QStringLiteral(" END");
}

const QString kSomaComReforcos = comReforcos(QStringLiteral("SUM(COALESCE(cast(A.VADEM as numeric(14,2)),0))"));

const QString kSqlEmpenhos =
    QStringLiteral("SELECT ") + kAcao +
    QStringLiteral(", TABORGAO.CODAUDESP AS CODUNIDADE, A.nempg AS NROEMPENHO, ") +
    comReforcos(QStringLiteral("coalesce(cast(A.VADEM as numeric(14,2)),0)")) +
    QStringLiteral(" AS VLBRUTO, CAST(A.DATAE AS DATE) AS DTEMPENHO, D.nome AS NOMECREDOR,"
                   " CASE WHEN CAST(D.codtip AS INTEGER) = 1 THEN 2 ELSE 1 END AS TIPOCREDOR,"
                   " coalesce(D.insmf,0) AS CPFCNPJ, A.PRODU AS ESPECIFICACAOEMPENHO") +
    kTabelas + kFiltros + kSemReforco + kPositivo;

// The sources of every commitment of the month, grouped by each commitment's
// key (its first ten columns with CODUNIDADE), the source and the commitment.
const QString kSqlFontes =
    QStringLiteral("SELECT distinct ") + kAcao +
    QStringLiteral(", B.fongrupo AS CODFONTRECURSOS, A.nempg AS NROEMPENHO, TABORGAO.CODAUDESP AS CODUNIDADE, ") +
    kSomaComReforcos + QStringLiteral(" AS VLRECURSO") + kTabelas + kFiltros + kPositivo + kSemReforco +
    QStringLiteral(" GROUP BY 1,2,3,4,5,6,7,8,9,10, TABORGAO.CODAUDESP, a.pkemp");

const QString kSqlObras =
    QStringLiteral("SELECT ") + kAcao +
    QStringLiteral(", A.nempg AS NROEMPENHO, CAST(COALESCE(A.codobra||E.ano,0) AS VARCHAR(8)) AS CODOBRAANO,"
                   " TABORGAO.CODAUDESP AS CODUNIDADE, ") +
    kSomaComReforcos + QStringLiteral(" AS VLASSOCIADOOBRA") + kTabelas +
    QStringLiteral(" INNER JOIN cadobra E ON E.sequencial = A.codobra") + kFiltros + kPositivo + kSemReforco +
    QStringLiteral(" GROUP BY 1,2,3,4,5,6,7,8,9,10, TABORGAO.CODAUDESP, A.PKEMP");

// The creditor of the commitment with its value and the reinforcements of
// the month. A reinforcement is not a creditor row of its own: its value is
// already in the commitment's.
const QString kSqlCredores =
    QStringLiteral("SELECT ") + kAcao +
    QStringLiteral(", A.nempg AS NROEMPENHO, D.nome AS NOMECREDOR, COALESCE(D.insmf,0) AS CPFCNPJ,"
                   " TABORGAO.CODAUDESP AS CODUNIDADE, ") +
    kSomaComReforcos + QStringLiteral(" AS VLASSOCIADOOBRA") + kTabelas +
    QStringLiteral(" LEFT JOIN cadobra E ON E.sequencial = A.codobra") + kFiltros + kPositivo + kSemReforco +
    QStringLiteral(" GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12, TABORGAO.CODAUDESP, a.pkemp");

LinhasPorEmpenho leDoMes(GenerationContext& ctx, const QString& registro, const QString& sql, const Params& periodo) {
    ctx.registraSql(kArquivo, registro, sql);
    return LinhasPorEmpenho(ctx.db.query(sql, periodo), [](const Row& r) { return ChaveEmpenho::texto(r); });
}

}  // namespace

void BAL_EMP_TXT(GenerationContext& ctx) {
    criaArquivoDoBalancete(ctx, kArquivo);

    // Every query takes the month three times for the reinforcements, then the
    // entity and the month of the commitment.
    const int mes = ctx.mes.toInt();
    const Params periodo = {mes, mes, mes, Value(ctx.ent), mes};

    ctx.registraSql(kArquivo, QStringLiteral("10"), kSqlEmpenhos);
    const Rows empenhos = ctx.db.query(kSqlEmpenhos, periodo);
    const bool temRegistros = !empenhos.empty();

    // The sources, works and creditors of every commitment of the month, each
    // level read once and looked up by the commitment's ten key values.
    const LinhasPorEmpenho fontes = leDoMes(ctx, QStringLiteral("11"), kSqlFontes, periodo);
    const LinhasPorEmpenho obras = leDoMes(ctx, QStringLiteral("12"), kSqlObras, periodo);
    const LinhasPorEmpenho credores = leDoMes(ctx, QStringLiteral("20"), kSqlCredores, periodo);

    for (int i = 0; i < empenhos.size(); ++i) {
        const ChaveEmpenho chave(empenhos[i], true);
        const Row& e = chave.row();
        verificaOrgao(ctx, e.text("CODORGAO"));
        verificaFuncao(ctx, e.text("CODFUNCAO"));
        verificaSubFuncao(ctx, e.text("CODSUBFUNCAO"));
        CourtRecord r10 = chave.registro(ctx.out, QStringLiteral("10"));
        r10.set("DTEMPENHO", e.value("DTEMPENHO"))
            .set("VLBRUTO", e.value("VLBRUTO"))
            .set("NOMECREDOR", e.value("NOMECREDOR"))
            .set("TIPOCREDOR", e.value("TIPOCREDOR"))
            .set("CPFCNPJ", e.value("CPFCNPJ"))
            // The first 200 characters of the description, then without line breaks.
            .set("ESPECIFICACAOEMPENHO", TiraEnter(e.text("ESPECIFICACAOEMPENHO").left(200)));
        ctx.out.write(r10);

        const std::optional<QString> k = chave.texto();
        for (const Row& f : fontes.de(k)) {
            verificaFonteRecursos(ctx, f.text("CODFONTRECURSOS"));
            CourtRecord r11 = chave.registro(ctx.out, QStringLiteral("11"));
            r11.set("CODFONTRECURSOS", f.value("CODFONTRECURSOS")).set("VLRECURSO", f.value("VLRECURSO"));
            ctx.out.write(r11);

            // The works and their creditors are those of the commitment, not of
            // the source: each source repeats them, and each work all the
            // creditor rows.
            for (const Row& o : obras.de(k)) {
                CourtRecord r12 = chave.registro(ctx.out, QStringLiteral("12"));
                r12.set("CODOBRAANO", o.value("CODOBRAANO")).set("VLASSOCIADOOBRA", o.value("VLASSOCIADOOBRA"));
                ctx.out.write(r12);

                for (const Row& c : credores.de(k)) {
                    CourtRecord r20 = chave.registro(ctx.out, QStringLiteral("20"));
                    r20.set("CPFCNPJ", c.value("CPFCNPJ"))
                        .set("NOMECREDOR", c.value("NOMECREDOR"))
                        .set("VLASSOCIADOOBRA", c.value("VLASSOCIADOOBRA"));
                    ctx.out.write(r20);
                }
            }
        }
        ctx.progress(i + 1, empenhos.size());
    }

    if (temRegistros) ctx.out.writeTrailer();
    ctx.out.Fechar_Arquivo(temRegistros);
}

}  // namespace prestador
