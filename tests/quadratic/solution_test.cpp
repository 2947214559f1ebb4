// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <array>
#include <set>
#include <tuple>
#include <utility>

#include "quadratic_fixture.h"
#include "tests/support/shown_view.h"

namespace quadratic_test {
namespace {

using Texts = std::vector<std::pair<const char*, const char*>>;

// Everything the steps show or hide, and so what a pupil sees at the end.
constexpr std::array<const char*, 22> kTracked{
    "SegundaParte", "TerceraParte", "CuartaParte", "QuintaParte", "SextaParte", "Raiz1",
    "Raiz2",        "Raiz3",        "Raiz4",       "Raiz5",       "Raiz6",      "Slide1",
    "Slide2",       "OneSolution",  "NoSolution",  "AEqualNull",  "Result1",    "Result2",
    "kNumber",      "kNumber2",     "mNumber",     "mNumber2"};

// These four sets are the building blocks of the expected views below. They must stay above them:
// objects in one source file are initialised in the order they are written, and a set joined
// before its parts exist would be built from uninitialised objects.
const std::set<std::string> kPanels{"SegundaParte", "TerceraParte", "CuartaParte", "QuintaParte", "SextaParte"};
const std::set<std::string> kFinal{"kNumber", "kNumber2", "mNumber", "mNumber2"};
const std::set<std::string> kRootSigns{"Raiz1", "Raiz2", "Raiz3", "Raiz4", "Raiz5", "Raiz6"};
const std::set<std::string> kBars{"Slide1", "Slide2"};

// Forms the union of the sets. A name that occurs in several parts is kept once, so overlapping
// parts do no harm.
std::set<std::string> join(std::initializer_list<std::set<std::string>> parts) {
    std::set<std::string> all;
    for (const auto& part : parts) all.insert(part.begin(), part.end());
    return all;
}

// One solve from typed coefficients to its final state. The coefficients are kept as text, not
// numbers, so that rows can hold what a pupil may really type, such as "1,5", "abc" or nothing at
// all.
struct Ending {
    // Becomes part of the test's name, so two rows must not share a tag.
    const char* tag;
    const char* a;
    const char* b;
    const char* c;
    // The time tells which way the routine went: 2.0 for a rational pair, 2.1 for a radical pair,
    // 1.8 for a double root and 1.2 when there is no real root.
    double endsAt;  // seconds after the press; 0 when no routine runs
    // "Bien" goes with real roots, one or two, "Mal" with none, and "(none)" with a = 0, where
    // nothing is solved.
    const char* verdict;
    // Only the elements listed are compared, so a row may name just the ones that matter to it. An
    // empty expected text is a check as well: it says that the step which would write this element
    // did not run or left it blank.
    Texts texts;  // with "." as the decimal separator
    // Unlike the texts this is complete: a name in kTracked that is absent here must be hidden at
    // the end.
    std::set<std::string> shown;
};

// Two fractions with their bars and no root signs, as in 2, −5, 2 with the roots 2/1 and 1/2.
const std::set<std::string> kRationalShown = join({kPanels, kBars, kFinal});
// The denominator divides out, so the root signs stay and the bars go: 1, 4, −8 gives (−4 ± √48) /
// 2 = −2 ± 2√3.
const std::set<std::string> kRadicalWholeShown = join({kPanels, kRootSigns, kFinal});
// The denominator remains under the radical form, so signs and bars are both on view: 2, 4, −1
// gives (−4 ± 2√6) / 4.
const std::set<std::string> kRadicalShown = join({kPanels, kRootSigns, kBars, kFinal});
// The second root's panel SextaParte and its texts mNumber and mNumber2 stay hidden. kNumber2
// counts as shown although its text is empty, since being shown and having a text are checked
// apart.
const std::set<std::string> kDoubleShown{"SegundaParte", "TerceraParte", "CuartaParte", "QuintaParte",
                                         "OneSolution",  "kNumber",      "kNumber2"};
// The routine stops after the discriminant, so QuintaParte never appears. The final-form texts are
// absent because the toggle pressed before the solve hid them and no later step brings them back.
const std::set<std::string> kNoRootShown{"SegundaParte", "TerceraParte", "CuartaParte", "NoSolution"};
// The results toggle was pressed before the solve; a = 0 leaves its results on view.
const std::set<std::string> kAZeroShown{"AEqualNull", "Result1", "Result2"};

// clang-format off
const Ending kEndings[] = {
    {"rational 1 -5 6", "1", "-5", "6", 2.0, "Bien",
     {{"aNumber2", "1"}, {"aNumber3", "1"}, {"bNumber2", "(-5)"}, {"bNumber3", "-5"}, {"cNumber2", "6"},
      {"dNumber", "5"}, {"eNumber", "25"}, {"SimboloPosNe", ""}, {"fNumber", "-24"}, {"gNumber", "2"},
      {"dNumber2", "5"}, {"hNumber", "1"}, {"gNumber2", "2"}, {"dNumber3", "5"}, {"iNumber", "1"},
      {"gNumber3", "2"}, {"jNumber", "6"}, {"gNumber4", "2"}, {"kNumber", "   3"}, {"kNumber2", "1"},
      {"dNumber4", "5"}, {"iNumber2", "1"}, {"gNumber5", "2"}, {"lNumber", "4"}, {"gNumber6", "2"},
      {"mNumber", "   2"}, {"mNumber2", "1"}, {"Result1", "3"}, {"Result2", "2"}},
     kRationalShown},
    {"rational 2 -5 2 reduced by 4 and by 2", "2", "-5", "2", 2.0, "Bien",
     {{"fNumber", "-16"}, {"gNumber", "4"}, {"hNumber", "9"}, {"iNumber", "3"}, {"jNumber", "8"},
      {"kNumber", "   2"}, {"kNumber2", "1"}, {"lNumber", "2"}, {"mNumber", "   1"}, {"mNumber2", "2"},
      {"gNumber6", "4"}, {"Result1", "2"}, {"Result2", "0.5"}},
     kRationalShown},
    {"rational 3 2 -8 reduced once only", "3", "2", "-8", 2.0, "Bien",
     {{"bNumber2", "(2)"}, {"SimboloPosNe", "+"}, {"fNumber", "96"}, {"hNumber", "100"}, {"iNumber", "10"},
      {"jNumber", "8"}, {"kNumber", "   4"}, {"kNumber2", "3"}, {"lNumber", "-12"}, {"mNumber", "   -2"},
      {"mNumber2", "1"}, {"Result1", "1.33"}, {"Result2", "-2"}},
     kRationalShown},
    {"radical 1 2 -1 whole root divides by 2a", "1", "2", "-1", 2.1, "Bien",
     {{"bNumber2", "(2)"}, {"bNumber3", "2"}, {"cNumber2", "-1"}, {"dNumber", "-2"}, {"eNumber", "4"},
      {"SimboloPosNe", "+"}, {"fNumber", "4"}, {"gNumber", "2"}, {"dNumber2", "-2"}, {"hNumber", "8"},
      {"gNumber2", "2"}, {"dNumber3", "-2"}, {"iNumber", "8"}, {"gNumber3", "2"}, {"jNumber", "-2+  8"},
      {"gNumber4", "2"}, {"kNumber", "-1+  2"}, {"kNumber2", ""}, {"dNumber4", "-2"}, {"iNumber2", "8"},
      {"gNumber5", "2"}, {"lNumber", "-2-  8"}, {"gNumber6", "2"}, {"mNumber", "-1-  2"}, {"mNumber2", ""},
      {"Result1", "0.41"}, {"Result2", "-2.41"}},
     kRadicalWholeShown},
    {"radical 1 4 -8 factor 4 over 2a", "1", "4", "-8", 2.1, "Bien",
     {{"fNumber", "32"}, {"hNumber", "48"}, {"iNumber", "48"}, {"jNumber", "-4+  48"}, {"kNumber", "-2+2  3"},
      {"kNumber2", ""}, {"lNumber", "-4-  48"}, {"mNumber", "-2-2  3"}, {"mNumber2", ""}, {"Result1", "1.46"},
      {"Result2", "-5.46"}},
     kRadicalWholeShown},
    {"radical 2 4 -1 factor not a multiple of 2a", "2", "4", "-1", 2.1, "Bien",
     {{"fNumber", "8"}, {"gNumber", "4"}, {"hNumber", "24"}, {"jNumber", "-4+  24"}, {"kNumber", "-4+2  6"},
      {"kNumber2", "4"}, {"lNumber", "-4-  24"}, {"mNumber", "-4-2  6"}, {"mNumber2", "4"}, {"gNumber6", "4"},
      {"Result1", "0.22"}, {"Result2", "-2.22"}},
     kRadicalShown},
    {"radical 3 2 -2 minus b not a multiple of 2a", "3", "2", "-2", 2.1, "Bien",
     {{"fNumber", "24"}, {"gNumber", "6"}, {"hNumber", "28"}, {"jNumber", "-2+  28"}, {"kNumber", "-2+2  7"},
      {"kNumber2", "6"}, {"mNumber", "-2-2  7"}, {"mNumber2", "6"}, {"Result1", "0.55"}, {"Result2", "-1.22"}},
     kRadicalShown},
    {"radical 1 0 -18 takes the largest factor", "1", "0", "-18", 2.1, "Bien",
     {{"bNumber2", "(0)"}, {"bNumber3", "0"}, {"cNumber2", "-18"}, {"dNumber", "0"}, {"eNumber", "0"},
      {"SimboloPosNe", "+"}, {"fNumber", "72"}, {"hNumber", "72"}, {"jNumber", "0+  72"}, {"kNumber", "0+3  2"},
      {"kNumber2", ""}, {"lNumber", "0-  72"}, {"mNumber", "0-3  2"}, {"mNumber2", ""}, {"Result1", "4.24"},
      {"Result2", "-4.24"}},
     kRadicalWholeShown},
    {"radical 1 1 -1 no square factor", "1", "1", "-1", 2.1, "Bien",
     {{"hNumber", "5"}, {"iNumber", "5"}, {"jNumber", "-1+  5"}, {"kNumber", " -1+  5"}, {"kNumber2", "2"},
      {"iNumber2", "5"}, {"lNumber", "-1-  5"}, {"mNumber", " -1-  5"}, {"mNumber2", "2"}, {"Result1", "0.62"},
      {"Result2", "-1.62"}},
     kRadicalShown},
    {"radical 1 0.5 -1 decimal discriminant", "1", "0.5", "-1", 2.1, "Bien",
     {{"bNumber2", "(0.5)"}, {"dNumber", "-0.5"}, {"eNumber", "0.25"}, {"hNumber", "4.25"}, {"iNumber", "4.25"},
      {"jNumber", "-0.5+  4.25"}, {"kNumber", " -0.5+  4.25"}, {"kNumber2", "2"}, {"lNumber", "-0.5-  4.25"},
      {"mNumber", " -0.5-  4.25"}, {"mNumber2", "2"}, {"Result1", "0.78"}, {"Result2", "-1.28"}},
     kRadicalShown},
    // 22491 = 21² × 51: the root 21 √51 formed in single precision is 149.970001 (in double
    // 149.969997), so the first root rounds up to 74.99.
    {"radical product in single precision", "1", "0", "-5622.75", 2.1, "Bien",
     {{"cNumber2", "-5622.75"}, {"fNumber", "22491"}, {"hNumber", "22491"}, {"iNumber", "22491"},
      {"jNumber", "0+  22491"}, {"kNumber", "0+21  51"}, {"kNumber2", "2"}, {"mNumber", "0-21  51"},
      {"mNumber2", "2"}, {"Result1", "74.99"}, {"Result2", "-74.99"}},
     kRadicalShown},
    // 16777217 = 97 × 257 × 673 is no square, though single precision rounds it to 4096²: the
    // integer root decides, and the radical keeps the whole discriminant.
    {"discriminant 16777217, no square", "1", "1", "-4194304", 2.1, "Bien",
     {{"fNumber", "16777216"}, {"hNumber", "16777217"}, {"iNumber", "16777217"}, {"jNumber", "-1+  16777217"},
      {"kNumber", " -1+  16777217"}, {"kNumber2", "2"}, {"lNumber", "-1-  16777217"}, {"mNumber", " -1-  16777217"},
      {"mNumber2", "2"}, {"Result1", "2047.5"}, {"Result2", "-2048.5"}},
     kRadicalShown},
    // 94906261² (below 2^53): the whole root itself, where single precision would write 94906264.
    {"discriminant 94906261 squared, a whole root beyond single precision", "1", "1", "-2251799594250030", 2.0, "Bien",
     {{"hNumber", "9007198377000120"}, {"iNumber", "94906261"}, {"jNumber", "94906260"}, {"kNumber", "   47453130"},
      {"kNumber2", "1"}, {"lNumber", "-94906262"}, {"mNumber", "   -47453131"}, {"mNumber2", "1"},
      {"Result1", "47453130"}, {"Result2", "-47453131"}},
     kRationalShown},
    // Beyond 2^53 the square factor is sought in the exact discriminant; in single precision
    // every one of these is a multiple of 2^30 and showed the factor 512 or 256.
    {"discriminant 94906266 squared plus 1, beyond 2^53, no square factor", "1", "1", "-2251799831515689", 2.1,
     "Bien",
     {{"hNumber", "9007199326062760"}, {"kNumber", " -1+  9007199326062760"}, {"kNumber2", "2"},
      {"mNumber", " -1-  9007199326062760"}, {"mNumber2", "2"}, {"Result1", "47453132.5"},
      {"Result2", "-47453133.5"}},
     kRadicalShown},
    {"discriminant 25 x 360287988227513, beyond 2^53", "1", "1", "-2251799926421956", 2.1, "Bien",
     {{"kNumber", "-1+5  360287988227513"}, {"kNumber2", "2"}, {"mNumber", "-1-5  360287988227513"},
      {"mNumber2", "2"}},
     kRadicalShown},
    {"discriminant 4 x 2251799878968822, beyond 2^53, 2 divides 2a", "1", "0", "-2251799878968822", 2.1, "Bien",
     {{"kNumber", "0+  2251799878968820"}, {"kNumber2", ""}, {"mNumber", "0-  2251799878968820"},
      {"mNumber2", ""}},
     kRadicalWholeShown},
    // 1.96 - 1.96 is -2.2 × 10^-16 in floating point; exactly it is 0, a double root of 0.7.
    {"double root in decimals 1 -1.4 0.49", "1", "-1.4", "0.49", 1.8, "Bien",
     {{"eNumber", "1.96"}, {"fNumber", "-1.96"}, {"hNumber", "0"}, {"kNumber", "0.7"}, {"Result1", "0.7"}},
     kDoubleShown},
    {"no real root 1 1 1", "1", "1", "1", 1.2, "Mal",
     {{"dNumber", "-1"}, {"eNumber", "1"}, {"SimboloPosNe", ""}, {"fNumber", "-4"}, {"gNumber", "2"},
      {"dNumber2", "-1"}, {"hNumber", "-3"}, {"gNumber2", "2"}, {"dNumber3", ""}, {"iNumber", ""},
      {"kNumber", ""}, {"Result1", ""}},
     kNoRootShown},
    {"double root 1 -2 1", "1", "-2", "1", 1.8, "Bien",
     {{"dNumber", "2"}, {"fNumber", "-4"}, {"hNumber", "0"}, {"dNumber3", "2"}, {"iNumber", "0"},
      {"gNumber3", "2"}, {"jNumber", "2"}, {"gNumber4", "2"}, {"kNumber", "1"}, {"kNumber2", ""},
      {"Result1", "1"}, {"lNumber", ""}, {"mNumber", ""}, {"Result2", ""}, {"gNumber5", ""}},
     kDoubleShown},
    {"double root 4 4 1 is a decimal", "4", "4", "1", 1.8, "Bien",
     {{"dNumber", "-4"}, {"fNumber", "-16"}, {"gNumber", "8"}, {"hNumber", "0"}, {"jNumber", "-4"},
      {"kNumber", "-0.5"}, {"kNumber2", ""}, {"Result1", "-0.5"}},
     kDoubleShown},
    {"a typed 1,5 reads 15", "1,5", "-30", "15", 1.8, "Bien",
     {{"aNumber2", "15"}, {"aNumber3", "15"}, {"dNumber", "30"}, {"eNumber", "900"}, {"fNumber", "-900"},
      {"gNumber", "30"}, {"hNumber", "0"}, {"jNumber", "30"}, {"kNumber", "1"}, {"Result1", "1"}},
     kDoubleShown},
    {"empty b and c count as 0", "1", "", "", 1.8, "Bien",
     {{"bNumber2", "(0)"}, {"bNumber3", "0"}, {"cNumber2", "0"}, {"dNumber", "0"}, {"eNumber", "0"},
      {"SimboloPosNe", "+"}, {"fNumber", "0"}, {"hNumber", "0"}, {"jNumber", "0"}, {"kNumber", "0"},
      {"Result1", "0"}},
     kDoubleShown},
    // 4e39 overflows single precision, so its root is taken as 0 and both roots are d over g.
    {"discriminant beyond single precision", "1", "3", "-1e39", 2.0, "Bien",
     {{"dNumber", "-3"}, {"SimboloPosNe", "+"}, {"iNumber", "0"}, {"jNumber", "-3"}, {"kNumber", "   -3"},
      {"kNumber2", "2"}, {"lNumber", "-3"}, {"mNumber", "   -3"}, {"mNumber2", "2"}, {"Result1", "-1.5"},
      {"Result2", "-1.5"}},
     kRationalShown},
    {"the word NaN for a counts as 0, like letters", "NaN", "1", "1", 0, "(none)",
     {{"aNumber2", ""}, {"hNumber", ""}},
     kAZeroShown},
    {"the word Infinity for a counts as 0, like letters", "Infinity", "1", "1", 0, "(none)",
     {{"aNumber2", ""}, {"hNumber", ""}},
     kAZeroShown},
    {"the words -Infinity and Infinity for b and c count as 0", "1", "-Infinity", "Infinity", 1.8, "Bien",
     {{"bNumber3", "0"}, {"cNumber2", "0"}, {"hNumber", "0"}, {"Result1", "0"}},
     kDoubleShown},
    {"empty fields give the a = 0 message", "", "", "", 0, "(none)",
     {{"aNumber2", ""}, {"hNumber", ""}},
     kAZeroShown},
    {"letters for a give the a = 0 message", "abc", "1", "1", 0, "(none)",
     {{"aNumber2", ""}},
     kAZeroShown},
};
// clang-format on

struct Format {
    const char* tag;
    platform::NumberFormat format;
};

// The same endings run under both formats. The rows are written once, with a point, and inFormat
// turns them into what the second format should show.
const Format kFormats[] = {
    {"invariant", platform::NumberFormat::invariant()},
    {"decimal_comma", platform::memory::decimalCommaFormat()},
};

// Replaces every point, which is right only because the expected texts use it for nothing but
// decimals: "-0.5+  4.25" becomes "-0,5+  4,25". A row with a point in another role would be
// altered too.
std::string inFormat(const std::string& text, const platform::NumberFormat& format) {
    std::string out;
    for (char ch : text) out += ch == '.' ? format.decimalSeparator : std::string(1, ch);
    return out;
}

// The parameter is a pair of ending and format, so each row is tested once for each format.
class Endings : public QuadraticScreen, public ::testing::WithParamInterface<std::tuple<Ending, Format>> {};

TEST_P(Endings, FinalTextsShownElementsAndEnd) {
    const auto& [c, format] = GetParam();
    // Set before the screen opens, so the whole visit runs in one format. What is typed stays as
    // the row has it: "0.5" must be read as a half and "1,5" as 15 under the decimal comma as
    // well.
    p.formats.setCurrent(format.format);
    open();
    // The bare results first, so that the ending has to show the final form itself.
    toggle();
    enter(c.a, c.b, c.c);
    // Runs the routine to its end and gives the seconds it took, so everything checked below is
    // the settled state and not a step on the way.
    const double end = solveAndFinish();

    EXPECT_NEAR(end, c.endsAt, 1e-3);
    EXPECT_EQ(adShowRequests(), c.endsAt > 0 ? 1 : 0) << "the full-screen ad comes with every solution";
    for (const auto& [name, expected] : c.texts) EXPECT_EQ(text(name), inFormat(expected, format.format)) << name;
    // Compares both ways: an element that should be hidden but is shown fails just like one that
    // is missing.
    for (const char* name : kTracked) EXPECT_EQ(shown(name), c.shown.count(name) == 1) << name;
    EXPECT_EQ(verdict(), c.verdict);
}

INSTANTIATE_TEST_SUITE_P(Quadratic, Endings,
                         ::testing::Combine(::testing::ValuesIn(kEndings), ::testing::ValuesIn(kFormats)),
                         [](const auto& info) {
                             // The format is appended because each ending occurs once per format,
                             // and test names in a suite must be unique. Only the ending's tag
                             // goes through caseName, since it holds spaces and signs that a test
                             // name may not contain.
                             return caseName(std::get<0>(info.param).tag) + "_" + std::get<1>(info.param).tag;
                         });

// The panels in their order; the verdict 0.3 s after the discriminant row.
TEST_F(QuadraticScreen, StepsRevealOneAfterAnother) {
    open();
    enter("1", "-5", "6");
    solve();
    // Checked before any time has passed. The first panel is due only 0.1 s later.
    EXPECT_FALSE(shown("SegundaParte")) << "inside the press only step 1 runs";
    struct Moment {
        double at;
        const char* name;
    };
    const Moment moments[] = {{0.1, "SegundaParte"}, {0.3, "TerceraParte"}, {0.8, "CuartaParte"}, {1.2, "QuintaParte"}};
    for (const auto& m : moments) {
        // Stops 5 ms before the moment and then moves 20 ms on, to 15 ms after it: for 0.1 the two
        // looks are at 0.095 and 0.115. The subtraction treats the moments as clock readings, so
        // it relies on the press coming at clock time 0. The moments must also stay in rising
        // order, or the time to advance would be negative.
        p.advance(m.at - p.clock.now() - 0.005, 0.001);
        EXPECT_FALSE(shown(m.name)) << m.name << " before " << m.at;
        p.advance(0.02, 0.001);
        EXPECT_TRUE(shown(m.name)) << m.name << " after " << m.at;
    }
}

// A b too large for the exact values (10^39 leaves 128 bits) must not leave the last press's
// exact b² behind: the discriminant is then the floating-point one, 10^78.
TEST_F(QuadraticScreen, ABeyondTheExactValuesKeepsNothingOfTheLastPress) {
    open();
    enter("1", "5", "1");
    solveAndFinish();
    // 5² − 4 × 1 × 1 = 21. This proves that the first press left an exact b² of 25, without which
    // the second press would have nothing old to pick up.
    ASSERT_EQ(text("hNumber"), "21");
    enter("1", "1e39", "1");
    solveAndFinish();
    // b² is 10^78, and taking 4ac = 4 from it changes nothing in floating point, so both fields
    // show the same digits. A b² kept from the first press would show as 25 here and lead to 21
    // below.
    EXPECT_EQ(text("eNumber"), "1" + std::string(78, '0'));
    EXPECT_EQ(text("hNumber"), "1" + std::string(78, '0'));
    EXPECT_EQ(verdict(), "Bien");
}

// Two presses: the second routine runs beside the first, which reads the new coefficients
// and the fields the second writes, and goes on writing after the second has ended.
// A second press ends the solution still appearing: whenever it comes, what shows in the
// end is what the second press shows after the first solution has ended.
TEST_F(QuadraticScreen, SecondPressEndsTheSolutionStillAppearing) {
    // Each pair changes the kind of ending, so anything the first solution still wrote or showed
    // after the second press would stand out in the final view.
    struct Case {
        const char* tag;
        std::array<const char*, 3> first;
        std::array<const char*, 3> second;
    };
    const Case cases[] = {
        {"rational then none", {"1", "-5", "6"}, {"1", "1", "1"}},
        {"radical then rational", {"3", "2", "-2"}, {"1", "-5", "6"}},
        {"none then double", {"1", "1", "1"}, {"1", "-2", "1"}},
        {"double then radical", {"1", "-2", "1"}, {"3", "2", "-2"}},
    };
    // Each case's two solutions, one after the other, are worked out first on a platform of
    // their own, whose engine keeps its own single instances.
    std::vector<std::string> expected;
    // Both solutions are played here, not just the second, because a solve clears only what its
    // own steps overwrite or hide. What the first one leaves behind belongs to the expected view.
    for (const auto& c : cases) {
        platform::memory::MemoryPlatform alone{app::components()};
        alone.screens.add(kScreen, kComponents, buildPanels);
        alone.load(kScreen);
        // The order matters: the second solution has to run on the screen the first one left.
        for (const auto* coefficients : {&c.first, &c.second}) {
            for (const auto& [field, value] : {std::pair{"aText", (*coefficients)[0]},
                                               {"bText", (*coefficients)[1]},
                                               {"cText", (*coefficients)[2]}}) {
                alone.type(field, value);
                alone.call("CalculadoraSegundoGrado.Actualizar");
            }
            alone.call("CalculadoraSegundoGrado.AplicarEcuacion");
            // Three seconds outlast the longest routine, 2.1 s for a radical pair, so the first
            // solution has ended before the second is typed.
            alone.advance(3);
        }
        // Added in the order of the cases, so that expected[n] belongs to cases[n] in the loop
        // below.
        expected.push_back(test_support::shownView(alone.screen()));
    }
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        const auto& c = cases[n];
        // Second presses from 0 to 2.0 s after the first. They fall between all the steps and, for
        // the shorter solutions, after the end: with no real root the first is over at 1.2 s, so
        // the later presses meet no running routine and must give the same view.
        for (int tenth = 0; tenth <= 20; ++tenth) {
            SCOPED_TRACE(std::string(c.tag) + ", second press " + std::to_string(tenth) + "/10 s after the first");
            // A fresh visit for each moment starts the count of presses at zero again. Without it
            // the fifth press, in the third round, would ask for the review instead of solving.
            open();
            enter(c.first[0], c.first[1], c.first[2]);
            solve();
            // The extra half millisecond puts the press just past the tenth, for example at 0.3005
            // s, so that a step due at 0.3 s does not depend on how the sum of small time steps
            // rounds.
            p.advance(tenth / 10.0 + 0.0005, 0.001);
            enter(c.second[0], c.second[1], c.second[2]);
            solve();
            p.advance(3);
            EXPECT_FALSE(calculator().hasRunningRoutines());
            // One expected view serves all the moments, so the result may not depend on how far
            // the first solution had come.
            EXPECT_EQ(test_support::shownView(p.screen()), expected[n]);
            // The interrupted press still counts, and ending its routine adds no press of its own.
            EXPECT_EQ(calculator().solvePresses(), 2);
        }
    }
}

}  // namespace
}  // namespace quadratic_test
