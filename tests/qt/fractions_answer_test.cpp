// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The fractions screen's answer as drawn: the most prominent thing on the page, framed in the
// screen's colour, its result whole on one line at the narrowest window, and the working's
// signs and numbers in one typography whatever came before.
#include <gtest/gtest.h>

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QQuickItem>
#include <cmath>
#include <string>
#include <vector>

#include "support.h"

namespace qt_test {
namespace {

struct Solve {
    int operation;
    const char* a;
    const char* b;
    const char* c;
    const char* d;
};

void solve(Session& session, const Solve& s) {
    QVariant chosen;
    ASSERT_TRUE(QMetaObject::invokeMethod(find(session, "Operacion"), "userChoose", Q_RETURN_ARG(QVariant, chosen),
                                          Q_ARG(QVariant, s.operation)));
    const std::pair<const char*, const char*> fields[] = {
        {"aText", s.a}, {"bText", s.b}, {"cText", s.c}, {"dText", s.d}};
    for (const auto& [field, text] : fields)
        ASSERT_TRUE(QMetaObject::invokeMethod(find(session, field), "userType", Q_ARG(QVariant, QString(text))));
    ASSERT_TRUE(session.callOperation("CalculadoraFracciones.Resolver"));
    advance(session, 1.6);
}

// The text a label of the working draws (its own text is the code's).
QQuickItem* drawnText(QQuickItem* label) {
    for (QQuickItem* child : label->childItems())
        if (child->inherits("QQuickText")) return child;
    return nullptr;
}

double pixelSize(QQuickItem* text) { return text->property("font").value<QFont>().pixelSize(); }

struct AnswerCase {
    const char* tag;
    const char* language;
    Solve solve;
    const char* result;  // as drawn
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.tag; }

class FractionsAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(FractionsAnswer, IsTheMostProminentAndItsResultNeverBreaks) {
    const AnswerCase& c = GetParam();
    auto session = makeSession(true, app::components(), c.language);
    // The narrowest window a pupil may use.
    session->window().resize(320, 480);
    ASSERT_TRUE(session->loadScreen("ResolverFracciones"));
    settle();
    solve(*session, c.solve);

    QQuickItem* answer = find(*session, "answerLine");
    ASSERT_NE(answer, nullptr);
    QQuickItem* drawn = drawnText(answer);
    ASSERT_NE(drawn, nullptr);
    const QString line = drawn->property("text").toString();
    const QString result = QString::fromUtf8(c.result);
    ASSERT_TRUE(line.endsWith(result)) << line.toStdString();

    // Breaks fall between words only, and the result drawn whole fits the line.
    EXPECT_EQ(drawn->property("wrapMode").toInt(), 1) << "Text.WordWrap";
    const QFont font = drawn->property("font").value<QFont>();
    EXPECT_LE(QFontMetricsF(font).horizontalAdvance(result), drawn->width() + 0.5) << c.result;
    EXPECT_TRUE(font.bold());

    // Framed in the accent colour.
    QQuickItem* frame = answer->parentItem();
    ASSERT_NE(frame, nullptr);
    auto* border = frame->property("border").value<QObject*>();
    ASSERT_NE(border, nullptr);
    EXPECT_GT(border->property("width").toReal(), 0);
    EXPECT_EQ(border->property("color").value<QColor>(), drawn->property("color").value<QColor>());

    // No value of the working is drawn larger.
    for (const char* name : {"eNumber", "gNumber", "iNumber", "jNumber", "kNumber", "lNumber", "mNumber"}) {
        QQuickItem* value = find(*session, name);
        ASSERT_NE(value, nullptr) << name;
        ASSERT_NE(drawnText(value), nullptr) << name;
        EXPECT_LE(pixelSize(drawnText(value)), pixelSize(drawn)) << name;
        EXPECT_FALSE(drawnText(value)->property("font").value<QFont>().bold()) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Narrowest, FractionsAnswer,
    ::testing::Values(AnswerCase{"long_negative_result_en", "en", {1, "-1234.56", "7", "25", "-48"}, "−1485847/8400"},
                      AnswerCase{"long_negative_result_es", "es", {1, "-1234.56", "7", "25", "-48"}, "−1485847/8400"},
                      AnswerCase{"whole_result_es", "es", {0, "6", "3", "4", "2"}, "4"}),
    [](const auto& info) { return std::string(info.param.tag); });

// After a sum with two denominators has turned the sign between them, a product draws its
// signs upright, as the multiplication sign of the language, and a negative factor in
// parentheses with the minus sign.
TEST(FractionsTypography, SignsAreUprightAndOfTheLanguageWhateverCameBefore) {
    struct Case {
        const char* language;
        const char* times;
    };
    for (const Case c : {Case{"en", "×"}, Case{"es", "·"}}) {
        SCOPED_TRACE(c.language);
        auto session = makeSession(true, app::components(), c.language);
        ASSERT_TRUE(session->loadScreen("ResolverFracciones"));
        settle();
        solve(*session, {1, "1", "2", "1", "3"});
        QQuickItem* between = find(*session, "SimboloMultiplicar");
        ASSERT_NE(between, nullptr);
        ASSERT_NE(between->rotation(), 0.0) << "the sum turned the sign between the denominators";
        solve(*session, {0, "2", "3", "-9", "4"});
        for (const char* name : {"SimboloSuma", "SimboloMultiplicar"}) {
            QQuickItem* sign = find(*session, name);
            ASSERT_NE(sign, nullptr) << name;
            EXPECT_EQ(sign->property("text").toString(), "x") << "the code's text stays";
            QQuickItem* drawn = drawnText(sign);
            ASSERT_NE(drawn, nullptr) << name;
            EXPECT_EQ(drawn->property("text").toString(), QString::fromUtf8(c.times)) << name;
            EXPECT_DOUBLE_EQ(sign->rotation() + drawn->rotation(), 0.0) << name << " drawn upright";
        }
        EXPECT_EQ(drawnText(find(*session, "gNumber"))->property("text").toString(), QString::fromUtf8("(−9)"));
        EXPECT_EQ(drawnText(find(*session, "iNumber"))->property("text").toString(), QString::fromUtf8("−18"));
        EXPECT_EQ(drawnText(find(*session, "eNumber"))->property("text").toString(), "2");
    }
}

// The big operation sign between the two fractions: its face draws the language's sign upright,
// never italic, in the operation's colour, whatever was chosen before; the code's text, angle and
// colour stay on the element.
TEST(FractionsTypography, TheOperationSignIsDrawnUprightInTheLanguagesTypography) {
    struct Step {
        int operation;
        const char* code;
        const char* en;
        const char* es;
        double angle;
    };
    const Step steps[] = {{1, "+", "+", "+", 0},
                          {0, "x", "×", "·", 0},
                          {3, "%", "÷", "÷", 66.302},
                          {0, "x", "×", "·", 0},
                          {2, "-", "−", "−", 0}};
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        auto session = makeSession(true, app::components(), language);
        ASSERT_TRUE(session->loadScreen("ResolverFracciones"));
        settle();
        QQuickItem* list = find(*session, "Operacion");
        QQuickItem* sign = find(*session, "SimboloPrincipal");
        QQuickItem* face = find(*session, "SimboloPrincipalDrawn");
        ASSERT_NE(list, nullptr);
        ASSERT_NE(sign, nullptr);
        ASSERT_NE(face, nullptr);
        const bool english = std::string(language) == "en";
        EXPECT_EQ(face->property("text").toString(), QString::fromUtf8(english ? "×" : "·")) << "on opening";
        for (const Step& step : steps) {
            SCOPED_TRACE(step.code);
            QVariant chosen;
            QMetaObject::invokeMethod(list, "userChoose", Q_RETURN_ARG(QVariant, chosen),
                                      Q_ARG(QVariant, step.operation));
            ASSERT_TRUE(chosen.toBool());
            settle();
            EXPECT_EQ(sign->property("text").toString(), QString::fromUtf8(step.code)) << "the code's text stays";
            EXPECT_NEAR(std::abs(sign->rotation()), step.angle, 1e-3) << "the code's angle stays on the element";
            EXPECT_EQ(face->property("text").toString(), QString::fromUtf8(english ? step.en : step.es));
            double turned = 0;
            for (QQuickItem* up = face; up; up = up->parentItem()) turned += up->rotation();
            EXPECT_DOUBLE_EQ(turned, 0.0) << "drawn upright";
            EXPECT_FALSE(face->property("font").value<QFont>().italic());
            EXPECT_EQ(face->property("color").value<QColor>().alpha(), 255);
            EXPECT_EQ(sign->property("color").value<QColor>().alpha(), 0) << "the code's text is not drawn";
        }
    }
}

}  // namespace
}  // namespace qt_test
