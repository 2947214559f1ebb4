// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// What a pupil meets in the window, with real keys and clicks: the decimal key, focus that
// behaves like a form, and overlays that hold the keys while they are up.
#include <gtest/gtest.h>

#include <QTest>

#include "support.h"

namespace {

using namespace qt_test;

std::unique_ptr<Session> sessionIn(const char* locale) {
    auto session = std::make_unique<Session>(app::components(), platform::qt::SessionOptions{true, locale, "en"});
    session->errors().quiet = true;
    session->window().show();
    (void)QTest::qWaitForWindowExposed(&session->window());
    return session;
}

QQuickItem* focused(Session& session) { return session.window().activeFocusItem(); }

std::string focusedName(Session& session) {
    QQuickItem* item = focused(session);
    return item ? item->objectName().toStdString() : "<none>";
}

std::string shownText(Session& session, const char* name) {
    QQuickItem* item = find(session, name);
    return item ? item->property("text").toString().trimmed().toStdString() : "<missing>";
}

std::string codeText(Session& session, const char* name) {
    QQuickItem* item = find(session, name);
    return item ? item->property("codeText").toString().toStdString() : "<missing>";
}

void typeKeys(Session& session, const std::string& keys) {
    for (char c : keys) QTest::keyClick(&session.window(), c);
    settle();
}

void enter(Session& session) {
    QTest::keyClick(&session.window(), Qt::Key_Return);
    settle();
}

// ---- The decimal key ----

struct DecimalCase {
    const char* tag;
    const char* locale;
    const char* screen;
    const char* field;
    const char* keys;
    const char* shown;
    const char* read;
};

class DecimalKeyTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalKeyTest, BothKeysTypeTheDevicesMarkAndTheCodeReadsItsOwn) {
    const auto& c = GetParam();
    auto session = sessionIn(c.locale);
    ASSERT_TRUE(session->loadScreen(c.screen));
    advance(*session, 0.1);
    click(*session, find(*session, c.field));
    ASSERT_EQ(focusedName(*session), c.field);
    typeKeys(*session, c.keys);
    EXPECT_EQ(shownText(*session, c.field), c.shown);
    EXPECT_EQ(codeText(*session, c.field), c.read);
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, DecimalKeyTest,
    ::testing::Values(
        DecimalCase{"quadratic_comma_key_es", "es_ES", "EscenaSegundoGrado", "aText", "2,5", "2,5", "2.5"},
        DecimalCase{"quadratic_period_key_es", "es_ES", "EscenaSegundoGrado", "aText", "2.5", "2,5", "2.5"},
        DecimalCase{"quadratic_comma_key_en", "en_US", "EscenaSegundoGrado", "aText", "2,5", "2.5", "2.5"},
        DecimalCase{"fractions_es", "es_ES", "ResolverFracciones", "aText", "-0,75", "-0,75", "-0.75"},
        DecimalCase{"determinant_es", "es_ES", "EscenaSarrus", "aText", "1.25", "1,25", "1.25"},
        DecimalCase{"area_es", "es_ES", "EscenaArea", "Numberb", "2,5", "2,5", "2.5"},
        DecimalCase{"ruffini_period_key_es", "es_ES", "EscenaRufinni", "aText", "0.5", "0,5", "0,5"},
        DecimalCase{"ruffini_comma_key_en", "en_US", "EscenaRufinni", "aText", "0,5", "0.5", "0.5"}),
    [](const ::testing::TestParamInfo<DecimalCase>& info) { return std::string(info.param.tag); });

TEST(DecimalKey, ADecimalCommaDeviceSolvesTwoAndAHalfAsTwoAndAHalf) {
    auto session = sessionIn("es_ES");
    ASSERT_TRUE(session->loadScreen("EscenaSegundoGrado"));
    advance(*session, 0.1);
    click(*session, find(*session, "aText"));
    // 0,5 x² − 2x + 1,5 = 0: roots 3 and 1.
    for (const char* keys : {"0,5", "-2", "1,5"}) {
        typeKeys(*session, keys);
        enter(*session);
    }
    advance(*session, 3);
    EXPECT_EQ(codeText(*session, "cText"), "1.5");
    EXPECT_EQ(shownText(*session, "hNumber"), "1");
    EXPECT_FALSE(find(*session, "NoSolution")->isVisible());

    ASSERT_TRUE(session->loadScreen("EscenaArea"));
    advance(*session, 0.1);
    // The triangle: base 2,5 and height 4 have the area 5.
    click(*session, find(*session, "Numberb"));
    for (const char* keys : {"2,5", "4"}) {
        typeKeys(*session, keys);
        enter(*session);
    }
    advance(*session, 0.5);
    EXPECT_EQ(shownText(*session, "TotalAreaTri"), "5");
}

// ---- Focus like a form ----

TEST(FocusLikeAForm, EveryScreenOpensWithFocusInItsFirstField) {
    const std::pair<const char*, const char*> screens[] = {{"EscenaSegundoGrado", "aText"},
                                                           {"ResolverFracciones", "aText"},
                                                           {"EscenaSarrus", "aText"},
                                                           {"EscenaArea", "Numberb"},
                                                           {"EscenaRufinni", "aText"}};
    auto session = makeSession(true);
    for (const auto& [screen, field] : screens) {
        ASSERT_TRUE(session->loadScreen(screen));
        advance(*session, 0.1);
        EXPECT_EQ(focusedName(*session), field) << screen;
        // Typing goes straight into it.
        typeKeys(*session, "7");
        EXPECT_EQ(shownText(*session, field), "7") << screen;
    }
}

TEST(FocusLikeAForm, EnteringAFieldByTabOrEnterSelectsItsText) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaArea"));
    advance(*session, 0.1);
    ASSERT_EQ(focusedName(*session), "Numberb");
    typeKeys(*session, "4");
    enter(*session);
    typeKeys(*session, "3");
    enter(*session);  // the last field: calculates, and its text stays selected
    advance(*session, 0.2);
    EXPECT_EQ(shownText(*session, "TotalAreaTri"), "6");
    typeKeys(*session, "5");
    EXPECT_EQ(shownText(*session, "Numberh"), "5") << "typing after Enter replaces the height";
    QTest::keyClick(&session->window(), Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    ASSERT_EQ(focusedName(*session), "Numberb");
    typeKeys(*session, "6");
    EXPECT_EQ(shownText(*session, "Numberb"), "6") << "Shift+Tab back into the base selects it";
    QTest::keyClick(&session->window(), Qt::Key_Tab);
    settle();
    ASSERT_EQ(focusedName(*session), "Numberh");
    typeKeys(*session, "2");
    EXPECT_EQ(shownText(*session, "Numberh"), "2") << "Tab into the height selects it";
}

TEST(FocusLikeAForm, AClickPlacesTheCursorWithoutSelecting) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaSegundoGrado"));
    advance(*session, 0.1);
    typeKeys(*session, "1");
    enter(*session);
    click(*session, find(*session, "aText"));
    QTest::keyClick(&session->window(), Qt::Key_End);
    typeKeys(*session, "2");
    EXPECT_EQ(shownText(*session, "aText"), "12");
}

TEST(FocusLikeAForm, TheTrialRootFieldADivisionRevealsTakesTheFocus) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaRufinni"));
    advance(*session, 0.1);
    // x⁶ − 14x⁴ + 49x² − 36, Enter from coefficient to coefficient and on to the trial root.
    for (const char* keys : {"1", "0", "-14", "0", "49", "0", "-36"}) {
        typeKeys(*session, keys);
        enter(*session);
    }
    ASSERT_EQ(focusedName(*session), "xText");
    EXPECT_EQ(codeText(*session, "gText"), "-36");
    EXPECT_EQ(codeText(*session, "cText"), "-14");
    typeKeys(*session, "1");
    enter(*session);
    advance(*session, 2);
    EXPECT_EQ(shownText(*session, "Raiz1"), "{ 1 ;");
    EXPECT_EQ(focusedName(*session), "x1Text");
    typeKeys(*session, "2");
    enter(*session);
    advance(*session, 2);
    EXPECT_EQ(shownText(*session, "xText"), "1") << "the first trial root stays as it was";
    EXPECT_EQ(shownText(*session, "Raiz2"), "2 ;");
    EXPECT_EQ(focusedName(*session), "x2Text");
}

// ---- A press that does nothing says why ----

QQuickItem* buttonNamed(Session& session, const QString& text) {
    QQuickItem* found = nullptr;
    platform::qt::walkItems(session.window().contentItem(), true, [&](QQuickItem* item) {
        if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == text) found = item;
        return found != nullptr;
    });
    return found;
}

TEST(RuffiniNeeds, DivideWithAnEmptyCoefficientMarksThatField) {
    auto session = makeSession(true);
    ASSERT_TRUE(session->loadScreen("EscenaRufinni"));
    advance(*session, 0.1);
    // Degree 6 needs x², x and the term: the x² field is left empty.
    for (const char* keys : {"1", "0", "-14", "0"}) {
        typeKeys(*session, keys);
        enter(*session);
    }
    enter(*session);
    typeKeys(*session, "49");
    QTest::keyClick(&session->window(), Qt::Key_Backtab, Qt::ShiftModifier);
    settle();
    ASSERT_EQ(focusedName(*session), "eText");
    QTest::keyClick(&session->window(), Qt::Key_Backspace);
    click(*session, find(*session, "xText"));
    typeKeys(*session, "1");
    QQuickItem* divide = buttonNamed(*session, QStringLiteral("Divide"));
    ASSERT_NE(divide, nullptr);
    click(*session, divide);
    advance(*session, 2);
    QQuickItem* hint = find(*session, "missingCoefficientHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_NE(hint->property("text").toString().indexOf(QStringLiteral("x²")), -1)
        << hint->property("text").toString().toStdString();
    EXPECT_TRUE(find(*session, "eText")->property("flagged").toBool());
    EXPECT_EQ(shownText(*session, "sNumber"), "") << "the code's rule stays: nothing divided";
    // A value in it, and the mark goes; Divide then divides.
    click(*session, find(*session, "eText"));
    typeKeys(*session, "0");
    EXPECT_FALSE(hint->isVisible());
    EXPECT_FALSE(find(*session, "eText")->property("flagged").toBool());
    click(*session, divide);
    advance(*session, 0.1);
    EXPECT_TRUE(hint->isVisible()) << "the term is empty too";
    EXPECT_NE(hint->property("text").toString().indexOf(QStringLiteral("term")), -1);
    click(*session, find(*session, "gText"));
    typeKeys(*session, "-36");
    click(*session, divide);
    advance(*session, 2);
    EXPECT_NE(shownText(*session, "sNumber"), "");
}

// ---- Overlays hold the keys ----

// Solves on the quadratic screen with the keyboard until the full-screen ad is up.
std::unique_ptr<Session> quadraticBehindTheAd() {
    auto session = makeSession(true);
    EXPECT_TRUE(session->loadScreen("EscenaSegundoGrado"));
    advance(*session, 1.5);  // the first ad has loaded
    for (const char* keys : {"1", "-5", "6"}) {
        typeKeys(*session, keys);
        enter(*session);
    }
    advance(*session, 0.1);
    return session;
}

int solvePresses(Session& session) {
    int presses = 0;
    for (const auto& line : session.log().lines()) presses += line == "full screen ad not loaded";
    return presses;
}

TEST(Overlays, TheFullScreenAdHoldsTheKeysAndTheBackKeyClosesIt) {
    auto session = quadraticBehindTheAd();
    QQuickItem* ad = find(*session, "fullScreenAd");
    ASSERT_NE(ad, nullptr);
    ASSERT_TRUE(ad->isVisible());
    EXPECT_EQ(focusedName(*session), "adCloseButton");
    // Keys, Tab and Enter stay with the ad: nothing types into c, nothing solves again.
    typeKeys(*session, "99");
    QTest::keyClick(&session->window(), Qt::Key_Tab);
    settle();
    EXPECT_EQ(focusedName(*session), "adCloseButton");
    EXPECT_EQ(shownText(*session, "cText"), "6");
    // A click where the field is, behind the ad.
    click(*session, find(*session, "aText"));
    EXPECT_EQ(focusedName(*session), "adCloseButton");
    EXPECT_EQ(shownText(*session, "aText"), "1");
    // The back key closes the ad; the quadratic screen, whose back key quits, stays.
    QTest::keyClick(&session->window(), Qt::Key_Escape);
    settle();
    advance(*session, 2.5);
    EXPECT_EQ(find(*session, "fullScreenAd"), nullptr);
    EXPECT_FALSE(session->hasFinished());
    EXPECT_EQ(session->currentScreenName(), "EscenaSegundoGrado");
    EXPECT_EQ(shownText(*session, "kNumber"), "3") << "the working went on behind the ad";
    // The focus is back where it was: typing goes into the field again.
    EXPECT_EQ(focusedName(*session), "cText");
}

TEST(Overlays, EnterOnTheAdsCloseControlClosesItAndSolvesNothing) {
    auto session = quadraticBehindTheAd();
    ASSERT_NE(find(*session, "fullScreenAd"), nullptr);
    const auto logged = session->log().lines().size();
    enter(*session);
    advance(*session, 0.1);
    EXPECT_EQ(find(*session, "fullScreenAd"), nullptr);
    EXPECT_EQ(session->log().lines().size(), logged + 1) << "only the ad's closed event";
    EXPECT_EQ(session->log().lines().back(), "HandleAdClosed event received");
}

// In a small window the page follows the working down to the answer while the ad is up; Enter
// on the ad's close control gives the focus back to c, up the page, and the page stays at the
// answer rather than jumping back to the field.
TEST(Overlays, ClosingTheAdWithEnterLeavesTheAnswerInView) {
    auto session = makeSession(true);
    session->window().resize(320, 480);
    ASSERT_TRUE(session->loadScreen("EscenaSegundoGrado"));
    advance(*session, 1.5);  // the first ad has loaded
    for (const char* keys : {"3", "2", "-2"}) {
        typeKeys(*session, keys);
        enter(*session);
    }
    ASSERT_NE(find(*session, "fullScreenAd"), nullptr);
    advance(*session, 3);
    QQuickItem* answer = find(*session, "answerLine");
    ASSERT_NE(answer, nullptr);
    const auto inView = [&] {
        const QPointF top = answer->mapToScene({0, 0});
        return answer->isVisible() && top.y() >= 0 && top.y() + answer->height() <= session->window().height() + 0.5;
    };
    ASSERT_TRUE(inView()) << "the page followed the working to the answer";
    enter(*session);
    advance(*session, 0.1);
    EXPECT_EQ(find(*session, "fullScreenAd"), nullptr);
    EXPECT_EQ(focusedName(*session), "cText");
    EXPECT_TRUE(inView()) << "the page jumped back to the field";
}

// The fifth solve press of the quadratic screen brings the review sheet.
std::unique_ptr<Session> quadraticUnderTheReviewSheet() {
    auto session = makeSession(true);
    session->ads().failLoads = true;
    EXPECT_TRUE(session->loadScreen("EscenaSegundoGrado"));
    for (const char* keys : {"1", "-5", "6"}) {
        typeKeys(*session, keys);
        enter(*session);
    }
    for (int press = 2; press <= 5; ++press) {
        advance(*session, 2.5);
        enter(*session);
    }
    advance(*session, 2);
    return session;
}

TEST(Overlays, TheReviewSheetHoldsTheKeysAndTheBackKeyClosesIt) {
    auto session = quadraticUnderTheReviewSheet();
    QQuickItem* sheet = find(*session, "reviewSheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(focusedName(*session), "reviewNotNow");
    const auto presses = solvePresses(*session);
    typeKeys(*session, "42");
    for (int i = 0; i < 7; ++i) QTest::keyClick(&session->window(), Qt::Key_Tab);
    settle();
    QQuickItem* now = focused(*session);
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(now == sheet || sheet->isAncestorOf(now)) << "Tab goes round the sheet's own controls";
    EXPECT_EQ(shownText(*session, "cText"), "6");
    advance(*session, 0.5);
    EXPECT_EQ(solvePresses(*session), presses);
    QTest::keyClick(&session->window(), Qt::Key_Escape);
    settle();
    advance(*session, 0.1);
    EXPECT_EQ(find(*session, "reviewSheet"), nullptr);
    EXPECT_FALSE(session->hasFinished());
    EXPECT_EQ(focusedName(*session), "cText");
}

TEST(Overlays, ATapOnTheDimmedBackdropIsNotNow) {
    auto session = quadraticUnderTheReviewSheet();
    ASSERT_NE(find(*session, "reviewSheet"), nullptr);
    // Near the top of the window, where the sheet's card is not.
    QTest::mouseClick(&session->window(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 60));
    settle();
    advance(*session, 0.1);
    EXPECT_EQ(find(*session, "reviewSheet"), nullptr);
    EXPECT_FALSE(session->hasFinished());
}

TEST(Overlays, ATapOnTheSheetsCardIsNotABackdropTap) {
    auto session = quadraticUnderTheReviewSheet();
    QQuickItem* sheet = find(*session, "reviewSheet");
    ASSERT_NE(sheet, nullptr);
    QQuickItem* card = find(*session, "reviewCard");
    ASSERT_NE(card, nullptr);
    const QPoint corner = card->mapToScene(QPointF(6, 6)).toPoint();
    QTest::mouseClick(&session->window(), Qt::LeftButton, Qt::NoModifier, corner);
    settle();
    EXPECT_NE(find(*session, "reviewSheet"), nullptr);
}

// ---- The first Ruffini table shows what the code worked with ----

// A column of the first table, from the running sum the code writes under it.
QQuickItem* columnOf(Session& session, const char* sumName) {
    QQuickItem* sum = find(session, sumName);
    return sum && sum->parentItem() ? sum->parentItem()->parentItem() : nullptr;
}

// The number on top of a column: its first child on screen that holds a text.
std::string topOf(QQuickItem* column) {
    for (QQuickItem* child : column->childItems())
        if (child->isVisible() && child->property("text").isValid())
            return child->property("text").toString().toStdString();
    return "<none>";
}

// The border colour of the box around a column's sum (the remainder's box in the last one).
QColor boxColour(Session& session, const char* sumName) {
    QQuickItem* box = find(session, sumName)->parentItem()->childItems().value(0);
    auto* border = qvariant_cast<QObject*>(box->property("border"));
    return border ? border->property("color").value<QColor>() : QColor();
}

TEST(RuffiniTableau, TheTopRowAndTheRemainderBoxShowWhatTheCodeUsedAndDecided) {
    const char* const sums[] = {"aNumber", "iNumber", "kNumber", "mNumber", "oNumber", "qNumber", "sNumber"};
    struct Case {
        const char* tag;
        std::vector<const char*> typed;  // a to g, then the trial root
        std::vector<std::string> top;
        const char* remainder;
        bool root;
    };
    const Case cases[] = {
        // Text that is no number divides as 0, and the top row says 0.
        {"abc as b",
         {"1", "abc", "-14", "0", "49", "0", "-36", "1"},
         {"1", "0", "-14", "0", "49", "0", "-36"},
         "0",
         true},
        // A remainder that shows as 0 in two decimals but is not 0: no root, whatever it shows.
        {"a remainder of 0.001",
         {"1", "0", "0", "0", "0", "0", "0.001", "0"},
         {"1", "0", "0", "0", "0", "0", "0.001"},
         "0.001",
         false},
    };
    QColor rootColour, otherColour;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        auto session = makeSession(true);
        ASSERT_TRUE(session->loadScreen("EscenaRufinni"));
        advance(*session, 0.1);
        for (const char* keys : c.typed) {
            typeKeys(*session, keys);
            enter(*session);
        }
        advance(*session, 2);
        std::vector<std::string> top;
        for (const char* sum : sums) {
            QQuickItem* column = columnOf(*session, sum);
            ASSERT_NE(column, nullptr) << sum;
            top.push_back(topOf(column));
        }
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(shownText(*session, "sNumber"), c.remainder);
        EXPECT_EQ(find(*session, "Raiz1")->isVisible(), c.root);
        (c.root ? rootColour : otherColour) = boxColour(*session, "sNumber");
    }
    ASSERT_TRUE(rootColour.isValid() && otherColour.isValid());
    EXPECT_NE(rootColour, otherColour) << "the box of a remainder that is no root looks like a root's";
}

}  // namespace
