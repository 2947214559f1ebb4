// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The Ruffini screen's answer line and its hand-over to the quadratic screen, with real keys
// and clicks in the window: a fractional trial root typed with "/", the factorisation after the
// last root, and the quotient's a, b, c in the quadratic screen's fields.
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "support.h"

namespace {

using namespace qt_test;

std::string shownText(Session& session, const char* name) {
    QQuickItem* item = find(session, name);
    return item ? item->property("text").toString().toStdString() : "<missing>";
}

void typeAndEnter(Session& session, const char* keys) {
    for (const char* c = keys; *c; ++c) QTest::keyClick(&session.window(), *c);
    QTest::keyClick(&session.window(), Qt::Key_Return);
    settle();
}

TEST(RuffiniHandOver, TheQuotientOfDegreeTwoIsSolvedOnTheQuadraticScreen) {
    auto session = makeSession(true);
    session->window().resize(780, 390);
    ASSERT_TRUE(session->loadScreen("EscenaRufinni"));
    advance(*session, 0.1);
    // (2x − 1)(x − 1)(x + 1)(x − 2)(x + 2)(x − 3), Enter from coefficient to coefficient.
    for (const char* keys : {"2", "-7", "-7", "35", "-7", "-28", "12"}) typeAndEnter(*session, keys);
    // Each root found hands the focus to the next trial root's field.
    for (const char* root : {"1/2", "1", "-1", "2"}) {
        typeAndEnter(*session, root);
        advance(*session, 2);
    }
    EXPECT_EQ(shownText(*session, "Raiz1"), "{ 1/2 ;");
    EXPECT_EQ(shownText(*session, "Raiz4"), "2 ; …");
    QQuickItem* line = find(*session, "answerLine");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->property("text").toString().replace(QChar(0x00A0), QChar(u' ')).toStdString(),
              "Quotient left: 2x² − 2x − 12;  2x⁶ − 7x⁵ − 7x⁴ + 35x³ − 7x² − 28x + 12 = (x − 1/2)(x − 1)(x + 1)(x − "
              "2)(2x² − 2x − 12)");
    QQuickItem* button = find(*session, "solveQuotient");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    const QString shots = QDir::current().absoluteFilePath(QStringLiteral("hand-over-shots"));
    QDir().mkpath(shots);
    // Drawn as the pupil sees it, then looked at.
    EXPECT_TRUE(session->window().grabWindow().save(shots + QStringLiteral("/ruffini-answer-line.png")));

    // The newest work is kept in sight: the button can be clicked where it stands.
    const QPointF centre = button->mapToScene(QPointF(button->width() / 2, button->height() / 2));
    EXPECT_TRUE(QRectF(QPointF(0, 0), session->window().size()).contains(centre))
        << centre.x() << "," << centre.y() << " in " << session->window().width() << "x" << session->window().height();

    click(*session, button);
    advance(*session, 0.1);
    ASSERT_EQ(session->engine().currentScreenName(), "EscenaSegundoGrado");
    EXPECT_EQ(shownText(*session, "aText"), "2");
    EXPECT_EQ(shownText(*session, "bText"), "-2");
    EXPECT_EQ(shownText(*session, "cText"), "-12");
    // Solve as usual.
    QQuickItem* solve = nullptr;
    platform::qt::walkItems(session->window().contentItem(), true, [&](QQuickItem* item) {
        if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == QStringLiteral("Solve"))
            solve = item;
        return solve != nullptr;
    });
    ASSERT_NE(solve, nullptr);
    click(*session, solve);
    advance(*session, 2.5);
    if (QQuickItem* ad = find(*session, "fullScreenAd"); ad && ad->isVisible()) {
        QTest::keyClick(&session->window(), Qt::Key_Escape);
        settle();
    }
    EXPECT_EQ(shownText(*session, "answerLine"), "x₁ = 3;  x₂ = -2");
}

}  // namespace
