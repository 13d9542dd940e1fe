/*
 * Writes the COB file of the monthly trial balance: one record "10" for each public work of the
 * entity given by the `:ENT` parameter. It runs a single query that joins each work with its
 * entity and its organ unit. Each row is flattened to one line and cut to the field widths, then
 * written in query order, with progress reported after each one. The trailer is written only when
 * at least one work was found.
 */
#include "generator/balancete/bal_cob.h"

#include "generator/balancete/campos_balancete.h"
#include "generator/balancete/consulta_parametrizada.h"
#include "generator/field_format.h"

namespace prestador {

namespace {

// The organ unit is found from the work's CODLO: its first two characters must equal
// TABORGAO.PODER and the next two TABORGAO.ORGAO. For example, a CODLO starting "0103" matches
// power "01", organ "03".
const QString kObras = QStringLiteral(
    "SELECT T.CODAUDESP AS CODORGAO, TABORGAO.CODAUDESP AS CODUNIDADE, C.UNIDADE AS UNIDADEMEDIDA, "
    "CAST(C.QUANT AS NUMERIC(14,0)) AS QUANTIDADE, C.ANO AS ANOOBRA, C.SEQUENCIAL AS CODOBRA, "
    "C.DESCRICAO AS ESPECIFICACAO, C.LAT_INICIAL AS LATITUDE, C.LONG_INICIAL AS LONGITUDE, "
    "C.LOCALIZACAO AS LOCALIZACAO "
    "FROM CADOBRA C INNER JOIN TABEMPRESA T ON T.EMPRESA = C.EMPRESA "
    "INNER JOIN TABORGAO ON TABORGAO.PODER = SUBSTRING(C.CODLO FROM 1 FOR 2) "
    "AND TABORGAO.ORGAO = SUBSTRING(C.CODLO FROM 3 FOR 2) "
    "WHERE T.EMPRESA = :ENT");

// A free text of the work, on one line.
QString texto(const Row& linha, const char* coluna) { return TiraEnter(linha.text(coluna)).trimmed(); }

}  // namespace

void BAL_COB_TXT(GenerationContext& ctx) {
    CourtFileWriter& out = ctx.out;
    criaArquivoDoBalancete(ctx, QStringLiteral("COB"));
    // Static, so the statement is prepared from the text once and reused by every later generation
    // in the process.
    static const ConsultaParametrizada obras(kObras);

    const Rows linhas = obras.executa(ctx.db, parametrosDoBalancete(ctx));
    int feitas = 0;
    for (const Row& obra : linhas) {
        const QString codOrgao = obra.text("CODORGAO").trimmed();
        const QString codUnidade = obra.text("CODUNIDADE").trimmed();
        // An empty organ code is logged as an error, but the record is still written with the
        // empty code.
        if (codOrgao.isEmpty())
            out.logError(QStringLiteral("Código do Órgão"),
                         QStringLiteral("O código do órgão da unidade ") + codUnidade +
                             QStringLiteral(" não pode ser vazio"),
                         QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão "));
        CourtRecord r = out.record(QStringLiteral("10"));
        r.set("CODORGAO", codOrgao)
            .set("CODUNIDADE", codUnidade)
            .set("CODOBRA", obra.text("CODOBRA").trimmed())
            .set("ANOOBRA", obra.text("ANOOBRA").trimmed())
            .set("ESPECIFICACAO", texto(obra, "ESPECIFICACAO"))
            .set("LATITUDE", obra.text("LATITUDE").trimmed().left(8))
            .set("LONGITUDE", obra.text("LONGITUDE").trimmed().left(8))
            .set("UNIDADEMEDIDA", texto(obra, "UNIDADEMEDIDA"))
            .set("QUANTIDADE", obra.text("QUANTIDADE").trimmed().left(5))
            .set("LOCALIZACAO", texto(obra, "LOCALIZACAO"));
        out.write(r);
        ctx.progress(++feitas, linhas.size());
    }

    // With no works, the file is closed without a trailer, and Fechar_Arquivo is told that nothing
    // was written.
    if (!linhas.empty()) out.writeTrailer();
    out.Fechar_Arquivo(!linhas.empty());
}

}  // namespace prestador
