// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlExpression>
#include <utility>
#include <vector>

#include "support.h"

namespace qt_test {
namespace {

// What a screen reader is told of a solution, put together from the working's typed values,
// against the same words read back from the texts the screen shows, as the screen said them
// before it had typed values.
struct Screen {
    const char* name;
    const char* solve;
    // The words as they were read from the element texts: an expression in the design.
    const char* fromTexts;
};

const Screen kFractions{"ResolverFracciones", "CalculadoraFracciones.Resolver",
                        R"(iValue.text.length === 0 ? ""
        : SpokenMaths.spoken(aField.text + "/" + bField.text + " " + ["×", "+", "−", "÷"][Math.max(0, operation.currentIndex)]
                             + " " + cField.text + "/" + dField.text + " " + equals2.text + " " + iValue.text + "/"
                             + jValue.text + " " + equals3.text + " " + kValue.text + "/" + lValue.text + " "
                             + equals4.text + " " + mValue.text)
          + (answer.text.length > 0 ? ". " + SpokenMaths.spoken(answer.text) : ""))"};

const Screen kQuadratic{"EscenaSegundoGrado", "CalculadoraSegundoGrado.AplicarEcuacion",
                        "SpokenMaths.spoken(answerLine.text)"};

struct Case {
    const char* tag;
    const Screen* screen;
    const char* language;
    const char* locale;
    std::vector<std::pair<const char*, const char*>> fields;
    // The entry of the screen's choice list "Operacion", or -1.
    int operation = -1;
    // The words for one case, as a reader hears them; empty: only that both ways agree.
    const char* heard = "";
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.tag; }

std::string evaluate(QQuickItem* root, const char* expression) {
    QQmlExpression read(qmlContext(root), root, QString::fromUtf8(expression));
    const QVariant value = read.evaluate();
    EXPECT_FALSE(read.hasError()) << read.error().toString().toStdString();
    return value.toString().toStdString();
}

class SpokenFromTheWorking : public ::testing::TestWithParam<Case> {};

TEST_P(SpokenFromTheWorking, SaysWhatTheShownTextsSay) {
    const Case& c = GetParam();
    Session session(app::components(), platform::qt::SessionOptions{true, c.locale, c.language});
    session.errors().quiet = true;
    session.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&session.window()));
    ASSERT_TRUE(session.loadScreen(c.screen->name)) << joined(session.errors().lines());
    settle();
    for (const auto& [field, text] : c.fields)
        ASSERT_TRUE(QMetaObject::invokeMethod(find(session, field), "userType", Q_ARG(QVariant, QString(text))));
    if (c.operation >= 0) {
        QVariant chosen;
        ASSERT_TRUE(QMetaObject::invokeMethod(find(session, "Operacion"), "userChoose", Q_RETURN_ARG(QVariant, chosen),
                                              Q_ARG(QVariant, c.operation)));
    }
    ASSERT_TRUE(session.callOperation(c.screen->solve)) << joined(session.errors().lines());
    for (int frame = 0; frame < 600 && (frame < 10 || session.engine().hasRunningRoutines()); ++frame) {
        session.stepVirtualFrame();
        settle();
    }
    ASSERT_FALSE(session.engine().hasRunningRoutines());
    ASSERT_FALSE(session.engine().workings().empty()) << "the solve presented no working";

    QQuickItem* root = session.screenRoot();
    const std::string typed = root->property("spokenAnswer").toString().toStdString();
    EXPECT_EQ(typed, evaluate(root, c.screen->fromTexts));
    EXPECT_FALSE(typed.empty());
    // The answer line says the same words when a reader comes to it.
    if (QQuickItem* line = find(session, "answerLine");
        line && c.screen == &kQuadratic && std::string(c.language) == "en") {
        EXPECT_EQ(evaluate(line, "Accessible.name"), "answer " + typed);
    }
    if (*c.heard) {
        EXPECT_EQ(typed, c.heard);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SpokenFromTheWorking,
    ::testing::Values(
        Case{"fractions_addition",
             &kFractions,
             "en",
             "en_US",
             {{"aText", "1"}, {"bText", "4"}, {"cText", "1"}, {"dText", "6"}},
             1,
             "1 over 4 plus 1 over 6 equals 10 over 24 equals 5 over 12, "
             "approximately 0.42. In lowest terms: 5 over 12"},
        Case{"fractions_product",
             &kFractions,
             "en",
             "en_US",
             {{"aText", "3"}, {"bText", "4"}, {"cText", "5"}, {"dText", "6"}},
             0},
        Case{"fractions_negative_difference",
             &kFractions,
             "en",
             "en_US",
             {{"aText", "-1"}, {"bText", "2"}, {"cText", "3"}, {"dText", "-4"}},
             2},
        Case{"fractions_decimal_quotient",
             &kFractions,
             "en",
             "en_US",
             {{"aText", "0.5"}, {"bText", "3"}, {"cText", "2"}, {"dText", "7"}},
             3},
        Case{"fractions_whole_result",
             &kFractions,
             "en",
             "en_US",
             {{"aText", "6"}, {"bText", "3"}, {"cText", "4"}, {"dText", "2"}},
             1},
        Case{"fractions_spanish",
             &kFractions,
             "es",
             "es_ES",
             {{"aText", "-7"}, {"bText", "3"}, {"cText", "2"}, {"dText", "9"}},
             2},
        Case{"quadratic_radical",
             &kQuadratic,
             "en",
             "en_US",
             {{"aText", "3"}, {"bText", "2"}, {"cText", "-2"}},
             -1,
             "x sub 1 equals minus 1 plus the square root of 7, over 3, approximately 0.55; "
             "x sub 2 equals minus 1 minus the square root of 7, over 3, approximately minus 1.22"},
        Case{"quadratic_rational", &kQuadratic, "en", "en_US", {{"aText", "3"}, {"bText", "-4"}, {"cText", "1"}}},
        Case{
            "quadratic_root_over_whole", &kQuadratic, "en", "en_US", {{"aText", "2"}, {"bText", "0"}, {"cText", "-3"}}},
        Case{"quadratic_coefficient_no_lead",
             &kQuadratic,
             "en",
             "en_US",
             {{"aText", "1"}, {"bText", "0"}, {"cText", "-18"}},
             -1,
             "x sub 1 equals 3 times the square root of 2, approximately 4.24; "
             "x sub 2 equals minus 3 times the square root of 2, approximately minus 4.24"},
        Case{"quadratic_lead_and_coefficient",
             &kQuadratic,
             "en",
             "en_US",
             {{"aText", "1"}, {"bText", "2"}, {"cText", "-7"}}},
        Case{"quadratic_double", &kQuadratic, "en", "en_US", {{"aText", "9"}, {"bText", "-6"}, {"cText", "1"}}},
        Case{"quadratic_decimals", &kQuadratic, "en", "en_US", {{"aText", "0.5"}, {"bText", "1.25"}, {"cText", "-3"}}},
        Case{"quadratic_no_real_root", &kQuadratic, "en", "en_US", {{"aText", "1"}, {"bText", "1"}, {"cText", "1"}}},
        Case{"quadratic_approximate", &kQuadratic, "en", "en_US", {{"aText", "1"}, {"bText", "1e20"}, {"cText", "-4"}}},
        Case{"quadratic_linear", &kQuadratic, "en", "en_US", {{"aText", "0"}, {"bText", "2"}, {"cText", "1"}}},
        Case{"quadratic_spanish",
             &kQuadratic,
             "es",
             "es_ES",
             {{"aText", "3"}, {"bText", "2"}, {"cText", "-2"}},
             -1,
             "x sub 1 igual a menos 1 más la raíz cuadrada de 7, entre 3, aproximadamente 0,55; "
             "x sub 2 igual a menos 1 menos la raíz cuadrada de 7, entre 3, aproximadamente menos 1,22"},
        Case{"quadratic_right_to_left", &kQuadratic, "en", "ar_EG", {{"aText", "2"}, {"bText", "3"}, {"cText", "-4"}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.tag); });

}  // namespace
}  // namespace qt_test
