// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/exact_division.h"

#include <cstdlib>

#include "app/shell/number_text.h"

namespace app::ruffini {

namespace {

using shell::Rational;
using shell::Whole;

constexpr const char* kMinus = "\xE2\x88\x92";  // U+2212, between two terms
// U+00A0 inside a term and a factor: a long line wraps before an operator or between factors,
// never as "(x" over "− 1)".
constexpr const char* kNoBreak = "\xC2\xA0";

// An empty prefix never matches, so a format with an empty negative sign doesn't make every number
// read as negative.
bool startsWith(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && text.substr(0, prefix.size()) == prefix;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// An optional sign, then ASCII digits only; the sign in `negative`.
bool wholeDigits(std::string_view text, const platform::NumberFormat& format, bool& negative, std::string& digits) {
    // Trimming comes before the sign test, so "1 / 3" is read part by part. A space between sign
    // and digits still fails the digit test below.
    text = trimmed(text);
    negative = false;
    if (startsWith(text, format.negativeSign)) {
        negative = true;
        text.remove_prefix(format.negativeSign.size());
    } else if (startsWith(text, "-")) {
        negative = true;
        text.remove_prefix(1);
    } else if (startsWith(text, "+")) {
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    // `digits` is written only on success, whereas `negative` may already be set when the text is
    // refused.
    digits = std::string(text);
    return true;
}

// A magnitude as a number of the line: whole, a finite decimal, or a fraction.
std::string magnitudeText(const Rational& magnitude, bool fractions, const platform::NumberFormat& format) {
    // Whole values come first, so neither is ever shown with a denominator or decimals. Otherwise
    // 3/5 gives "0.6", or "3/5" with `fractions`; 1/3 has no finite decimal and is a fraction
    // either way.
    if (magnitude.isWhole()) return shell::wholeText(magnitude.num, format);
    if (!fractions)
        if (auto decimal = shell::decimalText(magnitude, format)) return *decimal;
    return shell::fractionText(magnitude, format);
}

}  // namespace

// The fraction reading is tried first. Text that isn't two whole numbers around a slash, or has a
// zero denominator, falls through to the ordinary number reading.
TrialRoot readTrialRoot(std::string_view text, const platform::NumberFormat& format) {
    // Only the first slash splits the text: "1/2/3" leaves "2/3" on the right, which fails the
    // digit test.
    const auto slash = text.find('/');
    if (slash != std::string_view::npos) {
        bool numeratorNegative = false, denominatorNegative = false;
        std::string p, q;
        if (wholeDigits(text.substr(0, slash), format, numeratorNegative, p) &&
            wholeDigits(text.substr(slash + 1), format, denominatorNegative, q)) {
            const auto numerator = shell::readInvariant(p), denominator = shell::readInvariant(q);
            if (numerator.outOfRange() || denominator.outOfRange()) {
                // Out of range as a whole: too large with the numerator, too small with only
                // the denominator beyond the double range.
                TrialRoot root;
                // The numerator is asked first, so with both parts out of range the root counts as
                // too large.
                root.kind =
                    numerator.outOfRange() ? shell::TypedNumber::Kind::tooLarge : shell::TypedNumber::Kind::tooSmall;
                return root;
            }
            if (denominator.value != 0) {
                TrialRoot root;
                root.kind = shell::TypedNumber::Kind::number;
                root.typedAsFraction = true;
                // Both parts were read without their signs, so the sign is settled here: "-2/-3"
                // is positive, "2/-3" negative.
                const bool negative = numeratorNegative != denominatorNegative;
                root.value = (negative ? -1 : 1) * numerator.value / denominator.value;
                if (numerator.exact && denominator.exact) {
                    // The quotient may have no exact form even when both parts do; the root then
                    // keeps its double value and an empty `exact`.
                    root.exact = shell::divide(*numerator.exact, *denominator.exact);
                    if (root.exact && negative) root.exact->num = -root.exact->num;
                }
                return root;
            }
        }
    }
    const auto typed = shell::readLocal(text, format);
    TrialRoot root;
    root.kind = typed.kind;
    root.value = typed.value;
    root.exact = typed.exact;
    return root;
}

std::optional<ExactDivision> divideExactly(const std::vector<Rational>& coefficients, const Rational& root) {
    if (coefficients.empty()) return std::nullopt;
    ExactDivision out;
    // A placeholder that keeps both vectors in step, so products[k] and sums[k] belong to the same
    // column.
    out.products.push_back(Rational{0, 1});
    out.sums.push_back(coefficients.front());
    for (std::size_t k = 1; k < coefficients.size(); ++k) {
        // Each column needs the sum before it. For 1, -3, 2 and root 1: product 1, sum -2, product
        // -2, sum 0, so the remainder is 0. A failure in any column discards the whole division.
        auto product = shell::multiply(out.sums.back(), root);
        if (!product) return std::nullopt;
        auto sum = shell::add(coefficients[k], *product);
        if (!sum) return std::nullopt;
        out.products.push_back(*product);
        out.sums.push_back(*sum);
    }
    return out;
}

std::string tableauText(const Rational& value, bool asFraction, const platform::NumberFormat& format) {
    // Whole values as the working always wrote them, 15 significant digits from 10^15 on.
    if (value.isWhole()) return shell::formatTwoDecimals(shell::toDouble(value), format);
    // For -1/3 this is the fraction itself or a value rounded to -0.33.
    return asFraction ? shell::fractionText(value, format) : shell::twoDecimalsText(value, format);
}

std::string polynomialText(const std::vector<Rational>& coefficients, bool fractions,
                           const platform::NumberFormat& format) {
    std::string text;
    for (std::size_t index = 0; index < coefficients.size(); ++index) {
        const Rational& coefficient = coefficients[index];
        // Skipped terms leave `text` empty, so the first nonzero term is the one treated as
        // leading: 0, 2, -1 reads "2x − 1".
        if (coefficient.num == 0) continue;
        const std::size_t power = coefficients.size() - 1 - index;
        const bool negative = coefficient.num < 0;
        // The leading term takes the format's own negative sign with no spaces; later terms take
        // an operator, breakable before it but not after.
        if (text.empty())
            text = negative ? format.negativeSign : std::string();
        else
            text += std::string(" ") + (negative ? kMinus : "+") + kNoBreak;
        const Rational magnitude{negative ? -coefficient.num : coefficient.num, coefficient.den};
        // A coefficient of 1 is left out before x but kept as the constant term, as in "x + 1".
        if (power == 0 || magnitude != Rational{1, 1}) {
            std::string number = magnitudeText(magnitude, fractions, format);
            // "(1/3)x", never "1/3x", which reads as one over 3x.
            if (power > 0 && number.find('/') != std::string::npos) number = "(" + number + ")";
            text += number;
        }
        if (power > 0) text += std::string("x") + shell::powerSuperscript(static_cast<int>(power));
    }
    // Reached with nothing written when there are no coefficients or all are zero.
    return text.empty() ? "0" : text;
}

std::string factorText(const Rational& root, bool asFraction, const platform::NumberFormat& format) {
    if (root.num == 0) return "x";
    // The sign flips, since the factor is x minus the root: -2/5 gives "(x + 2/5)".
    const bool negative = root.num < 0;
    const Rational magnitude{negative ? -root.num : root.num, root.den};
    return std::string("(x") + kNoBreak + (negative ? "+" : kMinus) + kNoBreak +
           magnitudeText(magnitude, asFraction, format) + ")";
}

std::optional<std::vector<Rational>> quadraticHandOver(const std::vector<Rational>& coefficients) {
    bool decimals = true;
    // Grows into the least common multiple of the denominators: 1/3, 1/2, 1 take it from 1 to 3 to
    // 6, and the result is 2, 3, 6.
    Whole common = 1;
    for (const auto& coefficient : coefficients) {
        decimals = decimals && shell::decimalText(coefficient, platform::NumberFormat::invariant()).has_value();
        const Whole g = shell::greatestCommonDivisor(common, coefficient.den);
        // Dividing by the common divisor before multiplying keeps the intermediate value small: 6
        // with denominator 4 gives 3 × 4 = 12.
        if (__builtin_mul_overflow(common / g, coefficient.den, &common)) return std::nullopt;
    }
    // A single coefficient without a finite decimal makes all of them scale, because the roots
    // survive only if every coefficient is multiplied by the same number.
    if (decimals) return coefficients;
    std::vector<Rational> out;
    for (const auto& coefficient : coefficients) {
        Whole scaled = 0;
        // `common` is a multiple of each denominator, so this division leaves no remainder and the
        // scaled coefficient is whole.
        if (__builtin_mul_overflow(coefficient.num, common / coefficient.den, &scaled)) return std::nullopt;
        out.push_back(Rational{scaled, 1});
    }
    return out;
}

}  // namespace app::ruffini
