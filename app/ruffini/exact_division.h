// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shell/exact.h"
#include "app/shell/number_text.h"
#include "platform/number_format.h"

namespace app::ruffini {

// A trial root as the pupil typed it: a number in the device's format, or a fraction p/q of two
// whole numbers (q not 0), which the number reading alone would take as 0.
struct TrialRoot {
    shell::TypedNumber::Kind kind = shell::TypedNumber::Kind::notANumber;
    double value = 0;
    // Nothing where the typed value does not fit the exact representation.
    std::optional<shell::Rational> exact;
    bool typedAsFraction = false;
    bool outOfRange() const {
        return kind == shell::TypedNumber::Kind::tooLarge || kind == shell::TypedNumber::Kind::tooSmall;
    }
};
TrialRoot readTrialRoot(std::string_view text, const platform::NumberFormat& format);

// One synthetic division on exact values: sums[0] is the leading coefficient brought down,
// products[k] = sums[k - 1] × root and sums[k] = coefficients[k] + products[k] (products[0] is
// unused); the last sum is the remainder. Nothing where a value leaves the 128 bits.
struct ExactDivision {
    std::vector<shell::Rational> products;
    std::vector<shell::Rational> sums;
};
std::optional<ExactDivision> divideExactly(const std::vector<shell::Rational>& coefficients,
                                           const shell::Rational& root);

// A value of the tableau: a whole number as the two-decimal text writes it (15 significant digits
// from 10^15 on), otherwise a fraction
// in lowest terms ("-1/3") when the trial root was typed as one, else rounded exactly to two
// decimals.
std::string tableauText(const shell::Rational& value, bool asFraction, const platform::NumberFormat& format);

// The polynomial with these coefficients, highest power first: "x⁴ − 5x² + 4", "2x³ − 0.6x + 1/3"
// ("(1/3)x" for a coefficient that is not a finite decimal or, with `fractions`, not whole).
std::string polynomialText(const std::vector<shell::Rational>& coefficients, bool fractions,
                           const platform::NumberFormat& format);

// A root as a factor: "(x − 1)", "(x + 2/5)", "(x − 0.3)", "x" for 0.
std::string factorText(const shell::Rational& root, bool asFraction, const platform::NumberFormat& format);

// Three coefficients with the roots of a x² + b x + c: as they are when each is a finite decimal,
// otherwise multiplied by their common denominator. Nothing where that leaves the 128 bits.
std::optional<std::vector<shell::Rational>> quadraticHandOver(const std::vector<shell::Rational>& coefficients);

}  // namespace app::ruffini
