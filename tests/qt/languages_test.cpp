// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include "platform/qt/elements.h"
#include "platform/qt/languages.h"
#include "support.h"

namespace qt_test {
namespace {

using platform::qt::pickLanguage;

TEST(Language, TheRequestedOneWinsElseTheFirstOfTheDevicesThatTheAppSpeaks) {
    struct Case {
        const char* requested;
        QStringList device;
        const char* expected;
    };
    // Rows give the requested language, the device's list in order of preference, and the result.
    // With fr-FR, es-MX, en-GB, French is passed by and es-MX matches on its language part before
    // en-GB is reached, giving es. Region, encoding suffix and letter case make no difference, and
    // a list with no match, or an empty one, falls back to en. A request beats the device's list.
    const Case cases[] = {
        {"", {"es-ES"}, "es"},
        {"", {"es_ES.UTF-8"}, "es"},
        {"", {"ES"}, "es"},
        {"", {"fr-FR", "es-MX", "en-GB"}, "es"},
        {"", {"pt-BR", "en-GB", "es"}, "en"},
        {"", {"C"}, "en"},
        {"", {}, "en"},
        {"en", {"es-ES"}, "en"},
        {"es", {"en-US"}, "es"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.requested) + " / " + c.device.join(u',').toStdString());
        EXPECT_EQ(pickLanguage(c.requested, c.device), c.expected);
    }
}

// Text items (QQuickText is private: read through its properties).
std::vector<QQuickItem*> textsShowing(QQuickItem* root, const QString& text) {
    std::vector<QQuickItem*> found;
    // The text must match whole, not in part. An item under a hidden parent counts as not visible,
    // so texts of hidden panels are left out.
    if (root->inherits("QQuickText") && root->property("text").toString() == text && root->isVisible())
        found.push_back(root);
    // Goes down the visual tree even below a match or a hidden item; the result is in tree order,
    // parents before children.
    for (auto* child : root->childItems())
        for (auto* t : textsShowing(child, text)) found.push_back(t);
    return found;
}

// The longest Spanish title, in its home tile and in its screen's header, in both
// orientations: on two lines where one is too short, nothing cut.
TEST(Spanish, TheHomeScreenSpeaksItAndALongTitleWrapsRatherThanBeingCut) {
    for (auto orientation : {platform::ScreenOrientation::Portrait, platform::ScreenOrientation::LandscapeLeft}) {
        // A fresh session for each orientation, turned before the screen loads, so nothing carries
        // over from the portrait round.
        auto session = makeSession(true, app::components(), "es");
        session->display().setOrientation(orientation);
        ASSERT_TRUE(session->loadScreen("Inicio")) << joined(session->errors().lines());
        advance(*session, 0.2);
        auto* tile = find(*session, "buttonQuadratic");
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->property("text").toString(), QStringLiteral("Ecuación de segundo grado"));
        const auto titles = textsShowing(tile, QStringLiteral("Ecuación de segundo grado"));
        // Exactly one match also makes titles[0] below valid.
        ASSERT_EQ(titles.size(), 1U);
        EXPECT_FALSE(titles[0]->property("truncated").toBool());
        // 390 wide it needs two lines; 780 wide one.
        if (orientation == platform::ScreenOrientation::Portrait) {
            EXPECT_EQ(titles[0]->property("lineCount").toInt(), 2);
        }
        // Truncation alone would miss a text that spills out of its tile, so the text's bottom
        // edge, in the tile's coordinates, must lie within the tile's height.
        EXPECT_LE(titles[0]->mapToItem(tile, QPointF(0, titles[0]->height())).y(), tile->height());

        click(*session, tile);
        advance(*session, 0.5);
        ASSERT_EQ(session->engine().currentScreenName(), "EscenaSegundoGrado");
        // Searched from the window's root, since the header is outside the tile. The home tile has
        // the same text, so a single match also means the tile is no longer showing.
        const auto header = textsShowing(session->window().contentItem(), QStringLiteral("Ecuación de segundo grado"));
        ASSERT_EQ(header.size(), 1U);
        EXPECT_FALSE(header[0]->property("truncated").toBool());
        // A word too long to wrap makes the content wider than the item without marking it
        // truncated.
        EXPECT_LE(header[0]->property("contentWidth").toReal(), header[0]->width());
        EXPECT_TRUE(session->errors().lines().empty()) << joined(session->errors().lines());
    }
}

TEST(Spanish, AnEnglishSessionAfterASpanishOneIsEnglishAgain) {
    {
        // The inner block destroys the Spanish session before the English one is made, so a
        // translation left behind in the process would show up as Fracciones below.
        auto spanish = makeSession(true, app::components(), "es");
        ASSERT_TRUE(spanish->loadScreen("Inicio"));
        EXPECT_EQ(find(*spanish, "buttonFractions")->property("text").toString(), QStringLiteral("Fracciones"));
    }
    auto english = makeSession(true);
    ASSERT_TRUE(english->loadScreen("Inicio"));
    EXPECT_EQ(find(*english, "buttonFractions")->property("text").toString(), QStringLiteral("Fractions"));
}

TEST(RightToLeftFormat, MathsTextIsForcedLeftToRightWithoutItsRightToLeftMarks) {
    // Unicode's Arabic letter mark, left-to-right override, and the pop that ends the override.
    const QChar alm(0x061C), lro(0x202D), pdf(0x202C);
    struct Case {
        QString written;
        QString shown;
    };
    // Text without right-to-left characters comes back unchanged, with no override added.
    // Otherwise the letter marks are dropped and the whole string is wrapped, not just the marked
    // number: "4 + ", mark, "-72" becomes override, "4 + -72", pop. Arabic digits bring the
    // override even with no mark present.
    const Case cases[] = {
        {"-5", "-5"},
        {"x = (-(2) ± √28) / 6", "x = (-(2) ± √28) / 6"},
        {QString(alm) + "-5", QString(lro) + "-5" + pdf},
        {"4 + " + QString(alm) + "-72", QString(lro) + "4 + -72" + pdf},
        {QString::fromUtf8("٢ − ٤"), QString(lro) + QString::fromUtf8("٢ − ٤") + pdf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written.toStdString());
        EXPECT_EQ(platform::qt::leftToRight(c.written), c.shown);
    }
}

// A number format whose minus sign carries the Arabic letter mark: every label the solution
// writes shows its minus signs in front, and the code reads back what it wrote.
TEST(RightToLeftFormat, TheQuadraticSolutionUnderArEgShowsNoMinusSignAfterItsNumber) {
    // Built by hand because the number format, ar_EG, has to differ from the language of the
    // texts, en.
    auto session = std::make_unique<Session>(app::components(), platform::qt::SessionOptions{true, "ar_EG", "en"});
    session->errors().quiet = true;
    session->window().show();
    // Key events need a window that is really up, so the test waits for it to be exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&session->window()));
    ASSERT_TRUE(session->loadScreen("EscenaSegundoGrado")) << joined(session->errors().lines());
    advance(*session, 0.5);
    for (auto [name, value] : {std::pair{"aText", "3"}, {"bText", "2"}, {"cText", "-6"}}) {
        click(*session, find(*session, name));
        for (const char* c = value; *c; ++c) QTest::keyClick(&session->window(), *c);
    }
    // The focus is still in cText, the last field, where Enter solves. The equation is 3x² + 2x −
    // 6 = 0, so -b, c and the second term of the discriminant 4 + 72 involve minus signs.
    QTest::keyClick(&session->window(), Qt::Key_Return);
    advance(*session, 1.0);
    // Solving can bring up an ad over the screen; it is closed before time moves on, so that the
    // solution can be written out.
    session->ads().closeShownAd();
    advance(*session, 3.0);

    // Counts the labels really checked: without it the walk would pass even if no label carried a
    // mark.
    int marked = 0;
    // The walk goes on while the visitor returns false.
    platform::qt::walkItems(session->window().contentItem(), true, [&](QQuickItem* item) {
        if (platform::qt::elementKindOf(item) != QLatin1String("Label")) return false;
        // The text as the code wrote it, marks included, against the text property, which holds
        // what is drawn.
        const QString written = platform::qt::writtenText(item);
        const QString shown = item->property("text").toString();
        if (!written.contains(QChar(0x061C))) return false;
        ++marked;
        EXPECT_EQ(shown, platform::qt::leftToRight(written)) << item->objectName().toStdString();
        // Checked apart from the comparison above, which would still hold if leftToRight itself
        // left a mark in.
        EXPECT_FALSE(shown.contains(QChar(0x061C))) << item->objectName().toStdString();
        return false;
    });
    // -b, the discriminant's second term, c, the roots' numerators at least.
    EXPECT_GE(marked, 4);
    // This label holds -b, here -2. Reading it back must give the mark that the display dropped.
    auto* minusB = find(*session, "dNumber");
    ASSERT_NE(minusB, nullptr);
    EXPECT_EQ(platform::qt::writtenText(minusB), QString(QChar(0x061C)) + "-2");
}

}  // namespace
}  // namespace qt_test
