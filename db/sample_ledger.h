#pragma once

#include "common/decimal.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <vector>

namespace prestador {
class Database;
}

namespace prestador::sample {

using Cents = qint64;
inline Money money(Cents cents) { return Money(cents, 2); }

// The journal (CONDIA) and the treasury movements (ORDCAI) of the sample,
// gathered while the events are planned and written at the end in date order.
// Every entry balances: its debits equal its credits within each accounting
// system (the first digit of the account), so every trial balance closes.
class SampleLedger {
public:
    struct Line {
        int balco;  // six-digit account
        Cents debit;
        Cents credit;
    };
    struct Link {
        QString vingrupo;
        QString vincodigo;
    };

    // One journal entry. Lines with a negative amount change sides; lines of
    // zero are dropped. Throws std::logic_error when the entry does not balance.
    void entry(const QDate& date, int empresa, int ie, int histo, const QString& discri, std::vector<Line> lines,
               const Link& link = {}, const QString& tipo = QString());
    // Debit `debitBalco` and credit `creditBalco` by `amount` (a negative
    // amount swaps them).
    static Line debit(int balco, Cents amount) { return {balco, amount, 0}; }
    static Line credit(int balco, Cents amount) { return {balco, 0, amount}; }

    // A movement of a bank or cash account: money in (positive) or out.
    void treasury(const QString& conta, const QDate& date, Cents amount);

    // The treasury movements of one account summed per day, in date order.
    std::map<QDate, Cents> dailyMoves(const QString& conta) const;
    qint64 lineCount() const { return m_lineCount; }
    // Debits minus credits of an account in one entity's entries dated from
    // `from` to `to` (inclusive), of kinds other than `leftOut`.
    Cents balance(int balco, int empresa, const QDate& from, const QDate& to, int leftOut = -1) const;
    // Journal lines and treasury movements to write.
    qint64 rowCount() const { return m_lineCount + static_cast<qint64>(m_moves.size()); }
    // Writes the journal and the treasury movements, ordered by date (entries
    // of one date in the order they were made), numbering the entries;
    // `afterRow` is called after every row written.
    void write(Database& db, const std::function<void()>& afterRow) const;

private:
    struct Entry {
        QDate date;
        int empresa;
        int ie;
        int histo;
        QString discri;
        QString tipo;
        Link link;
        std::vector<Line> lines;
    };
    struct Move {
        QString conta;
        QDate date;
        Cents amount;
    };
    std::vector<Entry> m_entries;
    std::vector<Move> m_moves;
    qint64 m_lineCount = 0;
};

}  // namespace prestador::sample
