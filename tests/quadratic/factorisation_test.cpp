// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/quadratic/factorisation.h"
#include "platform/memory/memory_platform.h"

namespace quadratic_test {
namespace {

using app::quadratic::factorisationLines;
using app::quadratic::FactorisationTexts;
using app::quadratic::factorise;
using platform::NumberFormat;
using platform::Rational;

// %1 is where the finished text goes. The short prefixes tell the two lines apart in the expected
// strings.
const FactorisationTexts kTexts{"F: %1", "R: %1"};

// The optional is dereferenced unchecked, so `den` must not be 0 and both numbers must fit.
Rational q(platform::Whole num, platform::Whole den = 1) { return *app::shell::makeRational(num, den); }

// The lines keep each term and each factor together with no-break spaces; the cases are
// written with plain ones.
std::string spaced(std::string text) {
    // A no-break space is two bytes in UTF-8 and the plain one a single byte, so the text shrinks
    // as it goes. The search resumes at the space just written, which cannot match again.
    for (std::size_t at = 0; (at = text.find("\xC2\xA0", at)) != std::string::npos;) text.replace(at, 2, " ");
    return text;
}

struct FactorCase {
    const char* tag;
    // Highest power first, with a 0 for each missing term: {1, 0, 0, -1} is x³ − 1.
    std::vector<Rational> polynomial;
    // A root found twice is listed twice. The roots of the quadratic that is left are not listed;
    // factorise has to find them.
    std::vector<Rational> roots;  // as the divisions found them
    // Chooses 1/2 over 0.5. A value with no finite decimal, such as 1/3, is written as a fraction
    // either way.
    bool fractions;
    const char* factorised;
    const char* realRoots;
};
void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.tag; }

// In the first case, dividing 1, -6, 11, -6 by x − 1 leaves 1, -5, 6, which splits into (x − 2)(x
// − 3). Factors come in ascending order of their roots, whatever order they were found in, and
// equal ones merge into a power. A quadratic without rational roots stays whole, and its common
// factor goes in front: -2, 0, 4 becomes −2(x² − 2). The minus is the long one here, even with the
// invariant format.
const FactorCase kCases[] = {
    {"three rational roots, the last two from the quotient",
     {q(1), q(-6), q(11), q(-6)},
     {q(1)},
     false,
     "F: x³ − 6x² + 11x − 6 = (x − 1)(x − 2)(x − 3)",
     "R: {1; 2; 3}"},
    {"a double root of the quotient, in order",
     {q(1), q(-5), q(7), q(-3)},
     {q(3)},
     false,
     "F: x³ − 5x² + 7x − 3 = (x − 1)²(x − 3)",
     "R: {1; 3}"},
    {"a root found twice and again in the quotient",
     {q(1), q(-2), q(0), q(2), q(-1)},
     {q(1), q(1)},
     false,
     "F: x⁴ − 2x³ + 2x − 1 = (x + 1)(x − 1)³",
     "R: {−1; 1}"},
    {"an irreducible quadratic with no real root",
     {q(1), q(0), q(0), q(-1)},
     {q(1)},
     false,
     "F: x³ − 1 = (x − 1)(x² + x + 1)",
     "R: {1}"},
    {"an irreducible quadratic with two irrational roots",
     {q(1), q(-3), q(1), q(1)},
     {q(1)},
     false,
     "F: x³ − 3x² + x + 1 = (x − 1)(x² − 2x − 1)",
     "R: {1 − √2 ≈ −0.41; 1; 1 + √2 ≈ 2.41}"},
    {"a leading coefficient kept in front",
     {q(2), q(-3), q(-3), q(2)},
     {q(2)},
     false,
     "F: 2x³ − 3x² − 3x + 2 = 2(x + 1)(x − 0.5)(x − 2)",
     "R: {−1; 0.5; 2}"},
    {"the same with the roots typed as fractions",
     {q(2), q(-3), q(-3), q(2)},
     {q(2)},
     true,
     "F: 2x³ − 3x² − 3x + 2 = 2(x + 1)(x − 1/2)(x − 2)",
     "R: {−1; 1/2; 2}"},
    {"the common factor of the irreducible quadratic in front",
     {q(2), q(2), q(2), q(-6)},
     {q(1)},
     false,
     "F: 2x³ + 2x² + 2x − 6 = 2(x − 1)(x² + 2x + 3)",
     "R: {1}"},
    {"a leading coefficient the quadratic keeps where nothing is common",
     {q(2), q(0), q(-1), q(-1)},
     {q(1)},
     false,
     "F: 2x³ − x − 1 = (x − 1)(2x² + 2x + 1)",
     "R: {1}"},
    {"a negative common factor: the quadratic keeps a positive leading term",
     {q(-2), q(2), q(4), q(-4)},
     {q(1)},
     false,
     "F: −2x³ + 2x² + 4x − 4 = −2(x − 1)(x² − 2)",
     "R: {−√2 ≈ −1.41; 1; √2 ≈ 1.41}"},
    {"a negative leading coefficient: only its sign in front",
     {q(-1), q(0), q(7), q(-6)},
     {q(1)},
     false,
     "F: −x³ + 7x − 6 = −(x + 3)(x − 1)(x − 2)",
     "R: {−3; 1; 2}"},
    {"a fraction in front in parentheses, the root 0 as x",
     {q(1, 3), q(-1, 3), q(0), q(0)},
     {q(0)},
     true,
     "F: (1/3)x³ − (1/3)x² = (1/3)x²(x − 1)",
     "R: {0; 1}"},
    {"a quartic with two roots found",
     {q(1), q(0), q(-5), q(0), q(4)},
     {q(1), q(2)},
     false,
     "F: x⁴ − 5x² + 4 = (x + 2)(x + 1)(x − 1)(x − 2)",
     "R: {−2; −1; 1; 2}"},
    {"decimal roots",
     {q(1), q(-6, 10), q(11, 100), q(-6, 1000)},
     {q(3, 10)},
     false,
     "F: x³ − 0.6x² + 0.11x − 0.006 = (x − 0.1)(x − 0.2)(x − 0.3)",
     "R: {0.1; 0.2; 0.3}"},
    {"a root that is no finite decimal written as a fraction",
     {q(3), q(-4), q(1), q(0)},
     {q(0)},
     false,
     "F: 3x³ − 4x² + x = 3x(x − 1/3)(x − 1)",
     "R: {0; 1/3; 1}"},
};

class Factorisations : public ::testing::TestWithParam<FactorCase> {};

TEST_P(Factorisations, WriteTheProductAndTheRootSet) {
    const FactorCase& c = GetParam();
    const auto factorisation = factorise(c.polynomial, c.roots);
    ASSERT_TRUE(factorisation);
    const auto lines = factorisationLines(c.polynomial, *factorisation, c.fractions, NumberFormat::invariant(), kTexts);
    // Only the comparison uses plain spaces. The checks on line breaks below need the text as it
    // is, where the two kinds of space differ.
    EXPECT_EQ(spaced(lines.factorised), c.factorised);
    EXPECT_EQ(spaced(lines.roots), c.realRoots);
    // The set breaks only after a root's ";" or before its "≈".
    for (std::size_t at = 0; (at = lines.roots.find(' ', at)) != std::string::npos; ++at)
        EXPECT_TRUE(lines.roots.compare(at - 1, 1, ";") == 0 || lines.roots.compare(at + 1, 3, "\xE2\x89\x88") == 0 ||
                    lines.roots.compare(at - 2, 2, "R:") == 0)
            << lines.roots.substr(0, at) << "|";
    // The product is the right side of the line, and a line breaks between its factors, never
    // inside one.
    EXPECT_TRUE(lines.factorised.ends_with(" = " + lines.product));
    // Finds plain spaces only, so the no-break ones inside a factor such as (x − 1) pass.
    EXPECT_EQ(lines.product.find(' '), std::string::npos) << lines.product;
    // The values are the roots of the set in order.
    for (const auto& root : lines.rootValues) ASSERT_TRUE(root.number) << root.text;
    // Strictly less, so a multiple root must appear just once in the set. A set of one root, or
    // none, skips the loop.
    for (std::size_t k = 1; k < lines.rootValues.size(); ++k)
        EXPECT_LT(*lines.rootValues[k - 1].number, *lines.rootValues[k].number) << k;
}

// No name generator here, so the tests are numbered and the tag reaches a failure through PrintTo.
INSTANTIATE_TEST_SUITE_P(Factorisation, Factorisations, ::testing::ValuesIn(kCases));

// Checks the factorisation apart from its text: lead, linear factors and remaining quadratic are
// multiplied in exact rationals and must give each original coefficient.
TEST(Factorisation, MultipliedOutGivesThePolynomialBack) {
    for (const auto& c : kCases) {
        const auto f = factorise(c.polynomial, c.roots);
        ASSERT_TRUE(f) << c.tag;
        // Starts as the constant polynomial `lead`, which each factor then multiplies.
        std::vector<Rational> product{f->lead};
        // Ordinary multiplication of coefficient lists: the product of entries i and j adds to
        // entry i + j, and the length is the sum of both less one. {1, -1} times {1, -2} gives 1,
        // then -2 - 1 = -3, then 2, so x² − 3x + 2. The result is built in `out` because `product`
        // is still being read.
        auto times = [&product](const std::vector<Rational>& factor) {
            std::vector<Rational> out(product.size() + factor.size() - 1, q(0));
            for (std::size_t i = 0; i < product.size(); ++i)
                for (std::size_t j = 0; j < factor.size(); ++j)
                    out[i + j] = *app::shell::add(out[i + j], *app::shell::multiply(product[i], factor[j]));
            product = out;
        };
        // A root r stands for the factor {1, -r}, applied once for each time it occurs. Negating
        // the numerator alone keeps the denominator positive.
        for (const auto& linear : f->linear)
            for (int m = 0; m < linear.multiplicity; ++m) times({q(1), Rational{-linear.root.num, linear.root.den}});
        // Empty when the polynomial split fully into linear factors.
        if (!f->quadratic.empty()) times(f->quadratic);
        EXPECT_EQ(product, c.polynomial) << c.tag;
    }
}

// In the first case the value at 4 is 64 − 96 + 44 − 6 = 6, so x − 4 does not divide. In the
// second, one root of a quartic leaves degree 3, while at most a quadratic can be left. The fourth
// has degree 1 and cannot have two roots. The empty lists check that nothing is read from a
// polynomial without coefficients.
TEST(Factorisation, RefusesWhatIsNoFactorisation) {
    const struct {
        const char* tag;
        std::vector<Rational> polynomial;
        std::vector<Rational> roots;
    } refused[] = {
        {"a trial root that leaves a remainder", {q(1), q(-6), q(11), q(-6)}, {q(4)}},
        {"a cubic left, which the formula does not split", {q(1), q(0), q(-5), q(0), q(4)}, {q(1)}},
        {"a leading coefficient of 0", {q(0), q(1), q(-3), q(2)}, {q(1)}},
        {"as many roots as coefficients", {q(1), q(-1)}, {q(1), q(1)}},
        {"no polynomial", {}, {}},
    };
    for (const auto& c : refused) EXPECT_FALSE(factorise(c.polynomial, c.roots)) << c.tag;
}

TEST(Factorisation, FollowsTheDecimalComma) {
    const auto format = platform::memory::decimalCommaFormat();
    // The root 0 gives the bare factor x, which keeps its place by value: between x + 1 and x − 1
    // here, but first when no root is negative.
    const std::vector<Rational> polynomial{q(1, 2), q(0), q(-1, 2), q(0)};
    const auto f = factorise(polynomial, {q(0)});
    ASSERT_TRUE(f);
    EXPECT_EQ(spaced(factorisationLines(polynomial, *f, false, format, kTexts).factorised),
              "F: 0,5x³ − 0,5x = 0,5(x + 1)x(x − 1)");
    // Dividing by x − 1 leaves x² − 2x − 1, with the roots 1 ± √2. Only their approximations carry
    // a decimal mark, and since ";" separates the roots, a decimal comma cannot be taken for a
    // separator.
    const std::vector<Rational> irrational{q(1), q(-3), q(1), q(1)};
    const auto g = factorise(irrational, {q(1)});
    ASSERT_TRUE(g);
    EXPECT_EQ(spaced(factorisationLines(irrational, *g, false, format, kTexts).roots),
              "R: {1 − √2 ≈ −0,41; 1; 1 + √2 ≈ 2,41}");
}

}  // namespace
}  // namespace quadratic_test
