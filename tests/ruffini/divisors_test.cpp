// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/divisors.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <random>
#include <vector>

namespace {

using app::ruffini::positiveDivisors;
using app::ruffini::primeFactors;
using app::ruffini::shownDivisors;
using ::testing::ElementsAre;
using u64 = std::uint64_t;

// The divisors by pairs up to the square root: slow, but plainly right.
std::vector<u64> divisorsByPairs(u64 n) {
    // The same pairing as a list of numbers. It takes about as many steps as the square root of n,
    // a million for 10^12, and serves as the reference for the faster search under test.
    std::vector<u64> low, high;
    for (u64 b = 1; b * b <= n; ++b) {
        if (n % b != 0) continue;
        low.push_back(b);
        // Without this check a square would get its root twice, such as 3 for 9.
        if (b != n / b) high.push_back(n / b);
    }
    low.insert(low.end(), high.rbegin(), high.rend());
    return low;
}

bool isPrimeByTrial(u64 n) {
    // 0 and 1 are not prime, and the loop below would let them through, as it does 2 and 3,
    // because 2 * 2 is already larger.
    if (n < 2) return false;
    for (u64 b = 2; b * b <= n; ++b)
        if (n % b == 0) return false;
    return true;
}

u64 primeBelow(u64 n) {
    // Counts down before testing, so the result is strictly below n and primeBelow(p) gives the
    // next smaller prime, not p again. n must be above 2: with no prime below it the unsigned
    // count would wrap past zero.
    do --n;
    while (!isPrimeByTrial(n));
    return n;
}

TEST(PositiveDivisors, AgreesWithPairsForEveryValueUpTo3000) {
    // Starts at 1, whose only divisor is itself. The range also takes in primes, squares and
    // higher powers, where a divisor is most easily missed or doubled.
    for (u64 n = 1; n <= 3000; ++n) ASSERT_EQ(positiveDivisors(static_cast<double>(n)), divisorsByPairs(n)) << n;
}

TEST(PositiveDivisors, AgreesWithPairsForRandomValuesUpToTenToTheTwelve) {
    // The fixed seed gives the same values on each run with the same library, so a failure can be
    // repeated.
    std::mt19937_64 random(20240501);
    // The upper bound keeps the reference to at most a million steps a value.
    std::uniform_int_distribution<u64> pick(1, 1'000'000'000'000ULL);
    for (int round = 0; round < 40; ++round) {
        const u64 n = pick(random);
        ASSERT_EQ(positiveDivisors(static_cast<double>(n)), divisorsByPairs(n)) << n;
    }
}

// Values whose factorisation the enumeration must find without counting up to them.
TEST(PositiveDivisors, LargeValuesAreCompleteAndOrdered) {
    const u64 p = primeBelow(94906265);  // two primes whose product stays below 2^53
    const u64 q = primeBelow(p);
    // p lies below the square root of 2^53, about 94906265.6, and q below p, so the product stays
    // in the range that is accepted.
    const u64 semiprime = p * q;
    ASSERT_LT(semiprime, 9007199254740992ULL);

    // An empty `expected` means that only the general checks below apply, as for 2^52.
    struct Case {
        const char* tag;
        u64 n;
        std::vector<u64> expected;
    };
    const Case cases[] = {
        {"largest prime below 2^53", 9007199254740881ULL, {1, 9007199254740881ULL}},
        {"2^53 - 1 = 6361 * 69431 * 20394401",
         9007199254740991ULL,
         {1, 6361, 69431, 20394401, 6361ULL * 69431, 6361ULL * 20394401, 69431ULL * 20394401, 9007199254740991ULL}},
        {"two primes near the square root of 2^53", semiprime, {1, q, p, semiprime}},
        {"2^52", 4503599627370496ULL, {}},
        {"prime squared", p * p, {1, p, p * p}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        auto divisors = positiveDivisors(static_cast<double>(c.n));
        if (!c.expected.empty()) {
            EXPECT_EQ(divisors, c.expected);
        }
        // Must stop here on an empty result, since front() and back() need at least one element.
        ASSERT_FALSE(divisors.empty());
        EXPECT_EQ(divisors.front(), 1u);
        EXPECT_EQ(divisors.back(), c.n);
        for (std::size_t i = 0; i < divisors.size(); ++i) {
            EXPECT_EQ(c.n % divisors[i], 0u) << divisors[i];
            if (i > 0) {
                // Strictly less, so a repeated divisor fails as well as one out of order.
                EXPECT_LT(divisors[i - 1], divisors[i]);
            }
            // Divisors pair up: d and n / d.
            EXPECT_EQ(divisors[i] * divisors[divisors.size() - 1 - i], c.n);
        }
    }
    // The pair checks would also pass on a list that lacks a whole pair, so the count is checked:
    // 2^0 to 2^52 are 53 divisors.
    EXPECT_EQ(positiveDivisors(4503599627370496.0).size(), 53u);
}

TEST(PositiveDivisors, HighlyCompositeValueNearTheTop) {
    // 2^6 3^3 5^2 7^2 11 13 17 19 23 29 31: (7*4*3*3) * 2^7 divisors.
    const u64 n = 64ULL * 27 * 25 * 49 * 11 * 13 * 17 * 19 * 23 * 29 * 31;
    ASSERT_LT(n, 9007199254740992ULL);
    const auto divisors = positiveDivisors(static_cast<double>(n));
    // Each exponent plus one, multiplied: 7 for 2^6, 4 for 3^3, 3 each for 5^2 and 7^2, and 2 for
    // each of the seven single primes, 32256 in all.
    EXPECT_EQ(divisors.size(), 7u * 4 * 3 * 3 * 128);
    EXPECT_TRUE(std::is_sorted(divisors.begin(), divisors.end()));
    EXPECT_EQ(std::adjacent_find(divisors.begin(), divisors.end()), divisors.end());
    // With the right count, no repeats and every entry dividing n, the list must be complete.
    for (u64 d : divisors) ASSERT_EQ(n % d, 0u) << d;
    // A prime comes as many times as it divides n, in ascending order.
    EXPECT_THAT(primeFactors(n), ElementsAre(2, 2, 2, 2, 2, 2, 3, 3, 3, 5, 5, 7, 7, 11, 13, 17, 19, 23, 29, 31));
}

// Squares, cubes and fourth powers of primes with no factor below 1000, alone or times others:
// the factor search must neither miss the repeated prime nor take a square for a prime.
TEST(PrimeFactors, RepeatedLargePrimes) {
    const u64 p = primeBelow(94906265);
    const u64 q = primeBelow(p);
    // The bounds keep the products below 2^53: 1009^2 * 90000^2 is about 8.2 * 10^15, 9000^4 about
    // 6.6 * 10^15 and 200000^3 is 8 * 10^15.
    const u64 r = primeBelow(90000);
    const u64 s = primeBelow(9000);
    const u64 t = primeBelow(200000);
    struct Case {
        const char* tag;
        std::vector<u64> factors;
    };
    // The factors are written in ascending order because they are compared as they stand with what
    // primeFactors returns.
    const Case cases[] = {
        {"prime squared near the top", {p, p}},
        {"other prime squared near the top", {q, q}},
        {"square of a product of two primes", {1009, 1009, r, r}},
        {"fourth power", {s, s, s, s}},
        {"cube", {t, t, t}},
        {"square times a prime", {1009, r, r}},
        {"square just past a million", {1009, 1009}},
        {"two primes just past a thousand", {1009, 1013}},
    };
    for (const auto& c : cases) {
        // The start value u64{1} sets the type of the running product; a plain 1 would make it an
        // int, which these products overflow.
        const u64 n = std::accumulate(c.factors.begin(), c.factors.end(), u64{1}, std::multiplies<>());
        // Above this limit positiveDivisors returns nothing, and the comparison below would fail
        // for the wrong reason.
        ASSERT_LT(n, 9007199254740992ULL) << c.tag;
        EXPECT_EQ(primeFactors(n), c.factors) << c.tag;
        EXPECT_EQ(positiveDivisors(static_cast<double>(n)), divisorsByPairs(n)) << c.tag;
    }
}

TEST(PositiveDivisors, NothingForValuesWithoutWholeDivisors) {
    struct Case {
        const char* tag;
        double value;
    };
    // 4503599627370495.5 is 2^52 - 0.5, the largest double with a fractional part. 2^53 is the
    // first whole value refused: from there on a double no longer tells every whole number from
    // the next, as 2^53 + 1 has none of its own.
    const Case cases[] = {
        {"zero", 0.0},
        {"negative zero", -0.0},
        {"negative", -12.0},
        {"below one", 0.5},
        {"not whole", 7.5},
        {"just below 2^53 but not whole", 4503599627370495.5},
        {"2^53", 9007199254740992.0},
        {"2^60", std::ldexp(1.0, 60)},
        {"largest double", std::numeric_limits<double>::max()},
        {"infinity", std::numeric_limits<double>::infinity()},
        {"not a number", std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& c : cases) EXPECT_TRUE(positiveDivisors(c.value).empty()) << c.tag;
}

// What a list shows, found without listing every divisor, against the complete list cut.
TEST(ShownDivisors, AgreesWithTheCompleteListCut) {
    // Values on both sides of the limit, with 45360 at exactly 100 divisors and 50400 just over
    // it, along with large primes and numbers with very many divisors.
    std::vector<double> values{1,
                               2,
                               12,
                               45360,
                               50400,
                               55440,
                               735134400,
                               963761198400,
                               4497552259606080,
                               8086598962041600,
                               9007199254740881,
                               9007199254740991,
                               4503599627370496};
    std::mt19937_64 random(99);
    // Goes up to 2^53 - 1, the largest value that has divisors here.
    std::uniform_int_distribution<u64> pick(1, 9007199254740991ULL);
    for (int round = 0; round < 200; ++round) values.push_back(static_cast<double>(pick(random)));
    for (u64 n = 1; n <= 2000; ++n) values.push_back(static_cast<double>(n));

    for (double value : values) {
        const auto all = positiveDivisors(value);
        const auto shown = shownDivisors(value);
        // `count` is the number of all divisors, not of those kept in the two parts.
        ASSERT_EQ(shown.count, all.size()) << value;
        if (all.size() <= 100) {
            ASSERT_FALSE(shown.gap) << value;
            ASSERT_EQ(shown.smallest, all) << value;
            // A list that fits goes whole into `smallest`; the second part is used only when there
            // is a gap.
            ASSERT_TRUE(shown.largest.empty()) << value;
        } else {
            ASSERT_TRUE(shown.gap) << value;
            ASSERT_EQ(shown.smallest, std::vector<u64>(all.begin(), all.begin() + 50)) << value;
            // Both parts are ascending, and with more than 100 divisors they cannot overlap.
            ASSERT_EQ(shown.largest, std::vector<u64>(all.end() - 50, all.end())) << value;
        }
    }
}

TEST(ShownDivisors, TheLimitIsAHundred) {
    // 5 * 5 * 2 * 2 = 100 divisors, the last count without a gap; 50400 has 6 * 3 * 3 * 2 = 108.
    EXPECT_EQ(shownDivisors(45360).count, 100u);  // 2^4 3^4 5 7
    EXPECT_FALSE(shownDivisors(45360).gap);
    EXPECT_EQ(shownDivisors(50400).count, 108u);  // 2^5 3^2 5^2 7
    EXPECT_TRUE(shownDivisors(50400).gap);
    EXPECT_EQ(shownDivisors(8086598962041600).count, 41472u);
    // Refused values give an empty result with no gap, so nothing, not even the "…", is there to
    // show.
    for (double nothing : {0.0, -12.0, 7.5, 9007199254740992.0, std::numeric_limits<double>::infinity()}) {
        const auto shown = shownDivisors(nothing);
        EXPECT_EQ(shown.count, 0u) << nothing;
        EXPECT_TRUE(shown.smallest.empty()) << nothing;
        EXPECT_FALSE(shown.gap) << nothing;
    }
}

}  // namespace
