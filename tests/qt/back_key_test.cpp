// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <QKeyEvent>

#include "support.h"

namespace qt_test {
namespace {

struct KeyCase {
    const char* tag;
    Qt::Key key;
};

class BackKeyTest : public ::testing::TestWithParam<KeyCase> {};

// Real time: the key event itself brings the frame in which Scenes sees the key held.
TEST_P(BackKeyTest, HomeScreenQuitsOnTheKey) {
    auto session = makeSession(false);
    ASSERT_TRUE(session->loadScreen("Inicio"));
    QTest::qWait(50);
    ASSERT_FALSE(session->hasFinished());
    QTest::keyPress(&session->window(), GetParam().key);
    EXPECT_TRUE(QTest::qWaitFor([&] { return session->hasFinished(); }, 2000));
    EXPECT_EQ(session->exitCode(), 0);
}

TEST_P(BackKeyTest, KeyHeldWhenTheScreenStartsQuitsInItsFirstFrame) {
    auto session = makeSession(false);
    QTest::keyPress(&session->window(), GetParam().key);
    QTest::qWait(20);
    ASSERT_FALSE(session->hasFinished());
    ASSERT_TRUE(session->loadScreen("Inicio"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return session->hasFinished(); }, 2000));
    EXPECT_EQ(session->engine().frameCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Keys, BackKeyTest,
                         ::testing::Values(KeyCase{"Escape", Qt::Key_Escape}, KeyCase{"Back", Qt::Key_Back}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST(BackKey, AutoRepeatAndOtherKeysAreIgnored) {
    auto session = makeSession(false);
    ASSERT_TRUE(session->loadScreen("Inicio"));
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(&session->window(), &repeat);
    QTest::keyClick(&session->window(), Qt::Key_Return);
    QTest::qWait(100);
    EXPECT_FALSE(session->hasFinished());
    EXPECT_FALSE(session->backKey().held());
}

// Pressed and released before the frame runs: that frame still sees it down.
TEST(BackKey, ATapIsHeldAndPressedInTheFrameThatSeesIt) {
    auto session = makeSession(true);
    auto& key = session->backKey();
    key.press();
    key.release();
    EXPECT_TRUE(key.held());
    EXPECT_TRUE(key.pressedThisFrame());
    key.frameEnded();
    EXPECT_FALSE(key.held());
    EXPECT_FALSE(key.pressedThisFrame());
}

// Where only a new press counts, a key already down at the start does nothing.
TEST(BackKey, AreaScreenQuitsOnlyOnANewPress) {
    auto session = makeSession(false);
    QTest::keyPress(&session->window(), Qt::Key_Escape);
    ASSERT_TRUE(session->loadScreen("EscenaArea"));
    QTest::qWait(150);
    EXPECT_FALSE(session->hasFinished());
    QTest::keyRelease(&session->window(), Qt::Key_Escape);
    QTest::keyPress(&session->window(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return session->hasFinished(); }, 2000));
}

}  // namespace
}  // namespace qt_test
