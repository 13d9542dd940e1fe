#pragma once

#include <QtGlobal>
#include <vector>

namespace prestador::sample {

// The sample's own pseudo-random numbers (SplitMix64): a fixed sequence for a
// fixed seed on every compiler and library, so the same options always build
// the same municipality. Only integer arithmetic; no standard distributions.
class SampleRandom {
public:
    explicit SampleRandom(quint64 seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {}

    quint64 next() {
        quint64 z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // A number in [0, n), n > 0.
    qint64 below(qint64 n) {
        if (n <= 1) return 0;
        const unsigned __int128 wide = static_cast<unsigned __int128>(next()) * static_cast<quint64>(n);
        return static_cast<qint64>(wide >> 64);
    }
    // A number in [lo, hi].
    qint64 between(qint64 lo, qint64 hi) { return hi <= lo ? lo : lo + below(hi - lo + 1); }
    // True `percent` times in a hundred.
    bool chance(int percent) { return below(100) < percent; }
    // `value` changed by up to `percent` per cent either way (integer arithmetic).
    qint64 vary(qint64 value, int percent) { return value + value * between(-percent, percent) / 100; }

    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(below(static_cast<qint64>(items.size())))];
    }
    template <class T, size_t N>
    const T& pick(const T (&items)[N]) {
        return items[static_cast<size_t>(below(static_cast<qint64>(N)))];
    }

    // An independent stream for one part of the sample, so that adding records
    // to one part does not shift the numbers of the others.
    SampleRandom fork(quint64 salt) { return SampleRandom(next() ^ (salt * 0xD6E8FEB86659FD93ull)); }

private:
    quint64 m_state;
};

}  // namespace prestador::sample
