// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace app::ruffini {

// The largest whole number a double holds together with all its neighbours.
inline constexpr double kLargestExactWhole = 9007199254740991.0;  // 2^53 - 1

// The positive divisors of `value`, increasing, found from its prime factorisation so that
// the cost stays far below a millisecond for any value up to 2^53 - 1. Empty for a value
// below 1, not whole, of 2^53 or more, infinite or not a number.
std::vector<std::uint64_t> positiveDivisors(double value);

// The prime factors of n (n >= 1, n < 2^53), with repetition, increasing.
std::vector<std::uint64_t> primeFactors(std::uint64_t n);

// A list shows every divisor up to this many; past it, the smallest half, a gap, the largest half.
inline constexpr std::size_t kShownDivisorLimit = 100;

struct ShownDivisors {
    // Every divisor, increasing, or the smallest half of them when there is a gap.
    std::vector<std::uint64_t> smallest;
    // True when divisors between `smallest` and `largest` are left out.
    bool gap = false;
    std::vector<std::uint64_t> largest;
    // How many divisors there are in all.
    std::size_t count = 0;
};

// What a divisor list shows for `value`, without producing the divisors it leaves out: the
// smallest by a search over the factorisation that stops as soon as a branch can only give
// larger ones, the largest as value / smallest. Empty where positiveDivisors is.
ShownDivisors shownDivisors(double value);

}  // namespace app::ruffini
