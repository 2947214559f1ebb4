// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <optional>
#include <vector>

#include "app/shell/exact.h"

namespace app::ruffini {

// What "Solve the quotient" hands the quadratic screen: the numbers of the engine's hand-over,
// in this order:
//   a, b, c      the quotient of degree 2 to solve (a hand-over of these three alone is a
//                quadratic to solve and nothing more)
//   n            the degree of the polynomial the divisions were of
//   n + 1        its coefficients, highest power first
//   k            how many roots the divisions found
//   k pairs      each root, then 1 where it was typed as a fraction, else 0
//   the rest     the Ruffini screen's record of its working (see RuffiniRecord), which the
//                quadratic screen hands back as it is on "Back to the division"
struct QuotientHandOver {
    std::vector<shell::Rational> quotient;
    std::vector<shell::Rational> polynomial;
    struct Root {
        shell::Rational value;
        bool typedAsFraction = false;
        friend bool operator==(const Root&, const Root&) = default;
    };
    std::vector<Root> roots;
    std::vector<shell::Rational> record;
    friend bool operator==(const QuotientHandOver&, const QuotientHandOver&) = default;
};
std::vector<shell::Rational> encodeHandOver(const QuotientHandOver& handOver);
// Nothing for a hand-over of any other layout; the three numbers alone give no polynomial.
std::optional<QuotientHandOver> decodeHandOver(const std::vector<shell::Rational>& numbers);

// What the Ruffini screen keeps of its working so that "Back to the division" finds it as it
// was: the degree, the coefficients as read, then every press that worked on them, in order.
// As numbers: the degree n, its n + 1 coefficients, then per press 1 (the divisor list of the
// leading coefficient), 2 (that of the independent term), or 3, the level of the division
// (0 to 3), the trial root and 1 where it was typed as a fraction, else 0.
struct RuffiniRecord {
    int degree = 0;
    std::vector<shell::Rational> coefficients;
    struct Press {
        enum class Kind { leadList = 1, constantList = 2, division = 3 } kind = Kind::division;
        int level = 0;
        shell::Rational root{0, 1};
        bool typedAsFraction = false;
        friend bool operator==(const Press&, const Press&) = default;
    };
    std::vector<Press> presses;
    friend bool operator==(const RuffiniRecord&, const RuffiniRecord&) = default;
};
std::vector<shell::Rational> encodeRecord(const RuffiniRecord& record);
// Nothing for numbers of any other layout (a degree outside 3 to 6, a press of no kind).
std::optional<RuffiniRecord> decodeRecord(const std::vector<shell::Rational>& numbers);

}  // namespace app::ruffini
