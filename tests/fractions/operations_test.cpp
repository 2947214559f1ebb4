// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <cctype>
#include <string_view>

#include "fractions_fixture.h"

namespace fractions_test {
namespace {

// Follows the four solution routines from the press to their end. One table gives the final texts
// for typed terms, another the moment at which each label first fills; both go through work() and
// inspect the recorded snapshots. The remaining tests move the clock themselves to look at waits,
// at a second press during a running solution and at leaving the screen. The constant here is the
// angle SimboloMultiplicar takes in a sum or difference with two different denominators.
constexpr float kCrossed = -9.584f;

// One typed problem with the texts expected at its end. They are compared as strings, so rounding
// and the dropping of trailing zeros are part of the expectation.
struct WorkedCase {
    const char* tag;
    Op op;
    std::array<const char*, 4> terms;  // a, b, c, d as typed
    // Labels once the routine has ended, in the order eNumber .. jNumber.
    std::array<const char*, 6> efghij;
    const char* reduced;  // k/l after every pass
    // The quotient k/l as a decimal, so 5/6 reads "0.83" and 1/0 reads "Infinity".
    const char* m;
    const char* sumSign;
    const char* productSign;
    // Holds for a freshly opened screen; a product leaves the angle of an earlier sum in place.
    float productRotation;
    friend void PrintTo(const WorkedCase& c, std::ostream* os) { *os << c.tag; }
};

// Sums with different denominators follow e = a x d, g = b x c, j = b x d, with f and h repeating
// b and d. For 3/4 - 1/6 that is 18, 4 and 24, so i = 18 - 4 = 14, and 14/24 reduces to 7/12. No
// smaller common denominator is sought: 1/2 + 1/4 goes through 6/8. Division turns the second
// fraction, so 2/3 div 4/9 continues as 2/3 x 9/4 = 18/12.
constexpr WorkedCase kWorked[] = {
    {"1/2 + 1/3", kAdd, {"1", "2", "1", "3"}, {"3", "2", "2", "3", "5", "6"}, "5/6", "0.83", "+", "x", kCrossed},
    {"1/4 + 1/4 shares its denominator",
     kAdd,
     {"1", "4", "1", "4"},
     {"1", "", "1", "", "2", "4"},
     "1/2",
     "0.5",
     "+",
     "4",
     0.0f},
    {"1/2 + 1/4 still multiplies out",
     kAdd,
     {"1", "2", "1", "4"},
     {"4", "2", "2", "4", "6", "8"},
     "3/4",
     "0.75",
     "+",
     "x",
     kCrossed},
    {"2 and 2.0 are one denominator",
     kAdd,
     {"2", "2", "3", "2.0"},
     {"2", "", "3", "", "5", "2"},
     "5/2",
     "2.5",
     "+",
     "2",
     0.0f},
    {"3/4 - 1/6",
     kSubtract,
     {"3", "4", "1", "6"},
     {"18", "4", "4", "6", "14", "24"},
     "7/12",
     "0.58",
     "-",
     "x",
     kCrossed},
    {"1/4 - 3/4 goes negative",
     kSubtract,
     {"1", "4", "3", "4"},
     {"1", "", "3", "", "-2", "4"},
     "-1/2",
     "-0.5",
     "-",
     "4",
     0.0f},
    // Rounded from the exact values of the decimals typed: the doubles of i lie a few units in
    // the last place short of the halves 0.025 and -8.865.
    {"-2.3/-5.83 - 0.6/1.51, i is 0.025",
     kSubtract,
     {"-2.3", "-5.83", "0.6", "1.51"},
     {"-3.47", "-5.83", "-3.5", "1.51", "0.03", "-8.8"},
     "0.03/-8.8",
     // -0.00284: not 0, so its first significant digit shows.
     "-0.003",
     "-",
     "x",
     kCrossed},
    {"4.96/-9.78 + 5.41/8.88, i is -8.865",
     kAdd,
     {"4.96", "-9.78", "5.41", "8.88"},
     {"44.04", "-9.78", "-52.91", "8.88", "-8.87", "-86.85"},
     "-8.87/-86.85",
     "0.1",
     "+",
     "x",
     kCrossed},
    {"2/3 x 9/4", kMultiply, {"2", "3", "9", "4"}, {"2", "3", "9", "4", "18", "12"}, "3/2", "1.5", "x", "x", 0.0f},
    {"2/3 div 4/9 turns the second",
     kDivide,
     {"2", "3", "4", "9"},
     {"2", "3", "9", "4", "18", "12"},
     "3/2",
     "1.5",
     "x",
     "x",
     0.0f},
    {"1/2 div 0/3 is infinite",
     kDivide,
     {"1", "2", "0", "3"},
     {"1", "2", "3", "0", "3", "0"},
     "1/0",
     "Infinity",
     "x",
     "x",
     0.0f},
    {"0/2 div 0/3 is not a number",
     kDivide,
     {"0", "2", "0", "3"},
     {"0", "2", "3", "0", "0", "0"},
     "0/0",
     "NaN",
     "x",
     "x",
     0.0f},
};

class WorkedExample : public FractionsScreen, public ::testing::WithParamInterface<WorkedCase> {};

TEST_P(WorkedExample, EndsWithTheWrittenSolution) {
    const auto& c = GetParam();
    open();
    // steps.back() is safe to read below because solveAndRecord() stores one entry before it
    // begins stepping.
    const auto steps = work(c.op, c.terms[0], c.terms[1], c.terms[2], c.terms[3]);
    const auto& end = steps.back();
    for (std::size_t n = 0; n < 6; ++n) EXPECT_EQ(end.values[n], c.efghij[n]) << kValueLabels[n];
    // The last four entries are the three reducing passes and the end. With 12 entries these
    // passes are 8, 9 and 10, and the fully reduced fraction must already stand after the first.
    for (std::size_t pass = 0; pass < 3; ++pass)
        EXPECT_EQ(steps[steps.size() - 4 + pass].fraction("kNumber", "lNumber"), c.reduced) << "pass " << pass + 1;
    EXPECT_EQ(end.label("mNumber"), c.m);
    EXPECT_EQ(end.sumSign, c.sumSign);
    EXPECT_EQ(end.productSign, c.productSign);
    // Exact float comparison works because the angle is assigned from a constant and not
    // calculated.
    EXPECT_EQ(end.productSignRotation, c.productRotation);
    // Slide1 belongs to no solution; the other nine signs are all shown.
    EXPECT_FALSE(end.signsShown[0]);
    for (std::size_t n = 1; n < kSigns.size(); ++n) EXPECT_TRUE(end.signsShown[n]) << kSigns[n];
}

using test_support::caseName;

INSTANTIATE_TEST_SUITE_P(Fractions, WorkedExample, ::testing::ValuesIn(kWorked),
                         [](const auto& info) { return caseName(info.param.tag); });

// When each label is first written, in seconds after the press, and when the routine ends.
struct TimingCase {
    const char* tag;
    Op op;
    std::array<const char*, 4> terms;
    // Listed in the order of appearance: sums write e and g before f and h, products go e, f, g,
    // h. The label m is checked separately, and l isn't timed.
    std::array<std::pair<const char*, double>, 7> firstWritten;
    // Doesn't count the closing entry, so the recording holds one more.
    std::size_t steps;
    double end;
    friend void PrintTo(const TimingCase& c, std::ostream* os) { *os << c.tag; }
};

// Subtraction with two denominators is the odd one: e appears at 0.1 s, together with the
// conversion, so each later label comes 0.1 s sooner than in an addition and the routine has 10
// steps instead of 11.
const TimingCase kTimings[] = {
    {"addition",
     kAdd,
     {"1", "2", "1", "3"},
     {{{"eNumber", 0.2},
       {"gNumber", 0.3},
       {"fNumber", 0.4},
       {"hNumber", 0.5},
       {"iNumber", 0.6},
       {"jNumber", 0.7},
       {"kNumber", 0.8}}},
     11,
     1.3},
    {"addition with one denominator",
     kAdd,
     {"1", "4", "1", "4"},
     {{{"eNumber", 0.2},
       {"gNumber", 0.3},
       {"fNumber", 0.4},
       {"hNumber", 0.5},
       {"iNumber", 0.6},
       {"jNumber", 0.7},
       {"kNumber", 0.8}}},
     11,
     1.3},
    {"subtraction with one denominator",
     kSubtract,
     {"1", "4", "3", "4"},
     {{{"eNumber", 0.2},
       {"gNumber", 0.3},
       {"fNumber", 0.4},
       {"hNumber", 0.5},
       {"iNumber", 0.6},
       {"jNumber", 0.7},
       {"kNumber", 0.8}}},
     11,
     1.3},
    {"subtraction with two denominators",
     kSubtract,
     {"3", "4", "1", "6"},
     {{{"eNumber", 0.1},
       {"gNumber", 0.2},
       {"fNumber", 0.3},
       {"hNumber", 0.4},
       {"iNumber", 0.5},
       {"jNumber", 0.6},
       {"kNumber", 0.7}}},
     10,
     1.2},
    {"multiplication",
     kMultiply,
     {"2", "3", "9", "4"},
     {{{"eNumber", 0.2},
       {"fNumber", 0.3},
       {"gNumber", 0.4},
       {"hNumber", 0.5},
       {"iNumber", 0.6},
       {"jNumber", 0.7},
       {"kNumber", 0.8}}},
     11,
     1.3},
    {"division",
     kDivide,
     {"2", "3", "4", "9"},
     {{{"eNumber", 0.2},
       {"fNumber", 0.3},
       {"gNumber", 0.4},
       {"hNumber", 0.5},
       {"iNumber", 0.6},
       {"jNumber", 0.7},
       {"kNumber", 0.8}}},
     11,
     1.3},
};

class StepTiming : public FractionsScreen, public ::testing::WithParamInterface<TimingCase> {};

TEST_P(StepTiming, RevealsOneValuePerStep) {
    const auto& c = GetParam();
    open();
    const auto steps = work(c.op, c.terms[0], c.terms[1], c.terms[2], c.terms[3]);
    // Far below the 0.1 s between two labels, so a value that is one step off can't slip through,
    // while rounding in the summed clock times can.
    constexpr double kTolerance = 1e-4;

    // Has to stop the test on failure, because the checks on mNumber index the recording by
    // c.steps.
    ASSERT_EQ(steps.size(), c.steps + 1) << "steps and the end";
    EXPECT_NEAR(steps.back().time, c.end, kTolerance);
    // Step 1, inside the press: every sign hidden, no value written yet.
    for (std::size_t n = 0; n < kSigns.size(); ++n) EXPECT_FALSE(steps[0].signsShown[n]) << kSigns[n];
    // The signs come with the conversion, 0.1 s after the press.
    EXPECT_NEAR(steps[1].time, 0.1, kTolerance);
    EXPECT_TRUE(steps[1].signsShown[1]);
    // Both sides come from the same typed text, so the doubles can be compared exactly.
    EXPECT_EQ(steps[1].held.b, std::stod(c.terms[1]));

    for (const auto& [name, when] : c.firstWritten) {
        // Finds the first entry where the label has text. For e in an addition that is entry 2, at
        // 0.2 s. If none has, first ends at steps.size(), which the assertion catches before the
        // index is used.
        std::size_t first = 0;
        while (first < steps.size() && steps[first].label(name).empty()) ++first;
        ASSERT_LT(first, steps.size()) << name << " never written";
        EXPECT_NEAR(steps[first].time, when, kTolerance) << name;
    }
    // m comes with the first pass and k, l.
    EXPECT_EQ(steps[c.steps - 4].label("mNumber"), "");
    // For 11 steps these are entries 7 and 8, the second at 0.8 s, the time the table gives for k.
    EXPECT_NE(steps[c.steps - 3].label("mNumber"), "");
}

INSTANTIATE_TEST_SUITE_P(Fractions, StepTiming, ::testing::ValuesIn(kTimings),
                         [](const auto& info) { return caseName(info.param.tag); });

// A wait is never shorter than stated, on an ordinary frame clock too.
TEST_F(FractionsScreen, FirstValueNeverComesEarly) {
    open();
    choose(kAdd);
    enter("1", "2", "1", "3");
    solve();
    // Frames of 1 ms up to 5 ms before e is due at 0.2 s. The next advance reaches 0.215 s, by
    // which time e = 1 x 3 must be there.
    p.advance(0.195, 0.001);
    EXPECT_EQ(text("eNumber"), "");
    p.advance(0.02, 0.001);
    EXPECT_EQ(text("eNumber"), "3");
}

TEST_F(FractionsScreen, EqualDenominatorsEmptyTheFactorsAfterTwoSteps) {
    open();
    const auto steps = work(kAdd, "1", "4", "1", "4");
    // f and h are shown in steps 5 and 6 and emptied in step 8, when j takes their place.
    EXPECT_EQ(steps[6].label("fNumber"), "4");
    EXPECT_EQ(steps[6].label("hNumber"), "4");
    EXPECT_EQ(steps[6].productSign, "x");
    EXPECT_EQ(steps[7].label("fNumber"), "");
    EXPECT_EQ(steps[7].label("hNumber"), "");
    EXPECT_EQ(steps[7].productSign, "4");
    EXPECT_EQ(steps[7].label("jNumber"), "4");
    // The routine clears the texts of f and h without touching the numbers it stores.
    EXPECT_EQ(steps[7].held.f, 4.0) << "only the labels are emptied";
}

TEST_F(FractionsScreen, ProductSignKeepsTheAngleOfTheLastSum) {
    open();
    // Different denominators turn the sign to kCrossed, and the products that follow write "x"
    // without setting an angle.
    work(kAdd, "1", "2", "1", "3");
    // Two presses show that a product doesn't straighten the sign at its end for the next one
    // either.
    for (int press = 1; press <= 2; ++press) {
        const auto steps = work(kMultiply, "2", "3", "9", "4");
        EXPECT_EQ(steps.back().productSign, "x") << "multiplication " << press;
        EXPECT_EQ(steps.back().productSignRotation, kCrossed) << "multiplication " << press;
    }
}

TEST_F(FractionsScreen, CommonDenominatorStaysUntilTheNextRoutineWritesX) {
    open();
    work(kAdd, "1", "4", "1", "4");
    const auto next = work(kDivide, "2", "3", "4", "9");
    // Neither choosing an operation nor pressing solve rewrites this text. The old "4" remains
    // until the conversion step at 0.1 s.
    EXPECT_EQ(next[0].productSign, "4");
    EXPECT_EQ(next[1].productSign, "x");
    // The sum before had equal denominators, which leaves the sign unturned.
    EXPECT_EQ(next.back().productSignRotation, 0.0f);
}

TEST_F(FractionsScreen, ASecondPressEndsTheFirstBeforeItsComparison) {
    constexpr double kFrame = 0.0005;
    open();
    choose(kAdd);
    enter("1", "4", "1", "4");
    solve();
    // Past the first one's conversion: it would go on down the equal-denominator path.
    p.advance(0.35, kFrame);
    // The new terms have different denominators, so the two solutions would take different paths
    // from here.
    enter("1", "2", "1", "3");
    solve();
    // 2800 frames of 0.5 ms are 1.4 s, beyond the 1.3 s an addition takes.
    for (int n = 0; n < 2800; ++n) {
        p.step(kFrame);
        // "3" is d of the second problem. The sign may show "x" here, but a bare denominator
        // belongs to the equal-denominator path that the first solution was on.
        ASSERT_NE(text("SimboloMultiplicar"), "3") << "the first solution wrote on at " << n * kFrame << " s";
    }
    EXPECT_EQ(text("SimboloMultiplicar"), "x");
    EXPECT_EQ(label("SimboloMultiplicar").rotation(), kCrossed);
    EXPECT_EQ(text("jNumber"), "6");
    EXPECT_EQ(text("mNumber"), "0.83");
}

TEST_F(FractionsScreen, ASecondPressRunsItsOwnSolutionToTheEnd) {
    open();
    choose(kMultiply);
    enter("2", "3", "9", "4");
    solve();
    p.advance(0.05, 0.001);
    solve();
    const auto routines = [&] {
        return p.engine.component(app::fractions::CalculadoraFracciones::kClassName)->hasRunningRoutines();
    };
    // Now 1.32 s after the first press and 1.27 s after the second. A routine still on the first
    // press's schedule would have ended at 1.3 s; the second is due to end 1.35 s after the first
    // press.
    p.advance(1.27, 0.001);
    EXPECT_TRUE(routines()) << "the second still waits";
    EXPECT_EQ(text("mNumber"), "1.5");
    // Brings the second press to 1.33 s, just past its own 1.3 s.
    p.advance(0.06, 0.001);
    EXPECT_FALSE(routines());
}

TEST_F(FractionsScreen, LeavingTheScreenEndsTheRoutine) {
    // SceneBack lands on Inicio, so that screen has to be registered before the test leaves this
    // one.
    p.screens.add("Inicio", {"Scenes"});
    open();
    choose(kMultiply);
    enter("2", "3", "9", "4");
    solve();
    p.advance(0.25, 0.001);
    p.call("Scenes.SceneBack");
    // Longer than the rest of the solution, so a surviving routine would have had time to write to
    // the screen it started on, and any error from that would be recorded.
    p.advance(2.0);
    EXPECT_EQ(p.engine.currentScreenName(), "Inicio");
    EXPECT_FALSE(p.engine.hasRunningRoutines());
    EXPECT_TRUE(p.errors.lines.empty());
}

}  // namespace
}  // namespace fractions_test
