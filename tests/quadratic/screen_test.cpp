// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <array>
#include <optional>

#include "quadratic_fixture.h"

namespace quadratic_test {
namespace {

constexpr std::array<const char*, 16> kHiddenAtStart{"SegundaParte", "TerceraParte", "CuartaParte", "QuintaParte",
                                                     "SextaParte",   "Raiz1",        "Raiz2",       "Raiz3",
                                                     "Raiz4",        "Raiz5",        "Raiz6",       "Slide1",
                                                     "Slide2",       "OneSolution",  "NoSolution",  "AEqualNull"};

TEST_F(QuadraticScreen, OpensWithEveryPanelSignAndMessageHidden) {
    open();
    for (const char* name : kHiddenAtStart) EXPECT_FALSE(shown(name)) << name;
}

TEST_F(QuadraticScreen, FieldsNeverEditedGiveTheAZeroMessage) {
    open();
    solve();
    EXPECT_TRUE(shown("AEqualNull"));
    EXPECT_FALSE(calculator().hasRunningRoutines());
    EXPECT_EQ(adShowRequests(), 0);
    EXPECT_EQ(calculator().solvePresses(), 1);
}

TEST_F(QuadraticScreen, AZeroAfterASolutionHidesItButKeepsTheResults) {
    open();
    enter("1", "4", "-8");
    solveAndFinish();
    toggle();
    enter("0", "4", "-8");
    solve();
    EXPECT_FALSE(calculator().hasRunningRoutines());
    for (const char* name : kHiddenAtStart) EXPECT_EQ(shown(name), std::string_view(name) == "AEqualNull") << name;
    EXPECT_TRUE(shown("Result1"));
    EXPECT_TRUE(shown("Result2"));
    EXPECT_EQ(text("Result1"), "1.46");
    EXPECT_EQ(text("Result2"), "-5.46");
    EXPECT_EQ(adShowRequests(), 1);
}

// The fifth press of a visit asks for the review instead of solving, whatever a is.
class FifthPress : public QuadraticScreen, public ::testing::WithParamInterface<const char*> {};

TEST_P(FifthPress, AsksForTheReviewOnceInsteadOfSolving) {
    open();
    const char* firstFour[] = {"1", "0", "2", "1"};
    for (const char* a : firstFour) {
        enter(a, "-5", "6");
        solveAndFinish();
    }
    EXPECT_EQ(reviewsAsked(), 0);
    const int adsBefore = adShowRequests();
    const std::string discriminant = text("hNumber");

    enter(GetParam(), "1", "1");
    solve();
    EXPECT_EQ(reviewsAsked(), 1);
    EXPECT_EQ(adShowRequests(), adsBefore);
    EXPECT_FALSE(calculator().hasRunningRoutines());
    for (const char* name : {"SegundaParte", "TerceraParte", "CuartaParte", "QuintaParte", "SextaParte"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_FALSE(shown("AEqualNull")) << "no a = 0 message on the review turn";
    p.advance(2.5);
    EXPECT_EQ(text("hNumber"), discriminant) << "nothing solved";

    // The sixth and later presses solve again and never ask again.
    for (int press = 6; press <= 12; ++press) {
        enter("1", "1", "1");
        EXPECT_NEAR(solveAndFinish(), 1.2, 1e-3) << "press " << press;
        EXPECT_EQ(text("hNumber"), "-3") << "press " << press;
    }
    EXPECT_EQ(reviewsAsked(), 1);
    EXPECT_EQ(adShowRequests(), adsBefore + 7);
}

INSTANTIATE_TEST_SUITE_P(Quadratic, FifthPress, ::testing::Values("1", "0"),
                         [](const auto& info) { return std::string("a_") + info.param; });

TEST_F(QuadraticScreen, NewVisitCountsItsPressesAfresh) {
    open();
    for (int press = 1; press <= 3; ++press) solve();
    open();
    for (int press = 1; press <= 4; ++press) solve();
    EXPECT_EQ(reviewsAsked(), 0);
    solve();
    EXPECT_EQ(reviewsAsked(), 1);
}

// Two engines in one process, each on its own quadratic screen: neither removes the other's
// components, and a solve on one shows its working on its own screen only.
TEST_F(QuadraticScreen, TwoEnginesInOneProcessKeepTheirSingleInstancesApart) {
    open();
    platform::memory::MemoryPlatform other{app::components()};
    other.screens.add(kScreen, kComponents, buildPanels);
    other.load(kScreen);
    EXPECT_EQ(p.engine.components().size(), kComponents.size());
    EXPECT_EQ(other.engine.components().size(), kComponents.size());

    for (const auto& [field, value] : {std::pair{"aText", "1"}, {"bText", "-5"}, {"cText", "6"}}) {
        other.type(field, value);
        other.call("CalculadoraSegundoGrado.Actualizar");
    }
    other.call("CalculadoraSegundoGrado.AplicarEcuacion");
    other.advance(3);
    EXPECT_TRUE(other.screen().panel("SegundaParte")->isShown());
    EXPECT_TRUE(other.screen().panel("QuintaParte")->isShown());
    EXPECT_TRUE(other.errors.lines.empty());
    for (const char* name : kHiddenAtStart) EXPECT_FALSE(shown(name)) << name;

    enter("1", "1", "1");
    solve();
    p.advance(3);
    EXPECT_TRUE(shown("NoSolution"));
    EXPECT_FALSE(other.screen().label("NoSolution")->isShown());
    EXPECT_TRUE(p.errors.lines.empty());
}

// The results toggle after one or more solves: what it hides, and what it brings back.
struct ToggleCase {
    const char* tag;
    std::vector<std::array<const char*, 3>> solves;
    bool rootSignsBack;  // the last solution with roots had two irrational roots
    bool barsBack;       // the last solution left its fraction bars
};

const ToggleCase kToggles[] = {
    {"rational", {{"1", "-5", "6"}}, false, true},
    {"radical over 2a", {{"2", "4", "-1"}}, true, true},
    {"radical without denominator", {{"1", "2", "-1"}}, true, false},
    {"double root", {{"1", "-2", "1"}}, false, true},
    // No real root leaves the last roots' kind in force; bars come back since each solve starts without.
    {"no root after radical", {{"1", "2", "-1"}, {"1", "1", "1"}}, true, true},
    {"no root after rational", {{"1", "-5", "6"}, {"1", "1", "1"}}, false, true},
};

class Toggle : public QuadraticScreen, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(Toggle, FirstPressShowsTheNumbersSecondTheWrittenForm) {
    const auto& c = GetParam();
    open();
    for (const auto& [a, b, cc] : c.solves) {
        enter(a, b, cc);
        solveAndFinish();
    }
    const bool outerSigns = shown("Raiz1");

    toggle();
    EXPECT_TRUE(calculator().Results);
    for (const char* name : {"kNumber", "kNumber2", "mNumber", "mNumber2", "Slide1", "Slide2", "Raiz3", "Raiz6"})
        EXPECT_FALSE(shown(name)) << "bare results: " << name;
    EXPECT_TRUE(shown("Result1"));
    EXPECT_TRUE(shown("Result2"));
    EXPECT_EQ(shown("Raiz1"), outerSigns) << "the toggle leaves the other root signs";

    for (int round = 0; round < 2; ++round) {
        toggle();
        EXPECT_FALSE(calculator().Results);
        for (const char* name : {"kNumber", "kNumber2", "mNumber", "mNumber2"})
            EXPECT_TRUE(shown(name)) << "written form: " << name;
        EXPECT_EQ(shown("Raiz3"), c.rootSignsBack);
        EXPECT_EQ(shown("Raiz6"), c.rootSignsBack);
        EXPECT_EQ(shown("Slide1"), c.barsBack);
        EXPECT_EQ(shown("Slide2"), c.barsBack);
        EXPECT_FALSE(shown("Result1"));
        EXPECT_FALSE(shown("Result2"));
        toggle();
        EXPECT_TRUE(shown("Result1")) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Quadratic, Toggle, ::testing::ValuesIn(kToggles),
                         [](const auto& info) { return caseName(info.param.tag); });

TEST_F(QuadraticScreen, EverySolveStartsOnTheWrittenForm) {
    open();
    enter("1", "-5", "6");
    solveAndFinish();
    toggle();
    enter("1", "4", "-8");
    solve();
    EXPECT_FALSE(calculator().Results);
    EXPECT_FALSE(shown("Result1")) << "the routine's first step hides the numbers";
    solveAndFinish();
    toggle();
    EXPECT_TRUE(shown("Result1")) << "the first toggle after a solve shows the numbers";
    EXPECT_EQ(text("Result1"), "1.46");
}

// Nothing is cleared between solves beyond what the steps overwrite or hide.
TEST_F(QuadraticScreen, DoubleRootAfterTwoRootsKeepsTheSecondRoot) {
    open();
    enter("1", "-5", "6");
    solveAndFinish();
    enter("1", "-2", "1");
    solveAndFinish();
    EXPECT_EQ(text("kNumber"), "1");
    EXPECT_EQ(text("kNumber2"), "");
    EXPECT_EQ(text("Result1"), "1");
    EXPECT_EQ(text("mNumber"), "   2");
    EXPECT_EQ(text("mNumber2"), "1");
    EXPECT_EQ(text("Result2"), "2");
    EXPECT_EQ(text("lNumber"), "4");
    EXPECT_TRUE(shown("mNumber")) << "shown by the first solution, hidden by nothing since";
    EXPECT_FALSE(shown("SextaParte"));
}

TEST_F(QuadraticScreen, EnterMovesFromFieldToField) {
    open();
    p.call("CalculadoraSegundoGrado.Selecte");
    EXPECT_TRUE(p.screen().entryField("bText")->hasFocus());
    p.call("CalculadoraSegundoGrado.Selecte2");
    EXPECT_TRUE(p.screen().entryField("cText")->hasFocus());
}

// The focus is the screen's own: a fresh visit starts with none, and another screen that
// takes the focus (here on a second platform) leaves this one's where it is.
TEST_F(QuadraticScreen, TheFocusBelongsToItsScreen) {
    const char* const fields[] = {"aText", "bText", "cText"};
    open();
    p.call("CalculadoraSegundoGrado.Selecte");
    ASSERT_TRUE(p.screen().entryField("bText")->hasFocus());
    open();
    for (const char* field : fields) EXPECT_FALSE(p.screen().entryField(field)->hasFocus()) << field;

    p.call("CalculadoraSegundoGrado.Selecte");
    platform::memory::MemoryPlatform other{app::components()};
    other.screens.add(kScreen, kComponents, buildPanels);
    other.load(kScreen);
    other.call("CalculadoraSegundoGrado.Selecte2");
    EXPECT_TRUE(p.screen().entryField("bText")->hasFocus());
    EXPECT_TRUE(other.screen().entryField("cText")->hasFocus());
    EXPECT_FALSE(other.screen().entryField("bText")->hasFocus());
}

// Without Scenes, so that only the controller's own check can quit.
TEST_F(QuadraticScreen, BackKeyHeldAtStartQuitsInTheFirstFrame) {
    p.screens.add("QuadraticOnly",
                  {"CalculadoraSegundoGrado", "SymbolControllerSegundoGrado", "AdManagerQuindel", "appreview"});
    p.load("QuadraticOnly");
    p.advance(0.5);
    EXPECT_FALSE(p.engine.hasQuit());
    p.backKey.hold();
    p.load("QuadraticOnly");
    p.step();
    EXPECT_TRUE(p.engine.hasQuit());
}

// A screen that lacks a component the press calls through its single instance.
struct MissingCase {
    const char* tag;
    const char* missing;
    const char* a;
    int pressesCounted;  // the press is counted only when it got past the failing call
    bool substituted;    // the routine wrote the substituted coefficients
};

const MissingCase kMissing[] = {
    {"no companion with a = 0", "SymbolControllerSegundoGrado", "0", 0, false},
    {"no companion with a = 1 ends the routine at once", "SymbolControllerSegundoGrado", "1", 1, false},
    {"no ad placement starts no routine", "AdManagerQuindel", "1", 0, false},
    {"no review prompt still solves", "appreview", "1", 1, true},
};

class MissingInstance : public QuadraticScreen, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingInstance, EndsThePressAtTheCallAndTheAppGoesOn) {
    const auto& c = GetParam();
    std::vector<std::string> components;
    for (const auto& name : kComponents)
        if (name != c.missing) components.push_back(name);
    p.screens.add("Incomplete", components, buildPanels);
    p.load("Incomplete");
    enter(c.a, "-5", "6");
    solve();
    p.advance(2.5);
    EXPECT_EQ(calculator().solvePresses(), c.pressesCounted);
    EXPECT_EQ(text("aNumber2") == "1", c.substituted);
    EXPECT_EQ(p.errors.lines.empty(), c.substituted) << "reported on the error channel";
    EXPECT_TRUE(p.log.lines.empty() || p.log.lines == std::vector<std::string>{"full screen ad not loaded"});
    EXPECT_FALSE(p.engine.hasQuit());
}

INSTANTIATE_TEST_SUITE_P(Quadratic, MissingInstance, ::testing::ValuesIn(kMissing),
                         [](const auto& info) { return caseName(info.param.tag); });

// Without the review prompt the fifth press fails before it is counted, so every later
// press is the review turn again and nothing is solved any more on that visit.
TEST_F(QuadraticScreen, WithoutTheReviewPromptTheFifthPressRepeats) {
    std::vector<std::string> components;
    for (const auto& name : kComponents)
        if (name != "appreview") components.push_back(name);
    p.screens.add("NoReview", components, buildPanels);
    p.load("NoReview");
    for (int press = 1; press <= 4; ++press) solve();
    enter("1", "-5", "6");
    for (int press = 5; press <= 7; ++press) {
        solve();
        p.advance(2.5);
        EXPECT_EQ(calculator().solvePresses(), 4) << "press " << press;
        EXPECT_FALSE(shown("SegundaParte")) << "press " << press;
    }
}

}  // namespace
}  // namespace quadratic_test
