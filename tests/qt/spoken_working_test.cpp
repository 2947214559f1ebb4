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
    // Handed to loadScreen as it stands, so it has to be a screen name the session can load.
    const char* name;
    // Handed to callOperation once the fields are filled in and the operation, if there is one, is
    // chosen.
    const char* solve;
    // The words as they were read from the element texts: an expression in the design.
    const char* fromTexts;
};

// The ids in the expression resolve because evaluate() runs it in the loaded screen's own context.
// The order of the signs fixes what Case::operation means here: 0 is ×, 1 is +, 2 is − and 3 is ÷.
// Math.max keeps an index of -1, nothing chosen, from reading outside the array. An empty iValue
// yields "", and the closing sentence is added only when the answer has text. For 1/4 and 1/6 with
// entry 1, the first sentence runs from "1 over 4 plus 1 over 6" to "approximately 0.42".
const Screen kFractions{"ResolverFracciones", "CalculadoraFracciones.Resolver",
                        R"(iValue.text.length === 0 ? ""
        : SpokenMaths.spoken(aField.text + "/" + bField.text + " " + ["×", "+", "−", "÷"][Math.max(0, operation.currentIndex)]
                             + " " + cField.text + "/" + dField.text + " " + equals2.text + " " + iValue.text + "/"
                             + jValue.text + " " + equals3.text + " " + kValue.text + "/" + lValue.text + " "
                             + equals4.text + " " + mValue.text)
          + (answer.text.length > 0 ? ". " + SpokenMaths.spoken(answer.text) : ""))"};

// One line shows the whole answer here, so reading that single text back is enough. The test also
// compares a case's screen pointer with the address of this object to decide whether to check the
// answer line's accessible name.
const Screen kQuadratic{"EscenaSegundoGrado", "CalculadoraSegundoGrado.AplicarEcuacion",
                        "SpokenMaths.spoken(answerLine.text)"};

// The rows below fill this in by position, so a new member in the middle shifts every value after
// it. The last three members have defaults, which lets a row stop after its fields: it then
// chooses no operation, expects no exact words and still compares both ways.
struct Case {
    // Becomes the test's name through the lambda at the end of the table, so it must be unique
    // there and use only letters, digits and underscores, as GoogleTest requires.
    const char* tag;
    // Must point at one of the two constants above and not at a copy, since the test compares
    // addresses as well as reading through it.
    const Screen* screen;
    // Language comes before locale here, while SessionOptions takes the locale first; the test
    // swaps them when it builds the session.
    const char* language;
    // Kept apart from the language so that the two can differ: quadratic_right_to_left asks for
    // English words under ar_EG.
    const char* locale;
    // Pairs of element name and the text to type into it, entered in this order. The text is typed
    // as written, so forms such as "1e20" or "-4" reach the screen unchanged.
    std::vector<std::pair<const char*, const char*>> fields;
    // The entry of the screen's choice list "Operacion", or -1.
    int operation = -1;
    // The words for one case, as a reader hears them; empty: only that both ways agree.
    const char* heard = "";
    // Whether the words read back from the texts are the same: a class's own phrasing of the
    // whole answer ("Las soluciones son …") is not in the shown line.
    bool asTheTexts = true;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failure would print the struct as raw bytes, mostly pointer values that tell a
// reader nothing.
void PrintTo(const Case& c, std::ostream* os) { *os << c.tag; }

// Runs a QML expression with the given item as its scope object, in the context the item was
// created in. Ids of that component therefore resolve, and an unqualified name such as
// Accessible.name refers to the item passed in. The same helper thus reads a whole screen's texts,
// a single element's accessible name and plain calls to SpokenMaths.
std::string evaluate(QQuickItem* root, const char* expression) {
    // The expressions hold characters such as ×, − and √, so the literal has to be decoded as
    // UTF-8.
    QQmlExpression read(qmlContext(root), root, QString::fromUtf8(expression));
    // Evaluation comes before the error check because hasError() reports on the last evaluate()
    // call.
    const QVariant value = read.evaluate();
    // EXPECT and not ASSERT, since ASSERT needs a function returning void. After an error the
    // caller goes on with an empty string, so its own comparison usually fails too, below the
    // message that gives the cause.
    EXPECT_FALSE(read.hasError()) << read.error().toString().toStdString();
    return value.toString().toStdString();
}

// Holds no state of its own; it gives the suite a name and ties it to Case, and each test builds
// its own Session.
class SpokenFromTheWorking : public ::testing::TestWithParam<Case> {};

// Plays a case as a user would: loads the screen, types the fields, chooses the operation, solves
// and lets the animation run out. Only then are the words built from the typed values compared
// with those read back from the texts, because the texts belong to a working that is presented
// over several frames.
TEST_P(SpokenFromTheWorking, SaysWhatTheShownTextsSay) {
    const Case& c = GetParam();
    Session session(app::components(), platform::qt::SessionOptions{true, c.locale, c.language});
    session.errors().quiet = true;
    session.window().show();
    // The wait returns false when the window is not exposed in time, which ends the case here and
    // not in a later step with a less clear message.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&session.window()));
    ASSERT_TRUE(session.loadScreen(c.screen->name)) << joined(session.errors().lines());
    settle();
    // QML functions take their arguments as QVariant, hence the wrapping of the text. invokeMethod
    // returns false when the element has no matching userType, so a field name that leads to the
    // wrong kind of element stops the case before solving.
    for (const auto& [field, text] : c.fields)
        ASSERT_TRUE(QMetaObject::invokeMethod(find(session, field), "userType", Q_ARG(QVariant, QString(text))));
    // Entry 0 is a real choice, multiplication on the fractions screen, so only negative values
    // skip this step.
    if (c.operation >= 0) {
        // Receives the QML function's return value, which has to be taken as a QVariant for the
        // call to match. The ASSERT looks at invokeMethod's own result, that the call went
        // through.
        QVariant chosen;
        ASSERT_TRUE(QMetaObject::invokeMethod(find(session, "Operacion"), "userChoose", Q_RETURN_ARG(QVariant, chosen),
                                              Q_ARG(QVariant, c.operation)));
    }
    // Comes after all the input, so that the solve works on the typed values and the chosen
    // operation.
    ASSERT_TRUE(session.callOperation(c.screen->solve)) << joined(session.errors().lines());
    // Steps at least 10 frames even if no routine is running yet, then continues while one runs,
    // up to 600. The cap keeps a routine that never ends from hanging the test.
    for (int frame = 0; frame < 600 && (frame < 10 || session.engine().hasRunningRoutines()); ++frame) {
        session.stepVirtualFrame();
        settle();
    }
    // Tells the two ways out of the loop apart: a routine still running here means the cap was
    // reached, and the texts may be half written.
    ASSERT_FALSE(session.engine().hasRunningRoutines());
    // Without a working both ways could agree on nothing: the fractions expression gives "" while
    // iValue is empty, and that would equal an empty spokenAnswer.
    ASSERT_FALSE(session.engine().workings().empty()) << "the solve presented no working";

    QQuickItem* root = session.screenRoot();
    // Reading a property the root does not have gives an invalid QVariant and so an empty string,
    // which the check for empty words below catches.
    const std::string typed = root->property("spokenAnswer").toString().toStdString();
    // Skipped for quadratic_spanish, whose words open with "Las soluciones son" and join the roots
    // with "y"; that row relies on its exact words instead.
    if (c.asTheTexts) {
        EXPECT_EQ(typed, evaluate(root, c.screen->fromTexts));
    }
    // Applies to every case, including those that give no exact words and would otherwise accept
    // two empty strings as equal.
    EXPECT_FALSE(typed.empty());
    // The answer line says the same words when a reader comes to it.
    if (QQuickItem* line = find(session, "answerLine");
        line && c.screen == &kQuadratic && std::string(c.language) == "en") {
        // The prefix is an English word, which is why the condition asks for English. It goes by
        // language and not locale, so the ar_EG case is held to it as well.
        EXPECT_EQ(evaluate(line, "Accessible.name"), "answer " + typed);
    }
    // Tests the first character: an empty string begins with its terminator, so rows that leave
    // the default skip the comparison.
    if (*c.heard) {
        EXPECT_EQ(typed, c.heard);
    }
}

// Each quadratic takes a different path. 3x² + 2x − 2 has discriminant 4 + 24 = 28 = 4·7, giving
// (−1 ± √7)/3, about 0.55 and −1.22. x² − 18 gives ±3√2, with no leading term, and x² + 2x − 7
// gives −1 ± 2√2, with both. 9x² − 6x + 1 has discriminant 0, x² + x + 1 has −3, and a = 0 leaves
// 2x + 1 = 0. Among the fractions, 1/4 + 1/6 is 10/24 before reduction to 5/12, and 6/3 + 4/2
// comes out whole, 4.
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
             "Las soluciones son x sub 1 igual a menos 1 más la raíz cuadrada de 7, entre 3, aproximadamente 0 coma 55 "
             "y x sub 2 igual a menos 1 menos la raíz cuadrada de 7, entre 3, aproximadamente menos 1 coma 22",
             false},
        Case{"quadratic_right_to_left", &kQuadratic, "en", "ar_EG", {{"aText", "2"}, {"bText", "3"}, {"cText", "-4"}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.tag); });

// A value of the working as a reader comes to it: its description, then the code's text in
// words ("-2" is "minus 2", the determinant's "X" a product), never its raw signs.
struct Heard {
    // Names the test in the same way as Case::tag, so the same limits on characters and duplicates
    // hold.
    const char* tag;
    // A plain name is enough here, as these cases compare accessible names with fixed words and
    // read nothing back from the texts.
    const char* screen;
    // Also settles the locale: the test derives it from this value, so a row cannot mix the two.
    const char* language;
    std::vector<std::pair<const char*, const char*>> fields;
    // Called in the listed order, all of them before the first frame is stepped. The determinant
    // rows need two calls, SymbolDet.CanvasActivador and then the solve.
    std::vector<const char*> operations;
    // The entry of the screen's choice list "Operacion", or -1.
    int operation;
    // Pairs of element name and the complete accessible name expected of it, description included:
    // for e2Number "e again" is the description and "minus 3" the value. It follows operation,
    // which has no default, so every row has to write its -1.
    std::vector<std::pair<const char*, const char*>> names;
};

// A separate overload for this parameter type; the one for Case does not apply to it.
void PrintTo(const Heard& c, std::ostream* os) { *os << c.tag; }

class HeardAsMaths : public ::testing::TestWithParam<Heard> {};

// Follows the same course as the test above up to the end of the animation, then asks single
// elements for their accessible names. One case can check several elements, and a wrong name does
// not keep the rest from being checked.
TEST_P(HeardAsMaths, NamesEachWorkingValueInWords) {
    const Heard& c = GetParam();
    // Every language but "es" gets en_US. The string is a named variable so that the characters
    // behind c_str() live until the test ends.
    const std::string locale = std::string(c.language) == "es" ? "es_ES" : "en_US";
    Session session(app::components(), platform::qt::SessionOptions{true, locale.c_str(), c.language});
    session.errors().quiet = true;
    session.window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&session.window()));
    ASSERT_TRUE(session.loadScreen(c.screen)) << joined(session.errors().lines());
    settle();
    for (const auto& [field, text] : c.fields)
        ASSERT_TRUE(QMetaObject::invokeMethod(find(session, field), "userType", Q_ARG(QVariant, QString(text))));
    // As above, 0 is a real entry: fractions_es uses it to multiply.
    if (c.operation >= 0) {
        QVariant chosen;
        ASSERT_TRUE(QMetaObject::invokeMethod(find(session, "Operacion"), "userChoose", Q_RETURN_ARG(QVariant, chosen),
                                              Q_ARG(QVariant, c.operation)));
    }
    // Stops at the first operation that fails, since the later ones build on the screen state it
    // should have left.
    for (const char* operation : c.operations)
        ASSERT_TRUE(session.callOperation(operation)) << joined(session.errors().lines());
    // The same rule as in the test above with a higher cap, 900 frames; at least 10 are stepped in
    // either case.
    for (int frame = 0; frame < 900 && (frame < 10 || session.engine().hasRunningRoutines()); ++frame) {
        session.stepVirtualFrame();
        settle();
    }
    // The names are read only from a finished working; reaching the cap ends the case here.
    ASSERT_FALSE(session.engine().hasRunningRoutines());
    for (const auto& [element, name] : c.names) {
        QQuickItem* item = find(session, element);
        // evaluate() needs an item to take the context from, so a missing element has to end the
        // test before the next line.
        ASSERT_NE(item, nullptr) << element;
        // The element itself is the scope object, so Accessible.name is its own. Its name is added
        // to the message because one case goes through several elements.
        EXPECT_EQ(evaluate(item, "Accessible.name"), name) << element;
    }
}

// The expected numbers can be checked by hand. In the determinant aei is 2·(−3)·2 = −12; the added
// products give −12 + 1.5 + 0 = −10.5, the subtracted ones −4.5 + 4 + 0 = −0.5, and −10.5 − (−0.5)
// = −10. The English quadratic shows √28 in one element and 2√7 in a later one. For 1/4 + (−1)/6
// the second term is 4·(−1) = −4, and −1/4 · 1/6 = −1/24 is shown as −0.04. With root 1, Ruffini's
// third column is −14 + 1 = −13, and the next product is −13·1.
INSTANTIATE_TEST_SUITE_P(
    Screens, HeardAsMaths,
    ::testing::Values(Heard{"determinant_en",
                            "EscenaSarrus",
                            "en",
                            {{"aText", "2"},
                             {"bText", "0"},
                             {"cText", "1.5"},
                             {"dText", "1"},
                             {"eText", "-3"},
                             {"fText", "2"},
                             {"gText", "1"},
                             {"hText", "1"},
                             {"iText", "2"}},
                            {"SymbolDet.CanvasActivador", "CalculadoraSarrus.Resolver"},
                            -1,
                            {{"aeiNum", "a times e times i 2 times minus 3 times 2 equals minus 12"},
                             {"TotalANum", "Sum of the products added minus 12 plus 1.5 plus 0 equals minus 10.5"},
                             {"e2Number", "e again minus 3"},
                             {"TotalAB", "Determinant the determinant of A equals minus 10"}}},
                      Heard{"determinant_es",
                            "EscenaSarrus",
                            "es",
                            {{"aText", "2"},
                             {"bText", "0"},
                             {"cText", "1.5"},
                             {"dText", "1"},
                             {"eText", "-3"},
                             {"fText", "2"},
                             {"gText", "1"},
                             {"hText", "1"},
                             {"iText", "2"}},
                            {"SymbolDet.CanvasActivador", "CalculadoraSarrus.Resolver"},
                            -1,
                            {{"cegNum", "c por e por g 1 coma 5 por menos 3 por 1 igual a menos 4 coma 5"},
                             {"TotalABText",
                              "Suma de las que se suman menos suma de las que se restan menos 10 coma 5 menos menos 0 "
                              "coma 5"}}},
                      Heard{"quadratic_en",
                            "EscenaSegundoGrado",
                            "en",
                            {{"aText", "3"}, {"bText", "2"}, {"cText", "-2"}},
                            {"CalculadoraSegundoGrado.AplicarEcuacion"},
                            -1,
                            {{"dNumber", "minus b minus 2"},
                             {"cNumber2", "c minus 2"},
                             {"jNumber", "first root numerator minus 2 plus root of 28"},
                             {"mNumber", "second root minus 2 minus 2 root of 7"}}},
                      Heard{"quadratic_es",
                            "EscenaSegundoGrado",
                            "es",
                            {{"aText", "1"}, {"bText", "-5"}, {"cText", "6"}},
                            {"CalculadoraSegundoGrado.AplicarEcuacion"},
                            -1,
                            {{"bNumber2", "b menos 5"}, {"fNumber", "menos 4 a c menos 24"}}},
                      Heard{"fractions_en",
                            "ResolverFracciones",
                            "en",
                            {{"aText", "1"}, {"bText", "4"}, {"cText", "-1"}, {"dText", "6"}},
                            {"CalculadoraFracciones.Resolver"},
                            1,
                            {{"gNumber", "Second term minus 4"}, {"SimboloMultiplicar", "Denominator times"}}},
                      Heard{"fractions_es",
                            "ResolverFracciones",
                            "es",
                            {{"aText", "-1"}, {"bText", "4"}, {"cText", "1"}, {"dText", "6"}},
                            {"CalculadoraFracciones.Resolver"},
                            0,
                            {{"SimboloPrincipalDrawn", "Operación por"},
                             {"eNumber", "Primer término menos 1"},
                             {"mNumber", "Valor decimal menos 0 coma 04"}}},
                      Heard{"ruffini_es",
                            "EscenaRufinni",
                            "es",
                            {{"aText", "1"},
                             {"bText", "0"},
                             {"cText", "-14"},
                             {"dText", "0"},
                             {"eText", "49"},
                             {"fText", "0"},
                             {"gText", "-36"},
                             {"xText", "1"}},
                            {"CalculadoraRuffini.AplicarEcuacion"},
                            -1,
                            {{"kNumber", "suma menos 13"}, {"lNumber", "producto menos 13"}}}),
    [](const ::testing::TestParamInfo<Heard>& info) { return std::string(info.param.tag); });

// The words of answers as each language's class says them, from the spoken maths every
// front end reads: the expression is evaluated in the home screen's context.
struct Phrasing {
    // Becomes the test's name too, so it must be unique in its table and made of letters, digits
    // and underscores.
    const char* tag;
    // The only setting that varies between rows, as the test fixes the locale at en_US; decimal
    // commas come from the expression itself.
    const char* language;
    // QML source passed to evaluate(). Texts inside it take single quotes, which spares escaping
    // within the C++ literal.
    const char* expression;
    // Compared in full, punctuation included, so the commas and semicolons that make a reader
    // pause are part of what is checked.
    const char* heard;
};

void PrintTo(const Phrasing& c, std::ostream* os) { *os << c.tag; }

class SpokenPhrasing : public ::testing::TestWithParam<Phrasing> {};

// Solves nothing and so shows no window and steps no frames. A loaded screen is needed only for a
// context in which SpokenMaths can be resolved.
TEST_P(SpokenPhrasing, SaysTheAnswerAsTheLanguagesClassDoes) {
    const Phrasing& c = GetParam();
    Session session(app::components(), platform::qt::SessionOptions{true, "en_US", c.language});
    session.errors().quiet = true;
    ASSERT_TRUE(session.loadScreen("Inicio")) << joined(session.errors().lines());
    settle();
    // A mistake in an expression shows up twice: as the QML error reported by evaluate() and as a
    // mismatch with the expected words.
    EXPECT_EQ(evaluate(session.screenRoot(), c.expression), c.heard);
}

// Typed values as the working writes them, in each number format.
#define PASO_THIRD(approximation)                                                          \
    "{kind: 'fraction', text: '1/3', parts: [{name: 'numerator', text: '1', exact: '1'}, " \
    "{name: 'denominator', text: '3', exact: '3'}, {name: 'approximation', text: '" approximation "'}]}"
// A whole number still travels as a fraction with denominator 1. It has no approximation part, and
// it is heard as plain "2", without "over 1" or "approximately".
#define PASO_TWO                                                                         \
    "{kind: 'fraction', text: '2', parts: [{name: 'numerator', text: '2', exact: '2'}, " \
    "{name: 'denominator', text: '1', exact: '1'}]}"
// Stands for (lead sign coefficient√radicand) / denominator, here (−1 − √7) / 3, about −1.22. The
// coefficient 1 is present but not spoken: the words go from "minus" straight to "the square root
// of 7". The argument must be a string literal, because it is joined to its neighbours by literal
// concatenation; that lets a row write "-1.22" or "-1,22" to suit its language.
#define PASO_RADICAL(approximation)                                                                                 \
    "{kind: 'radical', text: '(-1 − √7) / 3', parts: [{name: 'lead', text: '-1', exact: '-1'}, {name: 'sign', " \
    "text: '-'}, {name: 'coefficient', text: '1', exact: '1'}, {name: 'radicand', text: '7', exact: '7'}, "         \
    "{name: 'denominator', text: '3', exact: '3'}, {name: 'approximation', text: '" approximation "'}]}"
// Carries both totals twice, bracketed in the text and bare in the parts. A negative second total
// is heard with both signs: 6.13 and −1.05 give "6.13 minus minus 1.05".
#define PASO_DIFFERENCE(a, b)                                                        \
    "{kind: 'number', text: '(" a ") - (" b ")', parts: [{name: 'TotalA', text: '" a \
    "'}, "                                                                           \
    "{name: 'TotalB', text: '" b "'}]}"
// The relation is passed in because it changes the words: "=" with 6 is heard as "igual a 6",
// while "≈" with 7.18, from 6.13 + 1.05, is heard as "approximately 7.18".
#define PASO_TOTAL(relation, result)                                                                   \
    "{kind: 'number', text: '|A|" relation " " result "', parts: [{name: 'relation', text: '" relation \
    "'}, {name: 'result', text: '" result "'}]}"
// The unit is a part of its own, outside the text, and is heard as "square units" or "unidades
// cuadradas". area_message_es passes this value too, yet expects only the message after the
// heading.
#define PASO_AREA "{kind: 'number', text: '0.06', parts: [{name: 'relation', text: '≈'}, {name: 'unit', text: 'u²'}]}"

// Several rows pin down edge cases. One root is called "x" and two are "x sub 1" and "x sub 2";
// Spanish also announces "Solución doble". "1.234,5" stays as written, since it has both a
// grouping point and a decimal comma. In determinant_message_es the first value is empty, so the
// words begin with the separator "; ". A bracketed negative loses its brackets, as in "(-3)",
// while Ruffini's "(x − 1)" has them spoken.
INSTANTIATE_TEST_SUITE_P(
    Languages, SpokenPhrasing,
    ::testing::Values(
        // A decimal as a teacher reads it out: the comma (or point) said in Spanish; English
        // keeps the number as written.
        Phrasing{"decimal_en", "en", "SpokenMaths.spoken('x₁ ≈ -1.22')", "x sub 1, approximately minus 1.22"},
        Phrasing{"decimal_comma_es", "es", "SpokenMaths.spoken('x₁ ≈ -1,22')",
                 "x sub 1, aproximadamente menos 1 coma 22"},
        Phrasing{"decimal_point_es", "es", "SpokenMaths.spoken('2.5 + 0,05')", "2 punto 5 más 0 coma 05"},
        Phrasing{"whole_numbers_es", "es", "SpokenMaths.spoken('3x² − 12 = 0')", "3x al cuadrado menos 12 igual a 0"},
        Phrasing{"grouped_digits_untouched_es", "es", "SpokenMaths.spoken('1.234,5')", "1.234,5"},
        // A check by substitution says its verdict, not a sign a reader may skip.
        Phrasing{"check_holds_en", "en", "SpokenMaths.spoken('Check: 2 × (−1/2) + 1 = 0 ✓')",
                 "Check: 2 times minus 1 over 2 plus 1 equals 0, correct"},
        Phrasing{"check_fails_es", "es", "SpokenMaths.spoken('Comprobación: 2 · 2² − 3 = 5 ✗')",
                 "Comprobación: 2 por 2 al cuadrado menos 3 igual a 5, incorrecto"},
        // The determinant's working as the code writes it: "X" between factors is a product,
        // "|A|" the determinant, a bracketed negative a signed number.
        Phrasing{"product_line_en", "en", "SpokenMaths.spoken('(2)X(-3)X(2)= -12')",
                 "2 times minus 3 times 2 equals minus 12"},
        Phrasing{"product_line_es", "es", "SpokenMaths.spoken('(1,5)X(-3)X(1)= -4,5')",
                 "1 coma 5 por menos 3 por 1 igual a menos 4 coma 5"},
        Phrasing{"sum_line_en", "en", "SpokenMaths.spoken('(-12) + (1.5) + (0)= -10.5')",
                 "minus 12 plus 1.5 plus 0 equals minus 10.5"},
        Phrasing{"determinant_line_es", "es", "SpokenMaths.spoken('|A|= -10')",
                 "el determinante de A igual a menos 10"},
        // A sign drawn alone, as the fractions' working draws the operation.
        Phrasing{"signs_alone_es", "es",
                 "[SpokenMaths.spoken('·'), SpokenMaths.spoken('−'), SpokenMaths.spoken('÷')].join('|')",
                 "por|menos|dividido entre"},
        Phrasing{"double_root_en", "en", "SpokenMaths.spokenRoots([" PASO_THIRD("0.33") "])",
                 "x equals 1 over 3, approximately 0.33"},
        Phrasing{"double_root_es", "es", "SpokenMaths.spokenRoots([" PASO_THIRD("0,33") "])",
                 "Solución doble: x igual a 1 entre 3, aproximadamente 0 coma 33"},
        Phrasing{"two_roots_en", "en", "SpokenMaths.spokenRoots([" PASO_TWO ", " PASO_RADICAL("-1.22") "])",
                 "x sub 1 equals 2; x sub 2 equals minus 1 minus the square root of 7, over 3, approximately minus "
                 "1.22"},
        Phrasing{"two_roots_es", "es", "SpokenMaths.spokenRoots([" PASO_TWO ", " PASO_RADICAL("-1,22") "])",
                 "Las soluciones son x sub 1 igual a 2 y x sub 2 igual a menos 1 menos la raíz cuadrada de 7, entre 3, "
                 "aproximadamente menos 1 coma 22"},
        Phrasing{"determinant_en", "en",
                 "SpokenMaths.answers.determinant(" PASO_DIFFERENCE("6.13", "-1.05") ", " PASO_TOTAL("≈", "7.18") ")",
                 "6.13 minus minus 1.05; the determinant of A, approximately 7.18"},
        Phrasing{"determinant_es", "es",
                 "SpokenMaths.answers.determinant(" PASO_DIFFERENCE("13", "7") ", " PASO_TOTAL("=", "6") ")",
                 "13 menos 7; el determinante de A igual a 6"},
        Phrasing{
            "determinant_message_es", "es",
            "SpokenMaths.answers.determinant({kind: 'text', text: ''}, {kind: 'text', text: 'e es demasiado grande'})",
            "; e es demasiado grande"},
        Phrasing{"area_en", "en", "SpokenMaths.answers.area('Triangle Area', 'A≈', " PASO_AREA ", '0.06')",
                 "Triangle Area: A, approximately 0.06 square units"},
        Phrasing{"area_es", "es", "SpokenMaths.answers.area('Triángulo Área', 'A≈', " PASO_AREA ", '0,06')",
                 "Triángulo Área: A, aproximadamente 0 coma 06 unidades cuadradas"},
        Phrasing{"area_message_es", "es",
                 "SpokenMaths.answers.area('Triángulo Área', '', " PASO_AREA ", 'b no puede ser 0')",
                 "Triángulo Área: b no puede ser 0"},
        Phrasing{
            "ruffini_es", "es",
            "SpokenMaths.answers.ruffini('{ 1 ;', 'Cociente que queda: x² − 5x + 6;  x³ − 6x² + 11x − 6 = (x − 1)(x² − "
            "5x + 6)')",
            "Raíces: el conjunto 1;. Cociente que queda: x al cuadrado menos 5x más 6; x al cubo menos 6x al "
            "cuadrado más 11x menos 6 igual a abre paréntesis x menos 1 cierra paréntesis por abre paréntesis x al "
            "cuadrado menos 5x más 6 cierra paréntesis"}),
    [](const ::testing::TestParamInfo<Phrasing>& info) { return std::string(info.param.tag); });

#undef PASO_THIRD
#undef PASO_TWO
#undef PASO_RADICAL
#undef PASO_DIFFERENCE
#undef PASO_TOTAL
#undef PASO_AREA

}  // namespace
}  // namespace qt_test
