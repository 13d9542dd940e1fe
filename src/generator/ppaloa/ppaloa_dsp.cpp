/*
 * Writes the DSP file of the PPA/LOA set from budget allocations grouped by entity, action and
 * expense element. Each allocation is checked for an empty organ code and looked up in the actions
 * stored by the AMP writer. Its action's budget, summed over every entity of the organ code, is
 * then compared with the AMP resources for the exercise. Failed checks log and mark the output as
 * wrong, but record "10" and one record "11" per source are still written.
 */
#include "generator/ppaloa/ppaloa_dsp.h"

#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/consulta_parametrizada.h"
#include "generator/balancete/verificacao_codigos.h"
#include "generator/generation_context.h"
#include "generator/ppaloa/campos_ppaloa.h"

namespace prestador {

namespace {

// This select list is shared by the allocation and source queries. Its ten columns, in this order,
// are what GROUP BY 1..10 refers to, and the key columns carry the names AcoesAmp::chaveDe reads.
const QString kAlocacao = QStringLiteral(
    "SELECT A.EMPRESA, A.PROGRAMA AS CODPROGRAMA, B.CODAUDESP AS CODORGAO, B.NOME AS NOME, "
    "C.CODAUDESP AS CODUNIDADE, A.FUNCAO AS CODFUNCAO, A.SUBFUNCAO AS CODSUBFUNCAO, "
    "CAST(SUBSTRING(A.PROJATIV FROM 1 FOR 1) AS VARCHAR(1)) AS NATUREZAACAO, "
    "CAST(SUBSTRING(A.PROJATIV FROM 2 FOR 4) AS VARCHAR(3)) AS NROPROJATIV, "
    "CAST(A.CATEGORIA||A.GRUPO||A.MODALIDADE||A.ELEMENTO AS VARCHAR(6)) AS ELEMENTODESPESA, ");

const QString kOrigem = QStringLiteral(
    "FROM DESORC A INNER JOIN TABEMPRESA B ON B.EMPRESA = A.EMPRESA "
    "INNER JOIN TABORGAO C ON C.PODER = A.PODER AND C.ORGAO = A.ORGAO ");

// The action of a row: program, organ code, unit code, function,
// sub-function, nature and number of the project or activity.
const QString kDaAcao = QStringLiteral(
    "A.PROGRAMA = :CODPROGRAMA AND B.CODAUDESP = :CODORGAO AND C.CODAUDESP = :CODUNIDADE "
    "AND A.FUNCAO = :CODFUNCAO AND A.SUBFUNCAO = :CODSUBFUNCAO "
    "AND CAST(SUBSTRING(A.PROJATIV FROM 1 FOR 1) AS VARCHAR(1)) = :NATUREZAACAO "
    "AND CAST(SUBSTRING(A.PROJATIV FROM 2 FOR 4) AS VARCHAR(3)) = :NROPROJATIV ");

// One row per entity, action and element.
QString consultaAlocacoes() {
    // There is no WHERE, so every DESORC row is included, grouped by entity, the action's key
    // values, the organ name and the expense element.
    return kAlocacao + QStringLiteral("SUM(A.DOTAC) AS RECURSO ") + kOrigem +
           QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10 ORDER BY 1,2,3,4,5,6,7,8,9,10");
}

// The sources of resources of one allocation row.
QString consultaFontes() {
    // The same ten columns plus the source group as column 11, narrowed to one allocation by the
    // named parameters EMPRESA, the action key and ELEMENTODESPESA, and ordered by source.
    return kAlocacao + QStringLiteral("A.FONGRUPO AS CODFONTRECURSOS, SUM(A.DOTAC) AS RECURSO ") + kOrigem +
           QStringLiteral("WHERE A.EMPRESA = :EMPRESA AND ") + kDaAcao +
           QStringLiteral("AND CAST(A.CATEGORIA||A.GRUPO||A.MODALIDADE||A.ELEMENTO AS VARCHAR(6)) = :ELEMENTODESPESA "
                          "GROUP BY 1,2,3,4,5,6,7,8,9,10,11 ORDER BY 11");
}

// The budget of an action in every entity of its organ code.
QString consultaOrcamentoDaAcao() {
    // The query is not filtered by EMPRESA, so the sum covers every entity whose rows match the
    // organ code, unit and the rest of the key.
    return QStringLiteral("SELECT SUM(A.DOTAC) AS RECURSO ") + kOrigem + QStringLiteral("WHERE ") + kDaAcao;
}

const QString kIntegridade = QStringLiteral("Integridade entre os arquivos AMP e DSP");
const QString kConferencia = QStringLiteral("Efetuar conferência no sistema entre Orçamento e PPA.");

// The action's key as the integrity messages spell it.
QString descreveAcao(const AcoesAmp::Chave& c) {
    // Indexes follow chaveDe's order: program, organ, unit, function, sub-function, nature and
    // project number.
    return QStringLiteral(" , PROGRAMA: ") + c[0] + QStringLiteral(" , ÓRGÃO NO TCE: ") + c[1] +
           QStringLiteral(" , UNIDADE: ") + c[2] + QStringLiteral(" , FUNÇÃO: ") + c[3] +
           QStringLiteral(" , SUB FUNÇÃO: ") + c[4] + QStringLiteral(" , NATUREZA AÇÃO: ") + c[5] +
           QStringLiteral(" , PROJ. ATIV.: ") + c[6];
}

// The first year of the multi-year plan; 0 when the plan has none.
int anoInicialDoPlano(Database& db) {
    const Rows plano = db.query(QStringLiteral("SELECT FIRST 1 A.ANOINI FROM PPA_CADASTRO A WHERE A.MODULO = 'PPA'"));
    // A missing PPA row and a null ANOINI both give 0.
    return plano.empty() || plano.first().isNull("ANOINI") ? 0 : static_cast<int>(plano.first().integer("ANOINI"));
}

}  // namespace

void PPALOA_DESPORCAM_TXT(GenerationContext& ctx) {
    CourtFileWriter& out = ctx.out;
    criaArquivo(ctx, FileSet::PpaLoa, QStringLiteral("DSP"));
    // Because these are static locals, each parameterised query is built once and reused for every
    // row and every later call.
    static const ConsultaParametrizada fontes(consultaFontes());
    static const ConsultaParametrizada orcamentoDaAcao(consultaOrcamentoDaAcao());
    // The year of the plan that the exercise is: its resources are the ones
    // the budget must equal.
    const int anoDoPlano = ctx.exerc.trimmed().toInt() - anoInicialDoPlano(ctx.db);

    // Whether the budget of the action equals the action's resources for the
    // exercise; logs the difference.
    auto valorConfere = [&](const Row& alocacao, const AcoesAmp::Chave& chave) {
        // A missing action returns false without logging, because the loop has already logged it;
        // the only effect left is that the output is marked wrong.
        const AcoesAmp::Acao* acao = ctx.acoesAmp.procura(chave);
        if (!acao) return false;  // already logged as a missing action
        QHash<QString, Value> valores;
        chaveDaAcao(valores, alocacao);
        const Rows soma = orcamentoDaAcao.executa(ctx.db, valores);
        // An empty result counts as a zero budget with two decimals.
        const Decimal orcado = soma.empty() ? Decimal(0, 2) : valor(soma.first(), "RECURSO").toDecimal();
        // For example, exercise 2023 with a plan starting in 2022 gives index 1, which is
        // RECURSOS2ANO. An index outside 0..3, such as 2023 when the plan has no start year, is
        // compared against zero.
        const Decimal doPlano =
            anoDoPlano >= 0 && anoDoPlano < 4 ? acao->recursos[static_cast<size_t>(anoDoPlano)] : Decimal(0, 2);
        // Decimal equality decides the check, and any difference is logged with both amounts as
        // textoMoeda spells them.
        if (orcado == doPlano) return true;
        out.logError(kIntegridade,
                     QStringLiteral("O somatório dos Totais dos Recursos do DSP é diferente do Valor dos Recursos "
                                    "do 1º ano no AMP.  Empresa: ") +
                         alocacao.text("EMPRESA") + descreveAcao(chave) + QStringLiteral(". Valor no arquivo AMP: ") +
                         textoMoeda(doPlano) + QStringLiteral(" e no arquivo DSP: ") + textoMoeda(orcado) +
                         QLatin1Char('.'),
                     kConferencia);
        return false;
    };

    // Progress counts allocations only; the source rows of each allocation do not advance it.
    const Rows alocacoes = ctx.db.query(consultaAlocacoes());
    ctx.progress(0, alocacoes.size());
    int feitas = 0;
    for (const Row& alocacao : alocacoes) {
        // Computed once per allocation, so the lambda repeats the same empty organ message for
        // record "10" and again before each record "11".
        const bool semOrgao = alocacao.text("CODORGAO").trimmed().isEmpty();
        auto orgaoDaEntidade = [&] {
            if (semOrgao)
                out.logError(QStringLiteral("Código do Órgão"),
                             QStringLiteral("O código do órgão da entidade ") + alocacao.text("NOME") +
                                 QStringLiteral(" não pode ser vazio"),
                             resolverCodigoOrgao());
        };
        orgaoDaEntidade();
        const AcoesAmp::Chave chave = AcoesAmp::chaveDe(alocacao);
        // The missing key is logged here once; valorConfere then returns false for the same key,
        // so the output is also marked wrong.
        if (!ctx.acoesAmp.procura(chave))
            out.logError(kIntegridade,
                         QStringLiteral("Empresa: ") + alocacao.text("EMPRESA") + descreveAcao(chave) +
                             QStringLiteral(" .A chave formada pelos campos PROGRAMA,ÓRGÃO,FUNÇÃO,SUB FUNÇÃO,"
                                            "NATUREZA AÇÃO E PROJETO ATIVIDADE  não existe dentro do arquivo de "
                                            "Ações e Metas do PPA."),
                         kConferencia);
        if (!valorConfere(alocacao, chave)) out.setErrado();
        // The organ, function and sub-function checks run even after the integrity checks have
        // failed.
        verificaOrgao(ctx, alocacao.text("CODORGAO"));
        verificaFuncao(ctx, alocacao.text("CODFUNCAO"));
        verificaSubFuncao(ctx, alocacao.text("CODSUBFUNCAO"));

        CourtRecord r10 = out.record(QStringLiteral("10"));
        preencheAcao(r10, alocacao);
        r10.set("ELEMENTODESPESA", alocacao.value("ELEMENTODESPESA")).set("RECURSO", valor(alocacao, "RECURSO"));
        out.write(r10);

        // Parameters for the sources query: the action key from chaveDaAcao plus the entity and
        // element, matching consultaFontes' named parameters.
        QHash<QString, Value> valores;
        chaveDaAcao(valores, alocacao);
        valores.insert(QStringLiteral("EMPRESA"), alocacao.value("EMPRESA"));
        valores.insert(QStringLiteral("ELEMENTODESPESA"), alocacao.value("ELEMENTODESPESA"));
        for (const Row& fonte : fontes.executa(ctx.db, valores)) {
            orgaoDaEntidade();
            // The record takes the code that verificaFonteRecursos returns, not the raw column.
            const QString codFonte = verificaFonteRecursos(ctx, fonte.text("CODFONTRECURSOS"));
            CourtRecord r11 = out.record(QStringLiteral("11"));
            preencheAcao(r11, fonte);
            r11.set("ELEMENTODESPESA", fonte.value("ELEMENTODESPESA"))
                .set("CODFONTRECURSOS", codFonte)
                .set("RECURSO", valor(fonte, "RECURSO"));
            out.write(r11);
        }
        ctx.progress(++feitas, alocacoes.size());
    }

    // With no allocations, no trailer is written and the file is closed with false.
    if (!alocacoes.empty()) out.writeTrailer();
    out.Fechar_Arquivo(!alocacoes.empty());
}

}  // namespace prestador
