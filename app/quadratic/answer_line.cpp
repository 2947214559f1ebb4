// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/quadratic/answer_line.h"

#include <cmath>
#include <limits>
#include <utility>

#include "app/shell/exact.h"
#include "app/shell/number_text.h"
#include "platform/text_catalogue.h"

namespace app::quadratic {

namespace {

using shell::Rational;
using shell::Whole;

constexpr const char* kMinus = "\xE2\x88\x92";  // U+2212, between two terms
constexpr const char* kRoot = "\xE2\x88\x9A";   // U+221A

// Every root of finite coefficients is finite here, however far the coefficients are apart: a
// root can reach 2^2100 or 2^-2200 (10^308 over 10^-308), beyond double precision.
static_assert(std::numeric_limits<long double>::max_exponent >= 4096,
              "the approximate roots need a long double with a wider exponent than a double's");

std::string approximately(const std::string& text) { return " \xE2\x89\x88 " + text; }  // U+2248

constexpr long double kTwoDecimalsFrom = 0.005L;  // below this two decimals would write 0
constexpr long double kScientificBelow = 1e-4L;   // the general form's plain range, 10^-4 …
constexpr long double kScientificFrom = 1e15L;    // … to 10^15

long double toLongDouble(const Rational& value) {
    return static_cast<long double>(value.num) / static_cast<long double>(value.den);
}

platform::ValuePart part(std::string name, std::string text, std::optional<Rational> exact = {}) {
    platform::ValuePart p;
    p.name = std::move(name);
    p.text = std::move(text);
    p.exact = exact;
    if (exact) p.number = shell::toDouble(*exact);
    return p;
}

platform::ValuePart wholePart(std::string name, Whole value, const platform::NumberFormat& format) {
    return part(std::move(name), shell::wholeText(value, format), Rational{value, 1});
}

// The root as the line writes it, followed by its decimal value where it is not whole.
std::string written(const platform::Value& root) {
    const auto* approximation = root.part("approximation");
    return approximation ? root.text + approximately(approximation->text) : root.text;
}

platform::Value rationalRoot(const Rational& root, const platform::NumberFormat& format) {
    platform::Value value;
    value.kind = platform::ValueKind::fraction;
    value.text = shell::fractionText(root, format);
    value.exact = root;
    value.number = shell::toDouble(root);
    value.parts = {wholePart("numerator", root.num, format), wholePart("denominator", root.den, format)};
    if (root.isWhole()) return value;
    const long double size = std::fabs(toLongDouble(root));
    // Two decimals rounded exactly where they hold the value.
    value.parts.push_back(part("approximation", size >= kTwoDecimalsFrom && size < kScientificFrom
                                                    ? shell::twoDecimalsText(root, format)
                                                    : approximateText(toLongDouble(root), format)));
    return value;
}

// (p ± q√t) / den with the common factor of p, q and den taken out, den > 0; `value` is the
// root's decimal value.
platform::Value radicalRoot(Whole p, Whole q, Whole t, Whole den, bool plus, long double value,
                            const platform::NumberFormat& format) {
    const Whole g = shell::greatestCommonDivisor(shell::greatestCommonDivisor(p, q), den);
    p /= g;
    q /= g;
    den /= g;
    if (den < 0) {
        p = -p;
        den = -den;
        plus = !plus;
    }
    const std::string radical =
        (q == 1 ? std::string() : shell::wholeText(q, format)) + kRoot + shell::wholeText(t, format);
    std::string numerator;
    if (p == 0)
        numerator = (plus ? std::string() : format.negativeSign) + radical;
    else
        numerator = shell::wholeText(p, format) + (plus ? " + " : std::string(" ") + kMinus + " ") + radical;
    platform::Value root;
    root.kind = platform::ValueKind::radical;
    root.text =
        den == 1 ? numerator : (p == 0 ? numerator : "(" + numerator + ")") + " / " + shell::wholeText(den, format);
    root.number = static_cast<double>(value);
    root.parts = {wholePart("lead", p, format),          part("sign", plus ? "+" : "-"),
                  wholePart("coefficient", q, format),   wholePart("radicand", t, format),
                  wholePart("denominator", den, format), part("approximation", approximateText(value, format))};
    return root;
}

platform::Value approximateRoot(long double value, const platform::NumberFormat& format) {
    return platform::Value::numberValue(approximateText(value, format), static_cast<double>(value));
}

RootsLine twoRoots(platform::Value first, platform::Value second) {
    std::string line = "x\xE2\x82\x81 = " + written(first) + ";  x\xE2\x82\x82 = " + written(second);
    return {std::move(line), {std::move(first), std::move(second)}};
}

// A finite double as m · 2^e with m whole, 2^52 ≤ |m| < 2^53 (subnormals too).
struct Binary {
    Whole m;
    int e;
};
Binary binary(double value) {
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent);
    return {static_cast<Whole>(std::ldexp(fraction, 53)), exponent - 53};
}

// b² − 4ac of three finite doubles, its sign exact and its value rounded once or nearly so.
long double discriminant(double a, double b, double c) {
    if (b == 0 || a == 0 || c == 0) {
        const long double B = b;
        return B * B - 4.0L * static_cast<long double>(a) * static_cast<long double>(c);
    }
    const Binary A = binary(a), B = binary(b), C = binary(c);
    const Whole square = B.m * B.m;  // below 2^106
    const int squareExponent = 2 * B.e;
    const Whole product = 4 * A.m * C.m;  // below 2^108 in size
    const int productExponent = A.e + C.e;
    const int shift = squareExponent - productExponent;
    // Close exponents: the difference of the two terms exactly in 128 bits.
    constexpr int kRoom = 18;
    if (shift >= 0 && shift <= kRoom)
        return std::ldexp(static_cast<long double>((square << shift) - product), productExponent);
    if (shift < 0 && -shift <= kRoom)
        return std::ldexp(static_cast<long double>(square - product * (Whole{1} << -shift)), squareExponent);
    // Otherwise one term is over 2^14 times the other: no cancellation to fear.
    return std::ldexp(static_cast<long double>(square), squareExponent) -
           std::ldexp(static_cast<long double>(product), productExponent);
}

}  // namespace

std::string approximateText(long double value, const platform::NumberFormat& format) {
    if (value == 0 || !std::isfinite(value)) return shell::formatTwoDecimals(static_cast<double>(value), format);
    const long double size = std::fabs(value);
    const std::string sign = value < 0 ? format.negativeSign : std::string();
    if (size >= kTwoDecimalsFrom && size < kScientificFrom)
        return shell::formatTwoDecimals(static_cast<double>(value), format);
    int exponent = static_cast<int>(std::floor(std::log10(size)));
    if (size >= kScientificBelow && size < kTwoDecimalsFrom) {
        // 0.0004: the first significant digit, rounded half up; 0.00096 becomes 0.001.
        long double digit = std::round(size * std::pow(10.0L, -exponent));
        if (digit >= 10) {
            digit = 1;
            ++exponent;
        }
        return sign + "0" + format.decimalSeparator + std::string(static_cast<std::size_t>(-exponent - 1), '0') +
               std::to_string(static_cast<int>(digit));
    }
    long double mantissa = size / std::pow(10.0L, exponent);
    if (mantissa >= 10) {
        mantissa /= 10;
        ++exponent;
    } else if (mantissa < 1) {
        mantissa *= 10;
        --exponent;
    }
    long double hundredths = std::round(mantissa * 100);
    if (hundredths >= 1000) {
        hundredths = 100;
        ++exponent;
    }
    const std::string digits = shell::formatTwoDecimals(static_cast<double>(hundredths / 100), format);
    const int shown = exponent < 0 ? -exponent : exponent;
    return sign + digits + "E" + (exponent < 0 ? "-" : "+") + (shown < 10 ? "0" : "") + std::to_string(shown);
}

std::optional<RootsLine> approximateRoots(double a, double b, double c, const platform::NumberFormat& format,
                                          const std::string& noRealRoot) {
    if (a == 0 || !std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return std::nullopt;
    const long double D = discriminant(a, b, c);
    if (D < 0) return RootsLine{noRealRoot, {}};
    const long double A = a, B = b, C = c;
    if (D == 0) {
        auto root = approximateRoot(-B / (2 * A), format);
        return RootsLine{"x \xE2\x89\x88 " + root.text, {root}};
    }
    // The root away from zero from the formula, the other from the product of the roots, c / a:
    // neither is a difference of two nearly equal numbers.
    const long double root = std::sqrt(D);
    const long double q = -(B + std::copysign(root, B)) / 2;
    const long double away = q / A, near = C / q;
    // x₁ is (−b + √D) / 2a: the near root when b ≥ 0.
    const bool bNotNegative = !std::signbit(B);
    auto first = approximateRoot(bNotNegative ? near : away, format);
    auto second = approximateRoot(bNotNegative ? away : near, format);
    return RootsLine{"x\xE2\x82\x81 \xE2\x89\x88 " + first.text + ";  x\xE2\x82\x82 \xE2\x89\x88 " + second.text,
                     {first, second}};
}

std::optional<std::string> approximateRootsAnswer(double a, double b, double c, const platform::NumberFormat& format,
                                                  const std::string& noRealRoot) {
    auto roots = approximateRoots(a, b, c, format, noRealRoot);
    if (!roots) return std::nullopt;
    return roots->line;
}

std::optional<RootsLine> exactRoots(const shell::TypedNumber& a, const shell::TypedNumber& b,
                                    const shell::TypedNumber& c, const platform::NumberFormat& format,
                                    const std::string& noRealRoot) {
    const auto &ea = a.exact, &eb = b.exact, &ec = c.exact;
    if (!ea || !eb || !ec || ea->num == 0) return std::nullopt;
    // Whole coefficients with the same roots: multiplied by the common denominator.
    const Whole g1 = shell::greatestCommonDivisor(ea->den, eb->den);
    auto lcm = shell::multiply({ea->den / g1, 1}, {eb->den, 1});
    if (!lcm) return std::nullopt;
    const Whole g2 = shell::greatestCommonDivisor(lcm->num, ec->den);
    lcm = shell::multiply({lcm->num / g2, 1}, {ec->den, 1});
    if (!lcm) return std::nullopt;
    auto A = shell::multiply(*ea, *lcm), B = shell::multiply(*eb, *lcm), C = shell::multiply(*ec, *lcm);
    if (!A || !B || !C) return std::nullopt;
    auto bb = shell::multiply(*B, *B);
    auto ac = shell::multiply(*A, *C);
    if (!bb || !ac) return std::nullopt;
    auto ac4 = shell::multiply(*ac, {4, 1});
    auto twoA = shell::multiply(*A, {2, 1});
    if (!ac4 || !twoA) return std::nullopt;
    auto discriminant = shell::subtract(*bb, *ac4);
    if (!discriminant) return std::nullopt;
    const Whole D = discriminant->num;
    const Whole minusB = -B->num;
    if (D < 0) return RootsLine{noRealRoot, {}};
    if (D == 0) {
        auto root = shell::makeRational(minusB, twoA->num);
        if (!root) return std::nullopt;
        auto value = rationalRoot(*root, format);
        return RootsLine{"x = " + written(value), {value}};
    }
    const Whole r = shell::integerSquareRoot(D);
    if (r * r == D) {
        Whole sum = 0, difference = 0;
        if (__builtin_add_overflow(minusB, r, &sum) || __builtin_sub_overflow(minusB, r, &difference))
            return std::nullopt;
        auto first = shell::makeRational(sum, twoA->num);
        auto second = shell::makeRational(difference, twoA->num);
        if (!first || !second) return std::nullopt;
        return twoRoots(rationalRoot(*first, format), rationalRoot(*second, format));
    }
    auto split = shell::splitSquareFactor(D);
    if (!split) return std::nullopt;
    // The root away from zero directly; the other from the product of the roots, c / a, so that
    // a tiny root is not lost in the difference of two large numbers.
    const auto ld = [](Whole x) { return static_cast<long double>(x); };
    const long double root = std::sqrt(ld(D));
    const bool firstDirect = minusB >= 0;
    const long double direct = (ld(minusB) + (firstDirect ? root : -root)) / ld(twoA->num);
    const long double fromProduct = (ld(C->num) / ld(A->num)) / direct;
    const long double first = firstDirect ? direct : fromProduct;
    const long double second = firstDirect ? fromProduct : direct;
    return twoRoots(radicalRoot(minusB, split->outside, split->inside, twoA->num, true, first, format),
                    radicalRoot(minusB, split->outside, split->inside, twoA->num, false, second, format));
}

RootsLine linearRoot(const shell::TypedNumber& b, const shell::TypedNumber& c, const platform::NumberFormat& format,
                     const LinearTexts& texts) {
    auto said = [&texts](std::string_view what) { return platform::fillPlaceholders(texts.line, {what}).text; };
    if (b.value == 0 && b.exact.value_or(Rational{0, 1}).num == 0) {
        const bool cIsZero = c.value == 0 && c.exact.value_or(Rational{0, 1}).num == 0;
        return {said(cIsZero ? texts.every : texts.none), {}};
    }
    if (const auto root = shell::quotientOf(shell::productOf(c.exact, Rational{-1, 1}), b.exact)) {
        auto value = rationalRoot(*root, format);
        // In lowest terms, with no decimal after it: the fraction is the whole answer.
        value.parts.resize(2);
        return {said("x = " + value.text), {value}};
    }
    auto value = approximateRoot(-static_cast<long double>(c.value) / static_cast<long double>(b.value), format);
    return {said("x \xE2\x89\x88 " + value.text), {value}};
}

std::optional<std::string> rootsAnswer(const shell::TypedNumber& a, const shell::TypedNumber& b,
                                       const shell::TypedNumber& c, const platform::NumberFormat& format,
                                       const std::string& noRealRoot) {
    auto roots = exactRoots(a, b, c, format, noRealRoot);
    if (!roots) return std::nullopt;
    return roots->line;
}

}  // namespace app::quadratic
