// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/divisors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace app::ruffini {

namespace {

using u64 = std::uint64_t;

// Arithmetic modulo n < 2^53 without a wider integer type: the quotient of a * b by n,
// estimated in double through a reciprocal, is off by at most a few units, so the
// remainder taken modulo 2^64 is exact once moved into [0, n).
struct Modulus {
    explicit Modulus(u64 value) : n(value), reciprocal(1.0 / static_cast<double>(static_cast<std::int64_t>(value))) {}
    u64 n;
    double reciprocal;

    u64 mul(u64 a, u64 b) const {
        // Through signed types: the conversions are single instructions there, and every
        // value here is below 2^53.
        const double estimate = static_cast<double>(static_cast<std::int64_t>(a)) *
                                static_cast<double>(static_cast<std::int64_t>(b)) * reciprocal;
        const auto q = static_cast<u64>(static_cast<std::int64_t>(estimate));
        auto r = static_cast<std::int64_t>(a * b - q * n);
        const auto sn = static_cast<std::int64_t>(n);
        while (r < 0) r += sn;
        while (r >= sn) r -= sn;
        return static_cast<u64>(r);
    }

    u64 pow(u64 base, u64 exponent) const {
        u64 result = 1 % n;
        base %= n;
        while (exponent > 0) {
            if (exponent & 1) result = mul(result, base);
            base = mul(base, base);
            exponent >>= 1;
        }
        return result;
    }
};

// Deterministic for every n below 3.3 * 10^24 with these bases.
bool isPrime(u64 n) {
    constexpr std::array<u64, 12> bases{2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
    if (n < 2) return false;
    for (u64 p : bases)
        if (n % p == 0) return n == p;
    const Modulus mod(n);
    u64 d = n - 1;
    int s = 0;
    while ((d & 1) == 0) {
        d >>= 1;
        ++s;
    }
    for (u64 a : bases) {
        u64 x = mod.pow(a, d);
        if (x == 1 || x == n - 1) continue;
        bool composite = true;
        for (int r = 1; r < s; ++r) {
            x = mod.mul(x, x);
            if (x == n - 1) {
                composite = false;
                break;
            }
        }
        if (composite) return false;
    }
    return true;
}

// Montgomery arithmetic modulo an odd n < 2^53, with R = 2^64: one product and its reduction
// in three multiplications and no division, the step the factor search repeats.
__extension__ using u128 = unsigned __int128;

struct Montgomery {
    explicit Montgomery(u64 value) : n(value), inverse(value) {
        // Newton's iteration doubles the correct low bits of n^-1 mod 2^64 each round.
        for (int i = 0; i < 5; ++i) inverse *= 2 - n * inverse;
    }
    u64 n;
    u64 inverse;

    // a * b / R mod n, for a, b < n.
    u64 mul(u64 a, u64 b) const {
        const u128 t = static_cast<u128>(a) * b;
        const u64 m = static_cast<u64>(t) * inverse;
        const u64 high = static_cast<u64>(t >> 64);
        const u64 mn = static_cast<u64>((static_cast<u128>(m) * n) >> 64);
        return high >= mn ? high - mn : high - mn + n;
    }
};

// A nontrivial factor of the odd composite n, not a square (Pollard's rho, Brent's cycle
// search). The walk stays in Montgomery form: it is as random there, and R is prime to n, so
// the greatest common divisors are the same.
u64 findFactor(u64 n) {
    const Montgomery mod(n);
    auto distance = [](u64 a, u64 b) { return a > b ? a - b : b - a; };
    for (u64 c = 1;; ++c) {
        auto f = [&](u64 v) {
            const u64 next = mod.mul(v, v) + c;
            return next >= n ? next - n : next;
        };
        u64 y = 2, x = 2, g = 1, q = 1, saved = 2;
        constexpr u64 batch = 128;
        for (u64 r = 1; g == 1; r <<= 1) {
            x = y;
            for (u64 i = 0; i < r; ++i) y = f(y);
            for (u64 k = 0; k < r && g == 1; k += batch) {
                saved = y;
                for (u64 i = 0; i < std::min(batch, r - k); ++i) {
                    y = f(y);
                    q = mod.mul(q, distance(x, y));
                }
                g = std::gcd(q, n);
            }
        }
        if (g == n) {
            // The batch overshot: step back through it one value at a time.
            do {
                saved = f(saved);
                g = std::gcd(distance(x, saved), n);
            } while (g == 1);
        }
        if (g != n) return g;
    }
}

// The square root of n when n is a perfect square, else 0. The walk above finds the factor of
// a prime's square no sooner than that of a product of two primes, and ends up repeating it.
u64 exactSquareRoot(u64 n) {
    auto root = static_cast<u64>(std::sqrt(static_cast<double>(n)));
    while (root * root > n) --root;
    while ((root + 1) * (root + 1) <= n) ++root;
    return root * root == n ? root : 0;
}

// std::merge without a branch per element: the two runs interleave unpredictably, and a
// mispredicted branch per divisor was most of the cost for values with many divisors.
void mergeSorted(const std::vector<u64>& a, const std::vector<u64>& b, std::vector<u64>& out) {
    out.resize(a.size() + b.size());
    std::size_t i = 0, j = 0, o = 0;
    while (i < a.size() && j < b.size()) {
        const u64 x = a[i], y = b[j];
        const bool takeB = y < x;
        out[o++] = takeB ? y : x;
        j += takeB;
        i += !takeB;
    }
    while (i < a.size()) out[o++] = a[i++];
    while (j < b.size()) out[o++] = b[j++];
}

void collectFactors(u64 n, std::vector<u64>& out) {
    if (n == 1) return;
    if (isPrime(n)) {
        out.push_back(n);
        return;
    }
    if (const u64 root = exactSquareRoot(n)) {
        collectFactors(root, out);
        collectFactors(root, out);
        return;
    }
    const u64 f = findFactor(n);
    collectFactors(f, out);
    collectFactors(n / f, out);
}

struct PrimePower {
    u64 prime;
    std::size_t exponent;
};

std::vector<PrimePower> primePowers(const std::vector<u64>& factors) {
    std::vector<PrimePower> powers;
    for (u64 f : factors) {
        if (!powers.empty() && powers.back().prime == f)
            ++powers.back().exponent;
        else
            powers.push_back({f, 1});
    }
    return powers;
}

bool listable(double value) { return value >= 1.0 && value <= kLargestExactWhole && std::trunc(value) == value; }

// Keeps in the max-heap `kept` the `wanted` smallest divisors of the form current * (powers
// from `index` on). `current` bounds every divisor below it, so a branch stops once it
// cannot beat the largest kept; larger exponents of the same prime only grow it.
void keepSmallest(const std::vector<PrimePower>& powers, std::size_t index, u64 current, std::size_t wanted,
                  std::vector<u64>& kept) {
    if (kept.size() == wanted && current >= kept.front()) return;
    if (index == powers.size()) {
        if (kept.size() == wanted) {
            std::pop_heap(kept.begin(), kept.end());
            kept.back() = current;
        } else {
            kept.push_back(current);
        }
        std::push_heap(kept.begin(), kept.end());
        return;
    }
    u64 value = current;
    for (std::size_t e = 0;; ++e) {
        if (kept.size() == wanted && value >= kept.front()) break;
        keepSmallest(powers, index + 1, value, wanted, kept);
        if (e == powers[index].exponent) break;
        value *= powers[index].prime;
    }
}

}  // namespace

std::vector<std::uint64_t> primeFactors(std::uint64_t n) {
    std::vector<u64> factors;
    // Small primes by trial division; what is left has no factor below 1000.
    for (u64 p = 2; p < 1000 && p * p <= n; p += (p == 2 ? 1 : 2)) {
        while (n % p == 0) {
            factors.push_back(p);
            n /= p;
        }
    }
    if (n > 1) {
        if (n < 1'000'000)
            factors.push_back(n);
        else
            collectFactors(n, factors);
    }
    std::sort(factors.begin(), factors.end());
    return factors;
}

std::vector<std::uint64_t> positiveDivisors(double value) {
    if (!listable(value)) return {};
    const auto factors = primeFactors(static_cast<u64>(value));

    const auto powers = primePowers(factors);
    // Counted first, so that the buffers are allocated once.
    std::size_t count = 1;
    for (const auto& pp : powers) count *= pp.exponent + 1;
    std::vector<u64> divisors, merged, run;
    divisors.reserve(count);
    merged.reserve(count);
    run.reserve(count);
    divisors.push_back(1);

    // Kept sorted throughout: for each prime power p^e, the divisors so far times p^e form a
    // sorted run that is merged in.
    for (const auto& pp : powers) {
        run.assign(divisors.begin(), divisors.end());
        for (std::size_t e = 1; e <= pp.exponent; ++e) {
            for (auto& d : run) d *= pp.prime;
            mergeSorted(divisors, run, merged);
            divisors.swap(merged);
        }
    }
    return divisors;
}

ShownDivisors shownDivisors(double value) {
    ShownDivisors shown;
    if (!listable(value)) return shown;
    const auto n = static_cast<u64>(value);
    const auto powers = primePowers(primeFactors(n));
    shown.count = 1;
    for (const auto& pp : powers) shown.count *= pp.exponent + 1;
    shown.gap = shown.count > kShownDivisorLimit;
    const std::size_t wanted = shown.gap ? kShownDivisorLimit / 2 : shown.count;

    shown.smallest.reserve(wanted);
    keepSmallest(powers, 0, 1, wanted, shown.smallest);
    std::sort_heap(shown.smallest.begin(), shown.smallest.end());
    if (shown.gap)
        for (auto it = shown.smallest.rbegin(); it != shown.smallest.rend(); ++it) shown.largest.push_back(n / *it);
    return shown;
}

}  // namespace app::ruffini
