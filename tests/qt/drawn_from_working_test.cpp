// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <utility>

#include "support.h"

namespace qt_test {
namespace {

// The quadratic design draws each root from the typed value written into its label (a
// radical's parts, a fraction's numerator): what it draws must be what the label's text laid
// out, two spaces standing for the root sign and leading spaces for none.
struct RootCase {
    const char* tag;
    const char* locale;
    const char *a, *b, *c;
    // How many of the labels below show a radical: the root sign drawn beside its radicand.
    int radicals;
};

void PrintTo(const RootCase& c, std::ostream* os) { *os << c.tag; }

// Direction controls draw nothing.
QString visible(QString text) {
    static const QRegularExpression controls(
        QStringLiteral("[\\x{061C}\\x{200E}\\x{200F}\\x{202A}-\\x{202E}\\x{2066}-\\x{2069}]"));
    return text.remove(controls);
}

constexpr const char* kFields[] = {"aText", "bText", "cText"};
// x² + 5x + 2 = 0: (-5 ± √17) / 2, a radical in every root label.
constexpr const char* kBefore[] = {"1", "5", "2"};

class QuadraticDrawing : public ::testing::TestWithParam<RootCase> {};

TEST_P(QuadraticDrawing, DrawsTheRootsAsTheirTextsLaidThemOut) {
    const RootCase& c = GetParam();
    Session session(app::components(), platform::qt::SessionOptions{true, c.locale, "en"});
    session.errors().quiet = true;
    session.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&session.window()));
    ASSERT_TRUE(session.loadScreen("EscenaSegundoGrado")) << joined(session.errors().lines());
    settle();
    // An equation solved before: each label must follow the new solve's values, radical after
    // radical too, not keep the first one's.
    const char* const asked[] = {c.a, c.b, c.c};
    for (const char* const* equation : {kBefore, asked}) {
        for (int k = 0; k < 3; ++k)
            ASSERT_TRUE(QMetaObject::invokeMethod(find(session, kFields[k]), "userType",
                                                  Q_ARG(QVariant, QString(equation[k]))));
        ASSERT_TRUE(session.callOperation("CalculadoraSegundoGrado.AplicarEcuacion"));
        for (int frame = 0; frame < 600 && (frame < 10 || session.engine().hasRunningRoutines()); ++frame) {
            session.stepVirtualFrame();
            settle();
        }
        ASSERT_FALSE(session.engine().hasRunningRoutines());
    }

    int radicals = 0;
    for (const char* name :
         {"iNumber", "jNumber", "kNumber", "kNumber2", "lNumber", "mNumber", "mNumber2", "hNumber", "iNumber2"}) {
        SCOPED_TRACE(name);
        QQuickItem* label = find(session, name);
        ASSERT_NE(label, nullptr);
        const QString drawn = visible(label->property("text").toString()).remove(QRegularExpression("^ +"));
        const auto at = drawn.lastIndexOf(QStringLiteral("  "));
        const QList<QQuickItem*> glyphs = label->childItems().at(0)->childItems();
        ASSERT_EQ(glyphs.size(), 3);
        EXPECT_EQ(visible(glyphs[0]->property("text").toString()).toStdString(),
                  (at >= 0 ? drawn.left(at) : drawn).toStdString());
        EXPECT_EQ(glyphs[2]->property("visible").toBool(), at >= 0 && label->isVisible());
        if (at < 0) {
            EXPECT_EQ(label->property("hookX").toDouble(), 0);
            continue;
        }
        // A label of a panel the solve hid may keep an earlier root: it must still match.
        if (label->isVisible()) ++radicals;
        EXPECT_EQ(visible(glyphs[2]->property("text").toString()).toStdString(), drawn.mid(at + 2).toStdString());
        EXPECT_GT(label->property("hookX").toDouble(), 0);
    }
    EXPECT_EQ(radicals, c.radicals);
}

INSTANTIATE_TEST_SUITE_P(Equations, QuadraticDrawing,
                         ::testing::Values(
                             // (-2 ± 2√7) / 6: the square factor taken out.
                             RootCase{"factor_taken_out", "en_US", "3", "2", "-2", 4},
                             // (0 ± 2√6) / 4, then 0 ± 3√2 over no denominator.
                             RootCase{"zero_lead", "en_US", "2", "0", "-3", 4},
                             RootCase{"no_denominator", "en_US", "1", "0", "-18", 4},
                             // √5 has no square factor: " -1+  5" with its leading space.
                             RootCase{"no_square_factor", "en_US", "1", "1", "-1", 4},
                             // Whole roots: fractions reduced once, no root sign.
                             RootCase{"whole_roots", "en_US", "3", "-4", "1", 0},
                             RootCase{"double_root", "en_US", "9", "-6", "1", 0},
                             RootCase{"decimal_comma", "es_ES", "0.5", "1.5", "-2", 4},
                             RootCase{"right_to_left", "ar_EG", "2", "3", "-4", 4}),
                         [](const ::testing::TestParamInfo<RootCase>& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace qt_test
