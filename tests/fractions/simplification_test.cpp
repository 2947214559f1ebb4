// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The three simplification passes, fed through a multiplication by 1/1 so that i/j is the
// fraction typed first. Steps 9, 10 and 11 of the routine are the three passes.
#include <cctype>
#include <cmath>

#include "fractions_fixture.h"

namespace fractions_test {
namespace {

// Each row gives the typed fraction, the k/l text expected after each pass, and the text of m once
// the working has ended. GoogleTest finds PrintTo through the argument's type, so a failing case
// is reported by its tag.
struct SimplificationCase {
    const char* tag;
    const char* numerator;
    const char* denominator;
    std::array<const char*, 3> passes;  // k/l after each pass
    const char* m;
    friend void PrintTo(const SimplificationCase& c, std::ostream* os) { *os << c.tag; }
};

// A pass takes out at most one factor, so three passes may stop early: 256/512 loses a 4 each time
// and ends at 4/8. 360/480 loses 10, then 6, then 2, and reaches 3/4.
constexpr SimplificationCase kSimplifications[] = {
    {"12/18 by 6", "12", "18", {"2/3", "2/3", "2/3"}, "0.67"},
    {"40/60 by 10 then 2", "40", "60", {"4/6", "2/3", "2/3"}, "0.67"},
    {"360/480 needs all three passes", "360", "480", {"36/48", "6/8", "3/4"}, "0.75"},
    {"30/45 by 5 then 3", "30", "45", {"6/9", "2/3", "2/3"}, "0.67"},
    {"7/14 has only the factor 7", "7", "14", {"7/14", "7/14", "7/14"}, "0.5"},
    {"256/512 stays partly reduced", "256", "512", {"64/128", "16/32", "4/8"}, "0.5"},
    {"81/243 by 3 three times", "81", "243", {"27/81", "9/27", "3/9"}, "0.33"},
    {"-6/8 keeps its sign on top", "-6", "8", {"-3/4", "-3/4", "-3/4"}, "-0.75"},
    {"6/-9 keeps its sign below", "6", "-9", {"2/-3", "2/-3", "2/-3"}, "-0.67"},
    {"0/20 by 10 then 2", "0", "20", {"0/2", "0/1", "0/1"}, "0"},
    {"2.5/5 is not whole", "2.5", "5", {"2.5/5", "2.5/5", "2.5/5"}, "0.5"},
    {"5/0 by 5 gives an infinite m", "5", "0", {"1/0", "1/0", "1/0"}, "Infinity"},
};

class Simplification : public FractionsScreen, public ::testing::WithParamInterface<SimplificationCase> {};

TEST_P(Simplification, ThreePassesOneFactorEach) {
    const auto& c = GetParam();
    open();
    const auto steps = work(kMultiply, c.numerator, c.denominator, "1", "1");
    // An ASSERT, because the fixed indexes below would run past the end of a shorter list.
    ASSERT_EQ(steps.size(), 12u);
    // Index 7 is the step that completes i/j, just before the first pass.
    EXPECT_EQ(steps[7].fraction("iNumber", "jNumber"), std::string(c.numerator) + "/" + c.denominator);
    for (std::size_t pass = 0; pass < 3; ++pass) {
        // Passes 0 to 2 are steps[8] to steps[10].
        const auto& after = steps[8 + pass];
        EXPECT_EQ(after.fraction("kNumber", "lNumber"), c.passes[pass]) << "pass " << pass + 1;
        // m follows k / l as the pass left them.
        const double quotient = after.held.k / after.held.l;
        // NaN is not equal even to itself, so it needs its own check. An infinite quotient, as in
        // 5/0, compares equal as usual.
        if (std::isnan(quotient))
            EXPECT_TRUE(std::isnan(after.held.m));
        else
            EXPECT_EQ(after.held.m, quotient) << "pass " << pass + 1;
    }
    EXPECT_EQ(steps.back().label("mNumber"), c.m);
}

INSTANTIATE_TEST_SUITE_P(Fractions, Simplification, ::testing::ValuesIn(kSimplifications), [](const auto& info) {
    std::string name;
    // GoogleTest accepts only letters, digits and underscores here, so "12/18 by 6" becomes
    // 12_18_by_6. Tags must still differ after this. The cast keeps a negative char out of
    // isalnum, where it is undefined.
    for (char ch : std::string(info.param.tag)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
});

// The terms are read in the invariant format whatever the device's, and every value is
// written in the device's format.
TEST_F(FractionsScreen, ReadsInvariantTextAndWritesTheCurrentFormat) {
    p.formats.setCurrent(platform::memory::decimalCommaFormat());
    open();
    // "1,0" reads as 10, so the sum crosses to 2.5 x 4 = 10 and 1 x 10 = 10 over 10 x 4 = 40.
    const auto steps = work(kAdd, "2.5", "1,0", "1", "4");
    const auto& end = steps.back();
    EXPECT_EQ(end.held.a, 2.5);
    EXPECT_EQ(end.held.b, 10.0) << "a group separator among the digits is skipped";
    EXPECT_EQ(end.label("eNumber"), "10");
    EXPECT_EQ(end.label("gNumber"), "10");
    EXPECT_EQ(end.fraction("iNumber", "jNumber"), "20/40");
    EXPECT_EQ(end.fraction("kNumber", "lNumber"), "1/2");
    EXPECT_EQ(end.label("mNumber"), "0,5");

    const auto quarter = work(kMultiply, "1", "8", "1", "1");
    // 1/8 is 0.125, and the half rounds up to 0,13.
    EXPECT_EQ(quarter.back().label("mNumber"), "0,13");
    const auto infinite = work(kMultiply, "5", "0", "1", "1");
    EXPECT_EQ(infinite.back().label("mNumber"), "∞");
}

TEST_F(FractionsScreen, TextsThatDoNotParseCountAsZero) {
    open();
    // Zero from both unreadable texts makes i/j 0 x 4 over 0 x 2, hence NaN. The spaces around 2
    // are ignored.
    const auto steps = work(kMultiply, "tres", "", "4", "  2  ");
    const auto& end = steps.back();
    EXPECT_EQ(end.held.a, 0.0);
    EXPECT_EQ(end.held.b, 0.0);
    EXPECT_EQ(end.held.d, 2.0);
    EXPECT_EQ(end.fraction("iNumber", "jNumber"), "0/0");
    EXPECT_EQ(end.label("mNumber"), "NaN");
}

}  // namespace
}  // namespace fractions_test
