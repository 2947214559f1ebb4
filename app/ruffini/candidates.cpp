// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/candidates.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>

#include "app/ruffini/divisors.h"

namespace app::ruffini {

namespace {

std::optional<std::uint64_t> listableWhole(const platform::Rational& value) {
    if (value.den != 1 || value.num == 0) return std::nullopt;
    const auto magnitude = value.num < 0 ? -value.num : value.num;
    if (magnitude > static_cast<platform::Whole>(kLargestExactWhole)) return std::nullopt;
    return static_cast<std::uint64_t>(magnitude);
}

}  // namespace

std::optional<RationalCandidates> rationalCandidates(const platform::Rational& lead,
                                                     const platform::Rational& constant) {
    const auto q = listableWhole(lead);
    const auto p = listableWhole(constant);
    if (!p || !q) return std::nullopt;

    // A value p/q in lowest terms takes each prime either into p (up to its power in the
    // constant) or into q (up to its power in the leading coefficient), never into both.
    std::map<std::uint64_t, std::size_t> choices;
    for (const auto prime : primeFactors(*p)) ++choices[prime];
    for (const auto prime : primeFactors(*q)) ++choices[prime];
    RationalCandidates out;
    out.count = 2;
    for (const auto& [prime, exponents] : choices) out.count *= exponents + 1;
    if (out.count > kListedCandidateLimit) return out;

    // Few enough: their divisors pair up in at most (count / 2)² tries.
    const auto numerators = positiveDivisors(static_cast<double>(*p));
    const auto denominators = positiveDivisors(static_cast<double>(*q));
    for (const auto top : numerators)
        for (const auto bottom : denominators)
            if (std::gcd(top, bottom) == 1) {
                const platform::Rational positive{static_cast<platform::Whole>(top),
                                                  static_cast<platform::Whole>(bottom)};
                out.listed.push_back(positive);
                out.listed.push_back({-positive.num, positive.den});
            }
    // By size: a/b < c/d as a·d < c·b, exact on these magnitudes below 2^53.
    std::sort(out.listed.begin(), out.listed.end(), [](const platform::Rational& x, const platform::Rational& y) {
        const auto xm = x.num < 0 ? -x.num : x.num;
        const auto ym = y.num < 0 ? -y.num : y.num;
        if (xm * y.den != ym * x.den) return xm * y.den < ym * x.den;
        return x.num > y.num;
    });
    return out;
}

}  // namespace app::ruffini
