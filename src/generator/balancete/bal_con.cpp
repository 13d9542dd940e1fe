/*
 * Writes the CON file of the monthly trial balance, which covers the contracts behind the month's
 * commitments. Five SQL statements are assembled from shared fragments: the contracts ("10"),
 * their works ("11"), amendments signed in the month ("21"), amendment values ("22") and
 * rescissions ("23"). Each of the four detail levels is read once for the whole month and grouped
 * by the commitment key that ChaveEmpenho::texto computes. The main loop then walks the contract
 * rows in order. After each record "10", it writes the detail rows whose key equals that contract
 * row's key. Detail rows whose key has no contract row are never written.
 */
#include "generator/balancete/bal_con.h"

#include "common/funcoes.h"
#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/chave_empenho.h"
#include "generator/balancete/consulta_parametrizada.h"
#include "generator/balancete/linhas_por_empenho.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/field_format.h"
#include "generator/generation_context.h"

namespace prestador {

namespace {

// The file name, also used as the memo key under which each level's SQL is registered.
const QString kArquivo = QStringLiteral("CON");

// The commitment E, its contract A, ficha B, entity C, the contract's creditor
// D; `obra` and `aditamento` join the contract's work H and amendments J.
QString tabelas(const QString& obra, const QString& aditamento, const QString& unidade) {
    // The work and amendment joins go right after CONTRATOS because they reference A. `unidade`
    // closes the string as the whole ON condition of the TABORGAO join, so a caller must always
    // pass a complete condition.
    return QStringLiteral(" FROM DESPES E INNER JOIN CONTRATOS A ON A.CODIGO = E.CONTRATO") + obra + aditamento +
           QStringLiteral(
               " INNER JOIN DESDIS B ON B.FICHA = E.FICHA INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA"
               " INNER JOIN DESFOR D ON D.CODIF = A.CODIF INNER JOIN TABORGAO ON ") +
           unidade;
}

const QString kUnidadeDaFicha = QStringLiteral("TABORGAO.PODER = B.PODER AND TABORGAO.ORGAO = B.ORGAO");
// An inner join, so contracts with no amendment rows drop out of the three amendment queries
// entirely.
const QString kAditamentos = QStringLiteral(" INNER JOIN CONTRATOSADITAMENTO J ON J.CONTRATO = A.CODIGO");
// The exercise year is read from CADCLI inside each statement, not passed as a parameter.
const QString kExercicio = QStringLiteral("(SELECT CADCLI.MEXER FROM CADCLI)");

// The commitment's classification as its ficha gives it.
const QString kClassificacao = QStringLiteral(
    "B.PROGRAMA AS CODPROGRAMA, C.CODAUDESP AS CODORGAO, B.ORGAO AS ORG, TABORGAO.CODAUDESP AS CODUNIDADE,"
    " B.FUNCAO AS CODFUNCAO, B.SUBFUNCAO AS CODSUBFUNCAO, SUBSTRING(B.PROJATIV FROM 1 FOR 1) AS NATUREZAACAO,"
    " CAST(SUBSTRING(B.PROJATIV FROM 2 FOR 4) AS VARCHAR(3)) AS NROPROJATIV,"
    " B.CATEGORIA || B.GRUPO || B.MODALIDADE || B.ELEMENTO AS ELEMENTODESPESA, B.DESDOBRO AS SUBELEMENTO,"
    " E.NEMPG AS NROEMPENHO");

// The commitments of the month of the entity's budget fichas.
const QString kEmpenhosDoMes = QStringLiteral(
    " WHERE C.EMPRESA = :ENT AND B.EXTRA = 'N' AND EXTRACT(MONTH FROM E.DATAE) = :MES"
    " AND EXTRACT(YEAR FROM E.DATAE) = ") + kExercicio;

// ---- Record 10: a contract per commitment of the month

const QString kSqlContratos =
    QStringLiteral("SELECT ") + kClassificacao +
    QStringLiteral(
        ", A.CODIGO AS NROCONTRATO, E.DATAE AS DTEMPENHO,"
        " CASE WHEN A.FLEGAL = 'DISPENSA' AND A.NUMOBRA IS NULL THEN '01'"
        " WHEN A.FLEGAL = 'DISPENSA' AND A.NUMOBRA IS NOT NULL THEN '02'"
        " WHEN A.MODALI LIKE '%MAT / SERV - CONVITE%' THEN '03' WHEN A.MODALI LIKE '%OBRA CONVITE%' THEN '04'"
        " WHEN A.MODALI LIKE '%MAT / SERV - TOMADA%' THEN '05' WHEN A.MODALI LIKE '%OBRA TOMADA%' THEN '06'"
        " WHEN A.MODALI LIKE '%MAT / SERV - CONCORR%' THEN '07' WHEN A.MODALI LIKE '%OBRA CONCORRENCIA%' THEN '08'"
        " WHEN A.MODALI LIKE '%LEILÃO%' THEN '09' WHEN A.MODALI LIKE '%PREGÃO%' THEN '13'"
        " WHEN A.FLEGAL LIKE '%INEX%' THEN '11' END AS MODALIDADE,"
        " CASE WHEN A.CODIGO IN (SELECT CONTRATO FROM CONTRATOSADITAMENTO) THEN '2' ELSE '1' END AS TIPOCONTRATO,"
        " A.TIPOCO AS ASSUNTO, A.OBJETO AS OBJETO_CONTRATO, A.DTPUBL AS DATAPUBLICACAO, A.VIGENI AS DATAINICIO,"
        " A.VIGENF AS DATAFINAL, COALESCE(CAST(A.VALCON AS NUMERIC(14,2)), 0) AS VLCONTRATO, D.NOME AS NOMECREDOR,"
        " CASE WHEN D.CODTIP = 1 THEN 2 ELSE 1 END AS TIPOCREDOR, COALESCE(D.INSMF, 0) AS CPFCNPJ") +
    tabelas(QString(), QString(), kUnidadeDaFicha) + kEmpenhosDoMes +
    QStringLiteral(" AND E.VADEM > 0 ORDER BY 11, 12, 1, 2, 4, 5, 6, 7, 8, 9, 10, 13");

// ---- Record 11: the contract's work, for every commitment of the month

const QString kSqlObras =
    QStringLiteral("SELECT DISTINCT ") + kClassificacao +
    QStringLiteral(
        ", A.TIPOCOOBRA AS SUBASSUNTO, CASE WHEN A.TIPOCOOBRA = '30' THEN NULL ELSE F.LOCALIZACAO END AS ENDERECO,"
        " SUBSTRING(F.LAT_INICIAL FROM 1 FOR 8) AS LATITUDE, SUBSTRING(F.LONG_INICIAL FROM 1 FOR 8) AS LONGITUDE,"
        " F.BAIRRO AS BAIRRO") +
    tabelas(QStringLiteral(" INNER JOIN CADOBRA F ON F.SEQUENCIAL = A.NUMOBRA"), QString(), kUnidadeDaFicha) +
    kEmpenhosDoMes + QStringLiteral(" ORDER BY 11, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16");

// ---- Records 21, 22 and 23: the amendments

// The classification of an amendment's commitment, with the codes of the
// commitment's exercise where the ficha has none.
const QString kClassificacaoAditamento = QStringLiteral(
    "COALESCE(B.PROGRAMA, SUBSTRING(E.CFPRO_ANT FROM 8 FOR 4)) AS CODPROGRAMA, C.CODAUDESP AS CODORGAO,"
    " COALESCE(B.ORGAO, SUBSTRING(E.CODLO_ANT FROM 3 FOR 2)) AS ORG, TABORGAO.CODAUDESP AS CODUNIDADE,"
    " COALESCE(B.FUNCAO, SUBSTRING(E.CFPRO_ANT FROM 1 FOR 2)) AS CODFUNCAO,"
    " COALESCE(B.SUBFUNCAO, SUBSTRING(E.CFPRO_ANT FROM 4 FOR 3)) AS CODSUBFUNCAO,"
    " COALESCE(SUBSTRING(B.PROJATIV FROM 1 FOR 1), SUBSTRING(E.CFPRO_ANT FROM 13 FOR 1)) AS NATUREZAACAO,"
    " COALESCE(SUBSTRING(B.PROJATIV FROM 2 FOR 4), SUBSTRING(E.CFPRO_ANT FROM 14 FOR 3)) AS NROPROJATIV,"
    " COALESCE(B.CATEGORIA || B.GRUPO || B.MODALIDADE || B.ELEMENTO, SUBSTRING(E.CATEC_ANT FROM 1 FOR 1)"
    " || SUBSTRING(E.CATEC_ANT FROM 3 FOR 1) || SUBSTRING(E.CATEC_ANT FROM 5 FOR 2)"
    " || SUBSTRING(E.CATEC_ANT FROM 8 FOR 2)) AS ELEMENTODESPESA,"
    " COALESCE(B.DESDOBRO, '00') AS SUBELEMENTO, E.NEMPG AS NROEMPENHO");

// Where the ficha has no power or organ, they come from the commitment's CODLO_ANT instead:
// characters 1–2 give the power and 3–4 the organ.
const QString kUnidadeDoAditamento = QStringLiteral(
    "TABORGAO.PODER = COALESCE(B.PODER, SUBSTRING(E.CODLO_ANT FROM 1 FOR 2))"
    " AND TABORGAO.ORGAO = COALESCE(B.ORGAO, SUBSTRING(E.CODLO_ANT FROM 3 FOR 2))");

// An amendment belongs to the contract records whose classification its
// commitment's ficha holds: where the ficha lacks a code, the code of the
// commitment's exercise stands in the record, but it matches no contract.
const QString kFichaClassificada = QStringLiteral(
    " AND B.PROGRAMA IS NOT NULL AND B.FUNCAO IS NOT NULL AND B.SUBFUNCAO IS NOT NULL AND B.PROJATIV IS NOT NULL"
    " AND B.CATEGORIA || B.GRUPO || B.MODALIDADE || B.ELEMENTO IS NOT NULL AND B.DESDOBRO IS NOT NULL");

const QString kValores = QStringLiteral(
    ", CASE WHEN CAST(J.VALOR AS NUMERIC(14,2)) > 0 THEN CAST(J.VALOR AS NUMERIC(14,2)) ELSE 0 END AS VALORACR");

// The amendments signed in the month on contracts with a registered work,
// of commitments without annulment.
const QString kSqlAditamentos =
    QStringLiteral("SELECT ") + kClassificacaoAditamento +
    QStringLiteral(", J.DTLAN AS DATAFIRMATURA, H.PRAZO AS PRAZO") +
    tabelas(QStringLiteral(" INNER JOIN CADOBRA H ON H.SEQUENCIAL = A.NUMOBRA"), kAditamentos, kUnidadeDoAditamento) +
    QStringLiteral(
        " WHERE E.ANULA = 0 AND C.EMPRESA = :ENT AND B.EXTRA = 'N' AND EXTRACT(MONTH FROM J.DTLAN) = :MES"
        " AND EXTRACT(YEAR FROM J.DTLAN) = ") +
    kExercicio + kFichaClassificada + QStringLiteral(" ORDER BY 11, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13");

// The amendments of the month with their increase and decrease.
const QString kSqlValores =
    QStringLiteral("SELECT ") + kClassificacaoAditamento + QStringLiteral(", J.DTLAN AS DATALANCAMENTO") + kValores +
    QStringLiteral(
        ", CASE WHEN CAST(J.VALOR AS NUMERIC(14,2)) < 0 THEN CAST(J.VALOR AS NUMERIC(14,2)) ELSE 0 END AS VALORDEC") +
    tabelas(QString(), kAditamentos, kUnidadeDoAditamento) +
    QStringLiteral(
        " WHERE C.EMPRESA = :ENT AND EXTRACT(MONTH FROM J.DTLAN) = :MES AND EXTRACT(YEAR FROM J.DTLAN) = ") +
    kExercicio + QStringLiteral(" AND B.EXTRA = 'N' AND E.VADEM > 0") + kFichaClassificada +
    QStringLiteral(" ORDER BY 11, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14");

// The amendments of the contracts rescinded in the month, each with the
// contract's value plus the amendment.
const QString kSqlRescisoes =
    QStringLiteral("SELECT ") + kClassificacaoAditamento +
    QStringLiteral(
        ", J.DTLAN AS DATALANCAMENTO, COALESCE(CAST(A.VALCON + J.VALOR AS NUMERIC(14,2)), 0) AS VALORCONTRATUAL") +
    kValores +
    QStringLiteral(
        ", CASE WHEN CAST(J.VALOR AS NUMERIC(14,2)) < 0 THEN ABS(CAST(J.VALOR AS NUMERIC(14,2))) ELSE 0 END"
        " AS VALORDEC, A.DTANULA AS DATARECISAO") +
    tabelas(QString(), kAditamentos, kUnidadeDoAditamento) +
    QStringLiteral(
        " WHERE C.EMPRESA = :ENT AND EXTRACT(MONTH FROM A.DTANULA) = :MES AND EXTRACT(YEAR FROM A.DTANULA) = ") +
    kExercicio + QStringLiteral(" AND B.EXTRA = 'N' AND E.VADEM > 0") + kFichaClassificada +
    QStringLiteral(" ORDER BY 11, 1, 2, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14");

// The ten fields that open every record: the nature and number of the action
// without their blanks, and the element and sub-element too in record "10".
CourtRecord bloco(const CourtFileWriter& out, const QString& tipo, const Row& row, bool elementoAparado) {
    // The flag is true only for record "10", so only that record trims its element and
    // sub-element.
    CourtRecord r = ChaveEmpenho(row, elementoAparado).registro(out, tipo);
    // Both fields are trimmed for every record type, whatever the flag.
    r.set("NATUREZAACAO", row.text("NATUREZAACAO").trimmed()).set("NROPROJATIV", row.text("NROPROJATIV").trimmed());
    return r;
}

// The rows of a month-wide query of the level, by the commitment they belong to.
LinhasPorEmpenho porEmpenho(GenerationContext& ctx, const QString& registro, const ConsultaParametrizada& consulta,
                            const QHash<QString, Value>& valores) {
    // Passing an empty `registro` runs the query without recording its SQL in the memo, which is
    // how the rescission level is run.
    if (!registro.isEmpty()) ctx.registraSql(kArquivo, registro, consulta.sql());
    // Rows are grouped by the same ChaveEmpenho::texto that the main loop applies to each contract
    // row, so both sides must compute the key identically for details to attach.
    return LinhasPorEmpenho(consulta.executa(ctx.db, valores), [](const Row& r) { return ChaveEmpenho::texto(r); });
}

}  // namespace

void BAL_CON_TXT(GenerationContext& ctx) {
    CourtFileWriter& out = ctx.out;
    criaArquivoDoBalancete(ctx, kArquivo);
    // Static statements, built from the assembled text once per process.
    static const ConsultaParametrizada contratos(kSqlContratos);
    static const ConsultaParametrizada obras(kSqlObras);
    static const ConsultaParametrizada aditamentos(kSqlAditamentos);
    static const ConsultaParametrizada valoresAditados(kSqlValores);
    static const ConsultaParametrizada rescisoes(kSqlRescisoes);
    const QHash<QString, Value> valores = parametrosDoBalancete(ctx);

    ctx.registraSql(kArquivo, QStringLiteral("10"), contratos.sql());
    const Rows linhas = contratos.executa(ctx.db, valores);
    // Whether the file gets a trailer depends only on the contract rows; detail rows alone never
    // make it non-empty.
    const bool temRegistros = !linhas.empty();
    // The details of every commitment of the month, each level read once.
    const LinhasPorEmpenho obrasDoEmpenho = porEmpenho(ctx, QStringLiteral("11"), obras, valores);
    const LinhasPorEmpenho aditamentosDoEmpenho = porEmpenho(ctx, QStringLiteral("21"), aditamentos, valores);
    const LinhasPorEmpenho valoresDoEmpenho = porEmpenho(ctx, QStringLiteral("22"), valoresAditados, valores);
    const LinhasPorEmpenho rescisoesDoEmpenho = porEmpenho(ctx, QString(), rescisoes, valores);

    ctx.progress(0, linhas.size());
    for (int i = 0; i < linhas.size(); ++i) {
        const Row& c = linhas[i];
        // Computed once and used for all four lookups. If two contract rows produced the same key,
        // each would repeat the same detail rows.
        const std::optional<QString> empenho = ChaveEmpenho::texto(c);
        verificaOrgao(ctx, c.text("CODORGAO"));
        verificaFuncao(ctx, c.text("CODFUNCAO"));
        verificaSubFuncao(ctx, c.text("CODSUBFUNCAO"));
        // The contract's value is the base for the new value in "22" and the cancelled value in
        // "23".
        const Decimal vlContrato = valor(c, "VLCONTRATO").toDecimal();
        // Line breaks are removed once here, and the result is reused as the sub-subject detail in
        // record "11".
        const QString objeto = TiraEnter(c.text("OBJETO_CONTRATO"));

        CourtRecord r10 = bloco(out, QStringLiteral("10"), c, true);
        r10.set("NROCONTRATO", Peganumero(c.text("NROCONTRATO")))
            .set("DTEMPENHO", c.value("DTEMPENHO"))
            .set("MODALIDADE", c.value("MODALIDADE"))
            .set("TIPOCONTRATO", c.value("TIPOCONTRATO"))
            .set("ASSUNTO", c.value("ASSUNTO"))
            .set("OBJETO_CONTRATO", objeto)
            .set("VLCONTRATO", vlContrato)
            .set("NOMECREDOR", c.value("NOMECREDOR"))
            .set("TIPOCREDOR", c.value("TIPOCREDOR"))
            .set("CPFCNPJ", c.value("CPFCNPJ"));
        preencheData(r10, "DATAPUBLICACAO", c, "DATAPUBLICACAO");
        preencheData(r10, "DATAINICIO", c, "DATAINICIO");
        preencheData(r10, "DATAFINAL", c, "DATAFINAL");
        out.write(r10);

        for (const Row& o : obrasDoEmpenho.de(empenho)) {
            // An empty or blank sub-subject is logged as an error, but record "11" is still
            // written.
            const QString subAssunto = o.text("SUBASSUNTO");
            if (subAssunto.trimmed().isEmpty())
                out.logError(QStringLiteral("Sub Assunto do Contrato"),
                             QStringLiteral("O código do Sub Assunto do contrato não pode ficar em branco."),
                             QStringLiteral("Módulo Contas > Contratos > campo Tipo Contrato Obra"));
            // Record "11" takes its classification from the contract row `c`, not from the work
            // row `o`; only the work's own fields come from `o`.
            CourtRecord r11 = bloco(out, QStringLiteral("11"), c, false);
            r11.set("SUBASSUNTO", subAssunto)
                .set("DETALHASUBASSUNTO", subAssunto == QLatin1String("99") ? objeto : QString())
                .set("ENDERECO", TiraEnter(o.text("ENDERECO")))
                .set("LATITUDE", o.value("LATITUDE"))
                .set("LONGITUDE", o.value("LONGITUDE"))
                .set("BAIRRO", TiraEnter(o.text("BAIRRO")));
            out.write(r11);
        }

        for (const Row& a : aditamentosDoEmpenho.de(empenho)) {
            // Record "21" takes its classification from the amendment row itself, which may hold
            // codes from the commitment's exercise where the ficha has none.
            CourtRecord r21 = bloco(out, QStringLiteral("21"), a, false);
            r21.set("DATAFIRMATURA", a.value("DATAFIRMATURA")).set("PRAZO", a.value("PRAZO"));
            out.write(r21);
        }

        // Only the amendments that increase the contract.
        for (const Row& v : valoresDoEmpenho.de(empenho)) {
            const Decimal acrescimo = valor(v, "VALORACR").toDecimal();
            // VALORACR and VALORDEC come from the same J.VALOR, so at most one of them is
            // non-zero. Only a strictly positive amendment passes: 1000.00 gives ACR 1000.00 and
            // DEC 0.00 and is written, while -200.00 gives ACR 0.00 and is skipped.
            if (acrescimo == Decimal(0, 2) || valor(v, "VALORDEC").toDecimal() != Decimal(0, 2)) continue;
            CourtRecord r22 = bloco(out, QStringLiteral("22"), v, false);
            r22.set("DATALANCAMENTO", v.value("DATALANCAMENTO"))
                .set("VALORACR", acrescimo)
                .set("VALORDEC", valor(v, "VALORDEC"))
                .set("NOVOVALORCONTRATUAL", vlContrato + acrescimo);
            out.write(r22);
        }

        for (const Row& res : rescisoesDoEmpenho.de(empenho)) {
            // VALORCONTRATUAL is A.VALCON plus this amendment's J.VALOR, and becomes 0 when that
            // sum is null.
            const Decimal contratual = valor(res, "VALORCONTRATUAL").toDecimal();
            CourtRecord r23 = bloco(out, QStringLiteral("23"), res, false);
            r23.set("DATARECISAO", res.value("DATARECISAO"))
                .set("VALORCONTRATUAL", contratual)
                .set("VALORCANCELADO", vlContrato - contratual);
            out.write(r23);
        }
        // Progress counts contract rows, each reported after all of its detail records are
        // written.
        ctx.progress(i + 1, linhas.size());
    }

    // With no contract rows, the file is closed without a trailer, and Fechar_Arquivo is told that
    // nothing was written.
    if (temRegistros) out.writeTrailer();
    out.Fechar_Arquivo(temRegistros);
}

}  // namespace prestador
