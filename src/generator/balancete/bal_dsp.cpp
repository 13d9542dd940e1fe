#include "generator/balancete/bal_dsp.h"

#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/consulta_parametrizada.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/field_format.h"

namespace prestador {

namespace {

enum class Sinal { Positivo, Negativo };

// The sum of the amendments (DESALD) or commitments (DESPES) of the row's
// element in every entity of its organ code, positive or negative lines, for
// the months `mes` compares with; negative lines come out positive. With
// `porFonte`, only the fichas of the row's source of funds (an empty source
// counts as source 0 on both sides). With `soComEmpenho`, an annulment counts
// only when its commitment exists. The ficha is matched as "Y.FICHA + 0" so
// that the server reaches the element's fichas first and their lines through
// the ficha's index, instead of reading every line of the exercise for each
// row.
QString soma(const QString& tabela, Sinal sinal, const QString& mes, bool porFonte, bool soComEmpenho = false) {
    const bool despesa = tabela == QLatin1String("DESPES");
    const QString valor = despesa ? QStringLiteral("Z.VADEM") : QStringLiteral("Z.VALOR");
    const QString data = despesa ? QStringLiteral("Z.DATAE") : QStringLiteral("Z.DTLAN");
    return QStringLiteral(
               "COALESCE((SELECT COALESCE(CAST(SUM(%2) AS NUMERIC(14,2)),0)%4 FROM %1 Z %5"
               "INNER JOIN DESDIS Y ON Y.FICHA + 0 = Z.FICHA "
               "INNER JOIN TABEMPRESA X ON X.EMPRESA = Y.EMPRESA "
               "WHERE %2 %6 0 AND X.CODAUDESP = B.CODAUDESP AND Y.PROGRAMA = A.PROGRAMA AND Y.ORGAO = A.ORGAO "
               "AND Y.FUNCAO = A.FUNCAO AND Y.SUBFUNCAO = A.SUBFUNCAO AND Y.PROJATIV = A.PROJATIV "
               "AND Y.CATEGORIA = A.CATEGORIA AND Y.GRUPO = A.GRUPO AND Y.MODALIDADE = A.MODALIDADE "
               "AND Y.ELEMENTO = A.ELEMENTO %7"
               "AND EXTRACT(MONTH FROM %3) %8 AND EXTRACT(YEAR FROM %3) = (SELECT CADCLI.MEXER FROM CADCLI)),0)")
        .arg(tabela, valor, data, sinal == Sinal::Negativo ? QStringLiteral(" * -1") : QString(),
             soComEmpenho ? QStringLiteral("INNER JOIN DESPES DES ON DES.PKEMP = Z.PKEMPA ") : QString(),
             sinal == Sinal::Negativo ? QStringLiteral("<") : QStringLiteral(">"),
             porFonte ? QStringLiteral("AND COALESCE(Y.FONGRUPO,0) = COALESCE(A.FONGRUPO,0) ") : QString(), mes);
}

const QString kDoMes = QStringLiteral("= :MES");
const QString kAntesDoMes = QStringLiteral("< :MES");

const QString kAcao = QStringLiteral(
    "B.CODAUDESP AS CODORGAO, A.PROGRAMA AS CODPROGRAMA, D.CODAUDESP AS CODUNIDADE, A.FUNCAO AS CODFUNCAO, "
    "A.SUBFUNCAO AS CODSUBFUNCAO, CAST(SUBSTRING(A.PROJATIV FROM 1 FOR 1) AS VARCHAR(1)) AS NATUREZAACAO, "
    "CAST(SUBSTRING(A.PROJATIV FROM 2 FOR 4) AS VARCHAR(3)) AS NROPROJATIV");

// Budget fichas with an initial allocation or amended up to the month.
const QString kFichasDoOrcamento = QStringLiteral(
    "WHERE A.EXTRA = 'N' AND ((A.DOTAC > 0) OR A.FICHA IN (SELECT Z.FICHA FROM DESALD Z "
    "WHERE EXTRACT(MONTH FROM Z.DTLAN) <= :MES AND EXTRACT(YEAR FROM Z.DTLAN) = (SELECT CADCLI.MEXER FROM CADCLI))) ");

// The fichas of the level-10 action.
const QString kDaAcao = QStringLiteral(
    "AND A.PROGRAMA = :CODPROGRAMA AND B.CODAUDESP = :CODORGAO AND D.CODAUDESP = :CODUNIDADE "
    "AND A.FUNCAO = :CODFUNCAO AND A.SUBFUNCAO = :CODSUBFUNCAO "
    "AND CAST(SUBSTRING(A.PROJATIV FROM 1 FOR 1) AS VARCHAR(1)) = :NATUREZAACAO "
    "AND CAST(SUBSTRING(A.PROJATIV FROM 2 FOR 4) AS VARCHAR(3)) = :NROPROJATIV AND B.EMPRESA = :ENT ");

const QString kGrupoElemento = QStringLiteral(
    "GROUP BY B.CODAUDESP, A.PROGRAMA, A.ORGAO, D.CODAUDESP, A.FUNCAO, A.SUBFUNCAO, A.PROJATIV, A.CATEGORIA, "
    "A.GRUPO, A.MODALIDADE, A.ELEMENTO");

QString consultaAcoes() {
    return QStringLiteral("SELECT ") + kAcao +
           QStringLiteral(", CAST(SUBSTRING(D.NOME FROM 1 FOR 25) AS VARCHAR(25)) AS DESCUNIDADEORC, "
                          "CAST(SUBSTRING(C.NOME FROM 1 FOR 200) AS VARCHAR(200)) AS DESCPROJATIV, "
                          "CAST(SUM(A.DOTAC) AS NUMERIC(14,2)) AS TOTALACAO "
                          "FROM DESDIS A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA "
                          "INNER JOIN TABPROJATIV C ON C.PROJATIV = A.PROJATIV "
                          "INNER JOIN TABORGAO D ON D.PODER = A.PODER AND D.ORGAO = A.ORGAO ") +
           kFichasDoOrcamento +
           QStringLiteral("AND A.EMPRESA = :ENT "
                          "GROUP BY B.CODAUDESP, A.PROGRAMA, D.CODAUDESP, A.FUNCAO, A.SUBFUNCAO, A.PROJATIV, "
                          "D.NOME, C.NOME");
}

// The balance before the month: the allocation plus the amendments, less the
// commitments net of their annulments (an annulment gives the amount back).
QString consultaElementos() {
    return QStringLiteral("SELECT ") + kAcao +
           QStringLiteral(", A.CATEGORIA||A.GRUPO||A.MODALIDADE||A.ELEMENTO AS ELEMENTODESPESA, "
                          "CAST(SUM(A.DOTAC) AS NUMERIC(14,2)) AS TOTALORCADO, ") +
           soma(QStringLiteral("DESALD"), Sinal::Positivo, kDoMes, false) + QStringLiteral(" AS VLACRESCIMOS, ") +
           soma(QStringLiteral("DESALD"), Sinal::Negativo, kDoMes, false) + QStringLiteral(" AS VLREDUCOES, ") +
           soma(QStringLiteral("DESPES"), Sinal::Positivo, kDoMes, false) + QStringLiteral(" AS VLEMPENHOS, ") +
           soma(QStringLiteral("DESPES"), Sinal::Negativo, kDoMes, false) + QStringLiteral(" AS VLEMPANULADOMES, ") +
           QStringLiteral("((CAST(SUM(A.DOTAC) AS NUMERIC(14,2)) + ") +
           soma(QStringLiteral("DESALD"), Sinal::Positivo, kAntesDoMes, false) + QStringLiteral(") - ") +
           soma(QStringLiteral("DESALD"), Sinal::Negativo, kAntesDoMes, false) + QStringLiteral(") - (") +
           soma(QStringLiteral("DESPES"), Sinal::Positivo, kAntesDoMes, false) + QStringLiteral(" - ") +
           soma(QStringLiteral("DESPES"), Sinal::Negativo, kAntesDoMes, false, true) +
           QStringLiteral(") AS SALDOANTERIOR "
                          "FROM DESDIS A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA "
                          "INNER JOIN TABORGAO D ON D.PODER = A.PODER AND D.ORGAO = A.ORGAO ") +
           kFichasDoOrcamento + kDaAcao + kGrupoElemento;
}

// Each sum of a source covers every ficha of the element and source, so it is
// taken once per group (MAX of equal values), not once per ficha of the group:
// the sources of an element then add up to the element.
QString consultaFontes() {
    auto umaVez = [](const QString& s) { return QStringLiteral("MAX(") + s + QStringLiteral(")"); };
    return QStringLiteral("SELECT ") + kAcao +
           QStringLiteral(", A.CATEGORIA||A.GRUPO||A.MODALIDADE||A.ELEMENTO AS ELEMENTODESPESA, "
                          "CAST(COALESCE(A.FONGRUPO,0) AS INTEGER) AS CODFONTRECURSOS, "
                          "CAST(SUM(A.DOTAC) AS NUMERIC(14,2)) AS TOTALORCADOFONTE, ") +
           umaVez(soma(QStringLiteral("DESALD"), Sinal::Positivo, kDoMes, true)) +
           QStringLiteral(" AS VLACRESCIMOSFONTE, ") +
           umaVez(soma(QStringLiteral("DESALD"), Sinal::Negativo, kDoMes, true)) +
           QStringLiteral(" AS VLREDUCOESFONTE, ") +
           umaVez(soma(QStringLiteral("DESPES"), Sinal::Positivo, kDoMes, true)) +
           QStringLiteral(" AS VLEMPENHOSFONTE, ") +
           umaVez(soma(QStringLiteral("DESPES"), Sinal::Negativo, kDoMes, true)) +
           QStringLiteral(" AS VLEMPANULADOMESFONTE, "
                          "((COALESCE(CAST(SUM(A.DOTAC) AS NUMERIC(14,2)),0) + ") +
           umaVez(soma(QStringLiteral("DESALD"), Sinal::Positivo, kAntesDoMes, true)) + QStringLiteral(") - ") +
           umaVez(soma(QStringLiteral("DESALD"), Sinal::Negativo, kAntesDoMes, true)) +
           QStringLiteral(") AS SALDOANTERIORFONTE "
                          "FROM DESDIS A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA "
                          "INNER JOIN TABORGAO D ON D.PODER = A.PODER AND D.ORGAO = A.ORGAO ") +
           kFichasDoOrcamento + kDaAcao +
           QStringLiteral("AND A.CATEGORIA||A.GRUPO||A.MODALIDADE||A.ELEMENTO = :ELEMENTODESPESA ") +
           kGrupoElemento + QStringLiteral(", CAST(COALESCE(A.FONGRUPO,0) AS INTEGER)");
}

}  // namespace

void BAL_DSP_TXT(GenerationContext& ctx) {
    CourtFileWriter& out = ctx.out;
    criaArquivoDoBalancete(ctx, QStringLiteral("DSP"));
    static const ConsultaParametrizada acoes(consultaAcoes());
    static const ConsultaParametrizada elementos(consultaElementos());
    static const ConsultaParametrizada fontes(consultaFontes());
    QHash<QString, Value> valores = parametrosDoBalancete(ctx);
    // Each statement goes to the memo once, before its first run: the levels
    // below an action re-run the same statement with the action's values.
    bool registrouElementos = false;
    bool registrouFontes = false;

    ctx.registraSql(QStringLiteral("DSP"), QStringLiteral("10"), acoes.sql());
    const Rows linhasAcao = acoes.executa(ctx.db, valores);
    int feitas = 0;
    for (const Row& acao : linhasAcao) {
        verificaOrgao(ctx, acao.text("CODORGAO"));
        CourtRecord r10 = out.record(QStringLiteral("10"));
        preencheAcao(r10, acao);
        r10.set("DESCUNIDADEORC", TiraEnter(acao.text("DESCUNIDADEORC")))
            .set("DESCPROJATIV", TiraEnter(acao.text("DESCPROJATIV")))
            .set("TOTALACAO", valor(acao, "TOTALACAO"));
        out.write(r10);

        chaveDaAcao(valores, acao);
        if (!registrouElementos) ctx.registraSql(QStringLiteral("DSP"), QStringLiteral("11"), elementos.sql());
        registrouElementos = true;
        for (const Row& elemento : elementos.executa(ctx.db, valores)) {
            CourtRecord r11 = out.record(QStringLiteral("11"));
            preencheAcao(r11, elemento);
            r11.set("ELEMENTODESPESA", elemento.value("ELEMENTODESPESA"));
            for (const char* coluna :
                 {"TOTALORCADO", "VLACRESCIMOS", "VLREDUCOES", "SALDOANTERIOR", "VLEMPENHOS", "VLEMPANULADOMES"})
                r11.set(coluna, valor(elemento, coluna));
            out.write(r11);

            valores.insert(QStringLiteral("ELEMENTODESPESA"), elemento.value("ELEMENTODESPESA"));
            if (!registrouFontes) ctx.registraSql(QStringLiteral("DSP"), QStringLiteral("12"), fontes.sql());
            registrouFontes = true;
            for (const Row& fonte : fontes.executa(ctx.db, valores)) {
                const QString codFonte = verificaFonteRecursos(ctx, fonte.text("CODFONTRECURSOS"));
                CourtRecord r12 = out.record(QStringLiteral("12"));
                preencheAcao(r12, fonte);
                r12.set("ELEMENTODESPESA", fonte.value("ELEMENTODESPESA")).set("CODFONTRECURSOS", codFonte);
                for (const char* coluna : {"TOTALORCADOFONTE", "VLACRESCIMOSFONTE", "VLREDUCOESFONTE",
                                           "SALDOANTERIORFONTE", "VLEMPENHOSFONTE", "VLEMPANULADOMESFONTE"})
                    r12.set(coluna, valor(fonte, coluna));
                out.write(r12);
            }
        }
        ctx.progress(++feitas, linhasAcao.size());
    }

    if (!linhasAcao.empty()) out.writeTrailer();
    out.Fechar_Arquivo(!linhasAcao.empty());
}

}  // namespace prestador
