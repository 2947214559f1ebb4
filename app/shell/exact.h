// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/number_format.h"
#include "platform/rational.h"

namespace app::shell {

// Whole numbers of 128 bits and exact fractions of them, in lowest terms with the sign in the
// numerator; the screens hand them over to each other, so they live in the platform.
using platform::Rational;
using platform::Whole;

// Rounded once to the nearest double (whole values below 2^53 exactly).
double toDouble(const Rational& value);

// Every operation gives nothing when a value would leave the 128 bits.
std::optional<Rational> makeRational(Whole num, Whole den);
std::optional<Rational> add(const Rational& x, const Rational& y);
std::optional<Rational> subtract(const Rational& x, const Rational& y);
std::optional<Rational> multiply(const Rational& x, const Rational& y);
std::optional<Rational> divide(const Rational& x, const Rational& y);
// The same on values that may be missing: nothing in, nothing out.
std::optional<Rational> sumOf(const std::optional<Rational>& x, const std::optional<Rational>& y);
std::optional<Rational> differenceOf(const std::optional<Rational>& x, const std::optional<Rational>& y);
std::optional<Rational> productOf(const std::optional<Rational>& x, const std::optional<Rational>& y);
std::optional<Rational> quotientOf(const std::optional<Rational>& x, const std::optional<Rational>& y);

// The decimal digits typed ("125", ASCII) times 10^exponent, exactly: "125" with -2 is 5/4.
// Nothing where the value leaves the 128 bits.
std::optional<Rational> fromDecimalDigits(std::string_view digits, std::int64_t exponent, bool negative);

Whole greatestCommonDivisor(Whole x, Whole y);
// The integer square root: the r with r² ≤ n < (r + 1)², for n ≥ 0.
Whole integerSquareRoot(Whole n);

// n = outside² × inside with inside free of square factors, for n > 0. Factors are sought up
// to 10^6; nothing when what is left above that could still hide a square.
struct SquareFactor {
    Whole outside;
    Whole inside;
};
std::optional<SquareFactor> splitSquareFactor(Whole n);

// Texts in the current format: "3", "-1/2".
std::string wholeText(Whole value, const platform::NumberFormat& format);
std::string fractionText(const Rational& value, const platform::NumberFormat& format);
// The exact decimal of a value whose denominator divides a power of ten ("0.006", "-2.5");
// nothing for any other value.
std::optional<std::string> decimalText(const Rational& value, const platform::NumberFormat& format);
// Rounded to two decimals exactly, halves away from zero, without trailing zeros: 7/200 is
// 0.04, 1/3 is 0.33, -1/2 is -0.5. A value that is not 0 but would show 0 keeps its first
// significant digit: 1/1000 is 0.001, -1/2500 is -0.0004. Exact however large its terms.
std::string twoDecimalsText(const Rational& value, const platform::NumberFormat& format);
// A value the working shows, to two decimals: rounded from its exact value where that is held,
// so that a half the double missed by a few units in the last place still rounds up; otherwise,
// and from 10^15 on (where the working writes 15 significant digits), as formatTwoDecimals
// writes the double.
std::string twoDecimalsText(double value, const std::optional<Rational>& exact, const platform::NumberFormat& format);

}  // namespace app::shell
