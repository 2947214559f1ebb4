// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The worked solution as data, straight from the function that works it: which label gets which
// text in which step, the typed values behind the texts, the signs and the answer.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/fractions/operation_steps.h"
#include "app/fractions/symbol_controller.h"
#include "tests/support/test_support.h"

namespace {

using app::fractions::Operation;
using platform::Rational;
using platform::Value;
using platform::ValueKind;
using platform::Working;

const app::fractions::AnswerTexts kTexts{[](const std::string& result) { return "lowest " + result; }, "zero below",
                                         "by zero"};

platform::NumberFormat comma() {
    auto f = platform::NumberFormat::invariant();
    f.decimalSeparator = ",";
    f.negativeSign = "\xE2\x88\x92";
    return f;
}

Working work(Operation operation, const char* a, const char* b, const char* c, const char* d,
             const platform::NumberFormat& format = platform::NumberFormat::invariant()) {
    using app::shell::readInvariant;
    return app::fractions::operationWorking(
        operation, {readInvariant(a), readInvariant(b), readInvariant(c), readInvariant(d)}, format, kTexts);
}

// Each step's writes as "element=text", the steps of one frame joined by spaces and a wait of
// 0.1 s as " |", of any other length as " |<seconds>".
std::string writes(const Working& working) {
    std::string out;
    for (const auto& step : working.steps) {
        if (step.delay > 0) {
            out += " |";
            if (std::abs(step.delay - 0.1f) > 1e-6f) out += std::to_string(step.delay).substr(0, 3);
        }
        if (!step.element.empty() && step.element.rfind("SimboloIgual", 0) != 0)
            out += " " + step.element + "=" + step.value.text;
    }
    return out.empty() ? out : out.substr(1);
}

// The four equals signs as the working writes them, in the frame of the conversion.
std::string equals(const Working& working) {
    std::string out;
    for (const auto& step : working.steps) {
        if (step.delay > 0) break;
        if (step.element.rfind("SimboloIgual", 0) == 0) out += (out.empty() ? "" : " ") + step.value.text;
    }
    return out;
}

struct WorkingCase {
    const char* tag;
    Operation operation;
    std::array<const char*, 4> terms;
    bool decimalComma;
    const char* writes;
    const char* equals;     // before the combined fraction, i/j, k/l and the decimal
    const char* unreduced;  // i/j exactly
    const char* result;     // the answer in lowest terms, exactly; "" for none
    friend void PrintTo(const WorkingCase& c, std::ostream* os) { *os << c.tag; }
};

// clang-format off
// Sums, differences, products and quotients, each path of the working, with the decimal point and
// the decimal comma, exact and rounded values, and the zero denominators.
const WorkingCase kCases[] = {
    {"2/3 x 9/4", Operation::Multiply, {"2", "3", "9", "4"}, false,
     "SimboloSuma=x SimboloMultiplicar=x | eNumber=2 | fNumber=3 | gNumber=9 | hNumber=4 | iNumber=18 | jNumber=12"
     " | kNumber=3 lNumber=2 mNumber=1.5 | kNumber=3 lNumber=2 mNumber=1.5 | kNumber=3 lNumber=2 mNumber=1.5"
     " answerLine=lowest 3/2 |0.3",
     "= = = =", "3/2", "3/2"},
    {"2/3 divided by 4/9 multiplies by 9/4", Operation::Divide, {"2", "3", "4", "9"}, false,
     "SimboloSuma=x SimboloMultiplicar=x | eNumber=2 | fNumber=3 | gNumber=9 | hNumber=4 | iNumber=18 | jNumber=12"
     " | kNumber=3 lNumber=2 mNumber=1.5 | kNumber=3 lNumber=2 mNumber=1.5 | kNumber=3 lNumber=2 mNumber=1.5"
     " answerLine=lowest 3/2 |0.3",
     "= = = =", "3/2", "3/2"},
    {"1/2 + 1/3 crosses the denominators", Operation::Add, {"1", "2", "1", "3"}, false,
     "SimboloSuma=+ SimboloMultiplicar=x | eNumber=3 | gNumber=2 | fNumber=2 | hNumber=3 | iNumber=5"
     " | SimboloMultiplicar=x jNumber=6 | kNumber=5 lNumber=6 mNumber=0.83 | kNumber=5 lNumber=6 mNumber=0.83"
     " | kNumber=5 lNumber=6 mNumber=0.83 answerLine=lowest 5/6 |0.3",
     "= = = ≈", "5/6", "5/6"},
    {"1/4 + 1/4 writes the common denominator in the sign's place", Operation::Add, {"1", "4", "1", "4"}, false,
     "SimboloSuma=+ SimboloMultiplicar=x | eNumber=1 | gNumber=1 | fNumber=4 | hNumber=4 | iNumber=2"
     " | SimboloMultiplicar=4 hNumber= fNumber= jNumber=4 | kNumber=1 lNumber=2 mNumber=0.5"
     " | kNumber=1 lNumber=2 mNumber=0.5 | kNumber=1 lNumber=2 mNumber=0.5 answerLine=lowest 1/2 |0.3",
     "= = = =", "1/2", "1/2"},
    {"3/4 - 1/6 writes its first term with the conversion", Operation::Subtract, {"3", "4", "1", "6"}, true,
     "SimboloSuma=- SimboloMultiplicar=x eNumber=18 | gNumber=4 | fNumber=4 | hNumber=6 | iNumber=14"
     " | SimboloMultiplicar=x jNumber=24 | kNumber=7 lNumber=12 mNumber=0,58 | kNumber=7 lNumber=12 mNumber=0,58"
     " | kNumber=7 lNumber=12 mNumber=0,58 answerLine=lowest 7/12 |0.3",
     "= = = ≈", "7/12", "7/12"},
    {"1/4 - 3/4 under one denominator, a step later", Operation::Subtract, {"1", "4", "3", "4"}, true,
     "SimboloSuma=- SimboloMultiplicar=x | eNumber=1 | gNumber=3 | fNumber=4 | hNumber=4 | iNumber=−2"
     " | SimboloMultiplicar=4 hNumber= fNumber= jNumber=4 | kNumber=−1 lNumber=2 mNumber=−0,5"
     " | kNumber=−1 lNumber=2 mNumber=−0,5 | kNumber=−1 lNumber=2 mNumber=−0,5 answerLine=lowest −1/2 |0.3",
     "= = = =", "-1/2", "-1/2"},
    // 2 and 2.0 convert to one denominator; 0.1 + 0.2 is 0.3 exactly, whatever the double.
    {"decimals keep their exact values", Operation::Add, {"0.1", "2", "0.2", "2.0"}, true,
     "SimboloSuma=+ SimboloMultiplicar=x | eNumber=0,1 | gNumber=0,2 | fNumber=2 | hNumber=2 | iNumber=0,3"
     " | SimboloMultiplicar=2 hNumber= fNumber= jNumber=2 | kNumber=0,3 lNumber=2 mNumber=0,15"
     " | kNumber=0,3 lNumber=2 mNumber=0,15 | kNumber=0,3 lNumber=2 mNumber=0,15 answerLine=lowest 3/20 |0.3",
     "= = = =", "3/20", "3/20"},
    // Every piece holds a value shown rounded: 2.555 is 2.56, 2.555/6 is 0.43.
    {"2.555/3 x 1/2 rounds in every piece", Operation::Multiply, {"2.555", "3", "1", "2"}, false,
     "SimboloSuma=x SimboloMultiplicar=x | eNumber=2.56 | fNumber=3 | gNumber=1 | hNumber=2 | iNumber=2.56"
     " | jNumber=6 | kNumber=2.56 lNumber=6 mNumber=0.43 | kNumber=2.56 lNumber=6 mNumber=0.43 | kNumber=2.56"
     " lNumber=6 mNumber=0.43 answerLine=lowest 511/1200 |0.3",
     "≈ ≈ ≈ ≈", "511/1200", "511/1200"},
    // Only the first term is rounded: 0.125 x 8 is 1 exactly.
    {"0.125 x 8 rounds only the combined fraction", Operation::Multiply, {"0.125", "1", "8", "1"}, false,
     "SimboloSuma=x SimboloMultiplicar=x | eNumber=0.13 | fNumber=1 | gNumber=8 | hNumber=1 | iNumber=1"
     " | jNumber=1 | kNumber=1 lNumber=1 mNumber=1 | kNumber=1 lNumber=1 mNumber=1 | kNumber=1 lNumber=1"
     " mNumber=1 answerLine=lowest 1 |0.3",
     "≈ = = =", "1", "1"},
    // The common denominator in the sign's place is rounded too: 2.555 shows 2.56.
    {"a rounded common denominator", Operation::Add, {"1", "2.555", "1", "2.555"}, false,
     "SimboloSuma=+ SimboloMultiplicar=x | eNumber=1 | gNumber=1 | fNumber=2.56 | hNumber=2.56 | iNumber=2"
     " | SimboloMultiplicar=2.56 hNumber= fNumber= jNumber=2.56 | kNumber=2 lNumber=2.56 mNumber=0.78"
     " | kNumber=2 lNumber=2.56 mNumber=0.78 | kNumber=2 lNumber=2.56 mNumber=0.78 answerLine=lowest 400/511 |0.3",
     "≈ ≈ ≈ ≈", "400/511", "400/511"},
    {"a zero denominator has no result", Operation::Add, {"1", "0", "1", "2"}, false,
     "SimboloSuma=+ SimboloMultiplicar=x | eNumber=2 | gNumber=0 | fNumber=0 | hNumber=2 | iNumber=2"
     " | SimboloMultiplicar=x jNumber=0 | kNumber=1 lNumber=0 mNumber=Infinity | kNumber=1 lNumber=0"
     " mNumber=Infinity | kNumber=1 lNumber=0 mNumber=Infinity answerLine=zero below |0.3",
     "= = = =", "", ""},
    {"dividing by 0/5 has no result", Operation::Divide, {"1", "2", "0", "5"}, false,
     "SimboloSuma=x SimboloMultiplicar=x | eNumber=1 | fNumber=2 | gNumber=5 | hNumber=0 | iNumber=5 | jNumber=0"
     " | kNumber=1 lNumber=0 mNumber=Infinity | kNumber=1 lNumber=0 mNumber=Infinity | kNumber=1 lNumber=0"
     " mNumber=Infinity answerLine=by zero |0.3",
     "= = = =", "", ""},
};
// clang-format on

class OperationWorking : public ::testing::TestWithParam<WorkingCase> {};

TEST_P(OperationWorking, WritesEachValueInItsStepFromItsExactValue) {
    const auto& c = GetParam();
    const auto w = work(c.operation, c.terms[0], c.terms[1], c.terms[2], c.terms[3],
                        c.decimalComma ? comma() : platform::NumberFormat::invariant());
    EXPECT_EQ(writes(w), c.writes);
    EXPECT_EQ(equals(w), c.equals);

    // j completes i/j: its exact value is the quotient, as far as there is one.
    const auto j = std::find_if(w.steps.begin(), w.steps.end(), [](const auto& s) { return s.element == "jNumber"; });
    ASSERT_NE(j, w.steps.end());
    EXPECT_EQ(j->value.kind, ValueKind::fraction);
    ASSERT_NE(j->value.part("numerator"), nullptr);
    EXPECT_EQ(j->value.part("numerator")->text, w.textOf("iNumber"));
    EXPECT_EQ(j->value.part("denominator")->text, j->value.text);
    EXPECT_EQ(j->value.exact ? platform::toString(*j->value.exact) : "", c.unreduced);

    ASSERT_TRUE(w.answer);
    EXPECT_EQ(w.answer->kind, "fraction");
    ASSERT_NE(w.answer->entry("line"), nullptr);
    EXPECT_EQ(w.answer->entry("line")->values.at(0).text, w.textOf("answerLine"));
    const auto* result = w.answer->entry("result");
    if (*c.result == '\0') {
        EXPECT_EQ(result, nullptr);
        return;
    }
    ASSERT_NE(result, nullptr);
    const Value& lowest = result->values.at(0);
    EXPECT_EQ(platform::toString(*lowest.exact), c.result);
    // The parts are the terms of that very fraction, 1 below for a whole number.
    EXPECT_EQ(lowest.part("numerator")->exact, (Rational{lowest.exact->num, 1}));
    EXPECT_EQ(lowest.part("denominator")->exact, (Rational{lowest.exact->den, 1}));
}

INSTANTIATE_TEST_SUITE_P(Fractions, OperationWorking, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return test_support::caseName(info.param.tag); });

// The field of the same letter is set in the step that shows its value: other code reads them
// while the working appears.
TEST(OperationWorkingFields, EachValueIsSetWithItsLabel) {
    const auto w = work(Operation::Subtract, "3", "4", "1", "6");
    const std::pair<const char*, double> want[] = {{"e", 18}, {"g", 4},  {"f", 4}, {"h", 6},
                                                   {"i", 14}, {"j", 24}, {"k", 7}, {"l", 12}};
    for (const auto& [field, value] : want) {
        std::optional<std::size_t> setAt;
        for (std::size_t n = 0; n < w.steps.size() && !setAt; ++n)
            for (const auto& setting : w.steps[n].fields)
                if (setting.field == field && setting.value == value) setAt = n;
        ASSERT_TRUE(setAt) << field;
        // The label of that letter is written in the same frame: no wait in between.
        std::size_t n = *setAt;
        while (n < w.steps.size() && w.steps[n].element != std::string(field) + "Number") {
            ++n;
            ASSERT_TRUE(n == w.steps.size() || w.steps[n].delay == 0) << field << " is set a step before its label";
        }
        ASSERT_LT(n, w.steps.size()) << field;
    }
}

const platform::Step* lastWriteOf(const Working& w, const char* element) {
    const platform::Step* last = nullptr;
    for (const auto& step : w.steps)
        if (step.element == element) last = &step;
    return last;
}

// The sign between the two factors: turned where the denominators are multiplied out, upright
// where it holds the common denominator, and for a product its angle left as the last sum gave it.
TEST(OperationWorkingSigns, TheCrossedSignIsTurnedAndTheCommonDenominatorIsNot) {
    struct Case {
        const char* tag;
        Operation operation;
        std::array<const char*, 4> terms;
        ValueKind kind;
        const char* text;
        std::optional<float> rotation;
    };
    const Case cases[] = {
        {"two denominators", Operation::Add, {"1", "2", "1", "3"}, ValueKind::sign, "x", -9.584f},
        {"one denominator", Operation::Subtract, {"1", "4", "3", "4"}, ValueKind::number, "4", 0.0f},
        {"a product", Operation::Multiply, {"1", "2", "1", "3"}, ValueKind::sign, "x", std::nullopt},
        {"a quotient", Operation::Divide, {"1", "2", "1", "3"}, ValueKind::sign, "x", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto w = work(c.operation, c.terms[0], c.terms[1], c.terms[2], c.terms[3]);
        const auto* sign = lastWriteOf(w, "SimboloMultiplicar");
        ASSERT_NE(sign, nullptr) << c.tag;
        EXPECT_EQ(sign->value.kind, c.kind) << c.tag;
        EXPECT_EQ(sign->value.text, c.text) << c.tag;
        EXPECT_EQ(sign->value.rotation, c.rotation) << c.tag;
        const auto* operationSign = lastWriteOf(w, "SimboloSuma");
        ASSERT_NE(operationSign, nullptr) << c.tag;
        EXPECT_EQ(operationSign->value.kind, ValueKind::sign) << c.tag;
    }
}

// Every solution shows the same nine signs in the frame of the conversion, before any value.
TEST(OperationWorkingSigns, TheSignsComeWithTheConversion) {
    for (const auto operation : {Operation::Multiply, Operation::Add, Operation::Subtract, Operation::Divide}) {
        const auto w = work(operation, "3", "4", "1", "6");
        std::vector<std::string> shown;
        for (const auto& step : w.steps) {
            if (step.delay > 0) break;
            for (const auto& change : step.visibility)
                if (change.shown) shown.push_back(change.element);
        }
        EXPECT_EQ(shown,
                  std::vector<std::string>(app::fractions::kShownSigns.begin(), app::fractions::kShownSigns.end()));
    }
}

// The first step hides every sign of the last solution; the terms are read 0.1 s later.
TEST(ClearingWorking, HidesEverySignThenReadsTheTermsAfterOneStep) {
    const auto w = app::fractions::clearingWorking(Operation::Subtract);
    std::vector<std::string> hidden;
    std::size_t at = 0;
    for (; at < w.steps.size() && w.steps[at].delay == 0; ++at)
        for (const auto& change : w.steps[at].visibility) {
            EXPECT_FALSE(change.shown) << change.element;
            hidden.push_back(change.element);
        }
    EXPECT_EQ(hidden,
              std::vector<std::string>(app::fractions::kSolutionSigns.begin(), app::fractions::kSolutionSigns.end()));
    ASSERT_EQ(at + 1, w.steps.size());
    EXPECT_FLOAT_EQ(w.steps[at].delay, 0.1f);
    EXPECT_EQ(w.steps[at].fields, (std::vector<platform::FieldSetting>{{app::fractions::kConvertField, 2.0}}));
    EXPECT_FALSE(w.answer);
}

// The decimal result is a number whose exact value is the reduced fraction's, however it rounds.
TEST(OperationWorkingValues, TheDecimalResultKeepsItsExactValue) {
    const auto w = work(Operation::Multiply, "3", "4", "5", "6");
    const auto* m = lastWriteOf(w, "mNumber");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->value.kind, ValueKind::number);
    EXPECT_EQ(m->value.text, "0.63");
    EXPECT_EQ(m->value.exact, (Rational{5, 8}));
    EXPECT_EQ(m->value.number, 0.625);
}

}  // namespace
