// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "determinant_fixture.h"

namespace {

using determinant_test::kBars;
using determinant_test::kCopies;
using determinant_test::kProducts;
using determinant_test::kTotals;
using determinant_test::SarrusScreen;

// Checks the step-by-step Sarrus solution on the memory platform: the texts it ends with, the
// moment each step appears, and what happens on late edits, a second solve, leaving the screen or
// a missing component. The solution runs as a routine spread over about 1.4 s, so the tests steer
// by the clock: they press, advance to just before or after a step, and compare. The entries are
// read at 0.3 s, the products written from 1.0 s and the ad asked for at 1.4 s; these moments are
// the base for the waits used throughout.
struct WorkedCase {
    const char* tag;
    std::array<std::string, 9> entries;  // a..i, line by line
    bool decimalComma;
    std::map<std::string, std::string> labels;
};

// Each case lists just the labels worth comparing. In the first, 45 + 96 + 84 = 225 and 105 + 48 +
// 72 = 225, so the determinant is 0. The sign before a result tells whether the written number is
// exact: (-0.1)(-1.5)(-2.4) is exactly -0.36 and gets "=", while 0.3(-1.5)(0.9) = -0.405 is
// written -0.41 and gets "≈". Halves round away from zero: -0.405 + 0.36 = -0.045 becomes -0.05,
// and 0.275 becomes 0.28.
const WorkedCase kWorkedCases[] = {
    {"entries 1 to 9",
     {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
     false,
     {{"a2Number", "1"},
      {"b2Number", "2"},
      {"c2Number", "3"},
      {"d2Number", "4"},
      {"e2Number", "5"},
      {"f2Number", "6"},
      {"aeiNum", "(1)X(5)X(9)= 45"},
      {"dhc2Num", "(4)X(8)X(3)= 96"},
      {"gb2f2Num", "(7)X(2)X(6)= 84"},
      {"cegNum", "(3)X(5)X(7)= 105"},
      {"fha2Num", "(6)X(8)X(1)= 48"},
      {"ib2d2Num", "(9)X(2)X(4)= 72"},
      {"TotalANum", "(45) + (96) + (84)= 225"},
      {"TotalBNum", "(105) + (48) + (72)= 225"},
      {"TotalANum2", "(225)"},
      {"TotalBNum2", "(225)"},
      {"TotalABText", "(225) - (225)"},
      {"TOTALText", "|A|= 0"},
      {"TotalAB", "|A|= 0"}}},
    {"negative entries",
     {"2", "-1", "3", "1", "4", "2", "5", "0", "1"},
     false,
     {{"a2Number", "2"},
      {"b2Number", "-1"},
      {"c2Number", "3"},
      {"d2Number", "1"},
      {"e2Number", "4"},
      {"f2Number", "2"},
      {"aeiNum", "(2)X(4)X(1)= 8"},
      {"dhc2Num", "(1)X(0)X(3)= 0"},
      {"gb2f2Num", "(5)X(-1)X(2)= -10"},
      {"cegNum", "(3)X(4)X(5)= 60"},
      {"fha2Num", "(2)X(0)X(2)= 0"},
      {"ib2d2Num", "(1)X(-1)X(1)= -1"},
      {"TotalANum", "(8) + (0) + (-10)= -2"},
      {"TotalBNum", "(60) + (0) + (-1)= 59"},
      {"TotalANum2", "(-2)"},
      {"TotalBNum2", "(59)"},
      {"TotalABText", "(-2) - (59)"},
      {"TOTALText", "|A|= -61"},
      {"TotalAB", "|A|= -61"}}},
    // Shown rounded, computed in full: rounded factors would give 1.86.
    {"three decimals",
     {"1.234", "0", "0", "0", "1.234", "0", "0", "0", "1.234"},
     false,
     {{"a2Number", "1.23"},
      {"b2Number", "0"},
      {"c2Number", "0"},
      {"d2Number", "0"},
      {"e2Number", "1.23"},
      {"f2Number", "0"},
      {"aeiNum", "(1.23)X(1.23)X(1.23)≈ 1.88"},
      {"dhc2Num", "(0)X(0)X(0)= 0"},
      {"gb2f2Num", "(0)X(0)X(0)= 0"},
      {"cegNum", "(0)X(1.23)X(0)= 0"},
      {"fha2Num", "(0)X(0)X(1.23)= 0"},
      {"ib2d2Num", "(1.23)X(0)X(0)= 0"},
      {"TotalANum", "(1.88) + (0) + (0)≈ 1.88"},
      {"TotalBNum", "(0) + (0) + (0)= 0"},
      {"TotalANum2", "(1.88)"},
      {"TotalBNum2", "(0)"},
      {"TotalABText", "(1.88) - (0)"},
      {"TOTALText", "|A|≈ 1.88"},
      {"TotalAB", "|A|≈ 1.88"}}},
    // Sums of products of decimals, rounded from their exact values: the doubles' sums lie a few
    // units in the last place below the halves -0.045 and 0.275.
    {"a determinant of -0.045",
     {"0", "-1.5", "0", "-2.4", "1.5", "0.9", "0.3", "0", "-0.1"},
     false,
     {{"gb2f2Num", "(0.3)X(-1.5)X(0.9)≈ -0.41"},
      {"ib2d2Num", "(-0.1)X(-1.5)X(-2.4)= -0.36"},
      {"TotalANum", "(0) + (0) + (-0.41)≈ -0.41"},
      {"TotalBNum", "(0) + (0) + (-0.36)= -0.36"},
      {"TotalABText", "(-0.41) - (-0.36)"},
      {"TOTALText", "|A|≈ -0.05"},
      {"TotalAB", "|A|≈ -0.05"}}},
    {"a determinant of 0.275",
     {"2.4", "1.1", "1.3", "0", "1.1", "2.6", "-1.1", "0", "0.7"},
     false,
     {{"aeiNum", "(2.4)X(1.1)X(0.7)≈ 1.85"},
      {"gb2f2Num", "(-1.1)X(1.1)X(2.6)≈ -3.15"},
      {"cegNum", "(1.3)X(1.1)X(-1.1)≈ -1.57"},
      {"ib2d2Num", "(0.7)X(1.1)X(0)= 0"},
      {"TOTALText", "|A|≈ 0.28"}}},
    {"decimal-comma device, a determinant of -0.045",
     {"0", "-1.5", "0", "-2.4", "1.5", "0.9", "0.3", "0", "-0.1"},
     true,
     {{"TotalABText", "(-0,41) - (-0,36)"}, {"TOTALText", "|A|≈ -0,05"}}},
    {"zero matrix",
     {"0", "0", "0", "0", "0", "0", "0", "0", "0"},
     false,
     {{"a2Number", "0"},
      {"f2Number", "0"},
      {"aeiNum", "(0)X(0)X(0)= 0"},
      {"dhc2Num", "(0)X(0)X(0)= 0"},
      {"gb2f2Num", "(0)X(0)X(0)= 0"},
      {"cegNum", "(0)X(0)X(0)= 0"},
      {"fha2Num", "(0)X(0)X(0)= 0"},
      {"ib2d2Num", "(0)X(0)X(0)= 0"},
      {"TotalANum", "(0) + (0) + (0)= 0"},
      {"TotalBNum", "(0) + (0) + (0)= 0"},
      {"TotalANum2", "(0)"},
      {"TotalBNum2", "(0)"},
      {"TotalABText", "(0) - (0)"},
      {"TOTALText", "|A|= 0"},
      {"TotalAB", "|A|= 0"}}},
    {"letters count as 0",
     {"1", "abc", "3", "4", "5", "6", "7", "8", "9"},
     false,
     {{"b2Number", "0"},
      {"gb2f2Num", "(7)X(0)X(6)= 0"},
      {"ib2d2Num", "(9)X(0)X(4)= 0"},
      {"TotalANum", "(45) + (96) + (0)= 141"},
      {"TotalBNum", "(105) + (48) + (0)= 153"},
      {"TotalABText", "(141) - (153)"},
      {"TOTALText", "|A|= -12"}}},
    {"empty entry counts as 0",
     {"1", "2", "3", "4", "5", "6", "7", "8", ""},
     false,
     {{"aeiNum", "(1)X(5)X(0)= 0"},
      {"ib2d2Num", "(0)X(2)X(4)= 0"},
      {"TotalANum", "(0) + (96) + (84)= 180"},
      {"TotalBNum", "(105) + (48) + (0)= 153"},
      {"TotalABText", "(180) - (153)"},
      {"TOTALText", "|A|= 27"}}},
    // Entries are read in the invariant format whatever the device's; numbers are written in its.
    {"decimal-comma device",
     {"1.5", "0", "0", "0", "1.5", "0", "0", "0", "1.5"},
     true,
     {{"a2Number", "1,5"},
      {"aeiNum", "(1,5)X(1,5)X(1,5)≈ 3,38"},
      {"TotalANum", "(3,38) + (0) + (0)≈ 3,38"},
      {"TOTALText", "|A|≈ 3,38"},
      {"TotalAB", "|A|≈ 3,38"}}},
};

class WorkedExample : public ::testing::TestWithParam<WorkedCase> {};

// Solves one matrix from start to finish and compares the final texts. Labels absent from the
// case's map are not compared, but all copies, products, totals and bars must still be visible.
TEST_P(WorkedExample, EveryLabelEndsWithItsText) {
    const auto& c = GetParam();
    SarrusScreen s;
    // Set before loading, so the screen never runs under the other format.
    if (c.decimalComma) s.p.formats.setCurrent(platform::memory::decimalCommaFormat());
    s.load();
    ASSERT_TRUE(s.p.engine.unboundFields().empty());
    s.enter(c.entries);
    s.solve();
    // Well past the last step, at 1.4 s after the press.
    s.p.advance(2.0);
    for (const auto& [name, text] : c.labels) EXPECT_EQ(s.label(name).text(), text) << name;
    for (const auto& name : kCopies) EXPECT_TRUE(s.label(name).visible()) << name;
    for (const auto& name : kProducts) EXPECT_TRUE(s.label(name).visible()) << name;
    for (const auto& name : kTotals) EXPECT_TRUE(s.label(name).visible()) << name;
    for (const auto& name : kBars) EXPECT_TRUE(s.p.screen().picture(name)->visible()) << name;
    EXPECT_TRUE(s.p.errors.lines.empty());
}

// GoogleTest accepts only letters, digits and underscores in a parameter name, so "entries 1 to 9"
// becomes entries_1_to_9. Tags must stay different after this replacement, or the suite will not
// register.
INSTANTIATE_TEST_SUITE_P(Sarrus, WorkedExample, ::testing::ValuesIn(kWorkedCases), [](const auto& info) {
    std::string name = info.param.tag;
    // The cast to unsigned char below matters because isalnum is undefined for negative values,
    // which a plain char may hold.
    for (auto& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// Each step's first visible effect, and when it must appear.
struct Moment {
    const char* what;
    // Seconds after the press of solve.
    double at;
    // Asked on each frame until it first holds, so it must be false before its step runs.
    std::function<bool(const SarrusScreen&)> seen;
};

// Steps the clock a millisecond at a time and notes when each effect is first seen, then compares
// those times with the table.
TEST(SarrusTiming, EachStepAppearsAtItsMomentAndTheAdComesLast) {
    SarrusScreen s;
    s.load();
    // A known old text in the labels makes a later write visible, even for steps whose exact
    // result is not compared.
    for (const auto& name : kCopies) s.label(name).setText("old");
    for (const auto& name : kProducts) s.label(name).setText("old");
    for (const auto& name : kTotals) s.label(name).setText("old");
    s.enter({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // Past the first full-screen load, so that step 9 really shows the ad.
    s.p.advance(1.5);

    // The difference and the determinant line are written at 0.5 s and 0.6 s, before the products
    // and sums they come from, at 1.0 s to 1.2 s. Their values therefore cannot be taken from the
    // product labels.
    const std::vector<Moment> moments = {
        {"copies and bars shown", 0.0,
         [](const SarrusScreen& x) { return x.label("a2Number").isShown() && x.nodeActive("Steps"); }},
        {"total labels shown", 0.1, [](const SarrusScreen& x) { return x.label("TotalABText").isShown(); }},
        {"entries read", 0.3, [](const SarrusScreen& x) { return x.label("f2Number").text() == "6"; }},
        {"difference of the sums", 0.5,
         [](const SarrusScreen& x) { return x.label("TotalABText").text() == "(225) - (225)"; }},
        {"determinant line", 0.6, [](const SarrusScreen& x) { return x.label("TOTALText").text() == "|A|= 0"; }},
        {"products added", 1.0, [](const SarrusScreen& x) { return x.label("gb2f2Num").text() != "old"; }},
        {"products subtracted", 1.1, [](const SarrusScreen& x) { return x.label("ib2d2Num").text() != "old"; }},
        {"sums", 1.2, [](const SarrusScreen& x) { return x.label("TotalAB").text() == "|A|= 0"; }},
        {"full-screen ad", 1.4, [](const SarrusScreen& x) { return x.fullScreenRequests() == 1; }},
    };

    // Taken after the wait for the ad, so the moments count from the press and not from loading.
    const double t0 = s.p.clock.now();
    s.solve();
    // -1 marks an effect not seen yet. One that never appears keeps it and fails the lower bound
    // below, even for the step due at 0.0.
    std::vector<double> seenAt(moments.size(), -1);
    // Looks before stepping, so what the press does at once is recorded at time 0. The 2001 frames
    // cover two seconds, beyond the ad at 1.4 s.
    for (int frame = 0; frame <= 2000; ++frame) {
        for (std::size_t k = 0; k < moments.size(); ++k)
            if (seenAt[k] < 0 && moments[k].seen(s)) seenAt[k] = s.p.clock.now() - t0;
        s.p.step(0.001);
    }
    for (std::size_t k = 0; k < moments.size(); ++k) {
        SCOPED_TRACE(moments[k].what);
        // The tiny tolerance absorbs rounding in the summed clock; the 12 ms above allow for a few
        // frames of delay. A step may be slightly late but not early.
        EXPECT_GE(seenAt[k], moments[k].at - 1e-9);
        EXPECT_LT(seenAt[k], moments[k].at + 0.012);
    }
    EXPECT_EQ(s.fullScreenRequests(), 1);
    // Has to stop the test on null, since the next check dereferences the ad.
    ASSERT_NE(s.p.ads.shownAd(), nullptr);
    EXPECT_EQ(s.p.ads.shownAd()->unitId(), app::ads::AdUnitSettings::defaults().sarrusFullScreen);
}

// Calls Resolver without CanvasActivador. The copies are shown at once, but their texts stay as
// they were until the reading at 0.3 s, and the press itself makes no ad call.
TEST(SarrusTiming, ResolverAloneReadsNothingAndAsksForNoAd) {
    SarrusScreen s;
    s.load();
    s.enter({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    s.label("a2Number").setText("old");
    const auto callsBefore = s.p.ads.calls.size();
    s.p.call("CalculadoraSarrus.Resolver");
    EXPECT_EQ(s.label("a2Number").text(), "old");
    EXPECT_TRUE(s.label("a2Number").isShown());
    EXPECT_EQ(s.p.ads.calls.size(), callsBefore);
    // Stops at 1.35 s, just short of the ad step at 1.4 s; the further 0.1 s crosses it. Small
    // frames keep the clock from overshooting that gap.
    s.p.advance(1.35, 0.001);
    EXPECT_EQ(s.fullScreenRequests(), 0);
    s.p.advance(0.1, 0.001);
    EXPECT_EQ(s.fullScreenRequests(), 1);
}

TEST(SarrusTiming, AnAdStillLoadingIsLoggedAndTheSolutionStands) {
    SarrusScreen s;
    // Set before load() so that it applies to the ad loaded with the screen. At 5 s the ad is
    // still not ready when the solution asks for it.
    s.p.ads.loadDelay = 5.0;
    s.load();
    s.enter({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    s.solve();
    s.p.advance(2.0);
    // One entry in total: the request is made once and not repeated, and the ad is not shown later
    // in place of it.
    EXPECT_EQ(s.p.log.lines, std::vector<std::string>{"full screen ad not loaded"});
    EXPECT_EQ(s.p.ads.shownAd(), nullptr);
    EXPECT_EQ(s.label("TotalAB").text(), "|A|= 0");
}

// An edit of entry a, made editAt seconds after the press, with the two texts that show whether it
// was used.
struct EditCase {
    const char* tag;
    double editAt;
    const char* a2Number;
    const char* aeiNum;
};

// The entries are read 0.3 s after the press.
const EditCase kEditCases[] = {
    {"edit at 0.25 s is used", 0.25, "10", "(10)X(5)X(9)= 450"},
    {"edit at 0.29 s is used", 0.29, "10", "(10)X(5)X(9)= 450"},
    {"edit at 0.35 s comes too late", 0.35, "1", "(1)X(5)X(9)= 45"},
};

TEST(SarrusEdits, AnEditBeforeTheEntriesAreReadIsUsed) {
    for (const auto& c : kEditCases) {
        SCOPED_TRACE(c.tag);
        SarrusScreen s;
        s.load();
        s.enter({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
        s.solve();
        // Millisecond frames, because 0.29 s and the reading at 0.3 s are only 10 ms apart.
        s.p.advance(c.editAt, 0.001);
        // Typed only: the step reads the field itself.
        s.p.type("aText", "10");
        s.p.advance(2.0);
        EXPECT_EQ(s.label("a2Number").text(), c.a2Number);
        EXPECT_EQ(s.label("aeiNum").text(), c.aeiNum);
    }
}

// The two routines are told apart by their entries: the first would give 225 and 225, the second
// gives -2 and 59, hence -61.
TEST(SarrusRoutines, ASecondSolveEndsTheFirst) {
    SarrusScreen s;
    s.load();
    s.enter({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    s.solve();
    // The offset of 0.05 s puts the second reading at 0.35 s, against 0.30 s for the first.
    s.p.advance(0.05, 0.001);
    s.p.call("CalculadoraSarrus.Resolver");
    // After the first routine read the entries and before the second does.
    s.p.advance(0.27, 0.001);
    // Typed at 0.32 s, in the gap between the two readings, so the old numbers could only come
    // from the first routine.
    s.enter({"2", "-1", "3", "1", "4", "2", "5", "0", "1"});
    // Checked on each frame, not just at the end: a first routine still alive would write its
    // difference 0.05 s before the second one overwrites it, and the final texts would look right.
    for (int n = 0; n < 2000; ++n) {
        s.p.step(0.001);
        ASSERT_NE(s.label("TotalABText").text(), "(225) - (225)") << "the first solution wrote on";
        ASSERT_NE(s.label("aeiNum").text(), "(1)X(5)X(9)= 45");
    }
    EXPECT_EQ(s.label("TotalABText").text(), "(-2) - (59)");
    EXPECT_EQ(s.label("TotalANum").text(), "(8) + (0) + (-10)= -2");
    EXPECT_EQ(s.label("TOTALText").text(), "|A|= -61");
    EXPECT_EQ(s.label("TotalAB").text(), "|A|= -61");
    // A surviving first routine would also have asked for an ad of its own.
    EXPECT_EQ(s.fullScreenRequests(), 1);
}

TEST(SarrusRoutines, LeavingTheScreenEndsTheSolution) {
    SarrusScreen s;
    s.load();
    s.enter({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    s.solve();
    // Leaves before the entries are read at 0.3 s, so nearly all steps are still to come. The two
    // seconds on the other screen cover the time they would have run, and neither an ad nor an
    // error may appear.
    s.p.advance(0.2);
    s.p.load("Inicio");
    s.p.advance(2.0);
    EXPECT_EQ(s.fullScreenRequests(), 0);
    EXPECT_TRUE(s.p.errors.lines.empty());
}

TEST(SarrusFailures, WithoutSymbolDetTheRoutineStopsAfterShowingTheCopies) {
    SarrusScreen s({"CalculadoraSarrus", "AdManagerSarrus"});
    s.load();
    s.enter({"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    // Resolver is called directly because solve() would first call SymbolDet, which this screen
    // lacks. The error is reported during the press itself.
    s.p.call("CalculadoraSarrus.Resolver");
    ASSERT_EQ(s.p.errors.lines.size(), 1u);
    // Gives the later steps time to run if the routine had survived. The total labels, due at 0.1
    // s, stay hidden, the copies stay empty, and no second error is added.
    s.p.advance(2.0);
    for (const auto& name : kCopies) EXPECT_TRUE(s.label(name).isShown()) << name;
    EXPECT_FALSE(s.label("TotalABText").isShown());
    EXPECT_EQ(s.label("a2Number").text(), "");
    EXPECT_EQ(s.fullScreenRequests(), 0);
    EXPECT_EQ(s.p.errors.lines.size(), 1u);
}

// The ad request is the last step, so a screen without AdManagerSarrus must work out the solution
// in full: 60 + 0 - 1 = 59 and -2 - 59 = -61.
TEST(SarrusFailures, WithoutThePlacementOnlyTheLastStepFails) {
    SarrusScreen s({"CalculadoraSarrus", "SymbolDet"});
    s.load();
    s.enter({"2", "-1", "3", "1", "4", "2", "5", "0", "1"});
    s.p.call("CalculadoraSarrus.Resolver");
    // No error may show up to 1.35 s; the single one expected falls in the next 0.1 s, which
    // contains the ad step.
    s.p.advance(1.35, 0.001);
    EXPECT_TRUE(s.p.errors.lines.empty());
    s.p.advance(0.1, 0.001);
    EXPECT_EQ(s.p.errors.lines.size(), 1u);
    EXPECT_EQ(s.label("TotalBNum").text(), "(60) + (0) + (-1)= 59");
    EXPECT_EQ(s.label("TotalAB").text(), "|A|= -61");
}

}  // namespace
