// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// Number to text: at most two decimals, never group separators.
std::string formatTwoDecimals(double value, const platform::NumberFormat& current);
std::string formatTwoDecimals(float value, const platform::NumberFormat& current);
// General form: plain decimals for decimal exponents -4..14, scientific otherwise.
std::string formatPlain(double value, const platform::NumberFormat& current);

struct Fraction {
    double numerator;
    double denominator;
};

// The first of 10, 5, 6, 4, 2, 3 that divides both terms exactly, if any.
std::optional<int> reductionDivisor(double numerator, double denominator);
// Divides both terms once by that divisor.
Fraction reduceOnce(double numerator, double denominator);

}  // namespace app::shell
