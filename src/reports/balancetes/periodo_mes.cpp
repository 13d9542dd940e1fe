/*
 * Turns a month number into its printed name and into the date bounds that the monthly reports
 * query with.
 */
#include "reports/balancetes/periodo_mes.h"

#include "common/funcoes.h"

#include <stdexcept>

namespace prestador::balancetes {

const QStringList& mesesReferencia() {
    static const QStringList meses = {
        QStringLiteral("01 - Janeiro"),  QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março"),
        QStringLiteral("04 - Abril"),    QStringLiteral("05 - Maio"),      QStringLiteral("06 - Junho"),
        QStringLiteral("07 - Julho"),    QStringLiteral("08 - Agosto"),    QStringLiteral("09 - Setembro"),
        QStringLiteral("10 - Outubro"),  QStringLiteral("11 - Novembro"),  QStringLiteral("12 - Dezembro")};
    return meses;
}

QString nomeMes(int mes) {
    // A month out of range gives an empty name here, while doMes throws for the same input.
    if (mes < 1 || mes > 12) return QString();
    // The entry from its fifth character on, without the blank that starts it.
    return mesesReferencia().at(mes - 1).mid(4).trimmed();
}

PeriodoMes PeriodoMes::doMes(int ano, int mes) {
    if (mes < 1 || mes > 12) throw std::invalid_argument("mês fora de 1 a 12");
    PeriodoMes p;
    p.ano = ano;
    p.mes = mes;
    // ultimo fixes both DtFim and the day in sDtFim. That day needs no padding because it is
    // always at least 28.
    const int ultimo = retorna_ultimo_dia_mes(mes, ano);
    p.inicio = QDate(ano, mes, 1);
    p.DtIni = mes == 1 ? QDate(ano, 1, 2) : p.inicio;
    p.DtFim = QDate(ano, mes, ultimo);
    p.MesGeral = IntZero(mes, 2);
    const QString mmYyyy = QLatin1Char('.') + p.MesGeral + QLatin1Char('.') + QString::number(ano);
    // March 2016 gives '01.03.2016' and '31.03.2016'. The start text always uses day 01, like
    // inicio, even in January where DtIni is the 2nd.
    p.sDtIni = QStringLiteral("'01") + mmYyyy + QLatin1Char('\'');
    p.sDtFim = QLatin1Char('\'') + QString::number(ultimo) + mmYyyy + QLatin1Char('\'');
    return p;
}

}  // namespace prestador::balancetes
