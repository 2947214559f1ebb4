// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/quadratic/answer_line.h"

#include <cmath>

#include "app/shell/exact.h"
#include "app/shell/number_text.h"

namespace app::quadratic {

namespace {

using shell::Rational;
using shell::Whole;

constexpr const char* kMinus = "\xE2\x88\x92";  // U+2212, between two terms
constexpr const char* kRoot = "\xE2\x88\x9A";   // U+221A

std::string approximately(const std::string& text) { return " \xE2\x89\x88 " + text; }  // U+2248

std::string rationalRoot(const Rational& root, const platform::NumberFormat& format) {
    std::string text = shell::fractionText(root, format);
    if (!root.isWhole()) text += approximately(shell::twoDecimalsText(root, format));
    return text;
}

// (p ± q√t) / den with the common factor of p, q and den taken out, den > 0; `value` is the
// root's decimal value.
std::string radicalRoot(Whole p, Whole q, Whole t, Whole den, bool plus, long double value,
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
    const std::string text =
        den == 1 ? numerator : (p == 0 ? numerator : "(" + numerator + ")") + " / " + shell::wholeText(den, format);
    return text + approximately(shell::formatTwoDecimals(static_cast<double>(value), format));
}

}  // namespace

std::optional<std::string> rootsAnswer(double a, double b, double c, const platform::NumberFormat& format,
                                       const std::string& noRealRoot) {
    auto ea = shell::fromTyped(a), eb = shell::fromTyped(b), ec = shell::fromTyped(c);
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
    if (D < 0) return noRealRoot;
    if (D == 0) {
        auto root = shell::makeRational(minusB, twoA->num);
        if (!root) return std::nullopt;
        return "x = " + rationalRoot(*root, format);
    }
    const Whole r = shell::integerSquareRoot(D);
    if (r * r == D) {
        auto first = shell::makeRational(minusB + r, twoA->num);
        auto second = shell::makeRational(minusB - r, twoA->num);
        if (!first || !second) return std::nullopt;
        return "x\xE2\x82\x81 = " + rationalRoot(*first, format) +
               ";  x\xE2\x82\x82 = " + rationalRoot(*second, format);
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
    return "x\xE2\x82\x81 = " + radicalRoot(minusB, split->outside, split->inside, twoA->num, true, first, format) +
           ";  x\xE2\x82\x82 = " + radicalRoot(minusB, split->outside, split->inside, twoA->num, false, second, format);
}

}  // namespace app::quadratic
