/*
 * Reads the journal once with a query grouped by account, entity, kind and day, and spreads each
 * grouped row into the faixas whose dates and kinds hold it. The result is a Movimento per faixa
 * for every account. ler fixes the faixas; aplicar then adds simulated lines to those same sums,
 * and the lookups by account, prefix or printed code read them. The account map is ordered, which
 * is what the prefix lookups rely on.
 */
#include "reports/balancetes/diario_agregado.h"

#include <algorithm>

namespace prestador::balancetes {

namespace {

// " AND CONDIA.IE NOT IN (?, ?)" for the kinds given, with their values.
void semTipos(const std::vector<int>& tipos, QString& sql, Params& params) {
    // With no kinds nothing is appended, so the statement has no NOT IN at all.
    if (tipos.empty()) return;
    sql += QStringLiteral(" AND CONDIA.IE NOT IN (");
    for (size_t i = 0; i < tipos.size(); ++i) {
        // For kinds {35, 40} this appends " AND CONDIA.IE NOT IN (?, ?)" and pushes 35 and 40,
        // keeping placeholders and values in step.
        sql += i ? QStringLiteral(", ?") : QStringLiteral("?");
        params.push_back(tipos[i]);
    }
    sql += QLatin1Char(')');
}

}  // namespace

// An invalid de means no lower bound and an invalid ate means no upper bound; a valid end is
// inclusive.
bool DiarioAgregado::Faixa::contem(const QDate& data) const {
    if (de.isValid() && data < de) return false;
    return !ate.isValid() || data <= ate;
}

CondicaoPesquisa DiarioAgregado::consulta(const Leitura& leitura) {
    // One pass grouped by account, entity, kind and day; the faixas are
    // summed from those groups. (Grouping by the day costs the server less
    // than working out each row's faixa, and leaves a few rows per account.)
    CondicaoPesquisa c;
    c.sql = QStringLiteral(
        "SELECT CONDIA.BALCO, CONDIA.EMPRESA, CONDIA.IE, CONDIA.DATAE, SUM(CONDIA.DEBIT) AS DEBIT, "
        "SUM(CONDIA.CREDI) AS CREDI FROM CONDIA WHERE CONDIA.BALCO IS NOT NULL AND CONDIA.DATAE <= ?");
    // Values are pushed in placeholder order: the date, then the excluded kinds, then the extra
    // filter.
    c.params.push_back(leitura.ate);
    semTipos(leitura.tiposExcluidos, c.sql, c.params);
    c.sql += leitura.filtro.sql;
    c.params.insert(c.params.end(), leitura.filtro.params.begin(), leitura.filtro.params.end());
    c.sql += QStringLiteral(" GROUP BY CONDIA.BALCO, CONDIA.EMPRESA, CONDIA.IE, CONDIA.DATAE");
    return c;
}

DiarioAgregado DiarioAgregado::ler(Database& db, const Leitura& leitura) {
    DiarioAgregado d;
    d.m_faixas = leitura.faixas;
    const CondicaoPesquisa c = consulta(leitura);
    const Rows rows = db.query(c.sql, c.params);
    const size_t n = leitura.faixas.size();
    for (const Row& r : rows) {
        const QString balco = r.text("BALCO").trimmed();
        // operator[] creates the account on its first row. resize then gives one zero Movimento
        // per faixa; on later rows it keeps the sums, since n does not change.
        auto& sums = d.m_contas[balco];
        sums.resize(n);
        const QDate data = r.date("DATAE");
        // A null kind reads as 0 for ie, but semTipo is kept so that such a row is not taken for
        // kind 0 below.
        const bool semTipo = r.isNull("IE");
        const int ie = semTipo ? 0 : static_cast<int>(r.integer("IE"));
        const Movimento m{r.money("DEBIT"), r.money("CREDI")};
        for (size_t f = 0; f < n; ++f) {
            const Faixa& faixa = leitura.faixas[f];
            if (!faixa.contem(data)) continue;
            // A row without a kind is never one of the kinds left out, but
            // (as in SQL) it is not "none of them" either.
            if (!faixa.tiposExcluidos.empty() &&
                (semTipo || std::find(faixa.tiposExcluidos.begin(), faixa.tiposExcluidos.end(), ie) !=
                                faixa.tiposExcluidos.end()))
                continue;
            sums[f] += m;
        }
        // A null entity is recorded as 0. The set holds each (account, entity) pair once, however
        // many days or kinds it has.
        d.m_contasEntidade.insert({balco, r.isNull("EMPRESA") ? 0 : static_cast<int>(r.integer("EMPRESA"))});
    }
    return d;
}

void DiarioAgregado::aplicar(const LancamentoSimulado& l) {
    // Simulated lines are counted by date only; the faixas' excluded kinds do not apply to them.
    if (l.cabecalho()) return;
    // A simulated account not read from the journal is created here, but it is not added to
    // contasPorEntidade.
    auto& sums = m_contas[l.balco];
    sums.resize(m_faixas.size());
    for (size_t f = 0; f < m_faixas.size(); ++f) {
        if (!m_faixas[f].contem(l.datae)) continue;
        sums[f].debito += l.debit;
        sums[f].credito += l.credi;
    }
}

std::vector<QString> DiarioAgregado::contas() const {
    std::vector<QString> out;
    out.reserve(m_contas.size());
    for (const auto& [balco, sums] : m_contas) out.push_back(balco);
    return out;
}

Movimento DiarioAgregado::conta(const QString& balco, int faixa) const {
    const auto it = m_contas.find(balco);
    // An unknown account or a faixa out of range gives an empty Movimento rather than an error.
    if (it == m_contas.end() || faixa < 0 || static_cast<size_t>(faixa) >= it->second.size()) return {};
    return it->second[static_cast<size_t>(faixa)];
}

std::vector<std::pair<QString, Movimento>> DiarioAgregado::contasComPrefixo(const QString& prefixo, int faixa) const {
    std::vector<std::pair<QString, Movimento>> out;
    // In the ordered map, codes that start with the prefix are contiguous from lower_bound, so the
    // loop stops at the first code that does not. An empty prefix walks every account.
    for (auto it = m_contas.lower_bound(prefixo); it != m_contas.end() && it->first.startsWith(prefixo); ++it) {
        if (faixa >= 0 && static_cast<size_t>(faixa) < it->second.size())
            out.push_back({it->first, it->second[static_cast<size_t>(faixa)]});
    }
    return out;
}

Movimento DiarioAgregado::comPrefixo(const QString& prefixo, int faixa) const {
    Movimento m;
    for (const auto& [balco, mov] : contasComPrefixo(prefixo, faixa)) m += mov;
    return m;
}

QString DiarioAgregado::codigoImpresso(const QString& balco) {
    const QString b = balco.trimmed();
    // "311101" is returned whole. "311100" loses its trailing zeros and becomes "3111". A code
    // shorter than five characters cannot match "00" here and is returned as it is.
    if (b.mid(4, 2) != QLatin1String("00")) return b;
    qsizetype n = b.size();
    while (n > 0 && b.at(n - 1) == QLatin1Char('0')) --n;
    return b.left(n);
}

Movimento DiarioAgregado::porCodigoImpresso(const QString& codigo, int faixa) const {
    // A one-digit code looks up only "300000"-style accounts, not every account starting with that
    // digit. Six or more characters look up that exact account. Two to five characters sum the
    // prefix.
    if (codigo.size() == 1) return conta(codigo + QStringLiteral("00000"), faixa);
    if (codigo.size() >= 6) return conta(codigo, faixa);
    return comPrefixo(codigo, faixa);
}

}  // namespace prestador::balancetes
