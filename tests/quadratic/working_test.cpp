// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/quadratic/formula_working.h"
#include "quadratic_fixture.h"

namespace quadratic_test {
namespace {

using platform::Rational;
using platform::Value;
using platform::ValueKind;
using platform::Working;

const app::quadratic::FormulaTexts kTexts{"no real root", {"Check: %1", "×"}};

Working work(const char* a, const char* b, const char* c,
             const platform::NumberFormat& format = platform::NumberFormat::invariant()) {
    using app::shell::readInvariant;
    return app::quadratic::workFormula({readInvariant(a), readInvariant(b), readInvariant(c)}, format, kTexts);
}

// The value last written into `element`; fails the test when nothing is.
const Value& valueOf(const Working& w, const std::string& element) {
    const Value* last = nullptr;
    for (const auto& step : w.steps)
        if (step.element == element) last = &step.value;
    if (last) return *last;
    ADD_FAILURE() << "the working writes nothing into " << element;
    static const Value none;
    return none;
}

// Seconds from the press to the step that writes or shows `element` (first time).
std::optional<double> momentOf(const Working& w, const std::string& element) {
    double at = 0;
    for (const auto& step : w.steps) {
        at += static_cast<double>(step.delay);
        if (step.element == element) return at;
        for (const auto& change : step.visibility)
            if (change.element == element && change.shown) return at;
    }
    return std::nullopt;
}

// Each field setting of the working with its moment, in order.
struct Setting {
    double at;
    std::string field;
    double value;
};
std::vector<Setting> settings(const Working& w) {
    std::vector<Setting> out;
    double at = 0;
    for (const auto& step : w.steps) {
        at += static_cast<double>(step.delay);
        for (const auto& s : step.fields) out.push_back({at, s.field, s.value});
    }
    return out;
}

double total(const Working& w) {
    double at = 0;
    for (const auto& step : w.steps) at += static_cast<double>(step.delay);
    return at;
}

// A part as text and exact value ("" for no exact value).
struct PartIs {
    const char* name;
    const char* text;
    const char* exact;
};

std::string exactText(const std::optional<Rational>& exact) { return exact ? platform::toString(*exact) : ""; }

void expectParts(const Value& v, const std::vector<PartIs>& parts, const std::string& where) {
    for (const auto& expected : parts) {
        const auto* got = v.part(expected.name);
        ASSERT_NE(got, nullptr) << where << " has no part " << expected.name;
        EXPECT_EQ(got->text, expected.text) << where << " " << expected.name;
        EXPECT_EQ(exactText(got->exact), expected.exact) << where << " " << expected.name;
    }
}

// The typed values of the roots' final form and of the answer, per ending.
struct RootCase {
    const char* tag;
    const char *a, *b, *c;
    ValueKind kind;  // of kNumber
    std::vector<PartIs> firstRoot, secondRoot;
    const char* rootExact;  // kNumber's exact value, "" for none
    const char* verdict;
    const char* discriminant;  // exact
    ValueKind answerKind;
    std::vector<std::vector<PartIs>> answerRoots;
    std::vector<const char*> answerExact;
};

// clang-format off
const RootCase kRootCases[] = {
    {"radical 3 2 -2, factor 2 out, bar kept", "3", "2", "-2", ValueKind::radical,
     {{"lead", "-2", "-2"}, {"sign", "+", ""}, {"coefficient", "2", "2"}, {"radicand", "7", "7"}, {"denominator", "6", "6"}},
     {{"lead", "-2", "-2"}, {"sign", "-", ""}, {"coefficient", "2", "2"}, {"radicand", "7", "7"}, {"denominator", "6", "6"}},
     "", "positive", "28", ValueKind::radical,
     {{{"lead", "-1", "-1"}, {"sign", "+", ""}, {"coefficient", "1", "1"}, {"radicand", "7", "7"},
       {"denominator", "3", "3"}, {"approximation", "0.55", ""}},
      {{"lead", "-1", "-1"}, {"sign", "-", ""}, {"coefficient", "1", "1"}, {"radicand", "7", "7"},
       {"denominator", "3", "3"}, {"approximation", "-1.22", ""}}},
     {"", ""}},
    {"radical 1 2 -1, the bar goes", "1", "2", "-1", ValueKind::radical,
     {{"lead", "-1", "-1"}, {"sign", "+", ""}, {"coefficient", "", "1"}, {"radicand", "2", "2"}, {"denominator", "", "1"}},
     {{"lead", "-1", "-1"}, {"sign", "-", ""}, {"coefficient", "", "1"}, {"radicand", "2", "2"}, {"denominator", "", "1"}},
     "", "positive", "8", ValueKind::radical,
     {{{"lead", "-1", "-1"}, {"coefficient", "1", "1"}, {"radicand", "2", "2"}, {"denominator", "1", "1"}},
      {{"lead", "-1", "-1"}, {"sign", "-", ""}, {"radicand", "2", "2"}}},
     {"", ""}},
    {"radical 1 0.5 -1, a decimal discriminant", "1", "0.5", "-1", ValueKind::radical,
     {{"lead", "-0.5", "-1/2"}, {"coefficient", "", "1"}, {"radicand", "4.25", "17/4"}, {"denominator", "2", "2"}},
     {{"lead", "-0.5", "-1/2"}, {"sign", "-", ""}, {"radicand", "4.25", "17/4"}},
     "", "positive", "17/4", ValueKind::radical,
     {{{"lead", "-1", "-1"}, {"coefficient", "1", "1"}, {"radicand", "17", "17"}, {"denominator", "4", "4"}},
      {{"lead", "-1", "-1"}, {"sign", "-", ""}, {"radicand", "17", "17"}, {"denominator", "4", "4"}}},
     {"", ""}},
    {"rational 2 -5 2, reduced once", "2", "-5", "2", ValueKind::fraction,
     {{"numerator", "2", "2"}, {"denominator", "1", "1"}},
     {{"numerator", "1", "1"}, {"denominator", "2", "2"}},
     "2", "positive", "9", ValueKind::fraction,
     {{{"numerator", "2", "2"}, {"denominator", "1", "1"}},
      {{"numerator", "1", "1"}, {"denominator", "2", "2"}, {"approximation", "0.5", ""}}},
     {"2", "1/2"}},
    {"rational 3 2 -8, not in lowest terms", "3", "2", "-8", ValueKind::fraction,
     {{"numerator", "4", "4"}, {"denominator", "3", "3"}},
     {{"numerator", "-2", "-2"}, {"denominator", "1", "1"}},
     "4/3", "positive", "100", ValueKind::fraction,
     {{{"numerator", "4", "4"}, {"denominator", "3", "3"}, {"approximation", "1.33", ""}},
      {{"numerator", "-2", "-2"}, {"denominator", "1", "1"}}},
     {"4/3", "-2"}},
    {"double 9 -6 1", "9", "-6", "1", ValueKind::number, {}, {}, "1/3", "zero", "0", ValueKind::fraction,
     {{{"numerator", "1", "1"}, {"denominator", "3", "3"}, {"approximation", "0.33", ""}}}, {"1/3"}},
    {"double in decimals 1 -1.4 0.49", "1", "-1.4", "0.49", ValueKind::number, {}, {}, "7/10", "zero", "0",
     ValueKind::fraction, {{{"numerator", "7", "7"}, {"denominator", "10", "10"}}}, {"7/10"}},
    {"none 1 1 1", "1", "1", "1", ValueKind::none, {}, {}, "", "negative", "-3", ValueKind::none, {}, {}},
};
// clang-format on

void PrintTo(const RootCase& c, std::ostream* os) { *os << c.tag; }

class Roots : public ::testing::TestWithParam<RootCase> {};

TEST_P(Roots, TypedPartsOfTheFinalFormAndOfTheAnswer) {
    const auto& c = GetParam();
    const Working w = work(c.a, c.b, c.c);
    EXPECT_EQ(w.name, "formula");
    if (c.kind != ValueKind::none) {
        const Value& first = valueOf(w, "kNumber");
        EXPECT_EQ(first.kind, c.kind);
        EXPECT_EQ(exactText(first.exact), c.rootExact);
        expectParts(first, c.firstRoot, "kNumber");
        if (!c.secondRoot.empty()) expectParts(valueOf(w, "mNumber"), c.secondRoot, "mNumber");
    }
    ASSERT_TRUE(w.answer.has_value());
    EXPECT_EQ(w.answer->kind, "roots");
    const auto* verdict = w.answer->entry("discriminant");
    ASSERT_NE(verdict, nullptr);
    ASSERT_EQ(verdict->values.size(), 1U);
    EXPECT_EQ(verdict->values[0].text, c.verdict);
    EXPECT_EQ(exactText(verdict->values[0].exact), c.discriminant);
    const auto* roots = w.answer->entry("roots");
    ASSERT_NE(roots, nullptr);
    ASSERT_EQ(roots->values.size(), c.answerRoots.size());
    for (std::size_t n = 0; n < roots->values.size(); ++n) {
        const Value& root = roots->values[n];
        EXPECT_EQ(root.kind, c.answerKind);
        expectParts(root, c.answerRoots[n], "root " + std::to_string(n + 1));
        EXPECT_EQ(exactText(root.exact), c.answerExact[n]);
        ASSERT_TRUE(root.number.has_value());
        EXPECT_EQ(*root.number == 0, root.text == "0");
    }
    // The line is the one the working writes last into its element.
    const auto* line = w.answer->entry("line");
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->values.size(), 1U);
    EXPECT_EQ(w.textOf("answerLine"), line->values[0].text);
    EXPECT_FALSE(line->values[0].text.empty());
}

INSTANTIATE_TEST_SUITE_P(Quadratic, Roots, ::testing::ValuesIn(kRootCases),
                         [](const auto& info) { return caseName(info.param.tag); });

// The largest square up to 1000² that divides the discriminant comes out of the root, however
// large the discriminant: below 10^6, beyond it, beyond 2^53, 2^62 and 2^64.
TEST(FormulaWorking, TheLargestSquareUpTo1000ComesOutOfTheRoot) {
    struct Case {
        const char* c;  // with a = 1 and b = 1 the discriminant is 1 - 4c
        const char* coefficient;
        const char* radicand;
    };
    const Case cases[] = {
        {"-11", "3", "5"},                                    // 45 = 3² × 5
        {"-1247501", "999", "5"},                             // 4990005 = 999² × 5
        {"-1252501", "143", "245"},                           // 1001² × 5: 1001 is past the bound, 143 divides it
        {"-100000000000000147", "119", "28246592754749"},     // 400000000000000589
        {"-1250000000000000113", "751", "8865232508453"},     // 5000000000000000453
        {"-5000000000000000168", "33", "18365472910927457"},  // 20000000000000000673
    };
    for (const auto& c : cases) {
        const Working w = work("1", "1", c.c);
        const Value& root = valueOf(w, "kNumber");
        ASSERT_EQ(root.kind, ValueKind::radical) << c.c;
        const auto* coefficient = root.part("coefficient");
        const auto* radicand = root.part("radicand");
        ASSERT_NE(coefficient, nullptr) << c.c;
        ASSERT_NE(radicand, nullptr) << c.c;
        EXPECT_EQ(exactText(coefficient->exact), c.coefficient) << c.c;
        EXPECT_EQ(exactText(radicand->exact), c.radicand) << c.c;
    }
}

// The decimal value of each root in the answer is the root the formula gives, and the radical's
// parts put back together give it too.
TEST(FormulaWorking, AnswerRootsAreTheFormulasRoots) {
    const struct {
        const char *a, *b, *c;
    } cases[] = {{"3", "2", "-2"}, {"2", "0", "-3"}, {"1", "0", "-18"}, {"-1", "2", "3"}, {"5", "-3", "-7"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
        const Working w = work(c.a, c.b, c.c);
        const double a = std::stod(c.a), b = std::stod(c.b), cc = std::stod(c.c);
        const double root = std::sqrt(b * b - 4 * a * cc);
        const double expected[] = {(-b + root) / (2 * a), (-b - root) / (2 * a)};
        ASSERT_TRUE(w.answer.has_value());
        const auto& roots = w.answer->entry("roots")->values;
        ASSERT_EQ(roots.size(), 2U);
        for (std::size_t n = 0; n < 2; ++n) {
            EXPECT_NEAR(*roots[n].number, expected[n], 1e-12);
            if (roots[n].kind != ValueKind::radical) continue;
            auto whole = [&](const char* name) { return app::shell::toDouble(*roots[n].part(name)->exact); };
            const double sign = roots[n].part("sign")->text == "+" ? 1 : -1;
            EXPECT_NEAR(
                (whole("lead") + sign * whole("coefficient") * std::sqrt(whole("radicand"))) / whole("denominator"),
                expected[n], 1e-12);
        }
    }
}

// The steps keep the routine's moments, and the fields the results toggle reads are set where
// it set them: Slides cleared at once and set with the first root's bar taken away, Controller
// with the last root, R1 and R2 with their results.
TEST(FormulaWorking, MomentsAndFieldsOfTheSteps) {
    const struct {
        const char* tag;
        const char *a, *b, *c;
        double end;
        std::vector<Setting> fields;
    } cases[] = {
        {"rational", "1", "-5", "6", 2.0, {{0, "Slides", 0}, {2.0, "R1", 3}, {2.0, "R2", 2}, {2.0, "Controller", 0}}},
        {"radical, bar kept",
         "3",
         "2",
         "-2",
         2.1,
         {{0, "Slides", 0},
          {1.8, "R1", (-2 + 2 * std::sqrt(7.0F)) / 6},
          {2.1, "R2", (-2 - 2 * std::sqrt(7.0F)) / 6},
          {2.1, "Controller", 1}}},
        {"radical, bar gone",
         "1",
         "2",
         "-1",
         2.1,
         {{0, "Slides", 0},
          {1.8, "R1", -1 + std::sqrt(2.0F)},
          {1.8, "Slides", 1},
          {2.1, "R2", -1 - std::sqrt(2.0F)},
          {2.1, "Controller", 1}}},
        {"double", "1", "-2", "1", 1.8, {{0, "Slides", 0}, {1.8, "R1", 1}, {1.8, "Controller", 0}}},
        {"none", "1", "1", "1", 1.2, {{0, "Slides", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const Working w = work(c.a, c.b, c.c);
        EXPECT_NEAR(total(w), c.end, 1e-6);
        EXPECT_NEAR(momentOf(w, "SegundaParte").value_or(-1), 0.1, 1e-6);
        EXPECT_NEAR(momentOf(w, "TerceraParte").value_or(-1), 0.3, 1e-6);
        EXPECT_NEAR(momentOf(w, "CuartaParte").value_or(-1), 0.8, 1e-6);
        EXPECT_NEAR(momentOf(w, "hNumber").value_or(-1), 0.9, 1e-6);
        EXPECT_NEAR(momentOf(w, "SimboloBien").value_or(-1), 1.2, 1e-6);
        EXPECT_NEAR(momentOf(w, "answerLine").value_or(-1), 0, 1e-6) << "cleared at once";
        const auto got = settings(w);
        ASSERT_EQ(got.size(), c.fields.size());
        for (std::size_t n = 0; n < got.size(); ++n) {
            EXPECT_EQ(got[n].field, c.fields[n].field) << n;
            EXPECT_NEAR(got[n].at, c.fields[n].at, 1e-6) << got[n].field;
            EXPECT_NEAR(got[n].value, c.fields[n].value, 1e-6) << got[n].field;
        }
    }
}

// Beyond the 128 bits there is no exact value to give: the numbers carry none, the verdict is
// the floating-point one, and the answer's roots are approximate numbers.
TEST(FormulaWorking, BeyondTheExactValuesTheRootsAreApproximate) {
    const Working w = work("1", "1e20", "-4");
    EXPECT_FALSE(valueOf(w, "eNumber").exact.has_value());
    EXPECT_FALSE(valueOf(w, "hNumber").exact.has_value());
    EXPECT_TRUE(valueOf(w, "aNumber2").exact.has_value()) << "a itself is typed exactly";
    ASSERT_TRUE(w.answer.has_value());
    const auto& roots = w.answer->entry("roots")->values;
    ASSERT_EQ(roots.size(), 2U);
    for (const auto& root : roots) {
        EXPECT_EQ(root.kind, ValueKind::number);
        EXPECT_FALSE(root.exact.has_value());
    }
    EXPECT_EQ(roots[0].text, "4E-20");
    EXPECT_EQ(roots[1].text, "-1E+20");
    EXPECT_EQ(w.answer->entry("discriminant")->values[0].text, "positive");
}

// The texts follow the format; the exact values do not.
TEST(FormulaWorking, DecimalCommaChangesTheTextsNotTheValues) {
    const Working w = work("1", "0.5", "-1", platform::memory::decimalCommaFormat());
    const Value& h = valueOf(w, "hNumber");
    EXPECT_EQ(h.text, "4,25");
    EXPECT_EQ(exactText(h.exact), "17/4");
    EXPECT_EQ(valueOf(w, "kNumber").part("lead")->text, "-0,5");
    EXPECT_EQ(exactText(valueOf(w, "kNumber").part("lead")->exact), "-1/2");
}

// Each equals sign the design draws is "≈" where a value after it is shown rounded, "=" where
// every one is shown as it is; the last value after the sign carries it.
TEST(FormulaWorking, EveryEqualsSignIsTrue) {
    const struct {
        const char *a, *b, *c;
        std::vector<const char*> approximately;  // the carriers of "≈"; every other one is "="
    } cases[] = {
        {"1", "-5", "6", {}},
        {"2", "-5", "2", {}},                      // x₂ = 0.5 exactly
        {"3", "2", "-8", {"Result1"}},             // 4/3 = 1.33…
        {"3", "2", "-2", {"Result1", "Result2"}},  // irrational: never shown exactly
        {"9", "-6", "1", {"kNumber", "Result1"}},  // the double root 1/3 shown 0.33
        {"1",
         "0.125",
         "-1",
         {"cNumber2", "dNumber", "fNumber", "gNumber2", "gNumber3", "gNumber4", "kNumber", "Result1", "gNumber5",
          "gNumber6", "mNumber", "Result2"}},
    };
    const char* carriers[] = {"cNumber2", "dNumber", "fNumber",  "gNumber",  "gNumber2", "gNumber3", "gNumber4",
                              "kNumber",  "Result1", "gNumber5", "gNumber6", "mNumber",  "Result2"};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " " + c.b + " " + c.c);
        const Working w = work(c.a, c.b, c.c);
        for (const char* carrier : carriers) {
            const bool written = w.textOf(carrier).has_value();
            if (!written) continue;  // a double root has no second row
            const auto* relation = valueOf(w, carrier).part("relation");
            ASSERT_NE(relation, nullptr) << carrier;
            const bool approximately =
                std::find_if(c.approximately.begin(), c.approximately.end(), [carrier](const char* name) {
                    return std::string(name) == carrier;
                }) != c.approximately.end();
            EXPECT_EQ(relation->text, approximately ? "≈" : "=") << carrier;
        }
    }
}

const app::quadratic::LinearTexts kLinear{"As a linear equation: %1", "no solution", "every x"};
const app::quadratic::CheckTexts kCheck{"Check: %1", "×"};

// A press that writes no formula publishes a working all the same, so that nothing of the last
// solution stays in the data; only a = 0 shows its message.
TEST(FormulaWorking, ClearedWorkingsHideEverything) {
    using app::shell::readInvariant;
    const struct {
        const char* tag;
        Working working;
        bool message;
        const char* line;
    } cases[] = {
        {"out of range", app::quadratic::clearedWorking("b is too large to work with"), false,
         "b is too large to work with"},
        {"review turn", app::quadratic::clearedWorking(""), false, ""},
        {"a = 0",
         app::quadratic::linearWorking(readInvariant("2"), readInvariant("1"), platform::NumberFormat::invariant(),
                                       kLinear, kCheck),
         true, "As a linear equation: x = -1/2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        const Working& w = c.working;
        EXPECT_EQ(total(w), 0);
        bool message = false;
        std::vector<std::string> hidden;
        for (const auto& step : w.steps)
            for (const auto& change : step.visibility) {
                if (change.element == "AEqualNull") message = change.shown;
                if (!change.shown) hidden.push_back(change.element);
            }
        EXPECT_EQ(message, c.message);
        for (const char* name : {"SegundaParte", "QuintaParte", "SextaParte", "Raiz3", "Slide2", "NoSolution"})
            EXPECT_NE(std::find(hidden.begin(), hidden.end(), name), hidden.end()) << name;
        EXPECT_EQ(w.textOf("answerLine"), c.line);
        EXPECT_EQ(w.answer.has_value(), c.message);
    }
}

// a = 0 leaves b x + c = 0: its root in lowest terms from the decimals typed, or the verdict
// when b is 0; beyond the exact values, the root of the coefficients as read.
TEST(FormulaWorking, AZeroIsSolvedAsALinearEquation) {
    using app::shell::readInvariant;
    const struct {
        const char *b, *c;
        const char* line;
        const char* solutions;
        const char* exact;  // of the root, "" for none or an approximate one
        const char* check;  // "" for none
    } cases[] = {
        {"2", "1", "As a linear equation: x = -1/2", "one", "-1/2", "Check: 2 × (−1/2) + 1 = 0 ✓"},
        {"4", "-6", "As a linear equation: x = 3/2", "one", "3/2", "Check: 4 × (3/2) − 6 = 0 ✓"},
        {"-3", "9", "As a linear equation: x = 3", "one", "3", "Check: −3 × 3 + 9 = 0 ✓"},
        {"0.5", "0.25", "As a linear equation: x = -1/2", "one", "-1/2", "Check: 0.5 × (−1/2) + 0.25 = 0 ✓"},
        {"-1", "-0.5", "As a linear equation: x = -1/2", "one", "-1/2", "Check: −(−1/2) − 0.5 = 0 ✓"},
        {"7", "0", "As a linear equation: x = 0", "one", "0", "Check: 7 × 0 = 0 ✓"},
        {"0", "5", "As a linear equation: no solution", "none", "", ""},
        {"", "", "As a linear equation: every x", "every", "", ""},
        {"1e300", "-3e300", "As a linear equation: x ≈ 3", "one", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.b) + " " + c.c);
        const Working w = app::quadratic::linearWorking(readInvariant(c.b), readInvariant(c.c),
                                                        platform::NumberFormat::invariant(), kLinear, kCheck);
        ASSERT_TRUE(w.answer.has_value());
        EXPECT_EQ(w.answer->kind, "linear");
        EXPECT_EQ(w.answer->entry("line")->values[0].text, c.line);
        EXPECT_EQ(w.textOf("answerLine"), c.line);
        EXPECT_EQ(w.answer->entry("solutions")->values[0].text, c.solutions);
        const auto& roots = w.answer->entry("roots")->values;
        EXPECT_EQ(roots.size(), std::string(c.solutions) == "one" ? 1U : 0U);
        if (!roots.empty()) {
            EXPECT_EQ(exactText(roots[0].exact), c.exact);
        }
        // The check stands in the first check line and in the answer; the second stays hidden.
        const auto* checks = w.answer->entry("checks");
        EXPECT_EQ(w.textOf("checkLine1").value_or(""), c.check);
        EXPECT_EQ(checks ? checks->values.at(0).text : "", c.check);
        EXPECT_FALSE(w.textOf("checkLine2").has_value());
    }
    const Working spanish = app::quadratic::linearWorking(readInvariant("-0.4"), readInvariant("1"),
                                                          platform::memory::decimalCommaFormat(), kLinear, kCheck);
    EXPECT_EQ(spanish.textOf("answerLine"), "As a linear equation: x = 5/2");
}

// Each rational root is put back into the equation after the answer line, in a line of its own
// that the answer's "checks" holds too; a later press with no rational root, a = 0 or the review
// turn leaves no check of an earlier equation on view.
TEST_F(QuadraticScreen, ChecksEachRationalRootAfterTheAnswerLine) {
    open();
    enter("2", "-3", "-2");
    solveAndFinish();
    EXPECT_EQ(text("checkLine1"), "Check: 2 × 2² − 3 × 2 − 2 = 0 ✓");
    EXPECT_EQ(text("checkLine2"), "Check: 2 × (−1/2)² − 3 × (−1/2) − 2 = 0 ✓");
    EXPECT_TRUE(shown("checkLine1"));
    EXPECT_TRUE(shown("checkLine2"));
    const Working w = work("2", "-3", "-2");
    // Written in the frame of the answer line, the last one, after it.
    const auto line =
        std::find_if(w.steps.rbegin(), w.steps.rend(), [](const auto& step) { return step.element == "answerLine"; });
    ASSERT_NE(line, w.steps.rend());
    for (const char* name : {"checkLine1", "checkLine2"}) {
        const auto written =
            std::find_if(w.steps.rbegin(), line, [name](const auto& step) { return step.element == name; });
        EXPECT_NE(written, line) << name << " is not written after the answer line";
    }
    for (auto after = w.steps.rbegin(); after != line; ++after) EXPECT_EQ(after->delay, 0.0f);
    ASSERT_TRUE(w.answer.has_value());
    const auto* checks = w.answer->entry("checks");
    ASSERT_NE(checks, nullptr);
    ASSERT_EQ(checks->values.size(), 2U);
    EXPECT_EQ(checks->values[1].text, text("checkLine2"));
    EXPECT_EQ(checks->values[1].part("root")->exact, (Rational{-1, 2}));

    struct Later {
        const char *a, *b, *c;
        bool firstShown;
    };
    // A double root is checked once, irrational roots have no check, and a = 0 checks the
    // linear equation's root alone.
    for (const Later& later : {Later{"1", "-2", "1", true}, Later{"3", "2", "-2", false}, Later{"0", "2", "1", true}}) {
        SCOPED_TRACE(std::string(later.a) + " " + later.b + " " + later.c);
        enter("2", "-3", "-2");
        solveAndFinish();
        enter(later.a, later.b, later.c);
        solveAndFinish();
        EXPECT_EQ(shown("checkLine1"), later.firstShown);
        EXPECT_FALSE(shown("checkLine2"));
    }
    // The review turn: nothing of the earlier equation stays.
    open();
    for (int press = 0; press < 4; ++press) {
        enter("2", "-3", "-2");
        solveAndFinish();
    }
    EXPECT_TRUE(shown("checkLine1"));
    solveAndFinish();
    EXPECT_EQ(calculator().solvePresses(), 5);
    EXPECT_FALSE(shown("checkLine1"));
    EXPECT_FALSE(shown("checkLine2"));
    EXPECT_EQ(work("3", "2", "-2").answer->entry("checks"), nullptr);
}

// Through the screen: the engine holds the working of the last press and its answer, and a
// press that writes none replaces them.
TEST_F(QuadraticScreen, TheScreenPublishesItsWorkingAndAnswer) {
    open();
    EXPECT_TRUE(p.engine.workings().empty()) << "nothing before a solve";
    EXPECT_EQ(p.engine.answer(), nullptr);
    enter("3", "2", "-2");
    solveAndFinish();
    ASSERT_EQ(p.engine.workings().size(), 1U);
    const auto& presented = p.engine.workings()[0];
    EXPECT_EQ(presented.revealed, presented.working->steps.size());
    for (const char* name : {"hNumber", "kNumber", "mNumber2", "answerLine"})
        EXPECT_EQ(presented.working->textOf(name), text(name)) << name;
    ASSERT_NE(p.engine.answer(), nullptr);
    EXPECT_EQ(p.engine.answer()->entry("line")->values[0].text, text("answerLine"));
    enter("0", "1", "1");
    solve();
    ASSERT_EQ(p.engine.workings().size(), 1U);
    ASSERT_NE(p.engine.answer(), nullptr);
    EXPECT_EQ(p.engine.answer()->kind, "linear");
}

}  // namespace
}  // namespace quadratic_test
