// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "app/registry.h"
#include "platform/memory/memory_platform.h"
#include "platform/working.h"

namespace {

using platform::Value;
using platform::Working;
using platform::memory::MemoryPlatform;

// The same three-value reveal twice: once as a hand-written routine, once as data, each into
// its own labels, so a test can watch both on one clock.
Working threeValues(const std::string& prefix) {
    // A wait given by after() becomes the delay of the next step, and the steps chained behind it
    // have delay 0. This makes seven steps: two at once, one after 0.1 s, three after another 0.3
    // s, and a last one after 0.1 s.
    Working w;
    w.name = "probe";
    w.write(prefix + "A", "1").show(prefix + "Panel", false);
    // A number carries the text to show, its double and its exact fraction, here "0,5", 0.5 and
    // 1/2.
    w.after(0.1f).write(prefix + "B", Value::numberValue("0,5", 0.5, platform::Rational{1, 2}));
    w.after(0.3f).show(prefix + "Panel").write(prefix + "A", "2").set("reached", 1);
    // A wait with nothing behind it is still kept as a step, matching the last wait of ByHand().
    w.after(0.1f);
    return w;
}

// Runs the routine and the working side by side. Its field names are the two prefixes followed by
// A, B and Panel, so threeValues("data") finds its elements through the declared fields.
class Teller : public platform::Component {
public:
    PASO_COMPONENT(Teller)

    platform::Ref<platform::Label> routineA, routineB, dataA, dataB;
    platform::Ref<platform::Panel> routinePanel, dataPanel;
    // Not an element but a plain number, which a working changes through setWorkingField().
    double reached = 0;

    void declare(platform::Declaration& d) override {
        d.field(PASO_FIELD(routineA))
            .field(PASO_FIELD(routineB))
            .field(PASO_FIELD(dataA))
            .field(PASO_FIELD(dataB))
            .field(PASO_FIELD(routinePanel))
            .field(PASO_FIELD(dataPanel))
            .operation("Both",
                       [this] {
                           // Both start within one press and so count their waits from the same
                           // moment; started apart, they could not be compared frame by frame.
                           startRoutine(ByHand());
                           present(std::make_shared<Working>(threeValues("data")));
                       })
            .operation("Again", [this] { present(std::make_shared<Working>(threeValues("data")), 0, false); })
            .operation("Broken", [this] {
                Working w;
                w.name = "broken";
                // The first step succeeds, the second names an element that does not exist, and
                // the third shows whether the reveal went on after the failure.
                w.write("dataA", "before").after(0.1f).write("nowhere", "x").write("dataB", "never");
                present(std::make_shared<Working>(std::move(w)));
            });
    }
    // Takes the one name it knows and hands the others to the base class, so that a wrong name is
    // not swallowed here.
    void setWorkingField(const platform::FieldSetting& setting) override {
        if (setting.field == "reached")
            reached = setting.value;
        else
            Component::setWorkingField(setting);
    }

    // Has to keep the same texts, waits and order as threeValues(); a change in one needs the same
    // change in the other.
    platform::StepRoutine ByHand() {
        routineA->setText("1");
        routinePanel->setShown(false);
        co_await platform::wait(0.1f);
        routineB->setText("0,5");
        co_await platform::wait(0.3f);
        routinePanel->setShown(true);
        routineA->setText("2");
        co_await platform::wait(0.1f);
    }
};

const platform::ComponentRegistry& registry() {
    // Built once for the tests of this file; the app's components are included because the screen
    // "Other" uses Scenes.
    static const platform::ComponentRegistry r = [] {
        platform::ComponentRegistry reg;
        app::registerComponents(reg);
        reg.add<Teller>();
        return reg;
    }();
    return r;
}

class WorkingTest : public ::testing::Test {
protected:
    WorkingTest() {
        p.screens.add("Main", {"Teller"});
        p.screens.add("Other", {"Scenes"});
    }
    std::string text(const std::string& name) { return p.screen().label(name)->text(); }
    bool panelShown(const std::string& name) { return p.screen().panel(name)->isShown(); }
    // Looks the component up at each call, as a load replaces it. The cast to a reference throws
    // if the component is of another type.
    Teller& teller() { return dynamic_cast<Teller&>(*p.engine.component("Teller")); }
    MemoryPlatform p{registry()};
};

TEST_F(WorkingTest, APresentedWorkingChangesTheScreenOnTheFramesItsRoutineDid) {
    p.load("Main");
    p.call("Teller.Both");
    // Frames of uneven length, as a busy device gives them.
    const std::vector<double> frames{0.016, 0.05, 0.034, 0.09, 0.016, 0.2, 0.016, 0.03, 0.1, 0.016, 0.1};
    // Compares before each step, so the first round checks what the press itself did. The third
    // frame ends at about 0.1 s, right where the first wait falls due, and there a small
    // difference in counting time would show.
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        EXPECT_EQ(text("dataA"), text("routineA"));
        EXPECT_EQ(text("dataB"), text("routineB"));
        EXPECT_EQ(panelShown("dataPanel"), panelShown("routinePanel"));
        p.step(frames[i]);
    }
    // The frames add up to 0.668 s, which leaves room for the 0.5 s of waits even though long
    // frames make steps late. These checks also rule out that both sides agreed only because
    // nothing happened.
    EXPECT_EQ(text("dataA"), "2");
    EXPECT_EQ(text("dataB"), "0,5");
    EXPECT_TRUE(panelShown("dataPanel"));
    EXPECT_EQ(teller().reached, 1);
    EXPECT_FALSE(p.engine.hasRunningRoutines());
}

TEST_F(WorkingTest, TheEngineListsTheWorkingsSinceTheLastFreshOneWithHowMuchIsRevealed) {
    p.load("Main");
    EXPECT_TRUE(p.engine.workings().empty());
    int notices = 0;
    p.engine.setWorkingObserver([&] { ++notices; });

    p.call("Teller.Both");
    ASSERT_EQ(p.engine.workings().size(), 1u);
    // The steps before the first wait run inside the press.
    EXPECT_EQ(p.engine.workings()[0].revealed, 2u);
    p.advance(1);
    // The closing wait changes nothing on the screen but still counts as a revealed step.
    EXPECT_EQ(p.engine.workings()[0].revealed, p.engine.workings()[0].working->steps.size());

    p.call("Teller.Again");
    EXPECT_EQ(p.engine.workings().size(), 2u);
    // A fresh working clears the two listed before it and stands alone.
    p.call("Teller.Both");
    EXPECT_EQ(p.engine.workings().size(), 1u);
    // Only a lower bound, so the test does not fix how many notices a step or a press gives.
    EXPECT_GT(notices, 3);

    // Leaving the screen drops its workings and its answer, so that nothing of the old screen is
    // reported on the new one.
    p.load("Other");
    EXPECT_TRUE(p.engine.workings().empty());
    EXPECT_EQ(p.engine.answer(), nullptr);
}

TEST_F(WorkingTest, AStepNamingNoElementEndsTheRevealAndSaysSo) {
    p.load("Main");
    p.call("Teller.Broken");
    p.advance(1);
    EXPECT_EQ(text("dataA"), "before");
    EXPECT_EQ(text("dataB"), "");
    ASSERT_EQ(p.errors.lines.size(), 1u);
    EXPECT_NE(p.errors.lines[0].find("nowhere"), std::string::npos) << p.errors.lines[0];
    // Only completed steps count: the write of "before" does, the step that failed does not.
    EXPECT_EQ(p.engine.workings()[0].revealed, 1u);
}

TEST(WorkingData, BuildersKeepEveryWaitAndTheLastTextOfAnElement) {
    const Working w = threeValues("x");
    ASSERT_EQ(w.steps.size(), 7u);
    const std::vector<float> delays{0, 0, 0.1f, 0.3f, 0, 0, 0.1f};
    for (std::size_t i = 0; i < delays.size(); ++i) EXPECT_EQ(w.steps[i].delay, delays[i]) << i;
    // Step 3 is the second show(), the one that ends the 0.3 s wait; it holds the panel's name and
    // its new state.
    EXPECT_EQ(w.steps[3].visibility, (std::vector<platform::Visibility>{{"xPanel", true}}));
    // Element xA was written twice, "1" and then "2", and the later text wins. An element without
    // a write gives no value at all, which differs from an empty text.
    EXPECT_EQ(w.textOf("xA"), "2");
    EXPECT_EQ(w.textOf("xC"), std::nullopt);
}

TEST(WorkingData, JsonLinesCarryTheTypedPartsAndEscapeTheTexts) {
    Working w;
    w.name = "formula";
    Value root;
    root.kind = platform::ValueKind::radical;
    // The two spaces in the text have to come out unchanged in the JSON.
    root.text = "-1+  7";
    root.parts = {{"lead", "-1", -1.0, platform::Rational{-1, 1}},
                  {"sign", "+", std::nullopt, std::nullopt},
                  {"radicand", "7", 7.0, platform::Rational{7, 1}},
                  {"denominator", "3", 3.0, platform::Rational{3, 1}}};
    // Only writes give a line; the show() before this one leaves no trace in the output.
    w.show("Panel").write("kNumber", root);
    w.after(0.1f).write("Note", "say \"hi\"\n\\");
    // JSON has no infinity, so the number becomes null while the exact fraction is still written
    // in full. Its numerator is minus 2 to the power 100, too wide for 64 bits.
    w.write("Huge", Value::numberValue("big", std::numeric_limits<double>::infinity(),
                                       platform::Rational{-(platform::Whole{1} << 100), 3}));

    EXPECT_EQ(platform::toJsonLines(w),
              "{\"working\":\"formula\",\"element\":\"kNumber\",\"kind\":\"radical\",\"text\":\"-1+  7\",\"parts\":["
              "{\"name\":\"lead\",\"text\":\"-1\",\"number\":-1,\"exact\":\"-1\"},"
              "{\"name\":\"sign\",\"text\":\"+\"},"
              "{\"name\":\"radicand\",\"text\":\"7\",\"number\":7,\"exact\":\"7\"},"
              "{\"name\":\"denominator\",\"text\":\"3\",\"number\":3,\"exact\":\"3\"}]}\n"
              "{\"working\":\"formula\",\"element\":\"Note\",\"kind\":\"text\",\"text\":\"say \\\"hi\\\"\\n\\\\\"}\n"
              "{\"working\":\"formula\",\"element\":\"Huge\",\"kind\":\"number\",\"text\":\"big\",\"number\":null,"
              "\"exact\":\"-1267650600228229401496703205376/3\"}\n");

    // Each list is written under its own name, and an empty one stays as [] so that a reader still
    // finds the key.
    platform::Answer answer{"roots",
                            {{"roots", {Value::numberValue("2", 2.0, platform::Rational{2, 1})}}, {"none", {}}}};
    EXPECT_EQ(platform::toJson(answer),
              "{\"kind\":\"roots\",\"roots\":[{\"kind\":\"number\",\"text\":\"2\",\"number\":2,\"exact\":\"2\"}],"
              "\"none\":[]}");
}

TEST(WorkingData, ExactValuesWriteTheirSignAndTheWidestWholes) {
    // Shifting 1 by 127 sets only the sign bit, and inverting that gives the largest value, 2 to
    // the power 127 minus 1. The smallest is one further from zero and has no positive
    // counterpart, so writing it tests more than putting a sign before the largest.
    const platform::Whole most = ~(platform::Whole{1} << 127);
    const std::vector<std::pair<platform::Rational, std::string>> cases{
        {{0, 1}, "0"},
        {{-7, 3}, "-7/3"},
        {{most, 1}, "170141183460469231731687303715884105727"},
        {{-most - 1, 1}, "-170141183460469231731687303715884105728"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(platform::toString(value), text);
}

}  // namespace
