#include "generator/balancete/bal_aoc.h"

#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/consulta_parametrizada.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/field_format.h"

namespace prestador {

namespace {

const QString kAcao = QStringLiteral(
    "B.PROGRAMA AS CODPROGRAMA, C.CODAUDESP AS CODORGAO, TABORGAO.CODAUDESP AS CODUNIDADE, B.FUNCAO AS CODFUNCAO, "
    "B.SUBFUNCAO AS CODSUBFUNCAO, CAST(SUBSTRING(B.PROJATIV FROM 1 FOR 1) AS VARCHAR(1)) AS NATUREZAACAO, "
    "CAST(SUBSTRING(B.PROJATIV FROM 2 FOR 4) AS VARCHAR(3)) AS NROPROJATIV");

// The amendment lines of the month of the entity that belong to a decree.
const QString kLinhasDoMes = QStringLiteral(
    "FROM DESALD A INNER JOIN DESDIS B ON B.FICHA = A.FICHA "
    "INNER JOIN TABEMPRESA C ON C.EMPRESA = B.EMPRESA "
    "INNER JOIN CADDECRETO D ON D.DECRETO = A.DECRETO "
    "INNER JOIN TABORGAO ON TABORGAO.PODER = B.PODER AND TABORGAO.ORGAO = B.ORGAO "
    "WHERE EXTRACT(MONTH FROM A.DTLAN) = :MES AND EXTRACT(YEAR FROM A.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) "
    "AND C.EMPRESA = :ENT ");

const QString kDaAcao = QStringLiteral(
    "AND B.PROGRAMA = :CODPROGRAMA AND C.CODAUDESP = :CODORGAO AND TABORGAO.CODAUDESP = :CODUNIDADE "
    "AND B.FUNCAO = :CODFUNCAO AND B.SUBFUNCAO = :CODSUBFUNCAO AND SUBSTRING(B.PROJATIV FROM 1 FOR 1) = :NATUREZAACAO "
    "AND SUBSTRING(B.PROJATIV FROM 2 FOR 3) = :NROPROJATIV ");

const QString kGrupoAcao = QStringLiteral(
    "GROUP BY B.PROGRAMA, C.CODAUDESP, B.ORGAO, TABORGAO.CODAUDESP, B.FUNCAO, B.SUBFUNCAO, B.PROJATIV");

// The allocation of the action's fichas in the entity, each ficha once
// (however many amendment lines it has in the month), plus the entity's
// amendments of the action in the months `mes` compares with.
QString saldoDaAcao(const QString& mes) {
    return QStringLiteral(
               "COALESCE((SELECT CAST(SUM(H.DOTAC) AS NUMERIC(14,2)) FROM DESDIS H "
               "INNER JOIN TABEMPRESA G ON G.EMPRESA = H.EMPRESA "
               "WHERE G.EMPRESA = :ENT AND G.CODAUDESP = C.CODAUDESP AND H.PROGRAMA = B.PROGRAMA "
               "AND H.ORGAO = B.ORGAO AND H.FUNCAO = B.FUNCAO AND H.SUBFUNCAO = B.SUBFUNCAO "
               "AND H.PROJATIV = B.PROJATIV),0) + "
               "(COALESCE((SELECT COALESCE(CAST(SUM(Z.VALOR) AS NUMERIC(14,2)),0) FROM DESALD Z "
               "INNER JOIN DESDIS Y ON Y.FICHA = Z.FICHA INNER JOIN TABEMPRESA X ON X.EMPRESA = Y.EMPRESA "
               "WHERE EXTRACT(MONTH FROM Z.DTLAN) %1 AND X.EMPRESA = :ENT "
               "AND EXTRACT(YEAR FROM Z.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI) AND Y.PROGRAMA = B.PROGRAMA "
               "AND X.CODAUDESP = C.CODAUDESP AND Y.ORGAO = B.ORGAO AND Y.FUNCAO = B.FUNCAO "
               "AND Y.SUBFUNCAO = B.SUBFUNCAO AND Y.PROJATIV = B.PROJATIV),0))")
        .arg(mes);
}

QString consultaAcoes() {
    return QStringLiteral("SELECT ") + kAcao + QStringLiteral(", ") + saldoDaAcao(QStringLiteral("< :MES")) +
           QStringLiteral(" AS VLSALDOANT, ") + saldoDaAcao(QStringLiteral("<= :MES")) +
           QStringLiteral(" AS VLSALDOATUAL ") + kLinhasDoMes + kGrupoAcao;
}

// The element's fichas in every entity of the organ code (E), and the
// amendment lines of the element entered before (or up to) the line `linha`,
// by entry number (P). With `porFonte`, only the fichas of the row's source
// of funds (an empty source counts as source 0 on both sides).
QString saldoDoElemento(const QString& op, const QString& linha, bool porFonte) {
    const QString fonteH = porFonte ? QStringLiteral(" AND COALESCE(H.FONGRUPO,0) = COALESCE(B.FONGRUPO,0)") : QString();
    const QString fonteY = porFonte ? QStringLiteral(" AND COALESCE(Y.FONGRUPO,0) = COALESCE(B.FONGRUPO,0)") : QString();
    return QStringLiteral(
               "COALESCE((SELECT COALESCE(SUM(H.DOTAC),0) FROM DESDIS H INNER JOIN TABEMPRESA G ON G.EMPRESA= H.EMPRESA "
               "WHERE H.PROGRAMA = B.PROGRAMA AND G.CODAUDESP = C.CODAUDESP AND H.ORGAO = B.ORGAO "
               "AND H.FUNCAO = B.FUNCAO AND H.SUBFUNCAO = B.SUBFUNCAO AND H.PROJATIV = B.PROJATIV "
               "AND H.CATEGORIA = B.CATEGORIA AND H.GRUPO = B.GRUPO AND H.MODALIDADE = B.MODALIDADE "
               "AND H.ELEMENTO = B.ELEMENTO%3),0) + "
               "COALESCE((SELECT COALESCE(SUM(Z.VALOR),0) FROM DESALD Z INNER JOIN DESDIS Y ON Y.FICHA = Z.FICHA "
               "INNER JOIN TABEMPRESA X ON X.EMPRESA = Y.EMPRESA "
               "WHERE Z.NLANC %1 %2 AND Y.PROGRAMA = B.PROGRAMA AND X.CODAUDESP = C.CODAUDESP AND Y.ORGAO = B.ORGAO "
               "AND Y.FUNCAO = B.FUNCAO AND Y.SUBFUNCAO = B.SUBFUNCAO AND Y.PROJATIV = B.PROJATIV "
               "AND Y.CATEGORIA = B.CATEGORIA AND Y.GRUPO = B.GRUPO AND Y.MODALIDADE = B.MODALIDADE "
               "AND Y.ELEMENTO = B.ELEMENTO%4),0)")
        .arg(op, linha, fonteH, fonteY);
}

const QString kSemCreditoExtraordinario = QStringLiteral("(B.CREDITO IS NULL OR B.CREDITO <> 'EX')");

QString consultaLinhas() {
    return QStringLiteral("SELECT ") + kAcao +
           QStringLiteral(", B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO AS ELEMENTODESPESA, "
                          "A.DTLAN AS DTALTERACAO, "
                          "CASE WHEN SUM(A.VALOR) < 0 AND SUM(B.DOTAC) <> 0 THEN '09' "
                          "WHEN B.CREDITO = 'EX' THEN '11' "
                          "WHEN SUM(B.DOTAC) > 0 AND A.IE = 3 THEN '01' "
                          "WHEN SUM(B.DOTAC) > 0 AND A.IE = 2 THEN '02' "
                          "WHEN SUM(B.DOTAC) > 0 AND (A.IE = 1 OR A.IE >= 8) THEN '03' "
                          "WHEN SUM(B.DOTAC) > 0 AND A.IE = 4 THEN '04' "
                          "WHEN SUM(B.DOTAC) = 0 AND A.IE = 3 AND %1 THEN '05' "
                          "WHEN SUM(B.DOTAC) = 0 AND A.IE = 2 AND %1 THEN '06' "
                          "WHEN SUM(B.DOTAC) = 0 AND (A.IE = 1 OR A.IE >= 8) AND %1 THEN '07' "
                          "WHEN SUM(B.DOTAC) = 0 AND A.IE = 4 AND %1 THEN '08' "
                          "END AS TIPOALTERACAO, "
                          "A.NLANC AS SEQUENCIA, "
                          "CASE WHEN SUM(A.VALOR) < 0 THEN SUM(A.VALOR) * -1 ELSE SUM(A.VALOR) END AS VLALTERACAO, ")
               .arg(kSemCreditoExtraordinario) +
           saldoDoElemento(QStringLiteral("<"), QStringLiteral("A.NLANC"), false) + QStringLiteral(" AS VLSALDOANT, ") +
           saldoDoElemento(QStringLiteral("<="), QStringLiteral("A.NLANC"), false) +
           QStringLiteral(" AS VLSALDOATUAL ") + kLinhasDoMes + kDaAcao + kGrupoAcao +
           QStringLiteral(", A.IE, B.CREDITO, A.DTLAN, B.CATEGORIA, B.GRUPO, B.MODALIDADE, B.ELEMENTO, A.NLANC "
                          "ORDER BY A.DTLAN, A.NLANC");
}

// The balances of a source are the same for every amendment line of the
// group, so they are taken once (MAX of equal values), not once per line.
QString consultaFontes() {
    return QStringLiteral("SELECT ") + kAcao +
           QStringLiteral(", B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO AS ELEMENTODESPESA, "
                          "CAST(COALESCE(B.FONGRUPO,0) AS INTEGER) AS FONGRUPO, "
                          "CASE WHEN SUM(A.VALOR) > 0 THEN SUM(A.VALOR) ELSE SUM(A.VALOR) * -1 END AS VLALTERACAO, "
                          "MAX(") +
           saldoDoElemento(QStringLiteral("<"), QStringLiteral(":SEQUENCIA"), true) +
           QStringLiteral(") AS VLSALDOANT, MAX(") +
           saldoDoElemento(QStringLiteral("<="), QStringLiteral(":SEQUENCIA"), true) +
           QStringLiteral(") AS VLSALDOATUAL ") + kLinhasDoMes + kDaAcao +
           QStringLiteral("AND B.CATEGORIA||B.GRUPO||B.MODALIDADE||B.ELEMENTO = :ELEMENTODESPESA ") + kGrupoAcao +
           QStringLiteral(", B.CATEGORIA, B.GRUPO, B.MODALIDADE, B.ELEMENTO, CAST(COALESCE(B.FONGRUPO,0) AS INTEGER)");
}

const QString kDecretosDoMes = QStringLiteral(
    "SELECT DISTINCT B.DECRETO FROM CADDECRETO A INNER JOIN DESALD B ON B.DECRETO = A.DECRETO "
    "INNER JOIN DESDIS C ON C.FICHA = B.FICHA WHERE C.EMPRESA = :ENT AND EXTRACT(MONTH FROM A.DTLAN) = :MES");

// The law of a decree other than the budget law, when the decree amends fichas
// of one kind (`fichas`, a condition on the ficha C). The authorised value is
// the decree's total: the sum of all its positive lines, whatever their fichas
// (extraordinary credits included), on each law record of the decree.
QString consultaLeis(const QString& fichas) {
    return QStringLiteral(
               "SELECT DISTINCT A.LEI, A.DTLEI AS DATALEI, "
               "(SELECT SUM(Z.VALOR) FROM DESALD Z WHERE Z.DECRETO = A.DECRETO AND Z.VALOR > 0) AS VLAUTORIZADO "
               "FROM CADDECRETO A INNER JOIN DESALD B ON B.DECRETO = A.DECRETO "
               "INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
               "WHERE A.LEI IS NOT NULL AND A.LEI <> (SELECT PARAMORC.LEI FROM PARAMORC) AND A.DECRETO = :DECRETO ") +
           fichas;
}

}  // namespace

void BAL_AOC_TXT(GenerationContext& ctx) {
    CourtFileWriter& out = ctx.out;
    criaArquivoDoBalancete(ctx, QStringLiteral("AOC"));
    static const ConsultaParametrizada acoes(consultaAcoes());
    static const ConsultaParametrizada linhas(consultaLinhas());
    static const ConsultaParametrizada fontes(consultaFontes());
    static const ConsultaParametrizada decretos(kDecretosDoMes);
    static const ConsultaParametrizada leisComDotacao(consultaLeis(QStringLiteral("AND C.DOTAC > 0")));
    static const ConsultaParametrizada leisCreditoEspecial(
        consultaLeis(QStringLiteral("AND C.DOTAC = 0 AND ((C.CREDITO IS NULL) or (C.CREDITO = 'ES'))")));
    QHash<QString, Value> valores = parametrosDoBalancete(ctx);

    // Amendment lines of one date are numbered 1, 2, 3 ... in the order
    // written, across actions; the count restarts when the date changes.
    int nrAlteracao = 0;
    QString dataAnterior;
    bool temRegistros = false;

    const Rows linhasAcao = acoes.executa(ctx.db, valores);
    int feitas = 0;
    for (const Row& acao : linhasAcao) {
        verificaOrgao(ctx, acao.text("CODORGAO"));
        verificaFuncao(ctx, acao.text("CODFUNCAO"));
        verificaSubFuncao(ctx, acao.text("CODSUBFUNCAO"));
        CourtRecord r10 = out.record(QStringLiteral("10"));
        preencheAcao(r10, acao);
        r10.set("VLSALDOANT", valor(acao, "VLSALDOANT")).set("VLSALDOATUAL", valor(acao, "VLSALDOATUAL"));
        out.write(r10);
        temRegistros = true;

        chaveDaAcao(valores, acao);
        for (const Row& linha : linhas.executa(ctx.db, valores)) {
            const QString data = RetData(FieldKind::DSBarra, linha.date("DTALTERACAO"));
            nrAlteracao = data == dataAnterior ? nrAlteracao + 1 : 1;
            dataAnterior = data;
            CourtRecord r11 = out.record(QStringLiteral("11"));
            preencheAcao(r11, linha);
            r11.set("ELEMENTODESPESA", linha.value("ELEMENTODESPESA"))
                .set("DTALTERACAO", linha.value("DTALTERACAO"))
                .set("NRALTERACAO", nrAlteracao)
                .set("TIPOALTERACAO", linha.value("TIPOALTERACAO"))
                .set("VLALTERACAO", valor(linha, "VLALTERACAO"))
                .set("VLSALDOANT", valor(linha, "VLSALDOANT"))
                .set("VLSALDOATUAL", valor(linha, "VLSALDOATUAL"));
            out.write(r11);

            valores.insert(QStringLiteral("ELEMENTODESPESA"), linha.value("ELEMENTODESPESA"));
            valores.insert(QStringLiteral("SEQUENCIA"), linha.value("SEQUENCIA"));
            for (const Row& fonte : fontes.executa(ctx.db, valores)) {
                const QString codFonte = verificaFonteRecursos(ctx, fonte.text("FONGRUPO"));
                CourtRecord r12 = out.record(QStringLiteral("12"));
                preencheAcao(r12, fonte);
                r12.set("ELEMENTODESPESA", fonte.value("ELEMENTODESPESA"))
                    .set("FONGRUPO", codFonte)
                    .set("VLALTERACAO", valor(fonte, "VLALTERACAO"))
                    .set("VLSALDOANT", valor(fonte, "VLSALDOANT"))
                    .set("VLSALDOATUAL", valor(fonte, "VLSALDOATUAL"));
                out.write(r12);
            }
        }
        ctx.progress(++feitas, linhasAcao.size());
    }

    // The laws that authorised the decrees of the month.
    for (const Row& decreto : decretos.executa(ctx.db, valores)) {
        valores.insert(QStringLiteral("DECRETO"), decreto.value("DECRETO"));
        for (const auto& [tipo, consulta] : {std::pair{QStringLiteral("90"), &leisComDotacao},
                                             std::pair{QStringLiteral("91"), &leisCreditoEspecial}}) {
            for (const Row& lei : consulta->executa(ctx.db, valores)) {
                CourtRecord r = out.record(tipo);
                r.set("LEI", lei.value("LEI")).set("VLAUTORIZADO", valor(lei, "VLAUTORIZADO"));
                preencheData(r, "DATALEI", lei, "DATALEI");
                out.write(r);
                temRegistros = true;
            }
        }
    }

    if (temRegistros) out.writeTrailer();
    out.Fechar_Arquivo(temRegistros);
}

}  // namespace prestador
