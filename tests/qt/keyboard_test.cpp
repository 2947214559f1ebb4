// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// A pupil with a keyboard: real key events into the window, Enter moving from field to field
// and solving on the last one.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <tuple>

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

// ---- Tab order ----

// What a pupil (or a screen reader) calls the control: its description, else its text.
std::string controlName(QQuickItem* item) {
    if (!item) return "<none>";
    for (const char* property : {"description", "text", "label"}) {
        const QString value = item->property(property).toString();
        if (!value.isEmpty()) return value.toStdString();
    }
    return item->objectName().toStdString();
}

struct TabCase {
    const char* screen;
    // From the field the screen opens with, each Tab in turn, round to it again.
    std::vector<const char*> order;
};

void PrintTo(const TabCase& c, std::ostream* out) { *out << c.screen; }

class TabOrderTest : public ::testing::TestWithParam<TabCase> {};

TEST_P(TabOrderTest, FollowsTheScreenFromTheFirstFieldRound) {
    const auto& c = GetParam();
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen(c.screen));
    advance(*session, 0.1);
    std::vector<std::string> seen{controlName(focused(*session))};
    for (std::size_t i = 1; i < c.order.size(); ++i) {
        QTest::keyClick(&session->window(), Qt::Key_Tab);
        settle();
        seen.push_back(controlName(focused(*session)));
    }
    EXPECT_EQ(seen, std::vector<std::string>(c.order.begin(), c.order.end()));
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, TabOrderTest,
    ::testing::Values(
        TabCase{"EscenaSegundoGrado",
                {"a, the coefficient of x squared", "b, the coefficient of x", "c, the constant term",
                 "Solve the equation", "Show the roots as decimals", "Home", "a, the coefficient of x squared"}},
        TabCase{"ResolverFracciones",
                {"First numerator", "First denominator", "Second numerator", "Second denominator", "Operation", "Solve",
                 "Home", "First numerator"}},
        TabCase{"EscenaSarrus",
                {"Entry a, line 1, column 1", "Entry b, line 1, column 2", "Entry c, line 1, column 3",
                 "Entry d, line 2, column 1", "Entry e, line 2, column 2", "Entry f, line 2, column 3",
                 "Entry g, line 3, column 1", "Entry h, line 3, column 2", "Entry i, line 3, column 3",
                 "Solve by Sarrus' rule", "Home", "Entry a, line 1, column 1"}},
        // The fields of the shape before Calculate; the shape and the mode above them come
        // after Home.
        TabCase{"EscenaArea",
                {"Base b", "Height h", "Calculate", "Home", "Choose a shape", "Area", "Perimeter", "Base b"}},
        // The controls bar and the coefficients, then the divisor lists beside them.
        TabCase{"EscenaRufinni",
                {"leading coefficient", "second coefficient", "third coefficient", "fourth coefficient",
                 "fifth coefficient", "sixth coefficient", "seventh coefficient", "trial root",
                 "List the divisors of the leading coefficient", "List the divisors of the independent term", "Home",
                 "Degree of the polynomial", "Divide by x minus the trial root", "Clear everything and start again",
                 "leading coefficient"}}),
    [](const auto& info) { return std::string(info.param.screen); });

// A lower degree greys the coefficients it leaves out: Tab and Shift+Tab pass them by, so what
// the pupil types next lands in the trial root, not in a field that takes no typing.
TEST(Keyboard, TabPassesTheCoefficientsALowerDegreeLeavesOut) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaRufinni"));
    advance(*session, 0.1);
    QQuickItem* degree = find(*session, "Grados");
    ASSERT_NE(degree, nullptr);
    QVariant chosen;
    ASSERT_TRUE(QMetaObject::invokeMethod(degree, "userChoose", Q_RETURN_ARG(QVariant, chosen), Q_ARG(QVariant, 3)));
    ASSERT_TRUE(chosen.toBool());
    settle();
    ASSERT_FALSE(find(*session, "eText")->property("editable").toBool()) << "degree 3 leaves out e, f and g";
    find(*session, "dText")->forceActiveFocus(Qt::TabFocusReason);
    settle();
    QTest::keyClick(&session->window(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(controlName(focused(*session)), "trial root");
    QTest::keyClick(&session->window(), Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(controlName(focused(*session)), "fourth coefficient");
}

// The shape chooser covers the screen: opened from the keyboard it takes the focus, Tab and
// Shift+Tab go round its own controls, and closing it gives the focus back to the shape's fields.
TEST(Keyboard, TabGoesRoundTheShapeChooserWhileItIsUp) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaArea"));
    advance(*session, 0.1);
    for (int i = 0; i < 4; ++i) QTest::keyClick(&session->window(), Qt::Key_Tab);
    settle();
    ASSERT_EQ(controlName(focused(*session)), "Choose a shape");
    QTest::keyClick(&session->window(), Qt::Key_Space);
    advance(*session, 0.1);
    ASSERT_TRUE(find(*session, "FiguraCan")->isVisible());
    const std::vector<std::string> round{"Triangle", "Square",  "Rectangle", "Circle",      "Rhombus",
                                         "Pentagon", "Hexagon", "Trapezoid", "Paralleloid", "Close the shape chooser",
                                         "Triangle"};
    std::vector<std::string> seen{controlName(focused(*session))};
    for (std::size_t i = 1; i < round.size(); ++i) {
        QTest::keyClick(&session->window(), Qt::Key_Tab);
        settle();
        seen.push_back(controlName(focused(*session)));
    }
    EXPECT_EQ(seen, round);
    QTest::keyClick(&session->window(), Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    QTest::keyClick(&session->window(), Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    EXPECT_EQ(controlName(focused(*session)), "Paralleloid") << "Shift+Tab from Close goes back round";
    QTest::keyClick(&session->window(), Qt::Key_Tab);
    settle();
    QTest::keyClick(&session->window(), Qt::Key_Space);
    advance(*session, 0.1);
    EXPECT_FALSE(find(*session, "FiguraCan")->isVisible());
    EXPECT_EQ(controlName(focused(*session)), "Base b");
}
// The home tiles are buttons without the controls' templates: Tab reaches them in order with a
// ring, Space opens the focused one on its release, and a tap focuses without a ring.
TEST(Keyboard, HomeTilesAreReachedByTabAndOpenedWithSpace) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("Inicio"));
    advance(*session, 0.1);
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(&session->window(), Qt::Key_Tab);
        settle();
        QQuickItem* tile = focused(*session);
        seen.push_back(controlName(tile));
        EXPECT_TRUE(tile && tile->property("focusShown").toBool()) << controlName(tile) << ": no focus ring";
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Fractions", "Ruffini's rule", "Quadratic equation", "Determinant 3×3",
                                              "Area and perimeter"}));

    QTest::keyPress(&session->window(), Qt::Key_Space);
    settle();
    EXPECT_TRUE(focused(*session)->property("down").toBool()) << "held Space shows the tile pressed";
    EXPECT_EQ(session->engine().currentScreenName(), "Inicio") << "the press alone opens nothing";
    QTest::keyRelease(&session->window(), Qt::Key_Space);
    advance(*session, 0.1);
    EXPECT_EQ(session->engine().currentScreenName(), "EscenaArea");

    ASSERT_TRUE(session->loadScreen("Inicio"));
    advance(*session, 0.1);
    QQuickItem* fractions = find(*session, "buttonFractions");
    ASSERT_NE(fractions, nullptr);
    QTest::mousePress(&session->window(), Qt::LeftButton, {}, fractions->mapToScene({10, 10}).toPoint());
    settle();
    EXPECT_TRUE(fractions->hasActiveFocus());
    EXPECT_FALSE(fractions->property("focusShown").toBool()) << "a tap shows no focus ring";
    QTest::mouseRelease(&session->window(), Qt::LeftButton, {}, fractions->mapToScene({10, 10}).toPoint());
    advance(*session, 0.1);
    EXPECT_EQ(session->engine().currentScreenName(), "ResolverFracciones");
}
// In a window too small for the screen, the control Tab reaches is scrolled into view.
TEST(Keyboard, TabScrollsTheFocusedControlIntoViewInASmallWindow) {
    auto session = makeSession(true);
    session->window().resize(320, 480);
    for (const char* screen : {"Inicio", "EscenaSegundoGrado", "EscenaArea", "EscenaRufinni", "ResolverFracciones"}) {
        ASSERT_TRUE(session->loadScreen(screen));
        advance(*session, 0.1);
        std::vector<std::string> hidden;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(&session->window(), Qt::Key_Tab);
            settle();
            QQuickItem* item = focused(*session);
            ASSERT_NE(item, nullptr);
            for (QQuickItem* area = item->parentItem(); area; area = area->parentItem()) {
                if (!area->inherits("QQuickFlickable")) continue;
                const QRectF box = item->mapRectToItem(area, QRectF(0, 0, item->width(), item->height()));
                if (!QRectF(0, 0, area->width(), area->height()).contains(box))
                    hidden.push_back(controlName(item) + " at " + std::to_string(box.y()));
            }
        }
        EXPECT_TRUE(hidden.empty()) << screen << ": focused out of view: " << ::testing::PrintToString(hidden);
    }
}

// The caret blinks a while after the last key, then stays lit, so an idle screen redraws
// nothing; a key wakes it. Real time: the caret's timer is the window's, not the virtual clock.
TEST(Keyboard, TheCaretStopsBlinkingAWhileAfterTheLastKeyAndAKeyWakesIt) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaSegundoGrado"));
    advance(*session, 0.1);
    QQuickItem* field = focused(*session);
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->objectName().toStdString(), "aText");
    QQuickItem* caret = nullptr;
    for (QQuickItem* child : field->childItems())
        if (QString::fromLatin1(child->metaObject()->className()).startsWith(QLatin1String("Caret"))) caret = child;
    ASSERT_NE(caret, nullptr) << "the field has no caret of its own";
    EXPECT_TRUE(caret->isVisible());
    EXPECT_TRUE(caret->property("blinking").toBool()) << "blinks when the field is entered";

    const int blinkMs = caret->property("blinkMs").toInt();
    ASSERT_GT(blinkMs, 0);
    // Its timer fires late on a busy machine, never early: waited for until well past blinkMs.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !caret->property("blinking").toBool(); }, blinkMs + 10000))
        << "still blinking " << blinkMs + 10000 << " ms after the last key";
    EXPECT_EQ(caret->opacity(), 1.0) << "it stays lit, not dark";

    QTest::keyClick(&session->window(), '3');
    settle();
    EXPECT_TRUE(caret->property("blinking").toBool()) << "a key wakes it";
    EXPECT_EQ(textOf(*session, "aText"), "3");
}
// A field keeps the first 64 characters however a text reaches it: keys, paste, assistive
// technology and the script's typing. The code reads what the field shows, never more.
TEST(Keyboard, EveryWayInKeepsTheFirst64Characters) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaSarrus"));
    advance(*session, 0.1);
    QQuickItem* field = find(*session, "aText");
    ASSERT_NE(field, nullptr);
    const QString digits = QString(70, QLatin1Char('1')) + QStringLiteral("9");
    const QString kept = digits.left(64);
    auto check = [&](const char* path) {
        settle();
        EXPECT_EQ(field->property("text").toString(), kept) << path;
        EXPECT_EQ(field->property("codeText").toString(), kept) << path;
        QMetaObject::invokeMethod(field, "setCodeText", Q_ARG(QVariant, QVariant(QString())));
    };
    click(*session, field);
    for (const QChar c : digits) QTest::keyClick(&session->window(), c.toLatin1());
    check("keys");
    QGuiApplication::clipboard()->setText(QString(100000, QLatin1Char('1')) + QStringLiteral("9"));
    QTest::keyClick(&session->window(), Qt::Key_V, Qt::ControlModifier);
    settle();
    EXPECT_EQ(field->property("text").toString(), QString(64, QLatin1Char('1'))) << "paste";
    QMetaObject::invokeMethod(field, "setCodeText", Q_ARG(QVariant, QVariant(QString())));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->editableTextInterface(), nullptr);
    accessible->editableTextInterface()->replaceText(0, -1, digits);
    check("assistive technology");
    QMetaObject::invokeMethod(field, "userType", Q_ARG(QVariant, QVariant(digits)));
    check("typed as a whole");
    QMetaObject::invokeMethod(field, "setCodeText", Q_ARG(QVariant, QVariant(digits)));
    check("set by the code");
}

// Whatever moves the focus between fields, a selection shows in the focused one only.
TEST(Keyboard, OnlyTheFocusedFieldShowsASelection) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaSegundoGrado"));
    advance(*session, 0.1);
    const char* fields[] = {"aText", "bText", "cText"};
    auto selections = [&] {
        std::string out;
        for (const char* name : fields) {
            QQuickItem* field = find(*session, name);
            if (!field) return std::string("<missing ") + name + ">";
            if (!field->hasActiveFocus() && !field->property("selectedText").toString().isEmpty())
                out += std::string(name) + " shows a selection without the focus; ";
        }
        return out;
    };
    typeAndEnter(*session, {{"aText", "3"}, {"bText", "-5"}});
    EXPECT_EQ(selections(), "") << "after Enter";
    for (const char* c = "2"; *c; ++c) QTest::keyClick(&session->window(), *c);
    QTest::keyClick(&session->window(), Qt::Key_Return);
    settle();
    advance(*session, 0.5);
    EXPECT_EQ(selections(), "") << "after solving with Enter";
    for (auto [key, modifiers, what] : {std::tuple{Qt::Key_Backtab, Qt::ShiftModifier, "after Shift+Tab"},
                                        {Qt::Key_Backtab, Qt::ShiftModifier, "after a second Shift+Tab"},
                                        {Qt::Key_Tab, Qt::NoModifier, "after Tab"}}) {
        QTest::keyClick(&session->window(), key, modifiers);
        settle();
        EXPECT_EQ(selections(), "") << what;
    }
    click(*session, find(*session, "cText"));
    EXPECT_EQ(selections(), "") << "after a click in another field";
    // Each field entered by key had its text selected: the check above could have failed.
    QQuickItem* b = find(*session, "bText");
    ASSERT_NE(b, nullptr);
    b->forceActiveFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(b->property("selectedText").toString().toStdString(), "-5");
    find(*session, "aText")->forceActiveFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(selections(), "") << "after the focus left a field with its text selected";
}

}  // namespace
