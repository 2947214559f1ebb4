// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <gtest/gtest.h>

#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/area/area_working.h"
#include "platform/memory/memory_platform.h"

namespace area_test {
namespace {

using app::area::AreaInputs;
using app::area::Measure;
using app::area::workArea;
using platform::Working;

// Runs workArea without a screen and checks the Working it returns, step by step and by its
// answer. A case's typed texts go through inputsOf into AreaInputs, workArea turns these into
// steps with the help of say for message texts, and events flattens the steps into lines that can
// be compared in order. One table covers shapes that give a number, another covers lengths
// answered by a message, and the single tests take the number format, a missing length and an
// unknown shape. The constant below is the float pi widened to double, so that expected circle
// values carry the same rounding as the results.
constexpr double kPi32 = static_cast<double>(std::numbers::pi_v<float>);

// The source with %1 filled, as an English catalogue would give it.
std::string say(std::string_view source, std::initializer_list<std::string_view> values) {
    // A copy is needed because the view cannot be edited in place.
    std::string text(source);
    // Fills the first %1 and no later one; a text without it, or a call without values, comes back
    // unchanged. With the value "b", "%1 cannot be 0" becomes "b cannot be 0".
    if (const auto at = text.find("%1"); at != std::string::npos && values.size() > 0)
        text.replace(at, 2, *values.begin());
    return text;
}

// Builds what the screen would hand over: the texts must come in the order of the shape's fields,
// since a length is known by its position. The review count keeps its default unless the test sets
// it afterwards. The side count matters for perimeters worked as side times n, such as 2.5 × 5 =
// 12.5 for the pentagon.
AreaInputs inputsOf(std::int32_t figura, Measure measure, const std::vector<std::string>& texts,
                    std::int32_t sides = 4) {
    AreaInputs inputs;
    inputs.figura = figura;
    inputs.measure = measure;
    inputs.sides = sides;
    // Keeps the typed text beside its reading, because the result's parts are later checked for
    // both.
    for (const auto& text : texts) inputs.lengths.push_back({text, app::shell::readInvariant(text)});
    return inputs;
}

// The working as one line per thing it does, in order, so a table can say what it expects.
std::vector<std::string> events(const Working& working) {
    // Within one step the order is visibility, then the element's text, then the fields; across
    // steps it is the order of the working. A change that moves a reveal after a write therefore
    // shows up as a different list.
    std::vector<std::string> out;
    for (const auto& step : working.steps) {
        for (const auto& v : step.visibility) out.push_back((v.shown ? "show " : "hide ") + v.element);
        // A step may only show, hide or set fields; it has no element and adds no text line.
        if (!step.element.empty()) out.push_back(step.element + ": " + step.value.text);
        for (const auto& f : step.fields) {
            // The stream's default six significant digits apply, so 3141592.74 reads 3.14159e+06
            // here. The tests format the expected value the same way and compare the full double
            // separately.
            std::ostringstream line;
            line << f.field << " = " << f.value;
            out.push_back(line.str());
        }
    }
    return out;
}

// Turns a missing exact value into nullopt, so that a result with pi can be compared as having
// none. A whole number reads without a denominator: "24", but "3/2".
std::optional<std::string> exactOf(const platform::Value& value) {
    if (!value.exact) return std::nullopt;
    return platform::toString(*value.exact);
}

// Keeps the order of the parts, which the tests compare as well as the names.
std::vector<std::string> partNames(const platform::Value& value) {
    std::vector<std::string> names;
    for (const auto& part : value.parts) names.push_back(part.name);
    return names;
}

// One row for a shape and measure that give a number. The lengths are written as typed and in
// field order, and nullptr marks what a shape does not have, so the test checks that it is absent
// or skips it.
struct WorkingCase {
    const char* tag;
    std::int32_t figura;
    Measure measure;
    std::vector<std::string> lengths;
    std::int32_t sides;
    const char* shape;
    const char* secondPart;
    // What "BHNumber" shows and its exact value, or nullptr where the shape writes no product.
    const char* product;
    const char* productExact;
    const char* resultLabel;
    const char* result;
    // Some rows give this as an expression, such as 0.1 * 0.2, to get the same double rounding as
    // the calculation instead of the nearest double to 0.02.
    double value;
    // nullptr where the result is not rational (pi).
    const char* resultExact;
    // The result's parts: the lengths by their letters, then the side count or pi (then the
    // relation and the unit).
    std::vector<std::string> parts;
    // The circle's result over pi, exactly.
    const char* timesPi;
    // The sign before the product and before the result: "≈" where the text is rounded.
    const char* productRelation;
    // Also the sign shown after the letter in "AP", as in "A=" or "P≈".
    const char* relation;
};
// Found by GoogleTest through the argument's namespace; a failure then names the row by its tag
// instead of dumping its bytes.
void PrintTo(const WorkingCase& c, std::ostream* os) { *os << c.tag; }

const auto A = Measure::area;
const auto P = Measure::perimeter;

// clang-format off
const WorkingCase kWorkingCases[] = {
    {"TriangleArea", 1, A, {"3", "0.5"}, 4, "triangle", "Part2Tri", "1.5", "3/2", "TotalAreaTri", "0.75", 0.75, "3/4", {"b", "h"}, nullptr, "=", "="},
    {"SquareArea", 2, A, {"2.5"}, 4, "square", "Part2Sq", nullptr, nullptr, "TotalAreaSq", "6.25", 6.25, "25/4", {"ℓ"}, nullptr, "=", "="},
    {"RectangleArea", 3, A, {"3", "4.5"}, 4, "rectangle", "Part2Rp", nullptr, nullptr, "TotalAreaRP", "13.5", 13.5, "27/2", {"b", "h"}, nullptr, "=", "="},
    // The single-precision pi of the screen, and r² as the exact multiple of pi.
    {"CircleArea", 4, A, {"1000"}, 4, "circle", "Part2Cir", nullptr, nullptr, "TotalAreaCir", "3141592.74", 1e6 * kPi32, nullptr, {"r", "π"}, "1000000", "=", "≈"},
    {"RhombusArea", 5, A, {"6", "4"}, 4, "rhombus", "Part2Rh", "24", "24", "TotalAreaRhomb", "12", 12, "12", {"D", "d"}, nullptr, "=", "="},
    {"PentagonArea", 6, A, {"10", "2"}, 4, "pentagon", "Part2Ph", "20", "20", "TotalAreaHex", "10", 10, "10", {"P", "a"}, nullptr, "=", "="},
    {"HexagonArea", 7, A, {"12.5", "3"}, 4, "hexagon", "Part2Ph", "37.5", "75/2", "TotalAreaHex", "18.75", 18.75, "75/4", {"P", "a"}, nullptr, "=", "="},
    {"TrapezoidArea", 8, A, {"6", "4", "3"}, 4, "trapezoid", "Part2Trap", "30", "30", "TotalAreaTrap", "15", 15, "15", {"B", "b", "h"}, nullptr, "=", "="},
    // 0.25 × 0.5 shows 0.13 and its half 0.06, both rounded.
    {"RoundedProductAndResult", 1, A, {"0.25", "0.5"}, 4, "triangle", "Part2Tri", "0.13", "1/8", "TotalAreaTri", "0.06", 0.0625, "1/16", {"b", "h"}, nullptr, "≈", "≈"},
    // 0.1 × 0.2 is 0.020000000000000004 as a double; the exact value is 1/50, shown as it is.
    {"ParalleloidArea", 9, A, {"0.1", "0.2"}, 4, "paralleloid", "Part2Rp", nullptr, nullptr, "TotalAreaRP", "0.02", 0.1 * 0.2, "1/50", {"b", "h"}, nullptr, "=", "="},
    {"TrianglePerimeter", 1, P, {"3", "4", "5.5"}, 4, "triangle", "Part2PTri", nullptr, nullptr, "TotalPTriangle", "12.5", 12.5, "25/2", {"b", "L₁", "L₂"}, nullptr, "=", "="},
    {"SquarePerimeter", 2, P, {"2.5"}, 4, "square", "Part2PSq", nullptr, nullptr, "TotalPSquare", "10", 10, "10", {"ℓ", "n"}, nullptr, "=", "="},
    {"RectanglePerimeter", 3, P, {"2", "3"}, 4, "rectangle", "Part2PRp", nullptr, nullptr, "TotalPRP", "10", 10, "10", {"w", "b"}, nullptr, "=", "="},
    {"CirclePerimeter", 4, P, {"10"}, 4, "circle", "Part2PCir", nullptr, nullptr, "TotalPCir", "31.42", 10 * kPi32, nullptr, {"D", "π"}, "10", "=", "≈"},
    {"RhombusPerimeter", 5, P, {"2.5"}, 4, "rhombus", "Part2PSq", nullptr, nullptr, "TotalPSquare", "10", 10, "10", {"ℓ", "n"}, nullptr, "=", "="},
    {"PentagonPerimeter", 6, P, {"2.5"}, 5, "pentagon", "Part2PSq", nullptr, nullptr, "TotalPSquare", "12.5", 12.5, "25/2", {"ℓ", "n"}, nullptr, "=", "="},
    {"HexagonPerimeter", 7, P, {"2.5"}, 6, "hexagon", "Part2PSq", nullptr, nullptr, "TotalPSquare", "15", 15, "15", {"ℓ", "n"}, nullptr, "=", "="},
    {"TrapezoidPerimeter", 8, P, {"6", "4", "3.5", "3.25"}, 4, "trapezoid", "Part2PTra", nullptr, nullptr, "TotalPTrap", "16.75", 16.75, "67/4", {"B", "b", "L₁", "L₂"}, nullptr, "=", "="},
    // (0.1 + 0.1) + (0.2 + 0.2) is 0.6000000000000001 as a double.
    {"ParalleloidPerimeter", 9, P, {"0.1", "0.2"}, 4, "paralleloid", "Part2PRp", nullptr, nullptr, "TotalPRP", "0.6", (0.1 + 0.1) + (0.2 + 0.2), "3/5", {"w", "b"}, nullptr, "=", "="},
};
// clang-format on

class AreaWorking : public ::testing::TestWithParam<WorkingCase> {};

// Compares the whole list of events first, then the typed value behind each text, then the answer.
// For TriangleArea the list is "show Part2Tri", "BHNumber: 1.5", "TotalAreaTri: 0.75", "Area =
// 0.75", "AP: A=", "show AP", "Review = 3".
TEST_P(AreaWorking, RevealsTheProductAndResultAsTypedNumbers) {
    const auto& c = GetParam();
    AreaInputs inputs = inputsOf(c.figura, c.measure, c.lengths, c.sides);
    // Starting from 2 rather than 0 shows that the count is raised from the given value and not
    // simply set to 1.
    inputs.review = 2;
    const Working w = workArea(inputs, platform::NumberFormat::invariant(), say);
    const bool area = c.measure == Measure::area;

    EXPECT_EQ(w.name, area ? "area" : "perimeter");
    // The order is part of what is tested: the second part is revealed before its labels are
    // written, and the count comes last.
    std::vector<std::string> expected = {std::string("show ") + c.secondPart};
    // Shapes without a product must not write "BHNumber", and the comparison of full lists fails
    // if they do.
    if (c.product) expected.push_back(std::string("BHNumber: ") + c.product);
    expected.push_back(std::string(c.resultLabel) + ": " + c.result);
    std::ostringstream value;
    value << (area ? "Area = " : "Perimetro = ") << c.value;
    expected.push_back(value.str());
    expected.push_back(std::string("AP: ") + (area ? "A" : "P") + c.relation);
    expected.emplace_back("show AP");
    expected.emplace_back("Review = 3");
    EXPECT_EQ(events(w), expected);
    for (const auto& step : w.steps) EXPECT_EQ(step.delay, 0.0f) << "the calculation has no wait";

    for (const auto& step : w.steps) {
        if (step.element.empty()) continue;
        // The prefix is a sign, not a number, and has to leave the loop here before the checks on
        // number parts.
        if (step.element == "AP") {
            EXPECT_EQ(step.value.kind, platform::ValueKind::sign);
            continue;
        }
        EXPECT_EQ(step.value.kind, platform::ValueKind::number) << step.element;
        // Must stop the test when absent, as the pointer is followed just below.
        ASSERT_NE(step.value.part("relation"), nullptr);
        if (step.element == "BHNumber") {
            EXPECT_EQ(exactOf(step.value), std::optional<std::string>(c.productExact));
            EXPECT_EQ(step.value.part("relation")->text, c.productRelation);
        } else {
            EXPECT_EQ(step.value.part("relation")->text, c.relation);
            ASSERT_TRUE(step.value.number);
            // Allows the few last-place units of EXPECT_DOUBLE_EQ; the exact fraction is compared
            // strictly on the next line.
            EXPECT_DOUBLE_EQ(*step.value.number, c.value);
            EXPECT_EQ(exactOf(step.value), c.resultExact ? std::optional<std::string>(c.resultExact) : std::nullopt);
            // The table lists what differs between shapes; the relation and unit close the list
            // for every result and are added here.
            std::vector<std::string> parts = c.parts;
            parts.emplace_back("relation");
            parts.emplace_back("unit");
            EXPECT_EQ(partNames(step.value), parts);
            EXPECT_EQ(step.value.part("unit")->text, area ? "u²" : "u");
            // Each length carries the text typed for it and its exact value.
            for (std::size_t i = 0; i < c.lengths.size(); ++i) {
                // Indexing by i works because the lengths are the first parts, in the order they
                // were typed. The check of names above has confirmed that order.
                EXPECT_EQ(step.value.parts[i].text, c.lengths[i]);
                EXPECT_EQ(step.value.parts[i].number, app::shell::readInvariant(c.lengths[i]).value);
            }
            // Present in the circle's rows alone. Pi has no exact fraction, which is why the
            // result has none either.
            if (const auto* pi = step.value.part("π")) {
                EXPECT_EQ(pi->number, kPi32);
                EXPECT_FALSE(pi->exact);
            }
            // The side count is a whole number and so must be exact. The inner parentheses keep
            // the comma in the braces from splitting the macro's arguments.
            if (const auto* n = step.value.part("n")) {
                ASSERT_TRUE(n->exact);
                EXPECT_EQ(*n->exact, (platform::Rational{c.sides, 1}));
            }
        }
    }

    // The answer repeats the outcome apart from the steps, so its result is checked again against
    // the same row.
    ASSERT_TRUE(w.answer);
    EXPECT_EQ(w.answer->kind, area ? "area" : "perimeter");
    ASSERT_NE(w.answer->entry("shape"), nullptr);
    EXPECT_EQ(w.answer->entry("shape")->values.at(0).text, c.shape);
    ASSERT_NE(w.answer->entry("result"), nullptr);
    const auto& result = w.answer->entry("result")->values.at(0);
    EXPECT_EQ(result.text, c.result);
    EXPECT_EQ(exactOf(result), c.resultExact ? std::optional<std::string>(c.resultExact) : std::nullopt);
    // A result and a message exclude each other; the message tests check the opposite.
    EXPECT_EQ(w.answer->entry("message"), nullptr);
    // Gives the circle an exact figure: a radius of 1000 yields r² = 1000000 and a diameter of 10
    // yields 10, both as multiples of pi.
    if (c.timesPi) {
        ASSERT_NE(w.answer->entry("timesPi"), nullptr);
        EXPECT_EQ(exactOf(w.answer->entry("timesPi")->values.at(0)), c.timesPi);
    } else {
        EXPECT_EQ(w.answer->entry("timesPi"), nullptr);
    }
}

// The tag becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(NineShapesBothMeasures, AreaWorking, ::testing::ValuesIn(kWorkingCases),
                         [](const auto& info) { return std::string(info.param.tag); });

// Area of radius 1 with a decimal comma: the format given to workArea decides the written text,
// not the way the input was read.
TEST(AreaWorkingText, FollowsTheCurrentFormat) {
    const Working w = workArea(inputsOf(4, Measure::area, {"1"}), platform::memory::decimalCommaFormat(), say);
    EXPECT_EQ(w.textOf("TotalAreaCir"), "3,14");
}

// One row for lengths that give a message. The test takes the message from the last entry of
// `written`, so that entry must be the result label's.
struct MessageCase {
    const char* tag;
    std::int32_t figura;
    Measure measure;
    std::vector<std::string> lengths;
    // The product emptied, where the shape has one, and the message in place of the result.
    std::vector<std::string> written;
};
void PrintTo(const MessageCase& c, std::ostream* os) { *os << c.tag; }

// clang-format off
const MessageCase kMessageCases[] = {
    // Of two out of range, the first is named, and before any length of 0 or less.
    {"OutOfRangeFirst", 8, A, {"1e-400", "1e999", "-2"}, {"BHNumber: ", "TotalAreaTrap: B is too small to work with"}},
    {"NegativeBase", 1, A, {"-3", "4"}, {"BHNumber: ", "TotalAreaTri: b cannot be negative"}},
    // Letters and an empty field count as 0.
    {"LettersAsHeight", 1, A, {"3", "abc"}, {"BHNumber: ", "TotalAreaTri: h cannot be 0"}},
    {"EmptyDiameter", 4, P, {""}, {"TotalPCir: D cannot be 0"}},
    {"NegativeZero", 2, A, {"-0"}, {"TotalAreaSq: ℓ cannot be 0"}},
    {"FirstOfTwo", 5, A, {"0", "-2"}, {"BHNumber: ", "TotalAreaRhomb: D cannot be 0"}},
    {"LastSide", 8, P, {"6", "4", "3", "-0.5"}, {"TotalPTrap: L₂ cannot be negative"}},
};
// clang-format on

class AreaMessage : public ::testing::TestWithParam<MessageCase> {};

// Traced for NegativeBase: the second part is shown, "BHNumber" is emptied, "TotalAreaTri" gets "b
// cannot be negative", "AP" is hidden and the count goes from 0 to 1. No "Area = " line may appear
// between them.
TEST_P(AreaMessage, StandsInPlaceOfTheResultAndTheCalculationStillCounts) {
    const auto& c = GetParam();
    const Working w = workArea(inputsOf(c.figura, c.measure, c.lengths), platform::NumberFormat::invariant(), say);
    std::vector<std::string> seen = events(w);
    // The comparison below starts at begin() + 1, which needs at least one event.
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().rfind("show Part2", 0), 0u) << "the second part is shown first";
    std::vector<std::string> expected = c.written;
    expected.emplace_back("hide AP");
    expected.emplace_back("Review = 1");
    EXPECT_EQ(std::vector<std::string>(seen.begin() + 1, seen.end()), expected) << "no area or perimeter is set";
    ASSERT_TRUE(w.answer);
    EXPECT_EQ(w.answer->entry("result"), nullptr);
    ASSERT_NE(w.answer->entry("message"), nullptr);
    const std::string& last = c.written.back();
    // Cuts off the label's name: "TotalPCir: D cannot be 0" leaves "D cannot be 0", the text the
    // answer must carry without its label.
    EXPECT_EQ(w.answer->entry("message")->values.at(0).text, last.substr(last.find(": ") + 2));
}

INSTANTIATE_TEST_SUITE_P(Lengths, AreaMessage, ::testing::ValuesIn(kMessageCases),
                         [](const auto& info) { return std::string(info.param.tag); });

// A triangle's perimeter needs three lengths and gets two. The working then stops after the
// reveal, without a message, a count or an answer.
TEST(AreaWorkingText, AFieldTheDesignLacksEndsItOnceTheSecondPartIsShown) {
    AreaInputs inputs = inputsOf(1, Measure::perimeter, {"3", "4"});
    const Working w = workArea(inputs, platform::NumberFormat::invariant(), say);
    EXPECT_EQ(events(w), std::vector<std::string>{"show Part2PTri"}) << "nothing written and the press not counted";
    EXPECT_FALSE(w.answer);
}

// Shape 0 matches no row of either measure. The prefix is shown without a new text and the count
// still rises, here from 3 to 4.
TEST(AreaWorkingText, AnUnknownShapeOnlyCounts) {
    for (const Measure measure : {Measure::area, Measure::perimeter}) {
        AreaInputs inputs = inputsOf(0, measure, {});
        inputs.review = 3;
        const Working w = workArea(inputs, platform::NumberFormat::invariant(), say);
        EXPECT_EQ(events(w), (std::vector<std::string>{"show AP", "Review = 4"}));
        EXPECT_FALSE(w.answer);
    }
}

}  // namespace
}  // namespace area_test
