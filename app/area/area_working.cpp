// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/area/area_working.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "app/shell/exact.h"
#include "platform/text_catalogue.h"

namespace app::area {

namespace {

using platform::Rational;
using platform::Value;
using platform::ValuePart;
using platform::Working;

// The single-precision pi, widened: the results are those of a float constant.
constexpr double kPi32 = static_cast<double>(std::numbers::pi_v<float>);

// A value of the formula: the double the screen works with and, where the typed digits allow,
// its exact value, computed in the same order.
struct Quantity {
    double number = 0;
    std::optional<Rational> exact;
};
Quantity operator*(const Quantity& x, const Quantity& y) {
    return {x.number * y.number, shell::productOf(x.exact, y.exact)};
}
Quantity operator+(const Quantity& x, const Quantity& y) {
    return {x.number + y.number, shell::sumOf(x.exact, y.exact)};
}
const Quantity kHalf{0.5, Rational{1, 2}};
const Quantity kPi{kPi32, std::nullopt};

Quantity whole(std::int32_t n) { return {static_cast<double>(n), Rational{n, 1}}; }

struct Outcome {
    // What "BHNumber" shows, for the shapes that write it.
    std::optional<Quantity> product;
    Quantity result;
    // For the circle: the result is this times pi, exactly.
    std::optional<Quantity> timesPi;
};
using Formula = Outcome (*)(std::span<const Quantity> x, std::int32_t sides);

struct Row {
    const char* shape;
    // A scene node or a label of ControladorArea: shown either way.
    const char* secondPart;
    std::span<const PanelField> fields;
    const char* resultLabel;
    Formula formula;
};

using S = Slot;
using T = Target;

constexpr std::array<PanelField, 2> kBaseHeight{{{"Numberb", S::b, T::b, "b"}, {"Numberh", S::h, T::h, "h"}}};
constexpr std::array<PanelField, 1> kSquareSide{{{"Numberl", S::b, T::b, "ℓ"}}};
constexpr std::array<PanelField, 1> kRadius{{{"Numberr", S::b, T::b, "r"}}};
constexpr std::array<PanelField, 2> kDiagonals{{{"NumberD", S::b, T::b, "D"}, {"Numberd", S::h, T::h, "d"}}};
constexpr std::array<PanelField, 2> kPerimeterApothem{
    {{"NumberP", S::b, T::Perimetro, "P"}, {"Numbera", S::h, T::a, "a"}}};
constexpr std::array<PanelField, 3> kTrapezoid{
    {{"NumberB", S::B, T::B, "B"}, {"Numberb", S::b, T::b, "b"}, {"Numberh", S::h, T::h, "h"}}};

constexpr std::array<PanelField, 3> kTriangleSides{
    {{"NumberL", S::B, T::B, "b"}, {"NumberL2", S::b, T::b, "L₁"}, {"NumberL3", S::h, T::h, "L₂"}}};
constexpr std::array<PanelField, 1> kEqualSide{{{"NumberLS", S::B, T::B, "ℓ"}}};
constexpr std::array<PanelField, 2> kWidthBase{{{"Numberw", S::B, T::B, "w"}, {"Numberb", S::b, T::b, "b"}}};
constexpr std::array<PanelField, 1> kDiameter{{{"NumberD", S::B, T::B, "D"}}};
constexpr std::array<PanelField, 4> kTrapezoidSides{{{"NumberL", S::B, T::B, "B"},
                                                     {"NumberL2", S::b, T::b, "b"},
                                                     {"NumberL3", S::h, T::h, "L₁"},
                                                     {"NumberL4", S::H, T::H, "L₂"}}};

// Each in the order of the double arithmetic the screen has always done.
Outcome halfProduct(std::span<const Quantity> x, std::int32_t) {
    const Quantity product = x[0] * x[1];
    return {product, product * kHalf, {}};
}
Outcome squareOfSide(std::span<const Quantity> x, std::int32_t) { return {{}, x[0] * x[0], {}}; }
Outcome product(std::span<const Quantity> x, std::int32_t) { return {{}, x[0] * x[1], {}}; }
Outcome circleArea(std::span<const Quantity> x, std::int32_t) {
    const Quantity square = x[0] * x[0];
    return {{}, square * kPi, square};
}
Outcome trapezoidArea(std::span<const Quantity> x, std::int32_t) {
    const Quantity product = (x[0] + x[1]) * x[2];
    return {product, product * kHalf, {}};
}
Outcome threeSides(std::span<const Quantity> x, std::int32_t) { return {{}, (x[0] + x[1]) + x[2], {}}; }
Outcome equalSidesTimes(std::span<const Quantity> x, std::int32_t sides) { return {{}, x[0] * whole(sides), {}}; }
Outcome twoPairs(std::span<const Quantity> x, std::int32_t) { return {{}, (x[0] + x[0]) + (x[1] + x[1]), {}}; }
Outcome circlePerimeter(std::span<const Quantity> x, std::int32_t) { return {{}, x[0] * kPi, x[0]}; }
Outcome fourSides(std::span<const Quantity> x, std::int32_t) { return {{}, ((x[0] + x[1]) + x[2]) + x[3], {}}; }

// Indexed by Figura - 1.
const Row kAreaRows[] = {
    {"triangle", "Part2Tri", kBaseHeight, "TotalAreaTri", halfProduct},
    {"square", "Part2Sq", kSquareSide, "TotalAreaSq", squareOfSide},
    {"rectangle", "Part2Rp", kBaseHeight, "TotalAreaRP", product},
    {"circle", "Part2Cir", kRadius, "TotalAreaCir", circleArea},
    {"rhombus", "Part2Rh", kDiagonals, "TotalAreaRhomb", halfProduct},
    {"pentagon", "Part2Ph", kPerimeterApothem, "TotalAreaHex", halfProduct},
    {"hexagon", "Part2Ph", kPerimeterApothem, "TotalAreaHex", halfProduct},
    {"trapezoid", "Part2Trap", kTrapezoid, "TotalAreaTrap", trapezoidArea},
    {"paralleloid", "Part2Rp", kBaseHeight, "TotalAreaRP", product},
};
const Row kPerimeterRows[] = {
    {"triangle", "Part2PTri", kTriangleSides, "TotalPTriangle", threeSides},
    {"square", "Part2PSq", kEqualSide, "TotalPSquare", equalSidesTimes},
    {"rectangle", "Part2PRp", kWidthBase, "TotalPRP", twoPairs},
    {"circle", "Part2PCir", kDiameter, "TotalPCir", circlePerimeter},
    {"rhombus", "Part2PSq", kEqualSide, "TotalPSquare", equalSidesTimes},
    {"pentagon", "Part2PSq", kEqualSide, "TotalPSquare", equalSidesTimes},
    {"hexagon", "Part2PSq", kEqualSide, "TotalPSquare", equalSidesTimes},
    {"trapezoid", "Part2PTra", kTrapezoidSides, "TotalPTrap", fourSides},
    {"paralleloid", "Part2PRp", kWidthBase, "TotalPRP", twoPairs},
};

const Row* rowOf(std::int32_t figura, Measure measure) {
    if (figura < 1 || figura > 9) return nullptr;
    return &(measure == Measure::area ? kAreaRows : kPerimeterRows)[figura - 1];
}

// Whether the two decimals shown are the value itself: the exact value where the typed digits
// give one (times pi it never is, but for 0), otherwise the double. An overflow is no rounding.
bool shownExactly(const Quantity& q, bool timesPi) {
    if (!std::isfinite(q.number)) return true;
    const shell::TypedNumber shown =
        shell::readInvariant(shell::formatTwoDecimals(q.number, platform::NumberFormat::invariant()));
    if (timesPi) return q.number == 0;
    if (q.exact) return shown.exact == q.exact;
    return shown.value == q.number;
}

// The lengths it is worked from as its parts, then `more`, then the sign before it: "=" where
// the text is the value, "≈" where it is rounded.
Value numberOf(const Quantity& q, bool timesPi, std::vector<ValuePart> parts, const platform::NumberFormat& format) {
    // The screen has always rounded the double, not the exact value: the texts stay its own.
    Value value = Value::numberValue(shell::formatTwoDecimals(q.number, format), q.number, q.exact);
    value.parts = std::move(parts);
    value.parts.push_back({"relation", shownExactly(q, timesPi) ? "=" : "≈", {}, {}});
    return value;
}

ValuePart partOf(std::string name, std::string text, const Quantity& q) {
    return {std::move(name), std::move(text), q.number, q.exact};
}

// An entry beyond the double range is no 0: its message stands in place of the result.
std::optional<std::string> outOfRangeMessage(const Row& row, std::span<const Length> lengths, const Say& say) {
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const shell::TypedNumber& typed = lengths[i].typed;
        if (!typed.outOfRange()) continue;
        const char* source = typed.kind == shell::TypedNumber::Kind::tooLarge
                                 ? PASO_TEXT("CalculadoraArea", "%1 is too large to work with")
                                 : PASO_TEXT("CalculadoraArea", "%1 is too small to work with");
        return say(source, {row.fields[i].letter});
    }
    return std::nullopt;
}

// No shape has a side, height or diagonal of 0 or less: the first such length is named in
// place of a result that would mean nothing. An empty field or letters count as 0.
std::optional<std::string> notPositiveMessage(const Row& row, std::span<const Length> lengths, const Say& say) {
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const double value = lengths[i].typed.value;
        if (value > 0) continue;
        return say(value < 0 ? PASO_TEXT("CalculadoraArea", "%1 cannot be negative")
                             : PASO_TEXT("CalculadoraArea", "%1 cannot be 0"),
                   {row.fields[i].letter});
    }
    return std::nullopt;
}

}  // namespace

std::span<const PanelField> panelFields(std::int32_t figura, Measure measure) {
    const Row* row = rowOf(figura, measure);
    return row ? row->fields : std::span<const PanelField>();
}

Working workArea(const AreaInputs& inputs, const platform::NumberFormat& format, const Say& say) {
    Working working;
    const bool area = inputs.measure == Measure::area;
    working.name = area ? "area" : "perimeter";
    const Row* row = rowOf(inputs.figura, inputs.measure);
    if (row) {
        working.show(row->secondPart);
        // A field the design lacks ends the calculation here.
        if (inputs.lengths.size() < row->fields.size()) return working;

        std::vector<Quantity> x;
        std::vector<ValuePart> lengthParts;
        for (std::size_t i = 0; i < row->fields.size(); ++i) {
            const shell::TypedNumber& typed = inputs.lengths[i].typed;
            x.push_back({typed.value, typed.exact});
            lengthParts.push_back(partOf(row->fields[i].letter, inputs.lengths[i].text, x.back()));
        }
        const Outcome outcome = row->formula(x, inputs.sides);
        std::optional<std::string> message = outOfRangeMessage(*row, inputs.lengths, say);
        if (!message) message = notPositiveMessage(*row, inputs.lengths, say);

        platform::Answer answer{working.name, {{"shape", {Value::textValue(row->shape)}}}};
        if (outcome.product) {
            working.write("BHNumber",
                          message ? Value::textValue("") : numberOf(*outcome.product, false, lengthParts, format));
        }
        if (message) {
            working.write(row->resultLabel, Value::textValue(*message));
            answer.entries.push_back({"message", {Value::textValue(*message)}});
        } else {
            std::vector<ValuePart> parts = lengthParts;
            if (row->formula == equalSidesTimes)
                parts.push_back(partOf("n", std::to_string(inputs.sides), whole(inputs.sides)));
            if (outcome.timesPi) parts.push_back(partOf("π", "π", kPi));
            Value result = numberOf(outcome.result, outcome.timesPi.has_value(), std::move(parts), format);
            const bool exactly = result.part("relation")->text == "=";
            // Lengths in units of length, u: a perimeter is in u, an area in square units.
            result.parts.push_back(
                {"unit",
                 say(area ? PASO_TEXT("CalculadoraArea", "u²") : PASO_TEXT("CalculadoraArea", "u"), {}),
                 {},
                 {}});
            answer.entries.push_back({"result", {result}});
            if (outcome.timesPi) {
                const Quantity& times = *outcome.timesPi;
                answer.entries.push_back(
                    {"timesPi",
                     {Value::numberValue(shell::formatPlain(times.number, format), times.number, times.exact)}});
            }
            working.write(row->resultLabel, std::move(result));
            working.set(area ? "Area" : "Perimetro", outcome.result.number);
            // The prefix is the equality's sign too: no "=" before a rounded value.
            const char* prefix =
                area ? (exactly ? PASO_TEXT("CalculadoraArea", "A=") : PASO_TEXT("CalculadoraArea", "A≈"))
                     : (exactly ? PASO_TEXT("CalculadoraArea", "P=") : PASO_TEXT("CalculadoraArea", "P≈"));
            working.write("AP", Value::signValue(say(prefix, {})));
        }
        // The message reads alone, without the prefix "A=" or "P=".
        working.show("AP", !message);
        working.answer = std::move(answer);
    } else {
        working.show("AP");
    }
    // Counted last: a calculation the design cut short above is not counted.
    working.set("Review", inputs.review + 1);
    return working;
}

}  // namespace app::area
