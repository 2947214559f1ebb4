// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// A pupil with a keyboard: real key events into the window, Enter moving from field to field
// and solving on the last one.
#include <gtest/gtest.h>

#include <QTest>

#include "support.h"

namespace {

using namespace qt_test;

QQuickItem* focused(Session& session) { return session.window().activeFocusItem(); }

std::string textOf(Session& session, const char* name) {
    QQuickItem* item = find(session, name);
    return item ? item->property("text").toString().trimmed().toStdString() : "<missing>";
}

// Types each entry into the focused field and presses Enter, checking where the focus goes.
void typeAndEnter(Session& session, const std::vector<std::pair<const char*, const char*>>& entries) {
    for (const auto& [field, text] : entries) {
        ASSERT_NE(focused(session), nullptr);
        ASSERT_EQ(focused(session)->objectName().toStdString(), field);
        for (const char* c = text; *c; ++c) QTest::keyClick(&session.window(), *c);
        settle();
        QTest::keyClick(&session.window(), Qt::Key_Return);
        settle();
    }
}

TEST(Keyboard, QuadraticFieldsMoveOnWithEnterAndTheLastOneSolves) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaSegundoGrado"));
    advance(*session, 0.1);
    click(*session, find(*session, "aText"));
    typeAndEnter(*session, {{"aText", "1"}, {"bText", "-5"}, {"cText", "6"}});
    advance(*session, 3);
    EXPECT_EQ(textOf(*session, "aText"), "1");
    EXPECT_EQ(textOf(*session, "bText"), "-5");
    EXPECT_EQ(textOf(*session, "hNumber"), "1") << "b² − 4ac of x² − 5x + 6";
    EXPECT_EQ(textOf(*session, "kNumber"), "3");
    EXPECT_EQ(textOf(*session, "mNumber"), "2");
}

TEST(Keyboard, FractionTermsMoveOnWithEnterAndTheLastOneSolves) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("ResolverFracciones"));
    advance(*session, 0.1);
    click(*session, find(*session, "aText"));
    typeAndEnter(*session, {{"aText", "1"}, {"bText", "2"}, {"cText", "1"}, {"dText", "4"}});
    advance(*session, 3);
    EXPECT_EQ(textOf(*session, "jNumber"), "8") << "1/2 x 1/4";
    EXPECT_EQ(textOf(*session, "mNumber"), "0.13");
}

TEST(Keyboard, DeterminantEntriesMoveOnWithEnterAndTheLastOneSolves) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaSarrus"));
    advance(*session, 0.1);
    click(*session, find(*session, "aText"));
    typeAndEnter(*session, {{"aText", "2"},
                            {"bText", "0"},
                            {"cText", "0"},
                            {"dText", "0"},
                            {"eText", "3"},
                            {"fText", "0"},
                            {"gText", "0"},
                            {"hText", "0"},
                            {"iText", "4"}});
    advance(*session, 2);
    QQuickItem* steps = find(*session, "StepCanvas");
    ASSERT_NE(steps, nullptr);
    EXPECT_TRUE(steps->isVisible()) << "Enter on the last entry solves";
    EXPECT_EQ(session->display().orientation(), platform::ScreenOrientation::LandscapeLeft);
    bool sawDeterminant = false;
    platform::qt::walkItems(session->window().contentItem(), true, [&](QQuickItem* item) {
        if (platform::qt::isTextElement(item) && item->property("text").toString().contains(QLatin1String("|A|= 24")))
            sawDeterminant = true;
        return false;
    });
    EXPECT_TRUE(sawDeterminant) << "the diagonal matrix 2, 3, 4 has determinant 24";
}

}  // namespace
