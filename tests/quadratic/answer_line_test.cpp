// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <string>
#include <string_view>

#include "app/quadratic/answer_line.h"
#include "quadratic_fixture.h"

namespace quadratic_test {
namespace {

using platform::NumberFormat;

// Handed in as the text for "no real root". It has no "." or "-", so localized() leaves it
// unchanged and one expected string serves both formats.
const std::string kNoRoot = "no real root";

struct TextbookCase {
    const char* tag;
    const char *a, *b, *c;  // as typed
    const char* answer;     // "." for decimals, "-" for the number's sign
};
// GoogleTest finds this overload by argument-dependent lookup and prints the tag in failures
// instead of the raw bytes of the struct.
void PrintTo(const TextbookCase& c, std::ostream* os) { *os << c.tag; }

// x₁ takes the plus sign before the root, so it is not always the larger one: for a = -1, b = 2, c
// = 3 the discriminant is 16, x₁ = (-2 + 4) / -2 = -1 and x₂ = 3. The long "−" between terms is an
// operator and stays the same in both formats; the short "-" is a number's sign. In the last case
// the discriminant is 1 + 4·4194304 = 16777217, which single precision would round to 16777216 =
// 4096² and so turn into a false perfect square.
const TextbookCase kTextbook[] = {
    {"x2 - 5x + 6", "1", "-5", "6", "x₁ = 3;  x₂ = 2"},
    {"x2 - 1", "1", "0", "-1", "x₁ = 1;  x₂ = -1"},
    {"-x2 + 2x + 3, a negative a", "-1", "2", "3", "x₁ = -1;  x₂ = 3"},
    {"3x2 - 4x + 1, 2/6 in lowest terms", "3", "-4", "1", "x₁ = 1;  x₂ = 1/3 ≈ 0.33"},
    {"2x2 + x - 1, a half", "2", "1", "-1", "x₁ = 1/2 ≈ 0.5;  x₂ = -1"},
    {"2x2 - 3, a zero term dropped", "2", "0", "-3", "x₁ = √6 / 2 ≈ 1.22;  x₂ = -√6 / 2 ≈ -1.22"},
    {"x2 - 18, no bar", "1", "0", "-18", "x₁ = 3√2 ≈ 4.24;  x₂ = -3√2 ≈ -4.24"},
    {"3x2 + 2x - 2, the factor 2 out", "3", "2", "-2", "x₁ = (-1 + √7) / 3 ≈ 0.55;  x₂ = (-1 − √7) / 3 ≈ -1.22"},
    {"x2 + 2x - 1, no bar in radical form", "1", "2", "-1", "x₁ = -1 + √2 ≈ 0.41;  x₂ = -1 − √2 ≈ -2.41"},
    {"9x2 - 6x + 1, an exact double root", "9", "-6", "1", "x = 1/3 ≈ 0.33"},
    {"x2 - 2x + 1, a whole double root", "1", "-2", "1", "x = 1"},
    {"x2 + x + 1", "1", "1", "1", "no real root"},
    {"x2 - 1.4x + 0.49, a double root in decimals", "1", "-1.4", "0.49", "x = 7/10 ≈ 0.7"},
    {"0.5x2 - 0.2x + 0.02", "0.5", "-0.2", "0.02", "x = 1/5 ≈ 0.2"},
    {"x2 - 0.07x, 0.035 rounds up", "200", "-14", "0", "x₁ = 7/100 ≈ 0.07;  x₂ = 0"},
    {"200x2 - 7x = 0 halves", "400", "-14", "0", "x₁ = 7/200 ≈ 0.04;  x₂ = 0"},
    {"x2 + x - 4194304, 16777217 no square", "1", "1", "-4194304",
     "x₁ = (-1 + √16777217) / 2 ≈ 2047.5;  x₂ = (-1 − √16777217) / 2 ≈ -2048.5"},
};

// Turns an expected text into the given format byte by byte. That works on UTF-8 because no byte
// of a multi-byte character equals "." or "-". With the decimal comma "-1.5E-20" becomes
// "−1,5E-20": the first sign is replaced, the one after E is not.
std::string localized(const std::string& text, const NumberFormat& f) {
    std::string out;
    for (char c : text) {
        if (c == '.')
            out += f.decimalSeparator;
        else if (c == '-' && !out.ends_with('E'))  // the exponent's sign is the general form's own
            out += f.negativeSign;
        else
            out += c;
    }
    return out;
}

// Starts from the invariant format so that the fields not set here keep valid values. The group
// separator changes along with the decimal one, so that the two never coincide. The negative sign
// is the three bytes of U+2212, which shows up code that assumes a one-byte sign.
NumberFormat decimalComma() {
    NumberFormat f = NumberFormat::invariant();
    f.decimalSeparator = ",";
    f.groupSeparator = ".";
    f.negativeSign = "\xE2\x88\x92";
    return f;
}

class Textbook : public ::testing::TestWithParam<TextbookCase> {};

TEST_P(Textbook, AnswerAsATeacherWritesItInBothFormats) {
    const auto& c = GetParam();
    for (const NumberFormat& f : {NumberFormat::invariant(), decimalComma()}) {
        // The coefficients are read in the invariant form in both rounds; only the answer follows
        // `f`.
        const auto got = app::quadratic::rootsAnswer(app::shell::readInvariant(c.a), app::shell::readInvariant(c.b),
                                                     app::shell::readInvariant(c.c), f, kNoRoot);
        // Fatal, because the next line dereferences the optional.
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, localized(c.answer, f)) << "decimal separator " << f.decimalSeparator;
    }
}

// GoogleTest accepts only letters, digits and underscores in a test name and requires names to be
// unique, so the tags pass through caseName and must stay distinct.
INSTANTIATE_TEST_SUITE_P(Cases, Textbook, ::testing::ValuesIn(kTextbook),
                         [](const auto& info) { return caseName(info.param.tag); });

std::optional<std::string> answerFor(const char* a, const char* b, const char* c) {
    using app::shell::readInvariant;
    return app::quadratic::rootsAnswer(readInvariant(a), readInvariant(b), readInvariant(c), NumberFormat::invariant(),
                                       kNoRoot);
}

TEST(AnswerLine, ValuesBeyondTheExactRepresentationGiveNothing) {
    // As fractions, 1e300 needs a numerator of 10^300 and 1e-300 a denominator of the same size,
    // while 128 bits end near 10^38.
    EXPECT_FALSE(answerFor("1e300", "1", "1").has_value());
    EXPECT_FALSE(answerFor("1", "1e-300", "1").has_value());
    // 123456789012² - 140 = 2² · 23 · 8602439 · 19258414302433: past the factors sought, a
    // square could hide, so no radical form is claimed.
    EXPECT_FALSE(answerFor("1", "-123456789012", "35").has_value());
}

// Where the exact values do not fit: the roots of the coefficients as read, both kept however
// far apart, and the verdict decided on the discriminant's exact sign.
struct FarCase {
    const char* tag;
    // Numbers and not text, since approximateRootsAnswer takes them directly; the test writes them
    // out again for the exact path.
    double a, b, c;
    const char* answer;
};
void PrintTo(const FarCase& c, std::ostream* os) { *os << c.tag; }

// The near root is the delicate one. With a = 1, b = 1e20, c = -4, the square root of b² + 16
// rounds to b, so -b + √ would give 0; from the product of the roots, c / (a·x₂) = -4 / -1e20 =
// 4e-20. The far root may leave the range of double altogether: -1e300 / 1e-300 is -1e600, and
// must still be written.
const FarCase kFar[] = {
    {"b squared overflows", 1, 1e155, -4, "x₁ ≈ 4E-155;  x₂ ≈ -1E+155"},
    {"the near root cancels", 1, 1e20, -4, "x₁ ≈ 4E-20;  x₂ ≈ -1E+20"},
    {"a negative b takes the other root directly", 1, -1e20, -4, "x₁ ≈ 1E+20;  x₂ ≈ -4E-20"},
    {"a tiny a", 1e-38, 2, 4294967297, "x₁ ≈ -2147483648.5;  x₂ ≈ -2E+38"},
    {"a root beyond the double range", 1e-300, 1e300, 1, "x₁ ≈ -1E-300;  x₂ ≈ -1E+600"},
    {"subnormal a and c", 5e-324, 1, -5e-324, "x₁ ≈ 4.94E-324;  x₂ ≈ -2.02E+323"},
    {"the largest doubles", 1.7976931348623157e308, 1.7976931348623157e308, -1.7976931348623157e308,
     "x₁ ≈ 0.62;  x₂ ≈ -1.62"},
    {"b is 0", 2.2250738585072014e-308, 0, -1e308, "x₁ ≈ 6.7E+307;  x₂ ≈ -6.7E+307"},
    {"c is 0: one root is 0 indeed", 1e-300, 1e300, 0, "x₁ ≈ 0;  x₂ ≈ -1E+600"},
    {"no real root however large the terms", 1e-300, 1, 1e300, "no real root"},
    // (2^300 x + 2^-400)²: b² = 4ac exactly, though each term is beyond double precision.
    {"a double root", 0x1p600, 0x1p-99, 0x1p-800, "x ≈ -1.9E-211"},
    // b² − 4ac is +2^818 or −2^870 beside terms of 2^922: only an exact sign gets the verdict right.
    {"b squared above 4ac in the last bit", 1, 0x1.0000000000001p461, 0x1.0000000000002p920,
     "x₁ ≈ -2.98E+138;  x₂ ≈ -2.98E+138"},
    {"b squared below 4ac in the last bit", 1, 0x1.0000000000001p461, 0x1.0000000000003p920, "no real root"},
};

class FarRoots : public ::testing::TestWithParam<FarCase> {};

TEST_P(FarRoots, BothRootsOfTheCoefficientsAsRead) {
    const auto& c = GetParam();
    // Typed as the shortest text of each double, the exact values leave the 128 bits.
    const auto typed = [](double value) {
        // The shortest text that reads back as the same double takes at most 24 characters, so 32
        // are enough. std::to_chars writes no terminating null, so the view below is given its
        // length.
        std::array<char, 32> text{};
        const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
        return app::shell::readInvariant(std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
    };
    // Shows first that the exact path gives nothing for these coefficients, so that the case does
    // belong to the approximate one.
    EXPECT_FALSE(app::quadratic::rootsAnswer(typed(c.a), typed(c.b), typed(c.c), NumberFormat::invariant(), kNoRoot)
                     .has_value());
    for (const NumberFormat& f : {NumberFormat::invariant(), decimalComma()}) {
        const auto got = app::quadratic::approximateRootsAnswer(c.a, c.b, c.c, f, kNoRoot);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, localized(c.answer, f)) << "decimal separator " << f.decimalSeparator;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FarRoots, ::testing::ValuesIn(kFar),
                         [](const auto& info) { return caseName(info.param.tag); });

TEST(AnswerLine, ApproximateTextsNeverWriteANonZeroValueAsZero) {
    const struct {
        // long double, because 1e600 is beyond the range of double where the wider type has a
        // larger exponent.
        long double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {0.55L, "0.55"},
        {-1.225L, "-1.23"},
        {0.005L, "0.01"},
        {0.0049L, "0.005"},
        {-0.00042L, "-0.0004"},
        {0.00096L, "0.001"},
        {0.0001L, "0.0001"},
        {0.000096L, "9.6E-05"},
        {4e-155L, "4E-155"},
        {-2.149e38L, "-2.15E+38"},
        {9.996e20L, "1E+21"},
        {999999999999999.0L, "999999999999999"},
        {1e15L, "1E+15"},
        {1e600L, "1E+600"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::quadratic::approximateText(c.value, NumberFormat::invariant()), c.text)
            << static_cast<double>(c.value);
        EXPECT_EQ(app::quadratic::approximateText(c.value, decimalComma()), localized(c.text, decimalComma()));
    }
}

TEST(AnswerLine, ATinyRationalRootIsNotWrittenAsZero) {
    // 10^5 x² − x = 0 has the root 1/100000, which two decimals would write 0.
    const auto got = answerFor("100000", "-1", "0");
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(*got, "x₁ = 1/100000 ≈ 1E-05;  x₂ = 0");
}

// Through the screen: the answer is the working's last line, cleared by the next press.
TEST_F(QuadraticScreen, AnswerLineEndsTheWorkingAndANewPressClearsIt) {
    open();
    enter("3", "2", "-2");
    solveAndFinish();
    EXPECT_EQ(text("answerLine"), "x₁ = (-1 + √7) / 3 ≈ 0.55;  x₂ = (-1 − √7) / 3 ≈ -1.22");
    enter("1", "1", "1");
    solve();
    // Read before any step has run, so it is the press itself that clears the old answer.
    EXPECT_EQ(text("answerLine"), "");
    // Ends when the routines finish or when no step is left, so a routine that never ends its work
    // cannot hang the test here.
    while (calculator().hasRunningRoutines() && nextStep()) {
    }
    EXPECT_EQ(text("answerLine"), "No real solution: no real number squared gives a negative number.");
    enter("0", "1", "1");
    solve();
    // With a = 0 the answer is there right after the press, without running any step: x + 1 = 0
    // gives -1.
    EXPECT_EQ(text("answerLine"), "As a linear equation: x = -1");
}

TEST_F(QuadraticScreen, AnswerLineFollowsTheDecimalCommaFormat) {
    // Set before the screen is loaded, so the whole run uses it. The coefficients are still typed
    // with a plain "-", and only the decimal part of the answer changes.
    p.formats.setCurrent(decimalComma());
    open();
    enter("9", "-6", "1");
    solveAndFinish();
    EXPECT_EQ(text("answerLine"), "x = 1/3 ≈ 0,33");
}

}  // namespace
}  // namespace quadratic_test
