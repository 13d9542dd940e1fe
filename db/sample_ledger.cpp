#include "sample_ledger.h"

#include "data/database.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>

namespace prestador::sample {

void SampleLedger::entry(const QDate& date, int empresa, int ie, int histo, const QString& discri,
                         std::vector<Line> lines, const Link& link, const QString& tipo) {
    std::map<int, Cents> balance;  // per accounting system
    std::vector<Line> kept;
    kept.reserve(lines.size());
    for (Line l : lines) {
        if (l.debit < 0 || l.credit < 0) l = {l.balco, -l.credit, -l.debit};
        if (l.debit == 0 && l.credit == 0) continue;
        balance[l.balco / 100000] += l.debit - l.credit;
        kept.push_back(l);
    }
    for (const auto& [system, diff] : balance)
        if (diff != 0)
            throw std::logic_error(QStringLiteral("Lançamento desbalanceado no sistema %1: %2 (%3)")
                                       .arg(system)
                                       .arg(diff)
                                       .arg(discri)
                                       .toStdString());
    if (kept.empty()) return;
    m_lineCount += static_cast<qint64>(kept.size());
    m_entries.push_back({date, empresa, ie, histo, discri, tipo, link, std::move(kept)});
}

void SampleLedger::treasury(const QString& conta, const QDate& date, Cents amount) {
    if (amount != 0) m_moves.push_back({conta, date, amount});
}

std::map<QDate, Cents> SampleLedger::dailyMoves(const QString& conta) const {
    std::map<QDate, Cents> days;
    for (const Move& m : m_moves)
        if (m.conta == conta) days[m.date] += m.amount;
    return days;
}

Cents SampleLedger::balance(int balco, int empresa, const QDate& from, const QDate& to, int leftOut) const {
    Cents b = 0;
    for (const Entry& e : m_entries) {
        if (e.empresa != empresa || e.ie == leftOut || e.date < from || e.date > to) continue;
        for (const Line& l : e.lines)
            if (l.balco == balco) b += l.debit - l.credit;
    }
    return b;
}

void SampleLedger::write(Database& db, const std::function<void()>& afterRow) const {
    std::vector<size_t> order(m_entries.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return m_entries[a].date < m_entries[b].date; });
    Statement journal = db.prepare(QStringLiteral(
        "INSERT INTO CONDIA (SEQUENCIA, BALCO, DATAE, HISTO, DEBIT, CREDI, SALDO, IE, DISCRI, SEQ, TIPO, "
        "VINGRUPO, VINCODIGO, AUTOMA, EMPRESA) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    int number = 0;
    for (size_t i : order) {
        const Entry& e = m_entries[i];
        ++number;
        int seq = 0;
        for (const Line& l : e.lines) {
            journal.execute({number, QString::number(l.balco), e.date, e.histo, money(l.debit), money(l.credit),
                             money(l.debit - l.credit), e.ie, e.discri, ++seq,
                             e.tipo.isEmpty() ? Value() : Value(e.tipo),
                             e.link.vingrupo.isEmpty() ? Value() : Value(e.link.vingrupo),
                             e.link.vincodigo.isEmpty() ? Value() : Value(e.link.vincodigo), QStringLiteral("S"),
                             e.empresa});
            afterRow();
        }
    }

    std::vector<size_t> moves(m_moves.size());
    std::iota(moves.begin(), moves.end(), size_t{0});
    std::stable_sort(moves.begin(), moves.end(), [&](size_t a, size_t b) { return m_moves[a].date < m_moves[b].date; });
    Statement cash = db.prepare(QStringLiteral("INSERT INTO ORDCAI (CONTA, DTLAN, CREDI, DEBIT) VALUES (?, ?, ?, ?)"));
    for (size_t i : moves) {
        const Move& m = m_moves[i];
        cash.execute({m.conta, m.date, money(m.amount > 0 ? m.amount : 0), money(m.amount < 0 ? -m.amount : 0)});
        afterRow();
    }
}

}  // namespace prestador::sample
