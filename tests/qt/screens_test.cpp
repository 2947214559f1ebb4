// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support.h"

namespace qt_test {
namespace {

using platform::ScreenOrientation;
using ::testing::IsEmpty;

// Loads the screens the loader names, follows the home buttons there and back with clicks, and
// compares a divisor list made in two ways. Each test drives a session of its own: it loads a
// screen, lets time run with advance, then reads the error lines, the current screen name or the
// items found in the window. The names gathered here become the parameters of the load test, so a
// screen the loader adds is tested without a change to this file.
std::vector<std::string> screenFiles() {
    std::vector<std::string> out;
    for (const auto& name : platform::qt::QtScreenLoader::screenNames()) out.push_back(name.toStdString());
    return out;
}

// Every file in screens/, as the platform loads it, in both orientations: no QML warning,
// no field its components bind left without an element, none while its first second runs.
class ScreenLoadTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenLoadTest, LoadsWithoutWarningsOrUnboundFields) {
    for (auto orientation : {ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft}) {
        SCOPED_TRACE(orientation == ScreenOrientation::Portrait ? "portrait" : "landscape");
        // A new session for each orientation, so error lines or a finished state from portrait
        // cannot leak into landscape.
        auto session = makeSession(true);
        // Set before the load, so the screen comes up in this orientation instead of being turned
        // afterwards.
        session->display().setOrientation(orientation);
        ASSERT_TRUE(session->loadScreen(GetParam())) << joined(session->errors().lines());
        EXPECT_EQ(session->engine().currentScreenName(), GetParam());
        EXPECT_THAT(session->engine().unboundFields(), IsEmpty());
        advance(*session, 1.0);
        EXPECT_THAT(session->errors().lines(), IsEmpty());
        EXPECT_FALSE(session->hasFinished());
        auto* root = session->screenRoot();
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->size(), session->window().contentItem()->size());
    }
}

// The screen name doubles as the test name, which GoogleTest limits to letters, digits and
// underscores and requires to be unique.
INSTANTIATE_TEST_SUITE_P(EveryScreenFile, ScreenLoadTest, ::testing::ValuesIn(screenFiles()),
                         [](const auto& info) { return info.param; });

TEST(ScreenLoader, UnknownScreenFailsLoudly) {
    auto session = makeSession(true);
    EXPECT_FALSE(session->loadScreen("NoSuchScreen"));
    EXPECT_TRUE(session->hasFinished());
    EXPECT_EQ(session->exitCode(), 1);
    // back() on an empty vector is undefined, so the test must stop here if nothing was logged.
    ASSERT_FALSE(session->errors().lines().empty());
    EXPECT_THAT(session->errors().lines().back(), ::testing::HasSubstr("NoSuchScreen"));
}

struct HomeCase {
    const char* button;
    const char* screen;
};

class HomeButtonTest : public ::testing::TestWithParam<HomeCase> {};

// A real click on the home screen's button loads the calculator; its way home returns.
TEST_P(HomeButtonTest, ClickLoadsTheScreenAndItsHomeButtonReturns) {
    const auto& c = GetParam();
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("Inicio"));
    QQuickItem* button = find(*session, c.button);
    ASSERT_NE(button, nullptr);
    click(*session, button);
    // Checked with no advance in between: the new screen has to be current by the time the click
    // returns.
    ASSERT_EQ(session->engine().currentScreenName(), c.screen) << joined(session->errors().lines());
    EXPECT_FALSE(session->hasFinished()) << joined(session->errors().lines());
    advance(*session, 0.5);

    QQuickItem* home = nullptr;
    platform::qt::walkItems(session->screenRoot(), true, [&](QQuickItem* item) {
        // QML appends a generated number to the class name of a type defined in QML, so only the
        // part before it can be compared.
        if (!QString::fromLatin1(item->metaObject()->className()).startsWith(QLatin1String("HomeButton_QMLTYPE")))
            return false;
        home = item;
        return true;
    });
    ASSERT_NE(home, nullptr) << c.screen << " shows no HomeButton";
    click(*session, home);
    EXPECT_EQ(session->engine().currentScreenName(), "Inicio") << joined(session->errors().lines());
}

INSTANTIATE_TEST_SUITE_P(Home, HomeButtonTest,
                         ::testing::Values(HomeCase{"buttonFractions", "ResolverFracciones"},
                                           HomeCase{"buttonRuffini", "EscenaRufinni"},
                                           HomeCase{"buttonQuadratic", "EscenaSegundoGrado"},
                                           HomeCase{"buttonDeterminant", "EscenaSarrus"},
                                           HomeCase{"buttonArea", "EscenaArea"}),
                         [](const auto& info) { return std::string(info.param.screen); });

// The home buttons are big enough to hit and say what they are.
TEST(HomeScreen, ButtonsAreTouchSizedAndNamed) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("Inicio"));
    for (const char* name :
         {"buttonFractions", "buttonRuffini", "buttonQuadratic", "buttonDeterminant", "buttonArea"}) {
        SCOPED_TRACE(name);
        QQuickItem* button = find(*session, name);
        ASSERT_NE(button, nullptr);
        EXPECT_GE(button->height(), 48);
        EXPECT_GE(button->width(), 48);
        // Mapping to the scene takes in the position and scale of the parents, so a button that is
        // large enough but partly outside the window still fails.
        const QRectF inWindow = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        EXPECT_TRUE(QRectF(QPointF(0, 0), session->window().size()).contains(inWindow));
        EXPECT_FALSE(button->property("text").toString().isEmpty());
    }
}

// A divisor list shows the same entries whether its copies were built ahead, while the screen
// stood idle, or in the step itself; and built ahead, the step only takes them.
TEST(DivisorList, CopiesBuiltAheadShowWhatFreshCopiesShow) {
    // The defaulted comparison covers all three fields, and comparing the vectors also covers
    // length and order.
    struct Entry {
        QString text;
        bool visible;
        QString name;
        bool operator==(const Entry&) const = default;
    };
    // Runs the same division in a new session and returns the list's entries. The flag reports
    // whether all of them were objects the screen already owned before the step.
    auto run = [](bool idleFirst, bool* tookSpares) {
        auto session = makeSession(true);
        EXPECT_TRUE(session->loadScreen("EscenaRufinni"));
        // Real time in a running event loop, which gives the idle screen its chance to build
        // copies ahead.
        if (idleFirst) QTest::qWait(800);
        // Taken before the step, because afterwards a fresh copy could no longer be told from a
        // spare.
        const QObjectList before = session->screenRoot()->children();
        // The function is called by name through the meta-object, with its argument wrapped in a
        // QVariant. The value is negative, yet the list must run from 1 to 360.
        QMetaObject::invokeMethod(find(*session, "aText"), "userType",
                                  Q_ARG(QVariant, QVariant(QStringLiteral("-360"))));
        EXPECT_TRUE(session->callOperation("CalculadoraRuffini.DividirP"));
        advance(*session, 1.0);
        std::vector<Entry> entries;
        *tookSpares = true;
        // One entry that is not among the earlier children turns the flag false for good. An empty
        // list would leave it true, which the size check below rules out.
        for (QQuickItem* item : find(*session, "ContentP")->childItems()) {
            entries.push_back({item->property("text").toString(), item->isVisible(), item->objectName()});
            *tookSpares = *tookSpares && before.contains(item);
        }
        return entries;
    };
    // Each flag starts at the opposite of the value expected of it.
    bool fromSpares = false, freshTookSpares = true;
    const auto fresh = run(false, &freshTookSpares);
    const auto ahead = run(true, &fromSpares);
    EXPECT_FALSE(freshTookSpares) << "no spares exist yet right after the load";
    EXPECT_TRUE(fromSpares) << "after a moment idle every entry is a spare built ahead";
    // 360 is 2³ · 3² · 5, which gives 4 · 3 · 2 = 24 divisors. An ASSERT, because front() and
    // back() need a list that is not empty.
    ASSERT_EQ(fresh.size(), 24u) << "360 has 24 divisors";
    EXPECT_EQ(fresh.front().text, QStringLiteral("1"));
    EXPECT_EQ(fresh.back().text, QStringLiteral("360"));
    EXPECT_TRUE(fresh == ahead);
}

}  // namespace
}  // namespace qt_test
