#include "reports/balancetes/diario_agregado.h"

#include <algorithm>

namespace prestador::balancetes {

namespace {

// " AND CONDIA.IE NOT IN (?, ?)" for the kinds given, with their values.
void semTipos(const std::vector<int>& tipos, QString& sql, Params& params) {
    if (tipos.empty()) return;
    sql += QStringLiteral(" AND CONDIA.IE NOT IN (");
    for (size_t i = 0; i < tipos.size(); ++i) {
        sql += i ? QStringLiteral(", ?") : QStringLiteral("?");
        params.push_back(tipos[i]);
    }
    sql += QLatin1Char(')');
}

}  // namespace

bool DiarioAgregado::Faixa::contem(const QDate& data) const {
    if (de.isValid() && data < de) return false;
    return !ate.isValid() || data <= ate;
}

namespace {

// The days where a faixa starts or ends (the day after its last): the rows
// are grouped by the stretch between two of them, so each faixa is a union
// of whole stretches.
std::vector<QDate> cortesDe(const std::vector<DiarioAgregado::Faixa>& faixas) {
    std::vector<QDate> cortes;
    for (const auto& f : faixas) {
        if (f.de.isValid()) cortes.push_back(f.de);
        if (f.ate.isValid()) cortes.push_back(f.ate.addDays(1));
    }
    std::sort(cortes.begin(), cortes.end());
    cortes.erase(std::unique(cortes.begin(), cortes.end()), cortes.end());
    return cortes;
}

// Whether the stretch `c` (before cortes[0] for 0, from cortes[c - 1] to the
// day before cortes[c], from the last cut on for cortes.size()) lies in `f`.
bool trechoNaFaixa(const DiarioAgregado::Faixa& f, const std::vector<QDate>& cortes, size_t c) {
    const bool inicio = !f.de.isValid() || (c > 0 && cortes[c - 1] >= f.de);
    const bool fim = !f.ate.isValid() || (c < cortes.size() && cortes[c] <= f.ate.addDays(1));
    return inicio && fim;
}

}  // namespace

CondicaoPesquisa DiarioAgregado::consulta(const Leitura& leitura) {
    // One pass grouped by account, entity, kind and stretch of dates; the
    // faixas are summed from those groups.
    CondicaoPesquisa c;
    const std::vector<QDate> cortes = cortesDe(leitura.faixas);
    QString trecho;
    if (cortes.empty()) {
        trecho = QStringLiteral("0");
    } else {
        trecho = QStringLiteral("CASE");
        for (size_t i = 0; i < cortes.size(); ++i) {
            trecho += QStringLiteral(" WHEN CONDIA.DATAE < ? THEN %1").arg(i);
            c.params.push_back(cortes[i]);
        }
        trecho += QStringLiteral(" ELSE %1 END").arg(cortes.size());
    }
    c.sql = QStringLiteral("SELECT BALCO, EMPRESA, IE, TRECHO, SUM(DEBIT) AS DEBIT, SUM(CREDI) AS CREDI FROM ("
                           "SELECT CONDIA.BALCO, CONDIA.EMPRESA, CONDIA.IE, ") +
            trecho +
            QStringLiteral(" AS TRECHO, CONDIA.DEBIT, CONDIA.CREDI FROM CONDIA "
                           "WHERE CONDIA.BALCO IS NOT NULL AND CONDIA.DATAE <= ?");
    c.params.push_back(leitura.ate);
    semTipos(leitura.tiposExcluidos, c.sql, c.params);
    c.sql += leitura.filtro.sql;
    c.params.insert(c.params.end(), leitura.filtro.params.begin(), leitura.filtro.params.end());
    c.sql += QStringLiteral(") GROUP BY BALCO, EMPRESA, IE, TRECHO");
    return c;
}

DiarioAgregado DiarioAgregado::ler(Database& db, const Leitura& leitura) {
    DiarioAgregado d;
    d.m_faixas = leitura.faixas;
    const std::vector<QDate> cortes = cortesDe(leitura.faixas);
    const CondicaoPesquisa c = consulta(leitura);
    const Rows rows = db.query(c.sql, c.params);
    const size_t n = leitura.faixas.size();
    for (const Row& r : rows) {
        const QString balco = r.text("BALCO").trimmed();
        auto& sums = d.m_contas[balco];
        sums.resize(n);
        const size_t trecho = static_cast<size_t>(r.integer("TRECHO"));
        const bool semTipo = r.isNull("IE");
        const int ie = semTipo ? 0 : static_cast<int>(r.integer("IE"));
        const Movimento m{r.money("DEBIT"), r.money("CREDI")};
        for (size_t f = 0; f < n; ++f) {
            const Faixa& faixa = leitura.faixas[f];
            if (!trechoNaFaixa(faixa, cortes, trecho)) continue;
            // A row without a kind is never one of the kinds left out, but
            // (as in SQL) it is not "none of them" either.
            if (!faixa.tiposExcluidos.empty() &&
                (semTipo || std::find(faixa.tiposExcluidos.begin(), faixa.tiposExcluidos.end(), ie) !=
                                faixa.tiposExcluidos.end()))
                continue;
            sums[f] += m;
        }
        d.m_contasEntidade.insert({balco, r.isNull("EMPRESA") ? 0 : static_cast<int>(r.integer("EMPRESA"))});
    }
    return d;
}

void DiarioAgregado::aplicar(const LancamentoSimulado& l) {
    if (l.cabecalho()) return;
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
    if (it == m_contas.end() || faixa < 0 || static_cast<size_t>(faixa) >= it->second.size()) return {};
    return it->second[static_cast<size_t>(faixa)];
}

std::vector<std::pair<QString, Movimento>> DiarioAgregado::contasComPrefixo(const QString& prefixo, int faixa) const {
    std::vector<std::pair<QString, Movimento>> out;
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
    if (b.mid(4, 2) != QLatin1String("00")) return b;
    qsizetype n = b.size();
    while (n > 0 && b.at(n - 1) == QLatin1Char('0')) --n;
    return b.left(n);
}

Movimento DiarioAgregado::porCodigoImpresso(const QString& codigo, int faixa) const {
    if (codigo.size() == 1) return conta(codigo + QStringLiteral("00000"), faixa);
    if (codigo.size() >= 6) return conta(codigo, faixa);
    return comPrefixo(codigo, faixa);
}

}  // namespace prestador::balancetes
