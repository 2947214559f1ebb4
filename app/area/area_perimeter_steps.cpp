// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The two calculations of the area screen. Each is a single step with no wait.
#include <numbers>
#include <optional>
#include <string>

#include "app/area/calculadora_area.h"
#include "app/area/controlador_area.h"

namespace app::area {

namespace {

// The single-precision pi, widened: the results are those of a float constant.
constexpr double kPi32 = static_cast<double>(std::numbers::pi_v<float>);

}  // namespace

// Each case reveals the shape's second part, reads the entries into members, then writes the
// product, where there is one, and the result. The members are reused across shapes, so b may hold
// a base, a side, a radius or a diagonal.
platform::StepRoutine CalculadoraArea::CalcularArea() {
    ControladorArea& shapes = *instance<ControladorArea>();
    // An entry beyond the double range is no 0: its message stands in place of the result.
    std::optional<std::string> message;
    // Both lambdas capture message by reference, so they see what readInputs assigns later in the
    // case. With a message the product label is emptied, so no stale number stays beside it.
    auto writeIntermediate = [&](double product) {
        BHText = findLabel("BHNumber");
        BHText->setText(message ? "" : twoDecimals(product));
    };
    auto writeArea = [&](const char* labelName, auto compute) {
        AreaText = findLabel(labelName);
        if (message) {
            AreaText->setText(*message);
            return;
        }
        // compute runs only without a message, so after an entry out of range Area keeps its
        // earlier value.
        Area = compute();
        AreaText->setText(twoDecimals(Area));
    };

    switch (shapes.Figura) {
        case 1:
            shapes.Part2Tri->setActive(true);
            message = readInputs(
                {{"Numberb", Slot::b, &CalculadoraArea::b, "b"}, {"Numberh", Slot::h, &CalculadoraArea::h, "h"}});
            // For b = 3 and h = 4 the product label gets 12 and the result below is 6.
            writeIntermediate(b * h);
            writeArea("TotalAreaTri", [&] { return (b * h) * 0.5; });
            break;
        case 2:
            shapes.Part2Sq->setShown(true);
            message = readInputs({{"Numberl", Slot::b, &CalculadoraArea::b, "ℓ"}});
            writeArea("TotalAreaSq", [&] { return b * b; });
            break;
        // The rectangle and the paralleloid share one panel and one formula, with no separate
        // product label.
        case 3:
        case 9:
            shapes.Part2Rp->setShown(true);
            message = readInputs(
                {{"Numberb", Slot::b, &CalculadoraArea::b, "b"}, {"Numberh", Slot::h, &CalculadoraArea::h, "h"}});
            writeArea("TotalAreaRP", [&] { return b * h; });
            break;
        case 4:
            shapes.Part2Cir->setShown(true);
            message = readInputs({{"Numberr", Slot::b, &CalculadoraArea::b, "r"}});
            // For r = 2 this is 4 times pi, about 12.57.
            writeArea("TotalAreaCir", [&] { return (b * b) * kPi32; });
            break;
        // The diagonals D and d go into b and h; 6 and 4 give the product 24 and the area 12.
        case 5:
            shapes.Part2Rh->setActive(true);
            message = readInputs(
                {{"NumberD", Slot::b, &CalculadoraArea::b, "D"}, {"Numberd", Slot::h, &CalculadoraArea::h, "d"}});
            writeIntermediate(b * h);
            writeArea("TotalAreaRhomb", [&] { return (b * h) * 0.5; });
            break;
        case 6:
        case 7:
            shapes.Part2Ph->setActive(true);
            // The typed perimeter lands in Perimetro, the same member that CalcularPerimetro
            // stores its result in. P = 30 and a = 4 give the product 120 and the area 60.
            message = readInputs({{"NumberP", Slot::b, &CalculadoraArea::Perimetro, "P"},
                                  {"Numbera", Slot::h, &CalculadoraArea::a, "a"}});
            writeIntermediate(Perimetro * a);
            writeArea("TotalAreaHex", [&] { return (Perimetro * a) * 0.5; });
            break;
        case 8:
            shapes.Part2Trap->setActive(true);
            message = readInputs({{"NumberB", Slot::B, &CalculadoraArea::B, "B"},
                                  {"Numberb", Slot::b, &CalculadoraArea::b, "b"},
                                  {"Numberh", Slot::h, &CalculadoraArea::h, "h"}});
            // For B = 5, b = 3 and h = 4 the product is 8 * 4 = 32 and the area 16.
            writeIntermediate((B + b) * h);
            writeArea("TotalAreaTrap", [&] { return ((B + b) * h) * 0.5; });
            break;
        // A code outside 1..9 reads and writes nothing, but with no message the prefix is still
        // shown and the calculation counted.
        default:
            break;
    }
    // The message reads alone, without the prefix "A=" or "P=".
    shapes.AP->setShown(!message);
    // Reached after a message too, so a calculation with an entry out of range also counts.
    countCalculation();
    co_return;
}

// Works like CalcularArea, but the first entry goes into B instead of b, and there is no product
// label.
platform::StepRoutine CalculadoraArea::CalcularPerimetro() {
    ControladorArea& shapes = *instance<ControladorArea>();
    std::optional<std::string> message;
    auto writePerimeter = [&](const char* labelName, auto compute) {
        PerimeterText = findLabel(labelName);
        if (message) {
            PerimeterText->setText(*message);
            return;
        }
        // As with Area, a message leaves the previous Perimetro in place.
        Perimetro = compute();
        PerimeterText->setText(twoDecimals(Perimetro));
    };

    switch (shapes.Figura) {
        case 1:
            shapes.Part2PTri->setShown(true);
            message = readInputs({{"NumberL", Slot::B, &CalculadoraArea::B, "b"},
                                  {"NumberL2", Slot::b, &CalculadoraArea::b, "L₁"},
                                  {"NumberL3", Slot::h, &CalculadoraArea::h, "L₂"}});
            // The grouping fixes the order of the double additions; another order could change the
            // last bits. Sides 3, 4 and 5 give 12.
            writePerimeter("TotalPTriangle", [&] { return (B + b) + h; });
            break;
        case 2:
        case 5:
        case 6:
        // The braces confine sides to this case; without them the later case labels would jump
        // past its initialization, which does not compile.
        case 7: {
            shapes.Part2PSq->setShown(true);
            message = readInputs({{"NumberLS", Slot::B, &CalculadoraArea::B, "ℓ"}});
            // The side count is read after the side is converted, as "NumberTEXT" shows it.
            const double sides = equalSides(instance<ControladorArea>()->Figura);
            // A side of 3 with a count of 6 gives 18.
            writePerimeter("TotalPSquare", [&] { return B * sides; });
            break;
        }
        case 3:
        case 9:
            shapes.Part2PRp->setShown(true);
            message = readInputs(
                {{"Numberw", Slot::B, &CalculadoraArea::B, "w"}, {"Numberb", Slot::b, &CalculadoraArea::b, "b"}});
            // For w = 3 and b = 4 this is 6 + 8 = 14.
            writePerimeter("TotalPRP", [&] { return (B + B) + (b + b); });
            break;
        case 4:
            shapes.Part2PCir->setShown(true);
            message = readInputs({{"NumberD", Slot::B, &CalculadoraArea::B, "D"}});
            // The entry is the diameter, so there is no factor 2: D = 2 gives about 6.28.
            writePerimeter("TotalPCir", [&] { return B * kPi32; });
            break;
        case 8:
            shapes.Part2PTra->setShown(true);
            message = readInputs({{"NumberL", Slot::B, &CalculadoraArea::B, "B"},
                                  {"NumberL2", Slot::b, &CalculadoraArea::b, "b"},
                                  {"NumberL3", Slot::h, &CalculadoraArea::h, "L₁"},
                                  {"NumberL4", Slot::H, &CalculadoraArea::H, "L₂"}});
            // For 6, 4, 3 and 3 the sums run 10, 13, 16.
            writePerimeter("TotalPTrap", [&] { return ((B + b) + h) + H; });
            break;
        default:
            break;
    }
    // The message reads alone, without the prefix "A=" or "P=".
    shapes.AP->setShown(!message);
    countCalculation();
    co_return;
}

}  // namespace app::area
