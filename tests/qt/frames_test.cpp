// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include "support.h"

namespace qt_test {
namespace {

using platform::ScreenOrientation;

// Stands in for the home screen's component: one routine that waits 0.25 s, then ends.
class WaitingProbe : public platform::Component {
public:
    std::string_view className() const override { return "Scenes"; }
    // The start time is read before the routine is handed over, so the interval the test measures
    // covers the whole wait.
    void start() override {
        startedAt = engine().now();
        startRoutine(run());
    }
    // A coroutine: it suspends at the wait, and the engine resumes it in a later frame. Until then
    // steppedAt keeps its -1, which is what the test polls.
    platform::StepRoutine run() {
        co_await platform::wait(0.25f);
        steppedAt = engine().now();
        framesWhenStepped = engine().frameCount();
    }
    double startedAt = -1;
    double steppedAt = -1;
    std::uint64_t framesWhenStepped = 0;
};

TEST(FramesOnDemand, AnIdleScreenSchedulesNoFrame) {
    auto session = makeSession(false);
    ASSERT_TRUE(session->loadScreen("Inicio"));
    // Waiting for one frame as well as for none pending matters: a session that had not drawn yet
    // could also report nothing scheduled, and its first frame would then spoil the count taken
    // below.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return session->engine().frameCount() >= 1 && !session->frameScheduled(); }, 1000));
    const auto frames = session->engine().frameCount();
    QTest::qWait(300);
    EXPECT_EQ(session->engine().frameCount(), frames);
    // The equal count shows that no frame ran in the 300 ms; this shows that none is left pending
    // either.
    EXPECT_FALSE(session->frameScheduled());
}

TEST(FramesOnDemand, AWaitingRoutineGetsAFrameAtItsTimeAndThenNoMore) {
    platform::ComponentRegistry registry;
    // Registered under the name the home screen's component goes by, so loading Inicio builds the
    // probe in its place.
    registry.add("Scenes", [] { return std::make_shared<WaitingProbe>(); });
    auto session = makeSession(false, registry);
    ASSERT_TRUE(session->loadScreen("Inicio"));
    // The cast gives null if the screen built another type or nothing under that name, and the
    // assertion stops the test before probe is used.
    auto probe = std::dynamic_pointer_cast<WaitingProbe>(session->engine().component("Scenes"));
    ASSERT_NE(probe, nullptr);
    EXPECT_TRUE(session->frameScheduled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return probe->steppedAt >= 0; }, 2000));
    // 0.25 is exact in binary, so the float wait and this double bound are the same number and
    // need no tolerance. The step may come up to 0.15 s late, that is before 0.40 s, but not
    // early.
    EXPECT_GE(probe->steppedAt - probe->startedAt, 0.25);
    EXPECT_LT(probe->steppedAt - probe->startedAt, 0.25 + 0.15);
    // The first frame, the one at the wake time; not a frame loop meanwhile.
    EXPECT_LE(probe->framesWhenStepped, 3u);
    // Time for a stray frame to show itself. The count must still be the one the routine read when
    // it resumed, so the frame that woke it was the last.
    QTest::qWait(150);
    EXPECT_FALSE(session->frameScheduled());
    EXPECT_EQ(session->engine().frameCount(), probe->framesWhenStepped);
}

TEST(FramesOnDemand, InputBringsAFrame) {
    auto session = makeSession(false);
    ASSERT_TRUE(session->loadScreen("Inicio"));
    // The frames that loading asks for must be over first, or one of them could pass for the
    // click's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !session->frameScheduled(); }, 1000));
    const auto frames = session->engine().frameCount();
    QTest::mouseClick(&session->window(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 770));
    EXPECT_TRUE(QTest::qWaitFor([&] { return session->engine().frameCount() > frames; }, 1000));
}

TEST(Orientation, LandscapeSwapsTheWindowAndTheScreenFollows) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("Inicio"));
    auto* root = session->screenRoot();
    struct Case {
        const char* tag;
        ScreenOrientation orientation;
        QSize size;
    };
    // The cases share one session, so their order counts: the first turns the window to 780x390,
    // the second has to bring the same root item back to 390x780.
    for (const Case& c : {Case{"landscape", ScreenOrientation::LandscapeLeft, {780, 390}},
                          Case{"portrait", ScreenOrientation::Portrait, {390, 780}}}) {
        SCOPED_TRACE(c.tag);
        session->display().setOrientation(c.orientation);
        settle();
        EXPECT_EQ(session->window().size(), c.size);
        EXPECT_EQ(root->size(), QSizeF(c.size));
        EXPECT_EQ(root->property("landscape").toBool(), c.orientation == ScreenOrientation::LandscapeLeft);
    }
}

// A size the user chose stays: the window turns over only when its shape contradicts the
// orientation, and opening the Ruffini screen keeps a landscape window as it is.
TEST(Orientation, AWindowOfTheRightShapeKeepsItsSize) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("Inicio"));
    // Landscape in shape but unlike the 780x390 used elsewhere, so a reset to that size would be
    // noticed.
    session->window().resize(1100, 900);
    settle();
    ASSERT_TRUE(session->callOperation("Scenes.SceneRuffini")) << joined(session->errors().lines());
    settle();
    EXPECT_EQ(session->window().size(), QSize(1100, 900));
    struct Case {
        ScreenOrientation orientation;
        QSize size;
    };
    // Each orientation is set twice running. The first Portrait contradicts 1100x900 and swaps it
    // to 900x1100; the second finds the shape right and must leave it, where a blind swap would
    // turn it back. LandscapeLeft repeats this the other way.
    for (const Case& c :
         {Case{ScreenOrientation::Portrait, {900, 1100}}, Case{ScreenOrientation::Portrait, {900, 1100}},
          Case{ScreenOrientation::LandscapeLeft, {1100, 900}}, Case{ScreenOrientation::LandscapeLeft, {1100, 900}}}) {
        session->display().setOrientation(c.orientation);
        settle();
        EXPECT_EQ(session->window().size(), c.size);
    }
}

// Set by one screen, the orientation holds on the next.
TEST(Orientation, RuffiniLandscapeCarriesOverToHome) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaRufinni")) << joined(session->errors().lines());
    // Loading this screen is enough to give a landscape window; the test sets no orientation
    // itself.
    EXPECT_EQ(session->window().size(), QSize(780, 390));
    ASSERT_TRUE(session->callOperation("Scenes.SceneBack")) << joined(session->errors().lines());
    EXPECT_EQ(session->engine().currentScreenName(), "Inicio");
    EXPECT_EQ(session->window().size(), QSize(780, 390));
}

}  // namespace
}  // namespace qt_test
