/*
 * Fills the VII or VIII annex table with pension contribution balances. For each selected entity,
 * area and share, it runs one query that reads the amount stored for the previous month and three
 * liquidation sums. From these it derives the carried balance and the amount owed, and writes four
 * amounts into the entity's row of a buffered table. Rows are located by entity, month and year
 * and appended when missing. The changes are written by a single apply() after every entity has
 * been processed.
 */
#include "reports/annexes35/monta_dados_anexos.h"

#include "common/funcoes.h"
#include "data/buffered_table.h"

#include <QDate>
#include <stdexcept>

namespace prestador::anexos35 {

namespace {

// prefixo names the column group (for example ED_VALOR1). filtro is an SQL fragment appended to
// the liquidation WHERE clause that restricts the line's function and type.
struct Area {
    const char* prefixo;
    const char* filtro;  // on the budget line DESDIS
};

// Function '12' splits by type: EI or EF goes to ED, FM goes to FU. Function '10' with SD goes to
// SA. DE takes every line whose function contains neither '10' nor '12'.
const Area kAreas[] = {
    {"ED", "  AND DESDIS.FUNCAO CONTAINING '12'   AND ((UPPER(DESDIS.TIPO) CONTAINING UPPER('EI')) OR "
           "(UPPER(DESDIS.TIPO) CONTAINING UPPER('EF'))) "},
    {"SA", "  and DESDIS.FUNCAO CONTAINING '10'   and (UPPER(DESDIS.TIPO) CONTAINING UPPER('SD')) "},
    {"FU", "  and DESDIS.FUNCAO CONTAINING '12'   and ((UPPER(DESDIS.TIPO) CONTAINING UPPER('FM')) ) "},
    {"DE", "  and ((NOT DESDIS.FUNCAO CONTAINING '10') AND (NOT DESDIS.FUNCAO CONTAINING '12')) "},
};

// The employer's share is liquidated on budget lines of the category; the
// employees' share is withheld on extra-budget lines that carry it.
struct Parcela {
    // The fragment holds exactly one ? placeholder, which is bound to the category.
    const char* filtro;
    bool prefixoNaCategoria;  // LIKE 'code%' rather than CONTAINING 'code'
    // This is the first of four consecutive amount columns: 1 gives _VALOR1 to _VALOR4, and 5
    // gives _VALOR5 to _VALOR8.
    int primeiroValor;        // _VALOR1 or _VALOR5
};

const Parcela kParcelas[] = {
    {"  AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) like ? ", true, 1},
    {"  AND COALESCE(DESPES.CATEC,DESPES.CATEC_ANT) CONTAINING ?   AND DESDIS.Extra = 'S' ", false, 5},
};

// The liquidations of one area and share of an entity between two dates.
QString liquidacoes(const QString& expressao, const Area& a, const Parcela& p) {
    // Each subquery built here takes four placeholders in this order: entity, start date, end
    // date, then the category from the share filter.
    return QStringLiteral("(SELECT ") + expressao +
           QStringLiteral(" FROM VIEWLIQ V INNER JOIN DESPES ON DESPES.PKEMP = V.PKEMP "
                          "INNER JOIN DESDIS ON DESDIS.FICHA = DESPES.FICHA "
                          "WHERE DESDIS.EMPRESA = ? AND V.DATAE BETWEEN ? AND ? ") +
           QLatin1String(a.filtro) + QLatin1String(p.filtro) + QLatin1Char(')');
}

// Trims the text and parses it as an integer, so " 03 " gives 3. Empty or non-numeric text throws
// std::invalid_argument naming the field given in oque.
int numero(const QString& texto, const char* oque) {
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (!ok) throw std::invalid_argument(QStringLiteral("%1 inválido: \"%2\"").arg(QLatin1String(oque), texto).toStdString());
    return n;
}

}  // namespace

void MontaDadosAnexos(Database& db, const QString& TipoAnexo, const QString& entidade, const QString& mes,
                      Interaction& ui) {
    // Only VII and VIII have a category, so any other annex is rejected before the database is
    // touched.
    if (TipoAnexo != QLatin1String("VII") && TipoAnexo != QLatin1String("VIII"))
        throw std::invalid_argument("anexo sem preenchimento automático: " + TipoAnexo.toStdString());
    const int m = numero(mes, "Mês");
    if (m < 1 || m > 12) throw std::invalid_argument(QStringLiteral("Mês inválido: \"%1\"").arg(mes).toStdString());
    const Rows cliente = db.query(QStringLiteral("SELECT MEXER FROM CADCLI"));
    // The exercise year comes from the first CADCLI row. With no row, the year is 0.
    const int ano = cliente.empty() ? 0 : numero(cliente.first().text("MEXER"), "Exercício");

    // The month and the month before it (January: December of the year before).
    const QDate inicio(ano, m, 1);
    // For example, with m = 3 and ano = 2016: inicio is 2016-03-01, fim is 2016-03-31,
    // inicioAnterior is 2016-02-01 and fimAnterior is 2016-02-29. With m = 1, the previous month
    // is December of ano - 1 and mesAnterior is "12".
    const QDate fim(ano, m, retorna_ultimo_dia_mes(m, ano));
    const QDate inicioAnterior = inicio.addMonths(-1);
    const QDate fimAnterior = inicio.addDays(-1);
    const QString mesAnterior = IntZero(inicioAnterior.month(), 2);
    const QString anoAnterior = QString::number(inicioAnterior.year());

    const QString tabela = QStringLiteral("TCEMT_ANX_") + TipoAnexo;
    const QString categoria = TipoAnexo == QLatin1String("VII") ? QStringLiteral("3.1.90.13.04")
                                                                 : QStringLiteral("3.1.90.13");

    Params filtroEntidade;
    QString entidades = QStringLiteral("SELECT EMPRESA FROM TABEMPRESA ");
    // A blank entity selects every company in TABEMPRESA. Otherwise one company is selected,
    // parsed as a number.
    if (!entidade.trimmed().isEmpty()) {
        entidades += QStringLiteral(" WHERE  EMPRESA = ? ");
        filtroEntidade.push_back(numero(entidade, "Entidade"));
    }
    const Rows empresas = db.query(entidades + QStringLiteral("ORDER BY EMPRESA"), filtroEntidade);

    BufferedTable anexo(db, tabela, {QStringLiteral("CODIGO")});
    anexo.setQuery(QStringLiteral("SELECT * FROM ") + tabela + QStringLiteral(" ORDER BY entidade, ano, mes ASC"));
    anexo.open();

    int feitas = 0;
    for (const Row& e : empresas) {
        const qint64 empresa = e.integer("EMPRESA");
        for (const Area& a : kAreas) {
            for (const Parcela& p : kParcelas) {
                const QString prefixo = QLatin1String(a.prefixo);
                const QString carregado = prefixo + QStringLiteral("_VALOR") + QString::number(p.primeiroValor);
                const Value cat = p.prefixoNaCategoria ? Value(categoria + QLatin1Char('%')) : Value(categoria);
                // Selecting from RDB$DATABASE yields exactly one row for the four scalar
                // subqueries. VALORMESANTES is the first stored amount of this area and share for
                // the previous month, by CODIGO, and is 0 when no such row exists.
                const QString sql =
                    QStringLiteral("SELECT COALESCE((SELECT FIRST 1 ") + carregado + QStringLiteral(" FROM ") + tabela +
                    QStringLiteral(" WHERE ENTIDADE = ? AND MES = ? AND ANO = ? ORDER BY CODIGO), 0) AS VALORMESANTES, ") +
                    liquidacoes(QStringLiteral("COALESCE(SUM(V.VADEM), 0) - COALESCE(SUM(V.VAPAG), 0)"), a, p) +
                    QStringLiteral(" AS VALORANTES, ") + liquidacoes(QStringLiteral("COALESCE(SUM(V.VADEM), 0)"), a, p) +
                    QStringLiteral(" AS VALORLIQUI, ") + liquidacoes(QStringLiteral("COALESCE(SUM(V.VAPAG), 0)"), a, p) +
                    QStringLiteral(" AS VALORPAGOS FROM RDB$DATABASE");
                // Fifteen values in placeholder order. Three are for the stored lookup (entity,
                // previous month, previous year). Then come four per liquidation subquery: the
                // previous month's range for VALORANTES, and the current month's range for
                // VALORLIQUI and VALORPAGOS.
                const Row r = db.query(sql, {empresa, mesAnterior, anoAnterior,
                                             empresa, inicioAnterior, fimAnterior, cat,
                                             empresa, inicio, fim, cat,
                                             empresa, inicio, fim, cat})
                                  .first();
                const Money valorAntes = r.money("VALORANTES");
                // The carried balance is last month's liquidated amount minus its paid amount, and
                // it falls back to the stored value only when that difference is zero. Example:
                // last month 1000 liquidated and 600 paid gives antes = 400. This month 500
                // liquidated and 700 paid then gives pagar = 500 - 700 + 400 = 200.
                const Money antes = valorAntes.isZero() ? r.money("VALORMESANTES") : valorAntes;
                const Money liquidado = r.money("VALORLIQUI");
                const Money pago = r.money("VALORPAGOS");
                const Money pagar = liquidado - pago + antes;

                // The lookup compares text values: the entity number, the month as two digits and
                // the year.
                int linha = anexo.locate({QStringLiteral("ENTIDADE"), QStringLiteral("MES"), QStringLiteral("ANO")},
                                         {QString::number(empresa), IntZero(m, 2), QString::number(ano)});
                // The first area and share for an entity append the row. The remaining seven
                // combinations then find it and only set their own columns.
                if (linha < 0)
                    linha = anexo.appendRow({{QStringLiteral("CODIGO"), 0},
                                             {QStringLiteral("ENTIDADE"), empresa},
                                             {QStringLiteral("MES"), IntZero(m, 2)},
                                             {QStringLiteral("ANO"), QString::number(ano)}});
                // The four amounts go to consecutive columns from primeiroValor, rounded to two
                // places. For example, SA with the employees' share writes SA_VALOR5 to SA_VALOR8.
                const Money valores[] = {antes, liquidado, pago, pagar};
                for (int v = 0; v < 4; ++v)
                    anexo.setValue(linha, prefixo + QStringLiteral("_VALOR") + QString::number(p.primeiroValor + v),
                                   valores[v].rounded(2));
            }
        }
        // Progress advances once per entity, after all eight area and share combinations.
        ui.progress(++feitas, static_cast<int>(empresas.size()));
    }
    anexo.apply();
}

}  // namespace prestador::anexos35
