// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/quadratic/factorisation.h"

#include <utility>

#include "app/quadratic/answer_line.h"
#include "app/ruffini/exact_division.h"
#include "app/shell/number_text.h"
#include "platform/text_catalogue.h"

namespace app::quadratic {

namespace {

using shell::Rational;
using shell::Whole;

// Three bytes in UTF-8, the width by which withMinus steps forward after each replacement.
constexpr const char* kMinus = "\xE2\x88\x92";  // U+2212
constexpr const char* kNoBreak = "\xC2\xA0";    // U+00A0

// Every hyphen of a number's text as the minus sign: the texts here hold nothing else.
std::string withMinus(std::string text) {
    // The step of 3 skips the bytes just put in, so the search resumes at the text that follows
    // the sign.
    for (std::size_t at = 0; (at = text.find('-', at)) != std::string::npos; at += 3) text.replace(at, 1, kMinus);
    return text;
}

// Numerator and denominator are tested apart, which decides the matter only for a fraction in
// lowest terms: 9/4 gives 3/2, but 8/2 would be refused although it equals 4. `root` is written
// only on success.
bool isRationalSquare(const Rational& value, Rational& root) {
    if (value.num < 0) return false;
    const Whole num = shell::integerSquareRoot(value.num);
    const Whole den = shell::integerSquareRoot(value.den);
    // Squaring the integer roots back accepts exact squares alone, with no floating point
    // involved.
    if (num * num != value.num || den * den != value.den) return false;
    root = Rational{num, den};
    return true;
}

long double approximately(const Rational& value) {
    return static_cast<long double>(value.num) / static_cast<long double>(value.den);
}

// A strict order by cross products: 1/2 comes before 2/3 because 1·3 = 3 is less than 2·2 = 4.
// Equal values give false, which stops the insertion sort in factorise from swapping them.
bool less(const Rational& x, const Rational& y) {
    // Both denominators are positive; where the cross products leave the 128 bits the values
    // are compared approximately, which at worst orders two factors differently.
    Whole lhs = 0, rhs = 0;
    // The builtin returns true on overflow, and the products are then not used.
    if (__builtin_mul_overflow(x.num, y.den, &lhs) || __builtin_mul_overflow(y.num, x.den, &rhs))
        return approximately(x) < approximately(y);
    return lhs < rhs;
}

// The leading coefficient in front of the factors: nothing for 1, "−" for −1, "(1/3)" for a
// fraction, which would otherwise read as one over 3(x − 1).
std::string leadText(const Rational& lead, bool fractions, const platform::NumberFormat& format) {
    if (lead == Rational{1, 1}) return "";
    if (lead == Rational{-1, 1}) return kMinus;
    std::string text = withMinus(ruffini::polynomialText({lead}, fractions, format));
    // The slash is looked for in the finished text, so a lead written as a decimal gets no
    // parentheses.
    if (text.find('/') != std::string::npos) text = "(" + text + ")";
    return text;
}

// Keeps the rounded double beside the exact value, so a reader of the part can take either.
platform::ValuePart exactPart(const char* name, std::string text, const Rational& value) {
    return {name, std::move(text), shell::toDouble(value), value};
}

}  // namespace

// Works in three stages: divide out the given roots, split what is left by its degree, then sort
// all the roots and merge equal ones. Each exact operation may come back empty, and the whole
// result is then empty rather than partly filled.
std::optional<Factorisation> factorise(const std::vector<Rational>& coefficients, const std::vector<Rational>& roots) {
    // A polynomial with n + 1 coefficients has at most n roots. Refusing more keeps `left` from
    // running empty, since each division below takes one coefficient off it.
    if (coefficients.empty() || coefficients.front().num == 0 || roots.size() >= coefficients.size())
        return std::nullopt;
    std::vector<Rational> left = coefficients;
    for (const Rational& root : roots) {
        // The last of the sums is the remainder and the others are the quotient: x³ − 6x² + 11x −
        // 6 divided at 1 gives 1, −5, 6 and 0, which leaves x² − 5x + 6. A root given twice is
        // divided out twice.
        const auto division = ruffini::divideExactly(left, root);
        if (!division || division->sums.back().num != 0) return std::nullopt;
        left = division->sums;
        left.pop_back();
    }
    Factorisation out;
    std::vector<Rational> all = roots;
    // Dividing by x − r does not change the leading coefficient, so this is still that of the
    // original polynomial.
    out.lead = left.front();
    if (left.size() == 2) {
        // From ax + b the root is −b/a, with a kept in `lead`: 2x − 3 gives the root 3/2 and
        // stands as 2(x − 3/2).
        const auto root = shell::divide(Rational{-left[1].num, left[1].den}, left[0]);
        if (!root) return std::nullopt;
        all.push_back(*root);
    } else if (left.size() == 3) {
        // These refer into `left`, which must stay unchanged while they are in use; the branch
        // below therefore divides a copy.
        const Rational &a = left[0], &b = left[1], &c = left[2];
        const auto square = shell::multiply(b, b);
        const auto product = shell::multiply(a, c);
        const auto four = product ? shell::multiply(*product, Rational{4, 1}) : std::nullopt;
        const auto discriminant = square && four ? shell::subtract(*square, *four) : std::nullopt;
        if (!discriminant) return std::nullopt;
        Rational root{0, 1};
        // For 2x² − 5x + 3 the discriminant is 25 − 24 = 1, so the roots are (1 + 5)/4 = 3/2 and
        // (−1 + 5)/4 = 1. A discriminant of 0 gives the same root twice, which the merge below
        // turns into a double one.
        if (isRationalSquare(*discriminant, root)) {
            const auto twoA = shell::multiply(a, Rational{2, 1});
            const auto plus = shell::subtract(root, b);
            const auto minus = shell::subtract(Rational{-root.num, root.den}, b);
            const auto first = twoA && plus ? shell::divide(*plus, *twoA) : std::nullopt;
            const auto second = twoA && minus ? shell::divide(*minus, *twoA) : std::nullopt;
            if (!first || !second) return std::nullopt;
            all.push_back(*first);
            all.push_back(*second);
        } else {
            // The common factor of whole coefficients goes in front, as a pupil takes it out:
            // 2x² − 4x − 2 is 2(x² − 2x − 1); the quadratic keeps any other leading coefficient.
            out.quadratic = left;
            // Replaces the leading coefficient stored above, which the quadratic now carries
            // itself; keeping both would count it twice.
            out.lead = Rational{1, 1};
            if (a.isWhole() && b.isWhole() && c.isWhole()) {
                Whole common = shell::greatestCommonDivisor(shell::greatestCommonDivisor(a.num, b.num), c.num);
                // Made positive first, then given the sign of a, so that the quadratic starts with
                // a positive coefficient: −2x² + 4x + 2 takes out −2 and leaves x² − 2x − 1. As a
                // is not 0, neither is the divisor.
                if (common < 0) common = -common;
                if (a.num < 0) common = -common;
                out.lead = Rational{common, 1};
                for (auto& coefficient : out.quadratic) coefficient = Rational{coefficient.num / common, 1};
            }
        }
    } else if (left.size() > 3) {
        return std::nullopt;
    }
    // A handful of roots: put in order by insertion, which keeps the wasm build small.
    for (std::size_t k = 1; k < all.size(); ++k)
        for (std::size_t j = k; j > 0 && less(all[j], all[j - 1]); --j) std::swap(all[j], all[j - 1]);
    // Sorting has put equal roots side by side, so comparing with the last factor is enough: 2, 1,
    // 2 becomes 1 once and 2 with multiplicity 2.
    for (const Rational& root : all) {
        if (!out.linear.empty() && out.linear.back().root == root)
            ++out.linear.back().multiplicity;
        else
            out.linear.push_back({root, 1});
    }
    return out;
}

FactorisationLines factorisationLines(const std::vector<Rational>& coefficients, const Factorisation& factorisation,
                                      bool fractions, const platform::NumberFormat& format,
                                      const FactorisationTexts& texts) {
    FactorisationLines out;
    std::string product = leadText(factorisation.lead, fractions, format);
    // The quadratic factor's real roots, smallest first, as the quadratic answer writes them
    // (none for a negative discriminant), go among the rational roots in order.
    std::vector<platform::Value> irrational;
    if (!factorisation.quadratic.empty()) {
        // One factor, kept on one line like the others.
        std::string factor = withMinus(ruffini::polynomialText(factorisation.quadratic, fractions, format));
        // The search needs no step forward, because the no-break space contains no plain space
        // byte to be found again.
        for (std::size_t at = 0; (at = factor.find(' ', at)) != std::string::npos;) factor.replace(at, 1, kNoBreak);
        const auto& q = factorisation.quadratic;
        auto typed = [](const Rational& value) {
            shell::TypedNumber number;
            number.kind = shell::TypedNumber::Kind::number;
            number.value = shell::toDouble(value);
            number.exact = value;
            return number;
        };
        // Of this result only the root values are used, hence the empty sentence for the case
        // without real roots. If no result comes back, the set below holds just the rational
        // roots.
        if (const auto quadraticRoots = exactRoots(typed(q[0]), typed(q[1]), typed(q[2]), format, ""))
            irrational = quadraticRoots->roots;
        // The merge below needs both lists ascending.
        if (irrational.size() == 2 && irrational[1].number.value_or(0) < irrational[0].number.value_or(0))
            std::swap(irrational[0], irrational[1]);
        for (const auto& linear : factorisation.linear)
            product +=
                ruffini::factorText(linear.root, fractions, format) + shell::powerSuperscript(linear.multiplicity);
        product += "(" + factor + ")";
    } else {
        for (const auto& linear : factorisation.linear)
            product +=
                ruffini::factorText(linear.root, fractions, format) + shell::powerSuperscript(linear.multiplicity);
    }
    // Merges two ascending lists: for (x − 1)(x² − 2) the order becomes −√2, 1, √2. Whatever is
    // left of the irrational roots after the last rational one is appended.
    std::size_t next = 0;
    for (const auto& linear : factorisation.linear) {
        const long double size = approximately(linear.root);
        while (next < irrational.size() && irrational[next].number.value_or(0) < size)
            out.rootValues.push_back(irrational[next++]);
        out.rootValues.push_back(
            platform::Value::numberValue(withMinus(ruffini::polynomialText({linear.root}, fractions, format)),
                                         shell::toDouble(linear.root), linear.root));
    }
    while (next < irrational.size()) out.rootValues.push_back(irrational[next++]);
    // A root is bound by no-break spaces: the set breaks after a root's ";" or before its "≈",
    // never after a sign.
    auto bound = [](std::string text) {
        for (std::size_t at = 0; (at = text.find(' ', at)) != std::string::npos;) text.replace(at, 1, kNoBreak);
        return text;
    };
    std::string set;
    for (const auto& value : out.rootValues) {
        std::string text = bound(withMinus(value.text));
        // The space before the sign stays an ordinary one, where the line may break; the one after
        // it does not.
        if (const auto* approximation = value.part("approximation"))
            if (value.kind == platform::ValueKind::radical)
                text += std::string(" \xE2\x89\x88") + kNoBreak + withMinus(approximation->text);
        set += (set.empty() ? "" : "; ") + text;
    }
    out.product = product;
    const std::string equality = withMinus(ruffini::polynomialText(coefficients, fractions, format)) + " = " + product;
    out.factorised = platform::fillPlaceholders(texts.factorised, {equality}).text;
    // Without real roots, as for x² + 1, a single sign stands in place of empty braces.
    out.roots = platform::fillPlaceholders(texts.roots, {set.empty() ? "\xE2\x88\x85" : "{" + set + "}"}).text;
    return out;
}

// Both conditions are checked before the first write, so a working that cannot be extended is left
// as it was.
void writeFactorisation(platform::Working& working, const std::vector<Rational>& coefficients,
                        const std::vector<Rational>& roots, bool fractions, const platform::NumberFormat& format,
                        const FactorisationTexts& texts) {
    const auto factorisation = factorise(coefficients, roots);
    if (!factorisation || !working.answer) return;
    auto lines = factorisationLines(coefficients, *factorisation, fractions, format, texts);
    // Copied here and moved further down, because the same text also goes into the answer.
    working.write("factorisedLine", platform::Value::textValue(lines.factorised));
    working.write("realRootsLine", platform::Value::textValue(lines.roots));
    platform::Value product = platform::Value::textValue(lines.product);
    product.parts.push_back(exactPart("lead", "", factorisation->lead));
    for (const auto& factor : factorisation->linear)
        product.parts.push_back(exactPart("root", std::to_string(factor.multiplicity), factor.root));
    // The coefficients share one part name, so their order, highest power first, is what tells
    // them apart.
    for (const auto& coefficient : factorisation->quadratic)
        product.parts.push_back(exactPart("quadratic", "", coefficient));
    platform::AnswerEntry factorised{"factorised", {platform::Value::textValue(std::move(lines.factorised))}};
    factorised.values.push_back(std::move(product));
    working.answer->entries.push_back(std::move(factorised));
    working.answer->entries.push_back({"realRoots", std::move(lines.rootValues)});
}

}  // namespace app::quadratic
