// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <algorithm>
#include <cctype>

#include "app/ads/ad_managers.h"
#include "fractions_fixture.h"

namespace fractions_test {
namespace {

using platform::Color;

// Covers how the fractions screen behaves around a solution: its starting state, what choosing an
// operation changes, what a press on solve sets off, and what happens when a component is absent
// or doubled. Tests drive it through the shared fixture and read labels, the calculator and the
// platform's records of log lines, errors, ad calls and review calls. Those records grow during a
// test, so several tests count before and after a press. The colours here are the expected tints
// of the four operations, in the order of the choice list.
const Color kViolet{63 / 255.0f, 18 / 255.0f, 191 / 255.0f, 1.0f};
const Color kGreen{55 / 255.0f, 191 / 255.0f, 18 / 255.0f, 1.0f};
const Color kRed{191 / 255.0f, 18 / 255.0f, 18 / 255.0f, 1.0f};
const Color kMagenta{191 / 255.0f, 18 / 255.0f, 128 / 255.0f, 1.0f};

// A design whose operation sign and entry fields carry texts of their own before any code runs.
void designWithTexts(platform::memory::MemoryScreen& screen) {
    // Text, angle and colour differ from what any operation sets, so the test can tell which of
    // them the start overwrites and which it leaves.
    auto sign = screen.rootNode()->add("SimboloPrincipal")->carry<platform::memory::MemoryLabel>();
    sign->setText("?");
    sign->setRotation(12.0f);
    sign->setColor({0, 0, 0, 1});
    const std::pair<const char*, const char*> fields[] = {
        {"aText", "3"}, {"bText", "5"}, {"cText", "1"}, {"dText", "2"}};
    for (const auto& [name, value] : fields)
        screen.rootNode()->add(name)->carry<platform::memory::MemoryEntryField>()->setText(value);
    auto list = screen.rootNode()->add("Operacion")->carry<platform::memory::MemoryChoiceList>();
    // Any entry but the first would do: it makes the start's return to index 0 visible.
    list->setSelectedIndex(2);
}

TEST_F(FractionsScreen, StartTakesTheTextsAndColoursMultiplicationOnly) {
    // Added again under the same name before open(), so this design is used in place of the plain
    // one from SetUp().
    p.screens.add(kScreen, kComponents, designWithTexts);
    open();
    auto& sign = label("SimboloPrincipal");
    EXPECT_EQ(sign.text(), "?") << "the design's text stays";
    EXPECT_EQ(sign.rotation(), 12.0f) << "the design's angle stays";
    EXPECT_EQ(sign.color(), kViolet);
    EXPECT_EQ(p.screen().choiceList("Operacion")->selectedIndex(), 0);
    EXPECT_EQ(p.screen().choiceList("Operacion")->backgroundTint(), kViolet);
    EXPECT_EQ(calculator().operationType(), 0);
    EXPECT_EQ(calculator().solvePresses(), 0);
    for (const char* name : kSigns) EXPECT_FALSE(shown(name)) << name;

    // The texts the design started with are what a solve converts.
    solve();
    // The conversion happens 0.1 s after the press, so at 0.15 s the stored values are the new
    // ones. ActualizarNumeros wasn't called here: the start itself took the texts.
    p.advance(0.15, 0.001);
    const auto v = calculator().values();
    EXPECT_EQ(v.a, 3.0);
    EXPECT_EQ(v.b, 5.0);
    EXPECT_EQ(v.c, 1.0);
    EXPECT_EQ(v.d, 2.0);
}

TEST_F(FractionsScreen, TypingReachesTheSolutionOnlyThroughActualizarNumeros) {
    open();
    enter("2", "3", "9", "4");
    // Typed without the handler that enter() calls, so the calculator still holds "2" for a.
    p.type("aText", "7");
    solve();
    p.advance(0.15, 0.001);
    EXPECT_EQ(calculator().values().a, 2.0);
    p.call("CalculadoraFracciones.ActualizarNumeros");
    // Pressed while the first solution is still running; the new press takes over, and its
    // conversion reads the text captured just before.
    solve();
    p.advance(0.15, 0.001);
    EXPECT_EQ(calculator().values().a, 7.0);
}

struct OperationCase {
    const char* tag;
    int index;
    const char* sign;
    Color color;
    float rotation;
    friend void PrintTo(const OperationCase& c, std::ostream* os) { *os << c.tag; }
};

// Division is the one row with an angle: its sign is a "%" turned by -66.302. The 0.0f of the
// other rows shows that the turn is undone, since the test finishes a division first.
const OperationCase kOperations[] = {
    {"multiplication", 0, "x", kViolet, 0.0f},
    {"addition", 1, "+", kGreen, 0.0f},
    {"subtraction", 2, "-", kRed, 0.0f},
    {"division", 3, "%", kMagenta, -66.302f},
};

class OperationChoice : public FractionsScreen, public ::testing::WithParamInterface<OperationCase> {};

TEST_P(OperationChoice, SetsSignColourAngleAndEmptiesTheSolution) {
    const auto& c = GetParam();
    open();
    // A finished division first: every label written, every sign shown, the sign turned.
    work(kDivide, "2", "3", "4", "9");
    // Makes sure there is a solution to clear; on an empty screen the checks for empty labels and
    // hidden signs would prove nothing.
    ASSERT_EQ(text("mNumber"), "1.5");

    // In the division row this picks the operation already chosen, which must empty the solution
    // just the same.
    choose(c.index);
    auto& sign = label("SimboloPrincipal");
    EXPECT_EQ(sign.text(), c.sign);
    EXPECT_EQ(sign.color(), c.color);
    EXPECT_EQ(sign.rotation(), c.rotation);
    EXPECT_EQ(p.screen().choiceList("Operacion")->backgroundTint(), c.color);
    EXPECT_EQ(calculator().operationType(), c.index);
    for (const char* name : kValueLabels) EXPECT_EQ(text(name), "") << name;
    for (const char* name : kSigns) EXPECT_FALSE(shown(name)) << name;
    // Clearing affects the labels, while the calculator keeps the numbers of the finished 18/12 =
    // 1.5.
    EXPECT_EQ(calculator().values().m, 1.5) << "the stored values stay";
    EXPECT_FALSE(p.engine.hasRunningRoutines()) << "choosing never calculates";
}

// Tags are used as test names unchanged, so they must stay single words of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Fractions, OperationChoice, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(FractionsScreen, ColourComponentsAreTheBytesOver255) {
    open();
    choose(kDivide);
    const Color c = label("SimboloPrincipal").color();
    // The expected numbers are written out instead of taken from kMagenta, so a mistake in the
    // table can't confirm itself: 191/255 = 0.7490196, 18/255 = 0.0705882, 128/255 = 0.5019608.
    EXPECT_FLOAT_EQ(c.r, 0.7490196f);
    EXPECT_FLOAT_EQ(c.g, 0.07058824f);
    EXPECT_FLOAT_EQ(c.b, 0.5019608f);
    EXPECT_EQ(c.a, 1.0f);
}

TEST_F(FractionsScreen, EachOperationRunsItsOwnRoutine) {
    struct Row {
        Op op;
        const char* sumSign;
        const char* e;
    };
    // 3/4 and 1/6: e tells the four routines apart.
    const Row rows[] = {{kMultiply, "x", "3"}, {kAdd, "+", "18"}, {kSubtract, "-", "18"}, {kDivide, "x", "3"}};
    for (const auto& row : rows) {
        open();
        const auto steps = work(row.op, "3", "4", "1", "6");
        EXPECT_EQ(steps.back().sumSign, row.sumSign) << "operation " << row.op;
        EXPECT_EQ(steps.back().label("eNumber"), row.e) << "operation " << row.op;
        EXPECT_EQ(steps.back().label("hNumber"), row.op == kDivide ? "1" : "6") << "operation " << row.op;
    }
}

TEST_F(FractionsScreen, IndexOutsideTheListChangesNothing) {
    open();
    choose(kDivide);
    work(kDivide, "2", "3", "4", "9");
    // The values just before and just after the valid range 0 to 3, and one further out. The
    // handler must leave the finished division as it stands, with operation, sign, tint and
    // solution unchanged.
    for (int index : {-1, 4, 7}) {
        choose(index);
        EXPECT_EQ(calculator().operationType(), kDivide) << index;
        EXPECT_EQ(text("SimboloPrincipal"), "%") << index;
        EXPECT_EQ(label("SimboloPrincipal").rotation(), -66.302f) << index;
        EXPECT_EQ(label("SimboloPrincipal").color(), kMagenta) << index;
        EXPECT_EQ(p.screen().choiceList("Operacion")->backgroundTint(), kMagenta) << index;
        EXPECT_EQ(text("mNumber"), "1.5") << index;
        EXPECT_TRUE(shown("SimboloIgual4")) << index;
    }
}

// No solve happens in between, so the angle must be reset by the choice itself.
TEST_F(FractionsScreen, DivisionSignTurnsBackForTheNextOperation) {
    open();
    choose(kDivide);
    EXPECT_EQ(label("SimboloPrincipal").rotation(), -66.302f);
    choose(kAdd);
    EXPECT_EQ(label("SimboloPrincipal").rotation(), 0.0f);
}

TEST_F(FractionsScreen, PressingAgainStartsOnAnEmptyPage) {
    open();
    work(kMultiply, "2", "3", "9", "4");
    // Deliberately without choose(), which would clear the page too; here the press has to do it.
    enter("1", "2", "1", "3");
    solve();
    // Nothing of 2/3 x 9/4 stays beside the new values while they appear.
    for (const char* name : kSigns) EXPECT_FALSE(shown(name)) << name;
    for (const char* name : kValueLabels) EXPECT_EQ(text(name), "") << name;
    // Between e at 0.2 s and f at 0.3 s. The operation is still multiplication, so e repeats a =
    // 1.
    p.advance(0.25, 0.001);
    EXPECT_EQ(text("eNumber"), "1");
    EXPECT_EQ(text("iNumber"), "");
    EXPECT_EQ(text("mNumber"), "");
}

std::size_t count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), line));
}

std::size_t reviewClients(const std::vector<std::string>& calls) {
    // rfind with position 0 tests for a prefix, so whatever follows createClient in the recorded
    // call doesn't matter.
    return static_cast<std::size_t>(std::count_if(
        calls.begin(), calls.end(), [](const std::string& call) { return call.rfind("createClient", 0) == 0; }));
}

TEST_F(FractionsScreen, EveryPressAsksForTheAdAndTheFourthForTheReview) {
    open();
    choose(kAdd);
    enter("1", "2", "1", "3");
    const std::string showAd = "show " + app::ads::AdUnitSettings::defaults().fractionsFullScreen;
    std::size_t clientsBefore = 0;
    for (int press = 1; press <= 6; ++press) {
        // A press either shows the ad or logs that none is loaded. Which one depends on loading,
        // so the test adds the two counts and expects the sum to rise by exactly one.
        const auto logged = count(p.log.lines, "full screen ad not loaded");
        const auto shows = count(p.ads.calls, showAd);
        solve();
        EXPECT_EQ(count(p.log.lines, "full screen ad not loaded") + count(p.ads.calls, showAd), logged + shows + 1)
            << "press " << press;
        EXPECT_TRUE(calculator().hasRunningRoutines()) << "press " << press << " started a routine";
        // The loop runs on to a sixth press to show that the review is asked for at the fourth and
        // not again straight after it.
        EXPECT_EQ(reviewClients(p.review.calls), clientsBefore + (press == 4 ? 1 : 0)) << "press " << press;
        clientsBefore = reviewClients(p.review.calls);
        EXPECT_EQ(calculator().solvePresses(), press);
        // Outlasts the 1.3 s of an addition, so each solution is finished before the next press.
        p.advance(1.5);
        EXPECT_EQ(text("mNumber"), "0.83") << "press " << press << " solved";
        // A shown ad is closed so that the next press doesn't begin with it still open.
        if (auto* ad = p.ads.shownAd()) ad->close();
    }
    // Guards against a run in which the ad never loaded and the sums above were met by log lines
    // alone.
    EXPECT_GE(count(p.ads.calls, showAd), 1u) << "a loaded ad was shown";
}

TEST_F(FractionsScreen, FirstPressBeforeTheAdLoadedLogsIt) {
    open();
    solve();
    EXPECT_EQ(p.log.lines, std::vector<std::string>{"full screen ad not loaded"});
    EXPECT_EQ(p.ads.shownAd(), nullptr);
    // Gives the ad time to load, so the second press can show it.
    p.advance(1.5);
    solve();
    ASSERT_NE(p.ads.shownAd(), nullptr);
    EXPECT_EQ(p.ads.shownAd()->unitId(), app::ads::AdUnitSettings::defaults().fractionsFullScreen);
}

TEST_F(FractionsScreen, ANewVisitCountsPressesAfresh) {
    p.screens.add("Inicio", {"Scenes"});
    for (int visit = 1; visit <= 2; ++visit) {
        open();
        // The record of review calls spans both visits, so each visit is measured from its own
        // starting count.
        const auto before = reviewClients(p.review.calls);
        // The clock isn't advanced between presses: the fourth counts even though earlier
        // solutions haven't finished.
        for (int press = 1; press <= 4; ++press) solve();
        EXPECT_EQ(reviewClients(p.review.calls), before + 1) << "visit " << visit;
        p.call("Scenes.SceneBack");
    }
}

TEST_F(FractionsScreen, HeldBackKeyQuitsInTheFirstFrame) {
    // Without the navigation component, whose own check would quit too.
    p.screens.add(kScreen, {"CalculadoraFracciones", "SymbolController", "AdManagerFractions", "appreview"});
    // Held down since before the screen: no press happens in its first frame.
    p.screens.add("Elsewhere", {});
    p.load("Elsewhere");
    p.backKey.hold();
    // Uses up the frame in which the key goes down. When the fractions screen opens the key is
    // merely held, and loading alone must not quit; the following step does.
    p.step();
    open();
    EXPECT_FALSE(p.engine.hasQuit());
    p.step();
    EXPECT_TRUE(p.engine.hasQuit());
}

TEST_F(FractionsScreen, WithoutTheAdPlacementNothingIsSolved) {
    p.screens.add(kScreen, {"CalculadoraFracciones", "SymbolController", "appreview"});
    open();
    for (int press = 1; press <= 4; ++press) solve();
    // One error for each press. The press count stays 0 and the fourth press asks for no review,
    // so the ad request comes before counting, solving and the review.
    EXPECT_EQ(p.errors.lines.size(), 4u);
    EXPECT_FALSE(p.engine.hasRunningRoutines());
    EXPECT_EQ(calculator().solvePresses(), 0);
    EXPECT_EQ(reviewClients(p.review.calls), 0u);
}

TEST_F(FractionsScreen, WithoutTheSymbolsTheRoutineEndsAtItsFirstStep) {
    p.screens.add(kScreen, {"CalculadoraFracciones", "AdManagerFractions", "appreview"});
    open();
    enter("2", "3", "9", "4");
    solve();
    // The routine's first step runs inside the press, so its error is recorded before the clock
    // moves. Unlike an absent ad placement, this doesn't keep the press from being counted.
    EXPECT_EQ(p.errors.lines.size(), 1u);
    EXPECT_EQ(calculator().solvePresses(), 1) << "the press itself goes on";
    p.advance(1.5);
    for (const char* name : kValueLabels) EXPECT_EQ(text(name), "") << name;
}

TEST_F(FractionsScreen, ASecondSymbolControllerRemovesItself) {
    // One SymbolController stands before the calculator and one after it, and the calculator must
    // still find a working one.
    p.screens.add(kScreen,
                  {"SymbolController", "CalculadoraFracciones", "SymbolController", "AdManagerFractions", "appreview"});
    open();
    std::size_t live = 0;
    // Counts by isLive() instead of by list size, so a removed component that is still listed
    // isn't counted.
    for (const auto& component : p.engine.components())
        if (component->className() == app::fractions::SymbolController::kClassName && component->isLive()) ++live;
    EXPECT_EQ(live, 1u);
    ASSERT_TRUE(p.engine.instance<app::fractions::SymbolController>().alive());
    // A full addition shows that the remaining controller does its work: 5/6 gives 0.83 and no
    // error is recorded.
    const auto steps = work(kAdd, "1", "2", "1", "3");
    EXPECT_EQ(steps.back().label("mNumber"), "0.83");
    EXPECT_TRUE(p.errors.lines.empty());
}

}  // namespace
}  // namespace fractions_test
