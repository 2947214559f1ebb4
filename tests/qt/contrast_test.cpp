// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Contrast of what the screens draw: text at least 4.5 : 1, the edges of controls a pupil must
// find at least 3 : 1, and a given colour that falls short drawn with a rim that reaches it.
#include <gtest/gtest.h>

#include <QColor>
#include <QQmlContext>
#include <QQmlExpression>
#include <cmath>

#include "support.h"

namespace {

using namespace qt_test;

double luminance(const QColor& c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A colour of the theme as the screens see it: read in the home screen's own context.
QColor themeColor(Session& session, const char* name) {
    if (!session.screen()) (void)session.loadScreen("Inicio");
    QQuickItem* root = session.screenRoot();
    if (!root) return {};
    QQmlExpression read(qmlContext(root), root, QStringLiteral("Theme.") + QLatin1String(name));
    const QVariant value = read.evaluate();
    return read.hasError() ? QColor() : value.value<QColor>();
}

// The colour at a drawn rectangle's edge: its border, or its fill where it has none.
QColor edgeOf(QQuickItem* item) {
    auto* border = item ? item->property("border").value<QObject*>() : nullptr;
    if (!border) return {};
    if (border->property("width").toReal() > 0) return border->property("color").value<QColor>();
    return item->property("color").value<QColor>();
}

struct Pair {
    const char* foreground;
    const char* background;
    double minimum;
};

void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.foreground << " on " << pair.background; }

class ThemeContrastTest : public ::testing::TestWithParam<Pair> {};

// The colours as the controls and screens pair them.
TEST_P(ThemeContrastTest, ReachesItsMinimum) {
    const auto& pair = GetParam();
    auto session = makeSession(true);
    const QColor fg = themeColor(*session, pair.foreground);
    const QColor bg = themeColor(*session, pair.background);
    ASSERT_TRUE(fg.isValid() && bg.isValid());
    EXPECT_GE(contrast(fg, bg), pair.minimum) << pair.foreground << " " << fg.name().toStdString() << " on "
                                              << pair.background << " " << bg.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Colours, ThemeContrastTest,
    ::testing::Values(
        // Text.
        Pair{"text", "background", 4.5}, Pair{"text", "greyedFill", 4.5}, Pair{"mutedText", "background", 4.5},
        Pair{"mutedText", "surface", 4.5}, Pair{"mutedText", "greyedFill", 4.5}, Pair{"mutedText", "bannerFill", 4.5},
        Pair{"error", "background", 4.5}, Pair{"accentHome", "surface", 4.5},
        Pair{"accentQuadratic", "background", 4.5}, Pair{"accentRuffini", "background", 4.5},
        Pair{"accentFractions", "background", 4.5}, Pair{"accentDeterminant", "background", 4.5},
        Pair{"accentArea", "background", 4.5}, Pair{"onAccent", "accentQuadratic", 4.5},
        Pair{"onAccent", "accentRuffini", 4.5}, Pair{"onAccent", "accentFractions", 4.5},
        Pair{"onAccent", "accentDeterminant", 4.5}, Pair{"onAccent", "accentArea", 4.5},
        Pair{"onAccent", "accentHome", 4.5}, Pair{"diagonalAdded", "background", 4.5},
        Pair{"diagonalSubtracted", "background", 4.5}, Pair{"adText", "adScrim", 4.5},
        Pair{"adMutedText", "adScrim", 4.5}, Pair{"star", "surface", 4.5},
        // Edges of controls and the focus ring.
        Pair{"controlLine", "background", 3}, Pair{"controlLine", "surface", 3}, Pair{"controlLine", "greyedFill", 3},
        Pair{"focusRing", "background", 3}, Pair{"focusRing", "surface", 3}),
    [](const auto& info) { return std::string(info.param.foreground) + "_on_" + info.param.background; });

// What the controls draw, read from the real items: an empty field's edge, a switch's track
// when off, a list's edge.
TEST(ControlEdgeContrast, FieldsSwitchesAndListsStandOutFromThePage) {
    auto session = makeSession(true);
    const QColor page = themeColor(*session, "background");
    ASSERT_TRUE(page.isValid());
    struct Edge {
        const char* screen;
        const char* item;
        const char* part;
    };
    for (const Edge& edge :
         {Edge{"EscenaSegundoGrado", "bText", "background"}, Edge{"EscenaRufinni", "bText", "background"},
          Edge{"EscenaArea", "ToggleB", "indicator"}, Edge{"ResolverFracciones", "Operacion", "background"},
          Edge{"EscenaRufinni", "Grados", "background"}}) {
        ASSERT_TRUE(session->loadScreen(edge.screen));
        settle();
        QQuickItem* control = find(*session, edge.item);
        ASSERT_NE(control, nullptr) << edge.item;
        const QColor drawn = edgeOf(control->property(edge.part).value<QQuickItem*>());
        ASSERT_TRUE(drawn.isValid()) << edge.item;
        EXPECT_GE(contrast(drawn, page), 3.0) << edge.screen << " " << edge.item << " " << drawn.name().toStdString();
    }
}

// The fractions screen's operation colours are given; the addition green is 2.3 : 1 on the
// page, so the sign drawn in it has a rim that reaches 4.5 : 1, whichever operation is chosen.
TEST(OperationSignContrast, EverySignOrItsRimReadsOnThePage) {
    auto session = makeSession(true);
    const QColor page = themeColor(*session, "background");
    ASSERT_TRUE(page.isValid());
    ASSERT_TRUE(session->loadScreen("ResolverFracciones"));
    QQuickItem* list = find(*session, "Operacion");
    // The sign as drawn: its face, over the code's transparent text.
    QQuickItem* sign = find(*session, "SimboloPrincipalDrawn");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(sign, nullptr);
    for (int operation = 0; operation < 4; ++operation) {
        QVariant chosen;
        QMetaObject::invokeMethod(list, "userChoose", Q_RETURN_ARG(QVariant, chosen), Q_ARG(QVariant, operation));
        ASSERT_TRUE(chosen.toBool());
        settle();
        const QColor colour = sign->property("color").value<QColor>();
        const QColor rim = sign->property("styleColor").value<QColor>();
        const bool outlined = sign->property("style").toInt() != 0;
        const double best = std::max(contrast(colour, page), outlined ? contrast(rim, page) : 0.0);
        EXPECT_GE(best, 4.5) << "operation " << operation << ": " << colour.name().toStdString() << " rim "
                             << (outlined ? rim.name().toStdString() : "none");
    }
}

}  // namespace
