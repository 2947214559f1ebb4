// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/quadratic/answer_line.h"
#include "app/quadratic/formula_working.h"
#include "app/quadratic/root_check.h"
#include "quadratic_fixture.h"

namespace quadratic_test {
namespace {

using app::shell::readInvariant;
using platform::NumberFormat;
using platform::Rational;
using platform::Value;

// The finished equation takes the place of %1, and the second string is the sign written between
// two factors.
const app::quadratic::CheckTexts kEnglish{"Check: %1", "×"};
const app::quadratic::CheckTexts kSpanish{"Comprobación: %1", "·"};

// Solves first and then checks the roots it found, so each caller exercises both steps together.
// The coefficients are read the same way whatever the format is: "0.5" passed with a decimal comma
// format comes back in the check as "0,5".
std::vector<Value> checksOf(const char* a, const char* b, const char* c, const NumberFormat& format,
                            const app::quadratic::CheckTexts& texts) {
    const auto ta = readInvariant(a), tb = readInvariant(b), tc = readInvariant(c);
    const auto roots = app::quadratic::exactRoots(ta, tb, tc, format, "none");
    // A function that returns a value cannot use the ASSERT macros, so the failure is recorded and
    // the caller goes on with an empty list. The record matters for rows that expect no lines: 3x²
    // + 2x − 2 would otherwise pass even if no solution came back at all.
    if (!roots) {
        ADD_FAILURE() << "no exact roots";
        return {};
    }
    return app::quadratic::substitutionChecks(ta, tb, tc, roots->roots, format, texts);
}

// The lines follow the order of the roots, the one with +√ first and not the larger one: −1, 2, 3
// gives (−2 + 4) / −2 = −1 before (−2 − 4) / −2 = 3.
struct CheckCase {
    const char* tag;
    const char *a, *b, *c;  // as typed
    std::vector<std::string> lines;
};
// GoogleTest finds this by argument-dependent lookup, so a failing row is named by its tag instead
// of a dump of the struct's bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.tag; }

// Each distinct rational root put back into the equation as a teacher writes it, exactly.
const CheckCase kEnglishCases[] = {
    {"2x2 - 3x - 2, a negative fraction in parentheses",
     "2",
     "-3",
     "-2",
     {"Check: 2 × 2² − 3 × 2 − 2 = 0 ✓", "Check: 2 × (−1/2)² − 3 × (−1/2) − 2 = 0 ✓"}},
    {"x2 - 5x + 6, a coefficient 1 left out",
     "1",
     "-5",
     "6",
     {"Check: 3² − 5 × 3 + 6 = 0 ✓", "Check: 2² − 5 × 2 + 6 = 0 ✓"}},
    {"-x2 + 2x + 3, a leading minus",
     "-1",
     "2",
     "3",
     {"Check: −(−1)² + 2 × (−1) + 3 = 0 ✓", "Check: −3² + 2 × 3 + 3 = 0 ✓"}},
    {"x2 - 1, no x term", "1", "0", "-1", {"Check: 1² − 1 = 0 ✓", "Check: (−1)² − 1 = 0 ✓"}},
    {"200x2 - 14x, no constant term and a root 0",
     "200",
     "-14",
     "0",
     {"Check: 200 × (7/100)² − 14 × (7/100) = 0 ✓", "Check: 200 × 0² − 14 × 0 = 0 ✓"}},
    {"9x2 - 6x + 1, a double root checked once", "9", "-6", "1", {"Check: 9 × (1/3)² − 6 × (1/3) + 1 = 0 ✓"}},
    {"-2x2 - x + 1, -x as minus the value",
     "-2",
     "-1",
     "1",
     {"Check: −2 × (−1)² − (−1) + 1 = 0 ✓", "Check: −2 × (1/2)² − (1/2) + 1 = 0 ✓"}},
    {"x2 - 1.4x + 0.49, decimals as typed", "1", "-1.4", "0.49", {"Check: (7/10)² − 1.4 × (7/10) + 0.49 = 0 ✓"}},
    {"3x2 + 2x - 2, irrational roots have none", "3", "2", "-2", {}},
    {"x2 + x + 1, no real root", "1", "1", "1", {}},
};

class SubstitutionCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SubstitutionCheck, PutsEachRationalRootBackExactly) {
    const auto& c = GetParam();
    const auto checks = checksOf(c.a, c.b, c.c, NumberFormat::invariant(), kEnglish);
    // Collected and compared as one list after the loop, so a missing, extra or swapped check
    // fails too, also in rows that expect none and never enter the loop.
    std::vector<std::string> lines;
    for (const auto& check : checks) {
        lines.push_back(check.text);
        EXPECT_EQ(check.kind, platform::ValueKind::text);
        EXPECT_EQ(check.exact, (Rational{0, 1}));
        // A missing part has to stop the test here, because the result part is dereferenced just
        // below.
        ASSERT_NE(check.part("root"), nullptr);
        ASSERT_NE(check.part("result"), nullptr);
        EXPECT_EQ(check.part("result")->text, "0");
    }
    EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(Cases, SubstitutionCheck, ::testing::ValuesIn(kEnglishCases),
                         [](const auto& info) { return caseName(info.param.tag); });

// Spanish: its own words and multiplication sign, the decimal comma of the format, and the
// page's minus sign whatever sign the format writes.
TEST(SubstitutionCheckWords, FollowTheLanguageAndTheNumberFormat) {
    NumberFormat spanish = NumberFormat::invariant();
    spanish.decimalSeparator = ",";
    spanish.groupSeparator = ".";
    // The discriminant is 0.2² − 4 × 0.5 × 0.02 = 0.04 − 0.04 = 0, so there is one root, 0.2 / (2
    // × 0.5) = 1/5, and one check.
    const auto checks = checksOf("0.5", "-0.2", "0.02", spanish, kSpanish);
    ASSERT_EQ(checks.size(), 1U);
    EXPECT_EQ(checks[0].text, "Comprobación: 0,5 · (1/5)² − 0,2 · (1/5) + 0,02 = 0 ✓");
    EXPECT_EQ(checks[0].part("root")->text, "1/5");
    const auto negative = checksOf("4", "4", "1", spanish, kSpanish);
    ASSERT_EQ(negative.size(), 1U);
    EXPECT_EQ(negative[0].text, "Comprobación: 4 · (−1/2)² + 4 · (−1/2) + 1 = 0 ✓");
}

// What is put in is computed, not assumed: a value that is no root says what the side comes
// to and is marked, and one whose arithmetic leaves 128 bits gets no check rather than a wrong one.
TEST(SubstitutionCheckWords, SaysWhatTheSideComesTo) {
    const auto a = readInvariant("1"), b = readInvariant("-5"), c = readInvariant("6");
    // Only the kind and the exact fraction are filled in, so the expected lines have to be formed
    // from these.
    auto root = [](Rational value) {
        Value v;
        v.kind = platform::ValueKind::fraction;
        v.exact = value;
        return v;
    };
    // Worked by hand: 1 − 5 + 6 = 2, and 1/4 + 5/2 + 6 = 35/4.
    const auto wrong =
        app::quadratic::substitutionChecks(a, b, c, {root({1, 1}), root({-1, 2})}, NumberFormat::invariant(), kEnglish);
    ASSERT_EQ(wrong.size(), 2U);
    EXPECT_EQ(wrong[0].text, "Check: 1² − 5 × 1 + 6 = 2 ✗");
    EXPECT_EQ(wrong[1].text, "Check: (−1/2)² − 5 × (−1/2) + 6 = 35/4 ✗");
    EXPECT_EQ(wrong[1].exact, (Rational{35, 4}));

    // The value itself fits in 128 bits, but its square, 2^200, does not.
    const platform::Whole huge = platform::Whole{1} << 100;
    EXPECT_TRUE(
        app::quadratic::substitutionChecks(a, b, c, {root({huge, 1})}, NumberFormat::invariant(), kEnglish).empty());
    // A root written only approximately is no rational root.
    EXPECT_TRUE(
        app::quadratic::substitutionChecks(a, b, c, {Value::numberValue("3", 3.0)}, NumberFormat::invariant(), kEnglish)
            .empty());
}

}  // namespace
}  // namespace quadratic_test
