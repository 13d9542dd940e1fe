#include "generator/balancete/ordem_pagamento.h"

#include "generator/balancete/chave_empenho.h"
#include "generator/court_file_writer.h"
#include "generator/field_format.h"

namespace prestador {

QString classificacaoOrcamentaria(const QString& ficha, const QString& empenho, const QString& entidade) {
    return QStringLiteral(
               "CAST(%1.PROGRAMA AS VARCHAR(4)) AS CODPROGRAMA, CAST(%3.CODAUDESP AS VARCHAR(5)) AS CODORGAO,"
               " CAST(TABORGAO.CODAUDESP AS VARCHAR(10)) AS CODUNIDADE, CAST(%1.FUNCAO AS VARCHAR(2)) AS CODFUNCAO,"
               " CAST(%1.SUBFUNCAO AS VARCHAR(3)) AS CODSUBFUNCAO,"
               " CAST(SUBSTRING(%1.PROJATIV FROM 1 FOR 1) AS VARCHAR(1)) AS NATUREZAACAO,"
               " CAST(SUBSTRING(%1.PROJATIV FROM 2 FOR 3) AS VARCHAR(3)) AS NROPROJATIV,"
               " CAST(%1.CATEGORIA||%1.GRUPO||%1.MODALIDADE||%1.ELEMENTO AS VARCHAR(6)) AS ELEMENTODESPESA,"
               " CAST(%1.DESDOBRO AS VARCHAR(2)) AS SUBELEMENTO, %2.NEMPG AS NROEMPENHO,"
               " CAST(EXTRACT(YEAR FROM %2.DATAE) AS VARCHAR(4)) AS ANO_RESTO")
        .arg(ficha, empenho, entidade);
}

QString classificacaoRestos(const QString& empenho, const QString& entidade, const QString& unidade) {
    return QStringLiteral(
               "CAST(SUBSTRING(%1.CFPRO_ANT FROM 8 FOR 4) AS VARCHAR(4)) AS CODPROGRAMA,"
               " CAST(%2.CODAUDESP AS VARCHAR(5)) AS CODORGAO, CAST(%3 AS VARCHAR(10)) AS CODUNIDADE,"
               " CAST(SUBSTRING(%1.CFPRO_ANT FROM 1 FOR 2) AS VARCHAR(2)) AS CODFUNCAO,"
               " CAST(SUBSTRING(%1.CFPRO_ANT FROM 4 FOR 3) AS VARCHAR(3)) AS CODSUBFUNCAO,"
               " CAST(SUBSTRING(%1.CFPRO_ANT FROM 13 FOR 1) AS VARCHAR(1)) AS NATUREZAACAO,"
               " CAST(SUBSTRING(%1.CFPRO_ANT FROM 14 FOR 3) AS VARCHAR(3)) AS NROPROJATIV,"
               " CAST(SUBSTRING(%1.CATEC_ANT FROM 1 FOR 1)||SUBSTRING(%1.CATEC_ANT FROM 3 FOR 1)||"
               "SUBSTRING(%1.CATEC_ANT FROM 5 FOR 2)||SUBSTRING(%1.CATEC_ANT FROM 8 FOR 2) AS VARCHAR(6))"
               " AS ELEMENTODESPESA, CAST('00' AS VARCHAR(2)) AS SUBELEMENTO, %1.NEMPG AS NROEMPENHO,"
               " CAST(%1.ANO_RESTO AS VARCHAR(4)) AS ANO_RESTO")
        .arg(empenho, entidade, unidade);
}

QString classificacaoExtra(const QString& entidade, const QString& unidade, const QString& nroEmpenho) {
    return QStringLiteral(
               "CAST('0000' AS VARCHAR(4)) AS CODPROGRAMA, CAST(%1.CODAUDESP AS VARCHAR(5)) AS CODORGAO,"
               " CAST(%2 AS VARCHAR(10)) AS CODUNIDADE, CAST('00' AS VARCHAR(2)) AS CODFUNCAO,"
               " CAST('000' AS VARCHAR(3)) AS CODSUBFUNCAO, CAST('0' AS VARCHAR(1)) AS NATUREZAACAO,"
               " CAST('000' AS VARCHAR(3)) AS NROPROJATIV, CAST('000000' AS VARCHAR(6)) AS ELEMENTODESPESA,"
               " CAST('00' AS VARCHAR(2)) AS SUBELEMENTO, %3 AS NROEMPENHO, CAST('0000' AS VARCHAR(4)) AS ANO_RESTO")
        .arg(entidade, unidade, nroEmpenho);
}

QString colunasDoCredor(const QString& credor, const QString& empenho) {
    return QStringLiteral(
               "CAST(SUBSTRING(%1.NOME FROM 1 FOR 50) AS VARCHAR(50)) AS NOMECREDOR, %2.CODIF AS CODIF,"
               " CASE WHEN CAST(%1.CODTIP AS INTEGER) = 1 THEN '2' ELSE '1' END AS TIPOCREDOR, %1.INSMF AS CPFCNPJ")
        .arg(credor, empenho);
}

CourtRecord registroDaOrdem(const CourtFileWriter& out, const QString& tipo, const Row& row) {
    CourtRecord r = ChaveEmpenho(row, false).registro(out, tipo);
    r.set("CODORGAO", row.text("CODORGAO").trimmed()).set("NROOP", row.value("NROOP"));
    return r;
}

QString dataDeInscricao(const Row& row) {
    const QDate data = row.date("DTINSCRICAO");
    if (row.text("TIPO").trimmed() == QLatin1String("EX") || !data.isValid()) return QStringLiteral("00000000");
    return RetData(FieldKind::DSBarra, data);
}

}  // namespace prestador
