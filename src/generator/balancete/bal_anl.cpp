#include "generator/balancete/bal_anl.h"

#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/chave_empenho.h"
#include "generator/balancete/linhas_por_empenho.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/field_format.h"
#include "generator/generation_context.h"

namespace prestador {

namespace {

const QString kArquivo = QStringLiteral("ANL");

// A: the annulment, DES: the commitment it annuls.
const QString kTabelas = QStringLiteral(
    " FROM DESPES A INNER JOIN DESPES DES ON DES.PKEMP = A.PKEMPA"
    " INNER JOIN desdis B ON B.ficha = A.ficha INNER JOIN tabempresa C ON C.empresa = B.empresa"
    " INNER JOIN desfor D ON D.codif = A.CODIF"
    " INNER JOIN TABORGAO ON TABORGAO.PODER = B.PODER AND TABORGAO.ORGAO = B.ORGAO");

const QString kFiltros = QStringLiteral(
    " WHERE B.extra = 'N' AND CAST(coalesce(A.vadem,0) AS numeric(14,2)) < 0 AND C.EMPRESA = ?"
    " AND EXTRACT(MONTH FROM A.DATAE) = ? AND EXTRACT(YEAR FROM A.DATAE) = (SELECT CADCLI.mexer FROM cadcli)");

// The key of an annulment in the queries of its sources and works: the
// commitment's ten key values, the annulment date and the commitment. Both
// queries read the whole month and group by these columns after their own.
const QString kChaveAnulacao = QStringLiteral(
    ", B.programa AS CODPROGRAMA, C.codaudesp AS CODORGAO, TABORGAO.CODAUDESP AS CODUNIDADE, B.funcao AS CODFUNCAO,"
    " B.subfuncao AS CODSUBFUNCAO, SUBSTRING(B.projativ FROM 1 FOR 1) AS NATUREZAACAO,"
    " SUBSTRING(B.projativ FROM 2 FOR 4) AS NROPROJATIV,"
    " B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO AS ELEMENTODESPESA, B.DESDOBRO AS SUBELEMENTO,"
    " DES.NEMPG AS NROEMPENHO, A.DATAE AS DTANULACAO, DES.PKEMP");
const QString kAgrupaAnulacao = QStringLiteral(
    ", B.programa, C.codaudesp, TABORGAO.CODAUDESP, B.funcao, B.subfuncao, SUBSTRING(B.projativ FROM 1 FOR 1),"
    " SUBSTRING(B.projativ FROM 2 FOR 4), B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO, B.DESDOBRO, DES.NEMPG,"
    " A.DATAE, DES.PKEMP");

std::optional<QString> chaveAnulacao(const Row& row) {
    const std::optional<QString> empenho = ChaveEmpenho::texto(row);
    if (!empenho) return std::nullopt;
    return *empenho + row.date("DTANULACAO").toString(Qt::ISODate) + QChar(0x1F) + row.text("PKEMP");
}

// VLORIGINAL: the commitment's own value plus its reinforcements up to the month.
const QString kSqlAnulacoes = QStringLiteral(
    "SELECT B.programa AS CODPROGRAMA, C.codaudesp AS CODORGAO, B.orgao AS ORG, TABORGAO.CODAUDESP AS CODUNIDADE,"
    " B.funcao AS CODFUNCAO, B.subfuncao AS CODSUBFUNCAO, cast(substr(B.projativ,1,1) as varchar(1)) AS NATUREZAACAO,"
    " cast(substr(B.projativ,2,4) as varchar(3)) AS NROPROJATIV,"
    " CAST(B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO AS VARCHAR(6)) AS ELEMENTODESPESA,"
    " B.DESDOBRO AS SUBELEMENTO, DES.nempg AS NROEMPENHO, des.pkemp, A.DATAE AS DTANULACAO,"
    " DES.DATAE AS DTEMPENHO,"
    " COALESCE(cast(DES.VADEM as numeric(14,2)),0) + COALESCE((SELECT cast(SUM(Z.VADEM) as numeric(14,2))"
    " FROM DESPES Z WHERE Z.PKEMPA = A.PKEMPA AND Z.REFORCO = 'S' AND EXTRACT(MONTH FROM z.DATAE) <= ?"
    " AND EXTRACT(YEAR FROM Z.DATAE) = (SELECT CADCLI.mexer FROM cadcli)),0) AS VLORIGINAL,"
    " D.nome AS NOMECREDOR, case when cast(d.codtip as integer) = 1 then 2 else 1 end tipocredor,"
    " COALESCE(D.insmf,0) AS CPFCNPJ, A.produ AS ESPECIFICACAOEMPENHO,"
    " COALESCE(cast(sum(a.vadem) as numeric(14,2)),0) *-1 AS VLANULACAO") +
    kTabelas + kFiltros + QStringLiteral(
    " GROUP BY DES.PKEMP, A.produ, B.programa, C.codaudesp, B.orgao, B.funcao, B.subfuncao,"
    " substr(B.projativ,1,1), substr(B.projativ,2,4), B.CATEGORIA, B.GRUPO, B.MODALIDADE, B.ELEMENTO,"
    " B.DESDOBRO, DES.nempg, A.DATAE, DES.DATAE, des.vadem, a.pkempa, A.FICHA, A.CODIF, D.nome,"
    " TABORGAO.CODAUDESP, case when cast(d.codtip as integer) = 1 then 2 else 1 end, COALESCE(D.insmf,0)"
    " ORDER BY 1,2,3,4,5,6,7,8,9,10,11,12,13");

const QString kSqlFontes = QStringLiteral(
    "SELECT B.fongrupo AS CODFONTRECURSOS, COALESCE(cast(DES.vadem as numeric(14,2)),0) AS VLEMPFONTE,"
    " SUM(COALESCE(cast(a.vadem as numeric(14,2)),0)*-1) AS VLANULACAOFONTE") +
    kChaveAnulacao + kTabelas + kFiltros +
    QStringLiteral(" GROUP BY B.fongrupo, COALESCE(cast(DES.vadem as numeric(14,2)),0)") + kAgrupaAnulacao;

const QString kSqlObras = QStringLiteral(
    "SELECT CAST(COALESCE(A.codobra||E.ano,0) AS VARCHAR(8)) AS CODOBRAANO,"
    " SUM(COALESCE(cast(a.vadem as numeric(14,2)),0)) * -1 AS VALOR") +
    kChaveAnulacao + kTabelas + QStringLiteral(" INNER JOIN cadobra E ON E.sequencial = A.codobra") + kFiltros +
    QStringLiteral(
    " GROUP BY B.programa, C.codaudesp, B.orgao, B.funcao, B.subfuncao, substr(B.projativ,1,1),"
    " substr(B.projativ,2,4), B.CATEGORIA, B.GRUPO, B.MODALIDADE, B.ELEMENTO, B.desdobro, A.nempg, D.nome,"
    " COALESCE(D.insmf,0), B.fongrupo, TABORGAO.CODAUDESP, COALESCE(A.codobra||E.ano,0)") + kAgrupaAnulacao;

}  // namespace

void BAL_ANL_TXT(GenerationContext& ctx) {
    criaArquivoDoBalancete(ctx, kArquivo);

    const int mes = ctx.mes.toInt();
    const Value entidade(ctx.ent);

    ctx.registraSql(kArquivo, QStringLiteral("10"), kSqlAnulacoes);
    const Rows anulacoes = ctx.db.query(kSqlAnulacoes, {mes, entidade, mes});
    const bool temRegistros = !anulacoes.empty();

    // The sources and works of every annulment of the month, each read once and
    // looked up by the annulment's key.
    ctx.registraSql(kArquivo, QStringLiteral("11"), kSqlFontes);
    const LinhasPorEmpenho fontes(ctx.db.query(kSqlFontes, {entidade, mes}), chaveAnulacao);
    ctx.registraSql(kArquivo, QStringLiteral("12"), kSqlObras);
    const LinhasPorEmpenho obras(ctx.db.query(kSqlObras, {entidade, mes}), chaveAnulacao);

    // Annulments of one date are numbered 1, 2, 3 ... in the order written;
    // the number starts again at 1 when the date changes from the row before.
    int nrAnulacao = 0;
    QDate dataAnterior;
    for (int i = 0; i < anulacoes.size(); ++i) {
        const ChaveEmpenho chave(anulacoes[i], false);
        const Row& a = chave.row();
        verificaOrgao(ctx, a.text("CODORGAO"));
        verificaFuncao(ctx, a.text("CODFUNCAO"));
        verificaSubFuncao(ctx, a.text("CODSUBFUNCAO"));
        const QDate dtAnulacao = a.date("DTANULACAO");
        nrAnulacao = dataAnterior.isValid() && dtAnulacao == dataAnterior ? nrAnulacao + 1 : 1;
        dataAnterior = dtAnulacao;

        CourtRecord r10 = chave.registro(ctx.out, QStringLiteral("10"));
        r10.set("DTANULACAO", a.value("DTANULACAO"))
            .set("NRANULACAO", nrAnulacao)
            .set("DTEMPENHO", a.value("DTEMPENHO"))
            .set("VLORIGINAL", a.value("VLORIGINAL"))
            .set("VLANULACAO", a.value("VLANULACAO"))
            .set("NOMECREDOR", a.value("NOMECREDOR"))
            .set("TIPOCREDOR", a.value("TIPOCREDOR"))
            .set("CPFCNPJ", a.value("CPFCNPJ"))
            .set("ESPECIFICACAOEMPENHO", TiraEnter(a.text("ESPECIFICACAOEMPENHO")));
        ctx.out.write(r10);

        const std::optional<QString> k = chaveAnulacao(a);
        for (const Row& f : fontes.de(k)) {
            verificaFonteRecursos(ctx, f.text("CODFONTRECURSOS"));
            CourtRecord r11 = chave.registro(ctx.out, QStringLiteral("11"));
            r11.set("CODFONTRECURSOS", f.value("CODFONTRECURSOS"))
                .set("VLEMPFONTE", f.value("VLEMPFONTE"))
                .set("VLANULACAOFONTE", f.value("VLANULACAOFONTE"));
            ctx.out.write(r11);

            // The works of the annulment, whatever the source: every source
            // repeats them.
            for (const Row& o : obras.de(k)) {
                CourtRecord r12 = chave.registro(ctx.out, QStringLiteral("12"));
                r12.set("DTANULACAO", a.value("DTANULACAO"))
                    .set("CODOBRAANO", o.value("CODOBRAANO"))
                    .set("VALOR", o.value("VALOR"));
                ctx.out.write(r12);

                CourtRecord r20 = chave.registro(ctx.out, QStringLiteral("20"));
                r20.set("CPFCNPJ", a.value("CPFCNPJ"))
                    .set("NOMECREDOR", a.value("NOMECREDOR"))
                    .set("VALOR", o.value("VALOR"));
                ctx.out.write(r20);
            }
        }
        ctx.progress(i + 1, anulacoes.size());
    }

    if (temRegistros) ctx.out.writeTrailer();
    ctx.out.Fechar_Arquivo(temRegistros);
}

}  // namespace prestador
