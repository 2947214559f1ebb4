// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "ruffini_fixture.h"

namespace ruffini_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Strings = std::vector<std::string>;

// Every divisor by pairs up to the square root, as text.
Strings divisorTexts(std::uint64_t n) {
    // Divisors below the root go up in `low` while their partners go down in `high`. For 12, `low`
    // is 1, 2, 3 and `high` is 12, 6, 4, which appended backwards gives 1, 2, 3, 4, 6, 12.
    Strings low, high;
    for (std::uint64_t b = 1; b * b <= n; ++b) {
        if (n % b != 0) continue;
        low.push_back(std::to_string(b));
        // The root of a square is its own partner, so for 36 the 6 must go in once only.
        if (b != n / b) high.push_back(std::to_string(n / b));
    }
    low.insert(low.end(), high.rbegin(), high.rend());
    return low;
}

// Helpers to read a list while its run is still going on the simulated clock. Pressing a button
// only starts a run; the entries change as the clock is stepped.
class DivisorLists : public RuffiniFixture {
protected:
    // Both lists write their value into this one label, so it shows whichever run wrote last.
    std::string templateText() const { return calc().TextDp->label()->text(); }
    std::vector<platform::Vec3> positions(const std::string& listNode) const {
        std::vector<platform::Vec3> out;
        for (const auto& child : screen().node(listNode)->children()) out.push_back(child->position());
        return out;
    }
    // Takes "P" or "Q" and builds the call from it, such as CalculadoraRuffini.DividirP.
    void press(const char* list) { p.call(std::string("CalculadoraRuffini.Dividir") + list); }
    // Fine frames up to `t` seconds after `start`.
    void until(double start, double t) {
        while (p.clock.now() - start < t - 1e-9) p.step(0.001);
    }
};

// Samples each run 10 ms before and after its three steps: clearing at 0.1 s, listing at 0.4 s and
// adding the value itself at 0.7 s. A step that drifts by more than that fails.
TEST_F(DivisorLists, ContentsAndMoments) {
    // `entry` is the index given to chooseDegree: 0 is degree 6, 1 is degree 5, 2 is degree 4 and
    // 3 is degree 3. The P list works on the first coefficient and the Q list on the constant
    // term.
    struct Case {
        const char* tag;
        int entry;
        Strings coefficients;
        const char* list;           // "P" or "Q"
        Strings first;              // in place at 0.4 s
        std::string last;           // added at 0.7 s, "" for none
        std::string templateAfter;  // the template's text at the end, "" if untouched
    };
    // The sign is dropped for the divisors but kept in the template: -12 lists 1 to 12 and writes
    // "-12". For 1 the only divisor is the value itself, so nothing is listed at 0.4 s. Zero,
    // fractions, an empty field and values from 2^53 up list nothing and leave the template alone.
    const Case cases[] = {
        {"a = 12", 0, {"12"}, "P", {"1", "2", "3", "4", "6"}, "12", "12"},
        {"a = -12", 0, {"-12"}, "P", {"1", "2", "3", "4", "6"}, "12", "-12"},
        {"a = 1", 0, {"1"}, "P", {}, "1", "1"},
        {"a = 7", 0, {"7"}, "P", {"1"}, "7", "7"},
        {"a = 0", 0, {"0"}, "P", {}, "", ""},
        {"a = 0.5", 0, {"0.5"}, "P", {}, "", ""},
        {"a = 7.5", 0, {"7.5"}, "P", {}, "", ""},
        {"a empty", 0, {""}, "P", {}, "", ""},
        {"a = 2^53 - 1",
         0,
         {"9007199254740991"},
         "P",
         {"1", "6361", "69431", "20394401", "441650591", "129728784761", "1416003655831"},
         // 16 digits: the general form rounds to 15 and turns scientific.
         "9.00719925474099E+15",
         "9.00719925474099E+15"},
        {"a = 2^53", 0, {"9007199254740992"}, "P", {}, "", ""},
        {"a = 10^20", 0, {"1e20"}, "P", {}, "", ""},
        {"a infinite", 0, {"Infinity"}, "P", {}, "", ""},
        {"a not a number", 0, {"NaN"}, "P", {}, "", ""},
        {"degree 4, e = -18", 2, {"1", "0", "0", "0", "-18"}, "Q", {"1", "2", "3", "6", "9"}, "18", "-18"},
        {"degree 6, g = 20", 0, {"1", "0", "0", "0", "0", "0", "20"}, "Q", {"1", "2", "4", "5", "10"}, "20", "20"},
        {"degree 5, f = 9", 1, {"1", "0", "0", "0", "0", "9"}, "Q", {"1", "3"}, "9", "9"},
        {"degree 3, d = -1", 3, {"1", "0", "0", "-1"}, "Q", {}, "1", "-1"},
        {"degree 3, d = 2.5", 3, {"1", "0", "0", "2.5"}, "Q", {}, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        p.load("EscenaRufinni");
        chooseDegree(c.entry);
        const std::string node = std::string("Content") + c.list;
        // An earlier list, which the new run must clear.
        enter({"6", "0", "0", "6", "6", "6", "6"}, "");
        // With 6 as the first coefficient and from the fourth one on, the leading and the constant
        // coefficient are 6 for every degree from 3 to 6, so either list starts as 1, 2, 3, 6.
        press(c.list);
        finish();
        // Without these four old entries the check that the new run clears them would prove
        // nothing.
        ASSERT_THAT(entries(node), ElementsAre("1", "2", "3", "6"));
        // The earlier run has already written here. A marker text shows afterwards whether the new
        // run wrote to the label at all.
        calc().TextDp->label()->setText("template");

        enter(c.coefficients, "");
        const double start = p.clock.now();
        // The offsets below count from this press, so `start` is read just before it and no frame
        // may pass in between.
        press(c.list);
        until(start, 0.09);
        EXPECT_EQ(entries(node).size(), 4u) << "old entries stay until 0.1 s";
        until(start, 0.11);
        EXPECT_THAT(entries(node), IsEmpty());
        until(start, 0.39);
        EXPECT_THAT(entries(node), IsEmpty());
        until(start, 0.41);
        EXPECT_EQ(entries(node), c.first);
        // The value itself must not come with the others: just before 0.7 s the list is still the
        // shorter one.
        until(start, 0.69);
        EXPECT_EQ(entries(node), c.first);
        until(start, 0.71);
        // For a refused value both parts are empty, so the list has to stay empty to the end.
        Strings all = c.first;
        if (!c.last.empty()) all.push_back(c.last);
        EXPECT_EQ(entries(node), all);
        EXPECT_EQ(templateText(), c.templateAfter.empty() ? "template" : c.templateAfter);
        finish();
        EXPECT_EQ(entries(node), all);
        // A run that finds nothing to list must end as well, not wait for steps that never come.
        EXPECT_FALSE(p.engine.hasRunningRoutines());
        EXPECT_TRUE(p.errors.lines.empty());
    }
}

// Each entry stands 40 below the one before, from 235 down to 75, and the value itself goes on top
// at 275, although it is the last child.
TEST_F(DivisorLists, EntriesStandFortyApartWithTheLastAtTheStart) {
    // 12 and -18 both have six divisors, so one row of heights serves both lists; only the x
    // differs.
    enter({"12", "0", "0", "0", "0", "0", "-18"}, "");
    press("P");
    press("Q");
    finish();
    const float ys[] = {235, 195, 155, 115, 75, 275};
    for (const auto& [node, x] : {std::pair{"ContentP", 424.17f}, std::pair{"ContentQ", 932.0f}}) {
        SCOPED_TRACE(node);
        const auto at = positions(node);
        ASSERT_EQ(at.size(), 6u);
        for (std::size_t i = 0; i < at.size(); ++i) EXPECT_EQ(at[i], (platform::Vec3{x, ys[i], 0})) << i;
    }
    EXPECT_THAT(entries("ContentP"), ElementsAre("1", "2", "3", "4", "6", "12"));
    EXPECT_THAT(entries("ContentQ"), ElementsAre("1", "2", "3", "6", "9", "18"));
    // After a run the stored position is at 275 again. Were it left at the lowest entry, the next
    // run could start from there.
    EXPECT_EQ(calc().listP.Divisores, (platform::Vec3{424.17f, 275, 0}));
    EXPECT_EQ(calc().listQ.Divisores, (platform::Vec3{932, 275, 0}));
}

TEST_F(DivisorLists, ALargeHighlyCompositeValueShowsBothEnds) {
    // 735134400 has 1344 divisors.
    enter({"735134400"}, "");
    press("P");
    // 0.45 s falls between the two listing steps, so the shortened list is seen before the value
    // itself joins it.
    p.advance(0.45);
    const Strings every = divisorTexts(735134400);
    ASSERT_EQ(every.size(), 1344u);
    Strings expected(every.begin(), every.begin() + 50);
    expected.push_back("…");
    // The largest fifty include the value itself, which the later step adds. Here that leaves 49,
    // so the list holds 50 + 1 + 49 = 100 entries now and 101 at the end.
    expected.insert(expected.end(), every.end() - 50, every.end() - 1);
    EXPECT_EQ(entries("ContentP"), expected);
    finish();
    expected.push_back("735134400");
    EXPECT_EQ(entries("ContentP"), expected);
}

TEST_F(DivisorLists, AHundredDivisorsAreAllShown) {
    // 45360 = 2^4 3^4 5 7 has exactly 100 divisors.
    enter({"45360"}, "");
    press("P");
    finish();
    // One hundred is the most that is shown whole, so there must be no "…" among the entries.
    EXPECT_EQ(entries("ContentP"), divisorTexts(45360));
}

// Both runs start at the same clock time, so their steps fall due together and neither may write
// into the other's list.
TEST_F(DivisorLists, BothButtonsTogetherGiveTwoCorrectLists) {
    enter({"12", "0", "0", "0", "0", "0", "-18"}, "");
    press("P");
    press("Q");
    p.advance(0.45);
    EXPECT_THAT(entries("ContentP"), ElementsAre("1", "2", "3", "4", "6"));
    EXPECT_THAT(entries("ContentQ"), ElementsAre("1", "2", "3", "6", "9"));
    finish();
    EXPECT_THAT(entries("ContentP"), ElementsAre("1", "2", "3", "4", "6", "12"));
    EXPECT_THAT(entries("ContentQ"), ElementsAre("1", "2", "3", "6", "9", "18"));
}

// The Q list builds its entries between the P list's 0.4 s and 0.7 s steps: with one shared
// text the P list's last entry would be the Q list's.
TEST_F(DivisorLists, StaggeredListsKeepTheirOwnTexts) {
    enter({"12", "0", "0", "0", "0", "0", "-18"}, "");
    const double start = p.clock.now();
    press("P");
    // Pressed at 0.2 s, the Q run lists at 0.6 s and adds its 18 at 0.9 s, on either side of the P
    // run's last step at 0.7 s.
    until(start, 0.2);
    press("Q");
    until(start, 0.65);
    // Confirms that the Q entries are already there before the P run's last step; otherwise the
    // runs would not overlap as the test needs.
    ASSERT_THAT(entries("ContentQ"), ElementsAre("1", "2", "3", "6", "9"));
    until(start, 0.75);
    EXPECT_THAT(entries("ContentP"), ElementsAre("1", "2", "3", "4", "6", "12"));
    finish();
    EXPECT_THAT(entries("ContentQ"), ElementsAre("1", "2", "3", "6", "9", "18"));
    // The last entry must also stand in its own list's column, not just carry the right text.
    EXPECT_EQ(positions("ContentP").back(), (platform::Vec3{424.17f, 275, 0}));
    EXPECT_EQ(positions("ContentQ").back(), (platform::Vec3{932, 275, 0}));
}

// Two runs of one list must not overlap: 12 and 8 share the divisors 1, 2 and 4, so 3, 6 and 12
// are what would give a surviving first run away.
TEST_F(DivisorLists, ANewRunOfAListEndsTheRunningOne) {
    struct Case {
        const char* tag;
        double secondPressAt;
    };
    // Before the first run clears, before it lists, and between its two listing steps.
    const Case cases[] = {{"at 0.05 s", 0.05}, {"at 0.35 s", 0.35}, {"at 0.5 s", 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        p.load("EscenaRufinni");
        enter({"12"}, "");
        const double start = p.clock.now();
        press("P");
        until(start, c.secondPressAt);
        enter({"8"}, "");
        const double second = p.clock.now();
        press("P");
        // Watch every frame: no entry of 12's list may turn up once the new run started.
        while (p.clock.now() - second < 1.0) {
            p.step(0.001);
            // Until the new run clears at 0.1 s, entries of the first may rightly still be there,
            // as with the press at 0.5 s, when 1, 2, 3, 4 and 6 are listed.
            if (p.clock.now() - second < 0.1) continue;
            for (const auto& e : entries("ContentP")) ASSERT_TRUE(e == "1" || e == "2" || e == "4" || e == "8") << e;
        }
        // The exact list also rules out doubled entries, which the check on each frame would let
        // through.
        EXPECT_THAT(entries("ContentP"), ElementsAre("1", "2", "4", "8"));
        EXPECT_EQ(templateText(), "8");
        EXPECT_FALSE(p.engine.hasRunningRoutines());
    }
}

TEST_F(DivisorLists, TheListsUseTheLastConvertedValues) {
    enter({"12"}, "");
    // Typed but not captured: the lists work on what Actualizar last converted.
    p.type("aText", "7");
    press("P");
    finish();
    // The typed 7 would have given only 1 and 7.
    EXPECT_THAT(entries("ContentP"), ElementsAre("1", "2", "3", "4", "6", "12"));
}

TEST_F(DivisorLists, AHiddenListNodeEndsTheRun) {
    screen().node("ContentP")->setActive(false);
    enter({"12"}, "");
    press("P");
    finish();
    EXPECT_THAT(entries("ContentP"), IsEmpty());
    // Exactly one error line: the run reports once and stops instead of failing again at each
    // later step.
    EXPECT_EQ(p.errors.lines.size(), 1u);
    EXPECT_FALSE(p.engine.hasRunningRoutines());
}

TEST_F(DivisorLists, DecimalCommaFormat) {
    // The format is set before the screen is loaded, and from then on "-2,5" is read as minus two
    // and a half.
    p.formats.setCurrent(platform::memory::decimalCommaFormat());
    p.load("EscenaRufinni");
    chooseDegree(2);
    enter({"1e15", "0", "0", "0", "-2,5"}, "");
    press("P");
    press("Q");
    finish();
    // 10^15 has 256 divisors; the general form writes the largest in scientific notation.
    const auto p15 = entries("ContentP");
    // Fifty from each end and the "…" between them make 101 entries.
    ASSERT_EQ(p15.size(), 101u);
    EXPECT_EQ(p15[49], "12500");
    EXPECT_EQ(p15[50], "…");
    // The first of the largest fifty is the partner of the fiftieth smallest: 12500 * 80000000000
    // = 10^15.
    EXPECT_EQ(p15[51], "80000000000");
    EXPECT_EQ(p15.back(), "1E+15");
    // -2.5 is not whole: the Q run ends before it touches the template.
    EXPECT_THAT(entries("ContentQ"), IsEmpty());
    // Both runs share the template, so the P run's text still being there shows that the Q run
    // wrote nothing.
    EXPECT_EQ(templateText(), "1E+15");
}

}  // namespace
}  // namespace ruffini_test
