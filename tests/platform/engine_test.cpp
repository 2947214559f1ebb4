// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include "app/registry.h"
#include "app/shell/scenes.h"
#include "platform/memory/memory_platform.h"

namespace {

using platform::memory::MemoryPlatform;
using platform::memory::MemoryScreen;

// A small component that exercises the engine the way the calculators do.
class Probe : public platform::Component {
public:
    PASO_COMPONENT(Probe)
    static inline int createdCount = 0;

    platform::Ref<platform::Label> Out;
    // Using an empty reference throws, and the operations below write through this one to end a
    // handler or a step halfway.
    platform::Ref<platform::Label> Unset;
    int counter = 0;
    // Off in a fresh instance, so a test has to set it after the load that creates the component.
    bool quitOnPress = false;
    // A member, so that this reference to the ad outlasts the handler that creates it; the closed
    // handler runs long after that one has returned.
    std::shared_ptr<platform::FullScreenAd> ad;

    void declare(platform::Declaration& d) override {
        // Fields are bound by name to the elements of the screen, and operations are what
        // p.call("Probe.X") reaches.
        d.field(PASO_FIELD(Out))
            .field(PASO_FIELD(Unset))
            .operation(PASO_OPERATION(Count))
            .operation("Steps", [this] { startRoutine(Steps("a")); })
            .operation("StepsB", [this] { startRoutine(Steps("b")); })
            .operation("Broken",
                       [this] {
                           // The first write takes effect, the second throws on the empty
                           // reference, and the third is not reached, so "before" stays.
                           Out->setText("before");
                           Unset->setText("never");
                           Out->setText("after");
                       })
            .operation("BrokenStep", [this] { startRoutine(BrokenStep()); })
            .operation("LeaveAndWrite",
                       [this] {
                           loadScreen("Other");
                           // Still on the old screen until this handler returns.
                           Out->setText("written after asking to leave");
                       })
            .operation("Reload", [this] { loadScreen("Main"); })
            .operation("StepsThenLeave",
                       [this] {
                           // Both routines start at the same moment and first wait 0.1 s, so they
                           // fall due together. The one that leaves is started first; "other2" on
                           // the old label would show that the second still ran after the load was
                           // asked for.
                           startRoutine(LeaveInAStep());
                           startRoutine(Steps("other"));
                       })
            .operation("GroupedA", [this] { startRoutine(Steps("a"), 1); })
            .operation("RestartGrouped",
                       [this] {
                           // Ending comes first, because the new routine joins the same group 1
                           // and would otherwise be ended along with the old one.
                           endRoutines(1);
                           startRoutine(Steps("b"), 1);
                       })
            .operation("EndsItself", [this] { startRoutine(EndsItsOwnGroup(), 2); })
            .operation("PresentNamed",
                       [this] {
                           // The first two steps have no wait and run inside the call. The third
                           // comes 0.1 s later, so the working is moved into shared ownership to
                           // outlast this handler.
                           platform::Working w;
                           w.write("Out", "declared").show("Named");
                           w.after(0.1f).write("Named", "found by name");
                           present(std::make_shared<const platform::Working>(std::move(w)));
                       })
            .operation("Rotate", [this] { display().setOrientation(platform::ScreenOrientation::LandscapeLeft); })
            .operation("LeaveWhenTheAdCloses", [this] {
                ad = adService().createFullScreenAd("probe");
                // The closed handler asks for a load, writes to the screen it is still on, and
                // then fails on the empty reference. One run thus shows both that the load waits
                // and that the error is caught.
                ad->subscribeClosed([this] {
                    loadScreen("Other");
                    Out->setText("written after asking to leave");
                    Unset->setText("never");
                });
                ad->load({});
            });
    }
    void Count() { ++counter; }
    // "Named" is no field: it is found by name, as a screen's start finds some labels.
    std::shared_ptr<platform::Element> workingElement(std::string_view name) const override {
        if (name == "Named") {
            auto node = find("Named");
            // A missing node and a node without a label both give null, which ends the reveal with
            // a null-reference error.
            return node ? node->label().lock() : nullptr;
        }
        // Other names, such as "Out", still go through the base class; without this call the
        // declared fields would be out of a working's reach.
        return Component::workingElement(name);
    }
    void created() override {
        // Counted before registering, so a second copy that removes itself is counted too.
        ++createdCount;
        registerSingleInstance();
    }
    void frame() override {
        // Asks for a press in this very frame, not for a key that is held; a key that went down on
        // an earlier screen does not quit.
        if (quitOnPress && backKey().pressedThisFrame()) quitApp();
    }

    // The tag is taken by value because a coroutine keeps its parameters in its own frame; a
    // reference to the caller's temporary would dangle after the first wait. Started at 0 with
    // "a", it writes a1 at once, a2 at 0.1 s and a3 at 0.4 s.
    platform::StepRoutine Steps(std::string tag) {
        Out->setText(tag + "1");
        co_await platform::wait(0.1f);
        Out->setText(tag + "2");
        co_await platform::wait(0.3f);
        Out->setText(tag + "3");
    }
    // Ends group 2 from inside, so it has to be started in that group. The running step goes on to
    // its next wait, and the routine is not resumed from there.
    platform::StepRoutine EndsItsOwnGroup() {
        Out->setText("e1");
        co_await platform::wait(0.1f);
        endRoutines(2);
        Out->setText("e2, ended but finishing its step");
        co_await platform::wait(0.1f);
        Out->setText("never");
    }
    // Waits first, so that the load is asked for by a resumed step and not by the handler that
    // started the routine.
    platform::StepRoutine LeaveInAStep() {
        co_await platform::wait(0.1f);
        loadScreen("Other");
        Out->setText("left");
    }
    // Fails only after a wait, so the error arises while the engine resumes the routine and not
    // inside the call.
    platform::StepRoutine BrokenStep() {
        Out->setText("step1");
        co_await platform::wait(0.1f);
        Out->setText("step2");
        Unset->setText("never");
        Out->setText("step3");
    }
};

const platform::ComponentRegistry& registry() {
    // Built once and shared by the tests of this file. The app's own components are registered
    // too, since the screens here also use Scenes and Fire.
    static const platform::ComponentRegistry r = [] {
        platform::ComponentRegistry reg;
        app::registerComponents(reg);
        reg.add<Probe>();
        return reg;
    }();
    return r;
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        // No element named Unset: the design leaves that reference empty.
        p.screens.add(
            "Main", {"Probe"},
            [](MemoryScreen& s) { s.rootNode()->add("Out")->carry<platform::memory::MemoryLabel>(); }, false);
        p.screens.add(
            "WithNamed", {"Probe"},
            [](MemoryScreen& s) {
                s.rootNode()->add("Out")->carry<platform::memory::MemoryLabel>();
                s.rootNode()->add("Named")->carry<platform::memory::MemoryLabel>();
            },
            false);
        // Lists the component twice, so that two copies are created in one load.
        p.screens.add(
            "Twice", {"Probe", "Probe"},
            [](MemoryScreen& s) { s.rootNode()->add("Out")->carry<platform::memory::MemoryLabel>(); }, false);
        // These screens carry no Probe, so loading one of them destroys the instance that was
        // there.
        p.screens.add("Other", {"Scenes"});
        p.screens.add("Inicio", {"Scenes"});
    }
    // Looks the label up on the current screen at each call. A test that leaves the screen keeps a
    // pointer to the old label instead.
    std::string out() { return p.screen().label("Out")->text(); }
    MemoryPlatform p{registry()};
};

TEST_F(EngineTest, SecondCopyOfASingleInstanceRemovesItselfAndCallsReachTheFirst) {
    Probe::createdCount = 0;
    p.load("Twice");
    EXPECT_EQ(Probe::createdCount, 2);
    ASSERT_EQ(p.engine.components().size(), 1u);
    // The copy found by type has to be the one left on the screen, or the call below would count
    // on a component that is gone.
    EXPECT_EQ(p.engine.instance<Probe>().get(), p.engine.components()[0].get());
    p.call("Probe.Count");
    EXPECT_EQ(p.engine.instance<Probe>()->counter, 1);
}

TEST_F(EngineTest, ReloadCreatesFreshComponentsAndADestroyedInstanceThrows) {
    p.load("Main");
    p.call("Probe.Count");
    auto first = p.engine.instance<Probe>().lock();
    ASSERT_TRUE(first);
    // A strong reference held by the test would keep the old instance alive and hide whether the
    // engine lets go of it.
    first.reset();
    p.load("Other");
    EXPECT_FALSE(p.engine.instance<Probe>().alive());
    // The reference found by type is empty now, and using it throws instead of touching a
    // destroyed object.
    EXPECT_THROW(p.engine.instance<Probe>()->Count(), platform::NullReferenceError);
    p.load("Main");
    ASSERT_TRUE(p.engine.instance<Probe>().alive());
    EXPECT_EQ(p.engine.instance<Probe>()->counter, 0);
}

TEST_F(EngineTest, AComponentThatReloadsItsOwnScreenIsReplacedByAFreshInstance) {
    p.load("Main");
    p.call("Probe.Count");
    p.call("Probe.Reload");
    ASSERT_EQ(p.engine.components().size(), 1u);
    EXPECT_EQ(p.engine.instance<Probe>().get(), p.engine.components()[0].get());
    // The count of 1 belonged to the old instance; 0 shows that a new one took its place and the
    // old one was not started again.
    EXPECT_EQ(p.engine.instance<Probe>()->counter, 0);
}

TEST_F(EngineTest, NullReferenceEndsOnlyItsOwnHandlerAndEarlierEffectsStay) {
    p.load("Main");
    p.call("Probe.Broken");
    EXPECT_EQ(out(), "before");
    ASSERT_EQ(p.errors.lines.size(), 1u);
    // The component itself survives the failed handler and still takes calls.
    p.call("Probe.Count");
    EXPECT_EQ(p.engine.instance<Probe>()->counter, 1);
    // The entry gives the component, the field and its type, which points to the missing element.
    EXPECT_EQ(p.engine.unboundFields(), std::vector<std::string>{"Probe.Unset (Label)"});
}

TEST_F(EngineTest, NullReferenceInAStepEndsThatRoutineOnly) {
    p.load("Main");
    p.call("Probe.BrokenStep");
    EXPECT_EQ(out(), "step1");
    p.advance(0.2);
    EXPECT_EQ(out(), "step2");
    EXPECT_EQ(p.errors.lines.size(), 1u);
    EXPECT_FALSE(p.engine.hasRunningRoutines());
    // A failed routine leaves nothing behind that would stop a new one on the same component.
    p.call("Probe.Steps");
    EXPECT_EQ(out(), "a1");
}

// The platform raises an ad's closed handlers as the engine runs handlers: the load the
// handler asks for waits until it returns, and its null-reference error is reported.
TEST_F(EngineTest, AnAdClosedHandlerRunsAsAHandler) {
    p.load("Main");
    p.call("Probe.LeaveWhenTheAdCloses");
    p.advance(1.1);
    auto& ad = *p.ads.fullScreenAds.at(0);
    ad.show();
    ASSERT_TRUE(ad.isShowing());
    // The error of the closed handler has to end in the log; it must not come out through close().
    EXPECT_NO_THROW(ad.close());
    EXPECT_EQ(p.engine.currentScreenName(), "Other");
    // One error only: the write to Out succeeded because the old screen was still there, and the
    // write to Unset failed.
    ASSERT_EQ(p.errors.lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(p.errors.lines[0].rfind("handler: ", 0), 0u) << p.errors.lines[0];
}

TEST_F(EngineTest, FirstStepRunsInsideTheCallAndLaterStepsAfterTheirWaits) {
    p.load("Main");
    p.call("Probe.Steps");
    EXPECT_EQ(out(), "a1");
    // Steps of 0.001 s bring the clock to 0.099 s, just short of the wait, and the next three to
    // 0.102 s, just past it.
    p.advance(0.099, 0.001);
    EXPECT_EQ(out(), "a1");
    p.advance(0.003, 0.001);
    EXPECT_EQ(out(), "a2");
    p.advance(0.5);
    EXPECT_EQ(out(), "a3");
    EXPECT_FALSE(p.engine.hasRunningRoutines());
    // With no routine waiting there is no time to wake for, so the engine can stay idle.
    EXPECT_FALSE(p.engine.nextWakeTime().has_value());
}

TEST_F(EngineTest, WaitsAreNeverShorterThanStatedUnderUnevenFrames) {
    p.load("Main");
    p.call("Probe.Steps");
    const double pressed = p.clock.now();
    // The frames add up to 0.4028 s. The fifth ends at 0.1011 s and is the first past 0.1, so a2
    // appears there; a3 follows at 0.4028 s, 0.3017 s later.
    const double frames[] = {0.03, 0.002, 0.05, 0.0151, 0.004, 0.09, 0.0007, 0.2, 0.011};
    std::optional<double> sawA2, sawA3;
    // The bound on the rounds ends the loop even if a3 does not appear.
    for (int round = 0; round < 10 && !sawA3; ++round) {
        for (double dt : frames) {
            p.step(dt);
            if (!sawA2 && out() == "a2") sawA2 = p.clock.now() - pressed;
            if (!sawA3 && out() == "a3") sawA3 = p.clock.now() - pressed;
        }
    }
    ASSERT_TRUE(sawA2 && sawA3);
    // Compared with the float that wait() was given, since 0.1f is slightly more than the double
    // 0.1.
    EXPECT_GE(*sawA2, static_cast<double>(0.1f));
    EXPECT_GE(*sawA3 - *sawA2, static_cast<double>(0.3f));
}

TEST_F(EngineTest, TwoRoutinesOfOneKindInterleave) {
    p.load("Main");
    p.call("Probe.Steps");
    p.advance(0.05, 0.001);
    p.call("Probe.StepsB");
    EXPECT_EQ(out(), "b1");
    p.advance(0.06, 0.001);  // a reaches its second step, b not yet
    EXPECT_EQ(out(), "a2");
    p.advance(0.05, 0.001);
    EXPECT_EQ(out(), "b2");
    // The clock reaches 0.46 s: a3 was due at 0.4 and b3 at 0.45, so b3 is the last text written.
    p.advance(0.3, 0.001);
    EXPECT_EQ(out(), "b3");
}

TEST_F(EngineTest, EndingAGroupStopsItsRoutinesAndNoOther) {
    p.load("Main");
    p.call("Probe.GroupedA");
    p.call("Probe.Steps");  // ungrouped: it runs on
    p.advance(0.15, 0.001);
    EXPECT_EQ(out(), "a2");
    p.call("Probe.RestartGrouped");
    EXPECT_EQ(out(), "b1");
    std::vector<std::string> seen;
    // Watches from 0.15 to 0.75 s and notes only changes of text. The restarted group began at
    // 0.15, so b2 is due at 0.25 and b3 at 0.55, with the ungrouped a3 between them at 0.4.
    for (int n = 0; n < 600; ++n) {
        p.step(0.001);
        if (seen.empty() || seen.back() != out()) seen.push_back(out());
    }
    // The ungrouped a3 at 0.4 s, then b2 and b3 of the restarted group; no a3 of the ended one.
    EXPECT_EQ(seen, (std::vector<std::string>{"b1", "b2", "a3", "b3"}));
    EXPECT_FALSE(p.engine.hasRunningRoutines());
}

TEST_F(EngineTest, ARoutineThatEndsItsOwnGroupFinishesTheStepAndNothingMore) {
    p.load("Main");
    p.call("Probe.EndsItself");
    p.advance(0.15, 0.001);
    EXPECT_EQ(out(), "e2, ended but finishing its step");
    // The routine counts as ended as soon as its step is over, although its body has a second wait
    // left.
    EXPECT_FALSE(p.engine.hasRunningRoutines());
    // Goes well past 0.2 s, when the text "never" would have been written.
    p.advance(0.5);
    EXPECT_EQ(out(), "e2, ended but finishing its step");
}

TEST_F(EngineTest, ARoutineWhoseScreenIsLeftWritesNothingAfterwards) {
    p.load("Main");
    p.call("Probe.Steps");
    auto keep = p.screen().rootNode();  // keeps the old tree alive to look at it
    // A plain pointer, valid after the load only because the root node above is kept.
    auto* old = p.screen().label("Out");
    p.load("Other");
    // Longer than the 0.4 s the routine needed, so both of its remaining writes would have
    // happened by now.
    p.advance(1.0);
    EXPECT_EQ(old->text(), "a1");
    EXPECT_FALSE(p.engine.hasRunningRoutines());
}

TEST_F(EngineTest, LoadingIsDeferredUntilTheRunningHandlerReturns) {
    p.load("Main");
    auto keep = p.screen().rootNode();
    auto* old = p.screen().label("Out");
    p.call("Probe.LeaveAndWrite");
    EXPECT_EQ(old->text(), "written after asking to leave");
    // A load made at once would have destroyed the label under the handler and left an error here.
    EXPECT_TRUE(p.errors.lines.empty());
    EXPECT_EQ(p.engine.currentScreenName(), "Other");
}

TEST_F(EngineTest, AStepThatLoadsAScreenFinishesAndNothingOfItsScreenRunsAfter) {
    p.load("Main");
    auto keep = p.screen().rootNode();
    auto* old = p.screen().label("Out");
    p.call("Probe.StepsThenLeave");
    p.advance(0.2);
    EXPECT_EQ(p.engine.currentScreenName(), "Other");
    EXPECT_EQ(old->text(), "left") << "the step runs to its end before the load";
    p.advance(1.0);
    EXPECT_EQ(old->text(), "left") << "the other routine of the old screen ended with it";
}

TEST_F(EngineTest, OrientationStaysAcrossScreens) {
    p.load("Main");
    p.call("Probe.Rotate");
    // Two loads replace the components, yet the orientation stays, since it belongs to the display
    // and not to a screen.
    p.load("Other");
    p.load("Main");
    EXPECT_EQ(p.display.orientation(), platform::ScreenOrientation::LandscapeLeft);
}

TEST_F(EngineTest, HeldCheckQuitsInTheFirstFrameWhenTheKeyIsAlreadyDown) {
    p.backKey.hold();
    p.step();  // the key goes down on some earlier screen...
    p.load("Other");
    p.step();  // ...and Scenes sees it held in its first frame
    EXPECT_TRUE(p.engine.hasQuit());
}

TEST_F(EngineTest, PressedCheckQuitsOnANewPress) {
    p.load("Main");
    p.engine.instance<Probe>()->quitOnPress = true;
    p.backKey.hold();
    p.step();
    EXPECT_TRUE(p.engine.hasQuit()) << "a new press quits";
}

TEST_F(EngineTest, PressedCheckIgnoresAKeyHeldSinceBeforeTheScreen) {
    // A screen without Scenes is needed here: Scenes quits on a held key, which would end the test
    // before its check.
    p.screens.add("Quiet", {"Fire"});
    p.load("Quiet");
    p.backKey.hold();
    p.step();
    p.load("Main");
    p.engine.instance<Probe>()->quitOnPress = true;
    // Many frames with the key down, none of them a new press.
    p.advance(0.5);
    EXPECT_FALSE(p.engine.hasQuit());
    p.backKey.release();
    // The release gets a frame of its own, so that the tap after it counts as a new press.
    p.step();
    p.backKey.tap();
    p.step();
    EXPECT_TRUE(p.engine.hasQuit());
}

TEST_F(EngineTest, AWorkingReachesAnElementItsComponentFindsByName) {
    p.load("WithNamed");
    auto named = p.screen().label("Named");
    // Hidden beforehand, so that the working's show() has a visible effect to check.
    named->setShown(false);
    p.call("Probe.PresentNamed");
    EXPECT_EQ(out(), "declared");
    EXPECT_TRUE(named->isShown());
    EXPECT_EQ(named->text(), "");
    p.advance(0.099, 0.001);
    EXPECT_EQ(named->text(), "");
    p.advance(0.003, 0.001);
    EXPECT_EQ(named->text(), "found by name");
    EXPECT_TRUE(p.errors.lines.empty());
}

TEST_F(EngineTest, AWorkingNamingNoElementEndsWithANullReference) {
    p.load("Main");
    p.call("Probe.PresentNamed");
    EXPECT_EQ(out(), "declared");
    // Main has no element "Named", so show() fails right after the first write, still inside the
    // call and before the 0.1 s wait.
    ASSERT_EQ(p.errors.lines.size(), 1u);
    EXPECT_NE(p.errors.lines[0].find("Named"), std::string::npos) << p.errors.lines[0];
}

TEST_F(EngineTest, ScenesLoadsTheFourScreensByName) {
    struct Case {
        const char* operation;
        const char* screen;
    } cases[] = {{"Scenes.SceneFractions", "ResolverFracciones"},
                 {"Scenes.SceneRuffini", "EscenaRufinni"},
                 {"Scenes.SceneSecondGrade", "EscenaSegundoGrado"},
                 {"Scenes.SceneBack", "Inicio"}};
    for (const auto& c : cases) {
        p.screens.add(c.screen, {"Scenes"});
        // Each case starts from a screen that is none of the four targets, so the name checked
        // below can come only from the call.
        p.load("Other");
        p.call(c.operation);
        EXPECT_EQ(p.engine.currentScreenName(), c.screen) << c.operation;
    }
}

TEST_F(EngineTest, AnIdleScreenWantsNoFrames) {
    p.load("Main");
    EXPECT_FALSE(p.engine.nextWakeTime().has_value());
    p.call("Probe.Steps");
    ASSERT_TRUE(p.engine.nextWakeTime().has_value());
    // The tolerance covers the small difference between the float wait and the double 0.1.
    EXPECT_NEAR(*p.engine.nextWakeTime(), p.clock.now() + 0.1, 1e-6);
}

}  // namespace
