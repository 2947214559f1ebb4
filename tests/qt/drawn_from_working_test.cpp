// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "qt/script_front_end.h"
#include "support.h"

namespace qt_test {
namespace {

// The quadratic design draws each root from the typed value written into its label (a
// radical's parts, a fraction's numerator): what it draws must be what the label's text laid
// out, two spaces standing for the root sign and leading spaces for none, in the page's
// typography.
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

// A radical's head "-2+2" or "-1-" as written by hand, "−2 + 2" and "−1 −"; a number with the
// minus sign.
QString typography(QString head) {
    static const QRegularExpression operatorAfterTerm(QStringLiteral("(\\d)([-+])"));
    head.replace(operatorAfterTerm, QStringLiteral("\\1 \\2 "));
    head.replace('-', QChar(0x2212));
    return head.trimmed();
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
        // The head, the room for the root sign (and the spacing after an operator), the radicand.
        const QList<QQuickItem*> glyphs = label->childItems().at(0)->childItems();
        ASSERT_GE(glyphs.size(), 3);
        // In the page's typography: the minus sign, the operator spaced.
        EXPECT_EQ(visible(glyphs[0]->property("text").toString()).toStdString(),
                  typography(at >= 0 ? drawn.left(at) : drawn).toStdString());
        EXPECT_EQ(glyphs.last()->property("visible").toBool(), at >= 0 && label->isVisible());
        if (at < 0) {
            EXPECT_EQ(label->property("hookX").toDouble(), 0);
            continue;
        }
        // A label of a panel the solve hid may keep an earlier root: it must still match.
        if (label->isVisible()) ++radicals;
        EXPECT_EQ(visible(glyphs.last()->property("text").toString()).toStdString(), drawn.mid(at + 2).toStdString());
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

// Every text drawn on the quadratic page once an equation is solved, in tree order: the design's
// signs and words and each element's face, not the transparent element texts under the faces
// nor what the pupil typed into a field.
void drawnTexts(QQuickItem* item, std::vector<QString>& out) {
    if (!item->isVisible() || item->opacity() <= 0) return;
    if (item->property("elementKind").toString() == QLatin1String("EntryField")) return;
    if (item->inherits("QQuickText") && item->property("color").value<QColor>().alpha() > 0) {
        const QString text = visible(item->property("text").toString());
        if (!text.trimmed().isEmpty()) out.push_back(text);
    }
    for (QQuickItem* child : item->childItems()) drawnTexts(child, out);
}

// One typography on the page whatever the language: no hyphen for a minus, the language's
// multiplication sign and never the other one, a negative factor in parentheses, −(−3) for
// minus a negative b, a radical's head written as by hand.
TEST(QuadraticTypography, OneMinusSignAndTheLanguagesMultiplicationSign) {
    struct Case {
        const char* language;
        const char* times;
        const char* other;
    };
    for (const Case c : {Case{"en", "×", "·"}, Case{"es", "·", "×"}}) {
        SCOPED_TRACE(c.language);
        auto session = makeSession(true, app::components(), c.language);
        std::FILE* sink = std::fopen("/dev/null", "w");
        ASSERT_NE(sink, nullptr);
        app_main::QtScriptDriver driver(*session, sink, stderr);
        // A radical solve first: the faces must follow the next solve's values.
        for (const char* equation :
             {"3\ntype bText 2\ntype cText -2", "2\ntype bText -3\ntype cText -2", "-1\ntype bText -2\ntype cText 2"}) {
            SCOPED_TRACE(equation);
            const std::string script = std::string("screen EscenaSegundoGrado\ntype aText ") + equation +
                                       "\ncall CalculadoraSegundoGrado.AplicarEcuacion\nad close\nwait 3\n";
            ASSERT_EQ(driver.run(script), 0);
            settle();
            std::vector<QString> texts;
            drawnTexts(session->window().contentItem(), texts);
            ASSERT_GT(texts.size(), 20U);
            QString page;
            for (const QString& text : texts) {
                EXPECT_FALSE(text.contains('-')) << text.toStdString() << ": a hyphen for a minus";
                EXPECT_FALSE(text.contains(QString::fromUtf8(c.other))) << text.toStdString();
                page += text + "|";
            }
            EXPECT_TRUE(page.contains(QString::fromUtf8(c.times))) << page.toStdString();
        }
        auto face = [&](const char* name) {
            QQuickItem* item = find(*session, (std::string(name) + "Drawn").c_str());
            EXPECT_NE(item, nullptr) << name;
            return item ? item->property("text").toString().toStdString() : std::string();
        };
        // -x² - 2x + 2 = 0, the last one solved.
        EXPECT_EQ(face("bNumber2"), "(−2)");
        EXPECT_EQ(find(*session, "bNumber2")->property("text").toString().toStdString(), "(-2)");
        EXPECT_EQ(face("aNumber2"), "−1");
        EXPECT_EQ(face("gNumber"), "−2");
        EXPECT_EQ(face("dNumber"), "2");
    }
}

}  // namespace
}  // namespace qt_test
