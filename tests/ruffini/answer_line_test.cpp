// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <algorithm>

#include "app/ruffini/exact_division.h"
#include "ruffini_fixture.h"
#include "tests/quadratic/quadratic_fixture.h"

namespace ruffini_test {
namespace {

// Under a decimal-comma format every decimal point of a case reads as a comma; the fractions'
// slashes stay.
std::string inFormat(std::string text, bool comma) {
    if (comma) std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

// The answer line binds each term and factor with no-break spaces; the cases are written with
// plain ones.
std::string plainSpaces(std::string text) {
    for (std::size_t at; (at = text.find("\u00A0")) != std::string::npos;) text.replace(at, 2, " ");
    return text;
}

class RuffiniAnswer : public RuffiniFixture {
protected:
    RuffiniAnswer() {
        p.screens.add(quadratic_test::kScreen, quadratic_test::kComponents, quadratic_test::buildPanels);
    }
};

const char* const kTrialFields[] = {"xText", "x1Text", "x2Text", "x3Text"};
const char* const kRootLabels[] = {"Raiz1", "Raiz2", "Raiz3", "Raiz4"};

// The textbook cases: each trial root in turn, what the root display, the answer line and the
// button show after it, and the a, b, c the quadratic screen receives at the end.
TEST_F(RuffiniAnswer, TextbookCasesUnderBothFormats) {
    struct Stage {
        const char* trial;
        const char* root;  // the root label of this division; "" when no root is recorded
        const char* line;  // "" when the line is empty
        bool button;
    };
    struct Case {
        const char* tag;
        int entry;
        std::vector<std::string> coefficients;
        std::vector<Stage> stages;
        std::vector<std::string> handedOver;  // aText, bText, cText of the quadratic screen
    };
    const Case cases[] = {
        {"x³ − 6x² + 11x − 6",
         3,
         {"1", "-6", "11", "-6"},
         {{"1", "{1 ; …", "Quotient left: x² − 5x + 6;  x³ − 6x² + 11x − 6 = (x − 1)(x² − 5x + 6)", true}},
         {"1", "-5", "6"}},
        {"the fractional roots 1/3 and 2/5 of (3x − 1)(5x − 2)(x + 1)(x − 2)",
         2,
         {"15", "-26", "-17", "20", "-4"},
         {{"0.33", "", "", false},
          {"1/3", "{ 1/3 ;",
           "Quotient left: 15x³ − 21x² − 24x + 12;  15x⁴ − 26x³ − 17x² + 20x − 4 = (x − 1/3)(15x³ − 21x² − 24x + 12)",
           false},
          {"2/5", "2/5 ; …",
           "Quotient left: 15x² − 15x − 30;  15x⁴ − 26x³ − 17x² + 20x − 4 = (x − 1/3)(x − 2/5)(15x² − 15x − 30)",
           true}},
         {"15", "-15", "-30"}},
        {"a negative fraction, −2/5 of 5x³ − 13x² + 4x + 4",
         3,
         {"5", "-13", "4", "4"},
         {{"-2/5", "{-2/5 ; …", "Quotient left: 5x² − 15x + 10;  5x³ − 13x² + 4x + 4 = (x + 2/5)(5x² − 15x + 10)",
           true}},
         {"5", "-15", "10"}},
        {"x⁴ − 5x² + 4",
         2,
         {"1", "0", "-5", "0", "4"},
         {{"1", "{ 1 ;", "Quotient left: x³ + x² − 4x − 4;  x⁴ − 5x² + 4 = (x − 1)(x³ + x² − 4x − 4)", false},
          {"2", "2 ; …", "Quotient left: x² + 3x + 2;  x⁴ − 5x² + 4 = (x − 1)(x − 2)(x² + 3x + 2)", true}},
         {"1", "3", "2"}},
        {"0.7 of 10x³ − 7x² − 90x + 63",
         3,
         {"10", "-7", "-90", "63"},
         {{"0.6", "", "", false},
          {"0.7", "{0.7 ; …", "Quotient left: 10x² − 90;  10x³ − 7x² − 90x + 63 = (x − 0.7)(10x² − 90)", true}},
         {"10", "0", "-90"}},
        {"0.3 of x³ − 0.6x² + 0.11x − 0.006",
         3,
         {"1", "-0.6", "0.11", "-0.006"},
         {{"0.3", "{0.3 ; …",
           "Quotient left: x² − 0.3x + 0.02;  x³ − 0.6x² + 0.11x − 0.006 = (x − 0.3)(x² − 0.3x + 0.02)", true}},
         {"1", "-0.3", "0.02"}},
        {"degree 5, x² + 1 left: no real root remains and the set closes",
         1,
         {"1", "-6", "12", "-12", "11", "-6"},
         {{"1", "{ 1 ;",
           "Quotient left: x⁴ − 5x³ + 7x² − 5x + 6;  x⁵ − 6x⁴ + 12x³ − 12x² + 11x − 6 = (x − 1)(x⁴ − 5x³ + 7x² − 5x + "
           "6)",
           false},
          {"2", "2 ;",
           "Quotient left: x³ − 3x² + x − 3;  x⁵ − 6x⁴ + 12x³ − 12x² + 11x − 6 = (x − 1)(x − 2)(x³ − 3x² + x − 3)",
           false},
          {"3", "3 }", "Quotient left: x² + 1;  x⁵ − 6x⁴ + 12x³ − 12x² + 11x − 6 = (x − 1)(x − 2)(x − 3)(x² + 1)",
           true}},
         {"1", "0", "1"}},
        {"degree 6 to its fourth root",
         0,
         {"1", "0", "-14", "0", "49", "0", "-36"},
         {{"1", "{ 1 ;",
           "Quotient left: x⁵ + x⁴ − 13x³ − 13x² + 36x + 36;  x⁶ − 14x⁴ + 49x² − 36 = (x − 1)(x⁵ + x⁴ − 13x³ − 13x² + "
           "36x + 36)",
           false},
          {"2", "2 ;",
           "Quotient left: x⁴ + 3x³ − 7x² − 27x − 18;  x⁶ − 14x⁴ + 49x² − 36 = (x − 1)(x − 2)(x⁴ + 3x³ − 7x² − 27x − "
           "18)",
           false},
          {"3", "3 ;",
           "Quotient left: x³ + 6x² + 11x + 6;  x⁶ − 14x⁴ + 49x² − 36 = (x − 1)(x − 2)(x − 3)(x³ + 6x² + 11x + 6)",
           false},
          {"-1", "-1 ; …",
           "Quotient left: x² + 5x + 6;  x⁶ − 14x⁴ + 49x² − 36 = (x − 1)(x − 2)(x − 3)(x + 1)(x² + 5x + 6)", true}},
         {"1", "5", "6"}},
    };
    for (const bool comma : {false, true}) {
        p.formats.setCurrent(comma ? platform::memory::decimalCommaFormat() : platform::NumberFormat::invariant());
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.tag) + (comma ? ", decimal comma" : ", decimal point"));
            p.load("EscenaRufinni");
            chooseDegree(c.entry);
            std::vector<std::string> typed;
            for (const auto& coefficient : c.coefficients) typed.push_back(inFormat(coefficient, comma));
            enter(typed, "");
            std::size_t division = 0;
            for (const auto& stage : c.stages) {
                SCOPED_TRACE(stage.trial);
                p.type(kTrialFields[division], inFormat(stage.trial, comma));
                p.call("CalculadoraRuffini.Actualizar");
                solveAndFinish();
                EXPECT_EQ(shown(kRootLabels[division]), *stage.root != 0);
                if (*stage.root) {
                    EXPECT_EQ(text(kRootLabels[division]), inFormat(stage.root, comma));
                }
                EXPECT_EQ(plainSpaces(text("answerLine")), inFormat(stage.line, comma));
                EXPECT_EQ(screen().panel("solveQuotient")->isShown(), stage.button);
                if (*stage.root && division + 1 < 4 && !stage.button) ++division;
            }
            p.call("CalculadoraRuffini.SolveQuotient");
            ASSERT_EQ(p.engine.currentScreenName(), quadratic_test::kScreen);
            std::vector<std::string> given;
            for (const char* field : {"aText", "bText", "cText"}) given.push_back(p.screen().entryField(field)->text());
            EXPECT_EQ(given, c.handedOver);
        }
    }
}

// Translations that dropped a placeholder: the division still ends, the line keeps what the
// translation has and fills the rest, and the error channel names what is missing.
TEST_F(RuffiniAnswer, ATranslationWithoutAPlaceholderIsShownAsItIsAndReported) {
    struct Case {
        const char* translation;
        const char* line;
        std::vector<std::string> missing;
    };
    const Case cases[] = {
        {"Cociente: %2", "Cociente: x³ − 6x² + 11x − 6 = (x − 1)(x² − 5x + 6)", {"%1"}},
        {"Queda %1", "Queda x² − 5x + 6", {"%2"}},
        {"Cociente", "Cociente", {"%1", "%2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.translation);
        p.texts.add("CalculadoraRuffini", "Quotient left: %1;  %2", c.translation);
        p.errors.lines.clear();
        p.load("EscenaRufinni");
        chooseDegree(3);
        enter({"1", "-6", "11", "-6"}, "1");
        EXPECT_NO_THROW(solveAndFinish());
        EXPECT_EQ(plainSpaces(text("answerLine")), c.line);
        EXPECT_EQ(shown("Raiz1"), true);
        ASSERT_EQ(p.errors.lines.size(), c.missing.size());
        for (std::size_t i = 0; i < c.missing.size(); ++i) {
            EXPECT_NE(p.errors.lines[i].find(c.translation), std::string::npos) << p.errors.lines[i];
            EXPECT_NE(p.errors.lines[i].find("has no " + c.missing[i]), std::string::npos) << p.errors.lines[i];
        }
    }
}

// The quadratic screen solves what it was handed as if the pupil had typed it; the hand-over
// passes once: the next visit of the quadratic screen opens empty.
TEST_F(RuffiniAnswer, TheQuadraticScreenSolvesTheQuotientHandedOver) {
    chooseDegree(3);
    enter({"1", "-0.6", "0.11", "-0.006"}, "0.3");
    solveAndFinish();
    p.call("CalculadoraRuffini.SolveQuotient");
    ASSERT_EQ(p.engine.currentScreenName(), quadratic_test::kScreen);
    p.call("CalculadoraSegundoGrado.AplicarEcuacion");
    p.advance(2.5);
    EXPECT_EQ(test_support::label(p.screen(), "answerLine").text(), "x₁ = 1/5 ≈ 0.2;  x₂ = 1/10 ≈ 0.1");

    p.call("Scenes.SceneBack");
    p.call("Scenes.SceneSecondGrade");
    ASSERT_EQ(p.engine.currentScreenName(), quadratic_test::kScreen);
    for (const char* field : {"aText", "bText", "cText"}) EXPECT_EQ(p.screen().entryField(field)->text(), "") << field;
}

// Where the exact values leave 128 bits, the division is worked in floating point as before, the
// log says so, and no factorisation is written rather than a wrong one.
TEST_F(RuffiniAnswer, BeyondTheExactValuesTheDivisionFallsBack) {
    chooseDegree(3);
    // 10^20 × 10^19 leaves the 128 bits.
    enter({"1e20", "0", "0", "0"}, "1e19");
    p.log.lines.clear();
    solveAndFinish();
    EXPECT_EQ(p.log.lines, std::vector<std::string>{
                               "ruffini: the exact values leave 128 bits; this division is worked in floating point"});
    EXPECT_EQ(calc().h, 1e39);
    EXPECT_FALSE(shown("Raiz1"));
    EXPECT_EQ(text("answerLine"), "");
    // A root found in floating point is recorded, without a line.
    enter({"1e20", "-1e39", "0", "0"}, "1e19");
    solveAndFinish();
    EXPECT_TRUE(shown("Raiz1"));
    EXPECT_EQ(text("answerLine"), "");
    EXPECT_FALSE(screen().panel("solveQuotient")->isShown());
}

// A coefficient beyond the double range is named by its power, in place of a working with 0.
TEST_F(RuffiniAnswer, AnOutOfRangeCoefficientIsNamedByItsPower) {
    const struct {
        std::size_t field;
        const char* typed;
        const char* line;
    } cases[] = {
        {0, "1e400", "The coefficient of x\u2076 is too large to work with"},
        {1, "-1e400", "The coefficient of x\u2075 is too large to work with"},
        {2, "1e-400", "The coefficient of x\u2074 is too small to work with"},
        {3, "1e400", "The coefficient of x\u00B3 is too large to work with"},
        {4, "1e400", "The coefficient of x\u00B2 is too large to work with"},
        {5, "-1e-400", "The coefficient of x is too small to work with"},
        {6, "1e400", "The independent term is too large to work with"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> coefficients(7, "1");
        coefficients[c.field] = c.typed;
        enter(coefficients, "1");
        solveAndFinish();
        EXPECT_EQ(text("answerLine"), c.line) << kCoefficientFields[c.field];
    }
}

TEST_F(RuffiniAnswer, ADegreeChangeOrANewFirstDivisionClearsTheLine) {
    chooseDegree(3);
    enter({"1", "-6", "11", "-6"}, "1");
    solveAndFinish();
    ASSERT_NE(text("answerLine"), "");
    chooseDegree(2);
    EXPECT_EQ(text("answerLine"), "");
    EXPECT_FALSE(screen().panel("solveQuotient")->isShown());
    chooseDegree(3);
    enter({"1", "-6", "11", "-6"}, "1");
    solveAndFinish();
    enter({"1", "-6", "11", "-6"}, "5");
    solve();
    EXPECT_EQ(text("answerLine"), "") << "cleared by the press";
    finish();
    EXPECT_EQ(text("answerLine"), "");
    // Every field empty: 0 is a root of the zero polynomial, of no degree; nothing to factorise.
    enter({"", "", "", ""}, "");
    solveAndFinish();
    EXPECT_EQ(text("Raiz1"), "{0 }");
    EXPECT_EQ(text("answerLine"), "");
    EXPECT_FALSE(screen().panel("solveQuotient")->isShown());
    // Without a quotient of degree 2 the operation opens nothing.
    p.call("CalculadoraRuffini.SolveQuotient");
    EXPECT_EQ(p.engine.currentScreenName(), "EscenaRufinni");
}

TEST(TrialRoot, ReadAsTyped) {
    struct Case {
        const char* text;
        bool comma;
        double value;
        bool fraction;
        const char* exact;  // the exact value in lowest terms; "" for none
    };
    const Case cases[] = {
        {"1/3", false, 1.0 / 3, true, "1/3"},
        {"1/3", true, 1.0 / 3, true, "1/3"},
        {"-2/5", false, -0.4, true, "-2/5"},
        {"2/-4", false, -0.5, true, "-1/2"},
        {" 6 / 3 ", false, 2, true, "2"},
        // Not a fraction of two whole numbers: the reading rules, which give 0.
        {"1/0", false, 0, false, "0"},
        {"1.5/2", false, 0, false, "0"},
        {"1/3/4", false, 0, false, "0"},
        {"/3", false, 0, false, "0"},
        {"0.5", false, 0.5, false, "1/2"},
        {"0,5", true, 0.5, false, "1/2"},
        // Under a decimal comma "." groups digits, as before.
        {"0.5", true, 5, false, "5"},
        {"", false, 0, false, "0"},
        // The words for not-a-number and infinity are no number, like letters.
        {"NaN", false, 0, false, "0"},
        {"-Infinity", false, 0, false, "0"},
        // The digits typed, exactly, even past what a double holds.
        {"0.30000000000000001", false, 0.3, false, "30000000000000001/100000000000000000"},
        {"1234567890123456789/3", false, 1234567890123456789.0 / 3, true, "411522630041152263"},
        // Beyond the 128 bits the value stands alone.
        {"1/1000000000000000000000000000000000000000", false, 1e-39, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.comma ? " (decimal comma)" : ""));
        const auto format = c.comma ? platform::memory::decimalCommaFormat() : platform::NumberFormat::invariant();
        const auto root = app::ruffini::readTrialRoot(c.text, format);
        EXPECT_DOUBLE_EQ(root.value, c.value);
        EXPECT_EQ(root.typedAsFraction, c.fraction);
        EXPECT_EQ(root.exact ? app::shell::fractionText(*root.exact, platform::NumberFormat::invariant()) : "",
                  c.exact);
    }
}

TEST(RuffiniText, PolynomialsFactorsAndTheHandOver) {
    using app::shell::Rational;
    const auto& point = platform::NumberFormat::invariant();
    const auto comma = platform::memory::decimalCommaFormat();
    // A wrapped line breaks before an operator or between factors, never inside a term or a
    // factor: "(x" over "− 1/2)" reads as two things.
    EXPECT_EQ(app::ruffini::polynomialText({{-2, 1}, {0, 1}, {1, 1}, {-1, 1}}, false, point), "-2x³ +\u00A0x −\u00A01");
    EXPECT_EQ(app::ruffini::polynomialText({{1, 2}, {-1, 3}, {3, 1}}, true, point), "(1/2)x² −\u00A0(1/3)x +\u00A03");
    EXPECT_EQ(app::ruffini::polynomialText({{1, 2}, {-3, 1000}, {1, 3}}, false, comma),
              "0,5x² −\u00A00,003x +\u00A01/3");
    EXPECT_EQ(app::ruffini::polynomialText({{0, 1}, {0, 1}, {0, 1}}, false, point), "0");
    EXPECT_EQ(app::ruffini::factorText({0, 1}, false, point), "x");
    EXPECT_EQ(app::ruffini::factorText({-3, 10}, false, comma), "(x\u00A0+\u00A00,3)");
    EXPECT_EQ(app::ruffini::factorText({1, 2}, true, point), "(x\u00A0−\u00A01/2)");
    // Finite decimals are handed over as they are; anything else over its common denominator.
    EXPECT_EQ(app::ruffini::quadraticHandOver({{1, 1}, {-3, 10}, {1, 50}}),
              (std::vector<Rational>{{1, 1}, {-3, 10}, {1, 50}}));
    EXPECT_EQ(app::ruffini::quadraticHandOver({{1, 2}, {-1, 3}, {1, 6}}),
              (std::vector<Rational>{{3, 1}, {-2, 1}, {1, 1}}));
}

}  // namespace
}  // namespace ruffini_test
