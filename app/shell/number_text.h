// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/shell/exact.h"
#include "platform/number_format.h"

namespace app::shell {

// Text to number. A text that does not convert, or is absent, gives 0.
double parseInvariant(std::string_view text);
double parseInvariant(const std::optional<std::string>& text);

double parseLocal(std::string_view text, const platform::NumberFormat& current);
double parseLocal(const std::optional<std::string>& text, const platform::NumberFormat& current);
// Read as a double, then rounded to single precision; infinite in single precision gives 0.
float parseLocalSingle(std::string_view text, const platform::NumberFormat& current);
float parseLocalSingle(const std::optional<std::string>& text, const platform::NumberFormat& current);

// A number typed into a field, read once: the double the working computes with beside the
// exact value of the digits typed. A text that is not a number (the words for infinity and
// not-a-number too) counts as 0; so does one out of range, which says so in `kind`.
struct TypedNumber {
    enum class Kind {
        number,
        notANumber,  // empty, absent, or not a number
        tooLarge,    // beyond the double range
        tooSmall,    // nonzero digits that the double range cannot tell from 0
    };
    Kind kind = Kind::notANumber;
    double value = 0;
    // Nothing where the digits leave the 128 bits (then the working computes in floating point).
    std::optional<Rational> exact = Rational{0, 1};
    bool outOfRange() const { return kind == Kind::tooLarge || kind == Kind::tooSmall; }
};
TypedNumber readInvariant(std::string_view text);
TypedNumber readInvariant(const std::optional<std::string>& text);
TypedNumber readLocal(std::string_view text, const platform::NumberFormat& current);
TypedNumber readLocal(const std::optional<std::string>& text, const platform::NumberFormat& current);
inline TypedNumber readInvariant(const std::string& text) { return readInvariant(std::string_view(text)); }
inline TypedNumber readInvariant(const char* text) { return readInvariant(std::string_view(text)); }
inline TypedNumber readLocal(const std::string& text, const platform::NumberFormat& current) {
    return readLocal(std::string_view(text), current);
}
inline TypedNumber readLocal(const char* text, const platform::NumberFormat& current) {
    return readLocal(std::string_view(text), current);
}

// What a pupil would type for this value, in the invariant format: as formatPlain writes it
// where that reads back as this very value, otherwise every digit of its decimal.
std::string typedText(const Rational& value);

// A std::string converts to both of the above; these pick one.
inline double parseInvariant(const std::string& text) { return parseInvariant(std::string_view(text)); }
inline double parseInvariant(const char* text) { return parseInvariant(std::string_view(text)); }
inline double parseLocal(const std::string& text, const platform::NumberFormat& current) {
    return parseLocal(std::string_view(text), current);
}
inline double parseLocal(const char* text, const platform::NumberFormat& current) {
    return parseLocal(std::string_view(text), current);
}
inline float parseLocalSingle(const std::string& text, const platform::NumberFormat& current) {
    return parseLocalSingle(std::string_view(text), current);
}
inline float parseLocalSingle(const char* text, const platform::NumberFormat& current) {
    return parseLocalSingle(std::string_view(text), current);
}

// Number to text: at most two decimals, never group separators. A value that is not 0 but
// would show 0 keeps its first significant digit instead: 0.001, -0.0004.
std::string formatTwoDecimals(double value, const platform::NumberFormat& current);
std::string formatTwoDecimals(float value, const platform::NumberFormat& current);
// General form: plain decimals for decimal exponents -4..14, scientific otherwise.
std::string formatPlain(double value, const platform::NumberFormat& current);

// The exponent of x to this power in superscript digits ("²" for 2): nothing for 0 and 1,
// which take none, nor past 9, beyond every degree the screens take.
const char* powerSuperscript(int power);

struct Fraction {
    double numerator;
    double denominator;
};

// The first of 10, 5, 6, 4, 2, 3 that divides both terms exactly, if any.
std::optional<int> reductionDivisor(double numerator, double denominator);
// Divides both terms once by that divisor.
Fraction reduceOnce(double numerator, double denominator);

}  // namespace app::shell
