// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "fractions_fixture.h"

namespace fractions_test {
namespace {

// Checks the sentence that closes a worked solution, as read from the label answerLine. A table of
// typed terms and expected sentences runs through the fixture's work(), once with the platform's
// starting number format and once with a decimal comma and a typographic minus. Two further tests
// cover a translation that lacks its placeholder and the clearing of the line when another
// operation is chosen.
struct AnswerCase {
    const char* tag;
    Op op;
    const char* a;
    const char* b;
    const char* c;
    const char* d;
    const char* answer;  // "-" for the number's sign
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.tag; }

const char kZero[] = "A fraction cannot have 0 as its denominator, so this result has no value.";
const char kByZero[] = "Dividing by a fraction equal to 0 is not possible, so this result has no value.";

// The terms are picked so that the raw result still needs reducing: 1/2 x 7/7 gives 7/14, hence
// 1/2, and 3/4 + 5/4 gives 8/4, hence the whole number 2. The last row has sound denominators but
// a divisor worth 0, which calls for kByZero instead of kZero.
const AnswerCase kCases[] = {
    {"7/14 in lowest terms", kMultiply, "1", "2", "7", "7", "In lowest terms: 1/2"},
    {"14/21 in lowest terms", kDivide, "2", "3", "7", "7", "In lowest terms: 2/3"},
    {"a whole result", kAdd, "3", "4", "5", "4", "In lowest terms: 2"},
    {"a negative result, the sign in the numerator", kSubtract, "1", "3", "1", "2", "In lowest terms: -1/6"},
    {"a negative denominator typed", kMultiply, "6", "-9", "1", "1", "In lowest terms: -2/3"},
    {"decimals typed", kAdd, "0.5", "1", "0.25", "1", "In lowest terms: 3/4"},
    {"zero", kSubtract, "2", "5", "2", "5", "In lowest terms: 0"},
    {"a zero denominator", kAdd, "1", "0", "1", "2", kZero},
    {"an empty denominator reads as 0", kMultiply, "1", "", "1", "2", kZero},
    {"division by a fraction equal to 0", kDivide, "1", "2", "0", "5", kByZero},
};

class FractionAnswer : public FractionsScreen, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(FractionAnswer, LastLineIsTheResultAsATeacherWritesIt) {
    const auto& c = GetParam();
    for (bool comma : {false, true}) {
        if (comma) {
            auto f = platform::NumberFormat::invariant();
            f.decimalSeparator = ",";
            f.negativeSign = "\xE2\x88\x92";
            // Set before open(), so the screen loads with this format. The terms are still typed
            // with a point and an ASCII hyphen.
            p.formats.setCurrent(f);
        }
        open();
        work(c.op, c.a, c.b, c.c, c.d);
        std::string want = c.answer;
        // The table writes the sign as "-"; the comma pass expects the three-byte minus of the
        // format in its place, so "-1/6" changes while "3/4" stays.
        if (comma && want.find('-') != std::string::npos) want.replace(want.find('-'), 1, "\xE2\x88\x92");
        EXPECT_EQ(text("answerLine"), want) << (comma ? "decimal comma" : "decimal point");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FractionAnswer, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // GoogleTest accepts letters, digits and underscores in these names, and they must be unique:
    // two tags differing only in punctuation would collide. The cast keeps isalnum defined for
    // negative chars.
    for (char ch : std::string(info.param.tag)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// A translation that dropped its %1: the working ends, the line shows the translation as
// it is, and the error channel says which placeholder it lacks.
TEST_F(FractionsScreen, ATranslationWithoutItsPlaceholderIsShownAsItIsAndReported) {
    p.texts.add("CalculadoraFracciones", "In lowest terms: %1", "Fracción irreducible");
    open();
    EXPECT_NO_THROW(work(kMultiply, "1", "2", "7", "7"));
    EXPECT_EQ(text("answerLine"), "Fracción irreducible");
    ASSERT_EQ(p.errors.lines.size(), 1u);
    EXPECT_NE(p.errors.lines[0].find("\"Fracción irreducible\" has no %1"), std::string::npos) << p.errors.lines[0];
}

TEST_F(FractionsScreen, ANewOperationClearsTheAnswerLine) {
    open();
    work(kMultiply, "1", "2", "7", "7");
    // Without this the final check would also pass on a line that was never written.
    ASSERT_FALSE(text("answerLine").empty());
    choose(kAdd);
    EXPECT_EQ(text("answerLine"), "");
}

}  // namespace
}  // namespace fractions_test
