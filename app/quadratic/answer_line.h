// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/shell/number_text.h"
#include "platform/number_format.h"
#include "platform/working.h"

namespace app::quadratic {

// The answer line and the roots it writes, as values: a rational root is a fraction (its exact
// value, parts "numerator" and "denominator"), an irrational one a radical (parts "lead",
// "sign", "coefficient", "radicand", "denominator"), an approximate one a number; each that the
// line follows with a decimal value has it as the part "approximation". No root: none.
struct RootsLine {
    std::string line;
    std::vector<platform::Value> roots;
};

// The real roots of a x² + b x + c = 0 (a ≠ 0) as a teacher writes them, from the exact
// values of the digits typed: "x₁ = 3;  x₂ = -1/2 ≈ -0.5", "x₁ = (-1 + √7) / 3 ≈ 0.55; …", "x = 1/3 ≈ 0.33",
// or `noRealRoot`. Nothing when the exact values leave the exact representation.
std::optional<RootsLine> exactRoots(const shell::TypedNumber& a, const shell::TypedNumber& b,
                                    const shell::TypedNumber& c, const platform::NumberFormat& format,
                                    const std::string& noRealRoot);
std::optional<std::string> rootsAnswer(const shell::TypedNumber& a, const shell::TypedNumber& b,
                                       const shell::TypedNumber& c, const platform::NumberFormat& format,
                                       const std::string& noRealRoot);

// The same line where the exact values do not fit, from the coefficients as read: the
// discriminant's sign decided exactly, each root by the stable form of the formula in extended
// precision, both kept however far apart ("x₁ ≈ 4E-155;  x₂ ≈ -1E+155"). Nothing for a = 0 or a
// coefficient that is not finite.
std::optional<RootsLine> approximateRoots(double a, double b, double c, const platform::NumberFormat& format,
                                          const std::string& noRealRoot);
std::optional<std::string> approximateRootsAnswer(double a, double b, double c, const platform::NumberFormat& format,
                                                  const std::string& noRealRoot);

// The words of the answer for a = 0, in the screen's language: `line` holds %1 for what follows.
struct LinearTexts {
    std::string line;   // "As a linear equation: %1"
    std::string none;   // "no solution"
    std::string every;  // "every x"
};

// b x + c = 0, the equation that a = 0 leaves, solved from the exact values typed: one root in
// lowest terms ("As a linear equation: x = -1/2"), no solution for b = 0 and c ≠ 0, every x
// for both 0. Where the exact values do not fit, the root of the coefficients as read, "x ≈ …".
RootsLine linearRoot(const shell::TypedNumber& b, const shell::TypedNumber& c, const platform::NumberFormat& format,
                     const LinearTexts& texts);

// An approximate value as the answer line writes it: to two decimals (0.55, -1.22) from 0.005
// to 10^15; below that to its first significant digit down to 10^-4 (0.004, -0.0007); beyond
// those in the scientific form of the general number text, the first digits to two decimals
// (4E-155, -2.15E+38). Only 0 is written 0.
std::string approximateText(long double value, const platform::NumberFormat& format);

}  // namespace app::quadratic
