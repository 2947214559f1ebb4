// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/rational.h"

namespace app::ruffini {

// The candidate rational roots ±p/q of a polynomial with whole coefficients: p divides its
// constant term, q its leading coefficient.
struct RationalCandidates {
    // How many distinct values ±p/q there are.
    std::size_t count = 0;
    // Every one in lowest terms, by size, the positive before the negative of the same size;
    // none when there are more than kListedCandidateLimit.
    std::vector<platform::Rational> listed;
};

inline constexpr std::size_t kListedCandidateLimit = 1000;

// Nothing unless both terms are whole, not 0 and below 2^53.
std::optional<RationalCandidates> rationalCandidates(const platform::Rational& lead,
                                                     const platform::Rational& constant);

}  // namespace app::ruffini
