/*
 * Writes the ORGAO file of the balancete set. It reads the entity's row from TabEmpresa, checks
 * its registration and builds one record "10" per row through gravaRegistros. verificaCadastro
 * only logs what is missing, so a record is still built for an entity with empty fields. The
 * period fields come from the reference month and exercise, not from the mandate columns. Those
 * columns only decide whether the dates or zeros are written.
 */
#include "generator/balancete/bal_orgao.h"

#include "common/funcoes.h"
#include "generator/generation_context.h"

namespace prestador {

namespace {

// Text holding only blanks counts as empty, so a field of spaces fails the checks and zeroes the
// period just like an empty one.
bool vazio(const Row& row, const char* coluna) { return row.text(coluna).trimmed().isEmpty(); }

// The checks of the entity's registration, in the order they are logged.
void verificaCadastro(GenerationContext& ctx, const Row& row) {
    const QString gestor = row.text("NOMEGESTOR");
    const QString entidade = row.text("DESCORGAO");
    // Suffix naming the entity, appended to every message except the CNPJ one.
    const QString cadastro = QStringLiteral(" (Cadastro da entidade ") + entidade + QLatin1Char(')');
    // Shared fixing path for the bairro, CEP, cidade and UF checks.
    const QString abaAutoridade = QStringLiteral("SICOM > Configurações > Entidade > Aba Autoridade.");
    // coluna is the row column tested; campo, mensagem and resolver go to logError as the field
    // label, the message and the menu path where the user fixes it.
    struct Verificacao {
        const char* coluna;
        QString campo;
        QString mensagem;
        QString resolver;
    };
    const Verificacao verificacoes[] = {
        {"LOGRARESGESTOR", QStringLiteral("Logradouro Residêncial Autoridade"),
         QStringLiteral("O logradouro residêncial da Autoridade ") + gestor + QStringLiteral(" não pode ser vazia") +
             cadastro,
         QStringLiteral("SICOM > Configurações > Entidade > Aba Autoridade ")},
        {"BAIRROGESTOR", QStringLiteral("Bairro Residêncial Autoridade"),
         QStringLiteral("O campo Bairro da Autoridade ") + gestor + QStringLiteral(" não pode ser vazio") + cadastro,
         abaAutoridade},
        {"CEPGESTOR", QStringLiteral("CEP Residêncial Autoridade"),
         QStringLiteral("O campo CEP da Autoridade ") + gestor + QStringLiteral(" não pode ser vazio") + cadastro,
         abaAutoridade},
        {"CIDADEGESTOR", QStringLiteral("Cidade Residêncial Autoridade"),
         QStringLiteral("O campo Cidade da Autoridade ") + gestor + QStringLiteral(" não pode ser vazio") + cadastro,
         abaAutoridade},
        {"UFGESTOR", QStringLiteral("UF Residêncial Autoridade"),
         QStringLiteral("O campo UF da Autoridade ") + gestor + QStringLiteral(" não pode ser vazio") + cadastro,
         abaAutoridade},
        {"CODORGAO", QStringLiteral("Código do Órgão"),
         QStringLiteral("O código do órgão da entidade ") + entidade + QStringLiteral(" não pode ser vazio") + cadastro,
         QStringLiteral("SICOM > Configurações > Entidade > Campo Órgão ")},
        {"CNPJ", QStringLiteral("CNPJ da Entidade"),
         QStringLiteral("O número do CNPJ da entidade ") + entidade + QStringLiteral(" não pode ser vazio"),
         QStringLiteral("SICOM > Configurações > Entidade > Aba Dados Entidade > Campo CNPJ ")},
        {"CPFGESTOR", QStringLiteral("CPF do Gestor"),
         QStringLiteral("O número do CPF do gestor ") + gestor + QStringLiteral(" não pode ser vazio") + cadastro,
         QStringLiteral("SICOM > Configurações > Entidade > Aba Autoridade > Campo CPF ")},
        {"MANDINICIO", QStringLiteral("Prestação de Contas do Gestor"),
         QStringLiteral("O ano inicial da prestação de contas do gestor ") + gestor +
             QStringLiteral(" não pode ser vazia") + cadastro,
         QStringLiteral("SICOM > Configurações > Entidade > Aba Autoridade > Campo Mandato ")},
        {"MANDFINAL", QStringLiteral("Prestação de Contas do Gestor"),
         QStringLiteral("O ano final da prestação de contas do gestor ") + gestor +
             QStringLiteral(" não pode ser vazia") + cadastro,
         QStringLiteral("SICOM > Configurações > Entidade > Aba Autoridade > Campo Mandato ")},
    };
    // There is no early exit: every empty column logs its own error, so all gaps in the
    // registration are reported in one run, in array order.
    for (const Verificacao& v : verificacoes)
        if (vazio(row, v.coluna)) ctx.out.logError(v.campo, v.mensagem, v.resolver);
}

}  // namespace

void BAL_ORGAO_TXT(GenerationContext& ctx) {
    criaArquivo(ctx, FileSet::Balancete, QStringLiteral("ORGAO"));

    // The ? placeholder is bound to ctx.ent, so only the entity chosen for the run is read.
    const Rows rows = ctx.db.query(
        QStringLiteral("select a.codaudesp as CodOrgao, a.inimandato_autorid as MandInicio, "
                       "a.fimmandato_autorid as MandFinal, a.Nome as DescOrgao, a.cgc as CNPJ, "
                       "a.cpf_autorid as CPFGestor, A.cep_autorid AS CEPGESTOR, A.uf_autorid AS UFGESTOR, "
                       "A.bairro_autorid AS BAIRROGESTOR, A.cidade_autorid AS CIDADEGESTOR, "
                       "a.tipo_tce as CodTipoOrgao, a.nome_autorid as NomeGestor, a.end_autorid as LograResGestor, "
                       "a.nome_cont as NomeContador, a.cpf_cont as CpfContador, a.crc_cont as CrcContador, "
                       "a.uf_crc_cont as UfCrcContador from TabEmpresa a where a.empresa = ?"),
        {ctx.ent});

    // The period of account is the reference month.
    const QString inicio = QStringLiteral("01") + ctx.mes + ctx.exerc;
    // Closes on the day PegaDia returns for the month and exercise, in the same day, month,
    // exercise order as inicio; with mes "03", inicio starts "0103" followed by the exercise.
    const QString fim = PegaDia(ctx.mes, ctx.exerc) + ctx.mes + ctx.exerc;
    // Eight zeros replace a period bound when the matching mandate column is blank.
    const QString semData = QStringLiteral("00000000");

    // The checks run inside the callback, once per row, before that row's record is built.
    gravaRegistros(ctx, rows, [&](const Row& row) {
        verificaCadastro(ctx, row);
        CourtRecord r = ctx.out.record(QStringLiteral("10"));
        // Most fields go in as read; only the CEP is cut to eight characters and the CRC is
        // rebuilt below.
        r.set("CODORGAO", row.text("CODORGAO"))
            .set("CPFGESTOR", row.text("CPFGESTOR"))
            .setVerbatim("INICIOPERIODO", vazio(row, "MANDINICIO") ? semData : inicio)
            .setVerbatim("FIMPERIODO", vazio(row, "MANDFINAL") ? semData : fim)
            .set("DESCORGAO", row.text("DESCORGAO"))
            .set("CODTIPOORGAO", row.text("CODTIPOORGAO"))
            .set("CNPJ", row.text("CNPJ"))
            .set("NOMEGESTOR", row.text("NOMEGESTOR"))
            .set("LOGRARESGESTOR", row.text("LOGRARESGESTOR"))
            .set("BAIRROGESTOR", row.text("BAIRROGESTOR"))
            .set("CIDADEGESTOR", row.text("CIDADEGESTOR"))
            .set("UFGESTOR", row.text("UFGESTOR"))
            .set("CEPGESTOR", row.text("CEPGESTOR").left(8))
            .set("NOMECONTADOR", row.text("NOMECONTADOR"))
            .set("CPFCONTADOR", row.text("CPFCONTADOR"))
            // The CRC registration without its punctuation, cut to the field.
            .setVerbatim("CRCCONTADOR", Ret(FieldKind::CPFSemPontos, row.text("CRCCONTADOR"), 11).left(11))
            .set("UFCRCCONTADOR", row.text("UFCRCCONTADOR"));
        return r;
    });
}

}  // namespace prestador
