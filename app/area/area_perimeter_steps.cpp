// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The two calculations of the area screen. Each is a single step with no wait.
#include <numbers>

#include "app/area/calculadora_area.h"
#include "app/area/controlador_area.h"

namespace app::area {

namespace {

// The single-precision pi, widened: the results are those of a float constant.
constexpr double kPi32 = static_cast<double>(std::numbers::pi_v<float>);

}  // namespace

platform::StepRoutine CalculadoraArea::CalcularArea() {
    ControladorArea& shapes = *instance<ControladorArea>();
    auto writeIntermediate = [&](double product) {
        BHText = findLabel("BHNumber");
        BHText->setText(twoDecimals(product));
    };
    auto writeArea = [&](const char* labelName, auto compute) {
        AreaText = findLabel(labelName);
        Area = compute();
        AreaText->setText(twoDecimals(Area));
    };

    switch (shapes.Figura) {
        case 1:
            shapes.Part2Tri->setActive(true);
            readInputs({{"Numberb", Slot::b, &CalculadoraArea::b}, {"Numberh", Slot::h, &CalculadoraArea::h}});
            writeIntermediate(b * h);
            writeArea("TotalAreaTri", [&] { return (b * h) * 0.5; });
            break;
        case 2:
            shapes.Part2Sq->setShown(true);
            readInputs({{"Numberl", Slot::b, &CalculadoraArea::b}});
            writeArea("TotalAreaSq", [&] { return b * b; });
            break;
        case 3:
        case 9:
            shapes.Part2Rp->setShown(true);
            readInputs({{"Numberb", Slot::b, &CalculadoraArea::b}, {"Numberh", Slot::h, &CalculadoraArea::h}});
            writeArea("TotalAreaRP", [&] { return b * h; });
            break;
        case 4:
            shapes.Part2Cir->setShown(true);
            readInputs({{"Numberr", Slot::b, &CalculadoraArea::b}});
            writeArea("TotalAreaCir", [&] { return (b * b) * kPi32; });
            break;
        case 5:
            shapes.Part2Rh->setActive(true);
            readInputs({{"NumberD", Slot::b, &CalculadoraArea::b}, {"Numberd", Slot::h, &CalculadoraArea::h}});
            writeIntermediate(b * h);
            writeArea("TotalAreaRhomb", [&] { return (b * h) * 0.5; });
            break;
        case 6:
        case 7:
            shapes.Part2Ph->setActive(true);
            readInputs({{"NumberP", Slot::b, &CalculadoraArea::Perimetro}, {"Numbera", Slot::h, &CalculadoraArea::a}});
            writeIntermediate(Perimetro * a);
            writeArea("TotalAreaHex", [&] { return (Perimetro * a) * 0.5; });
            break;
        case 8:
            shapes.Part2Trap->setActive(true);
            readInputs({{"NumberB", Slot::B, &CalculadoraArea::B},
                        {"Numberb", Slot::b, &CalculadoraArea::b},
                        {"Numberh", Slot::h, &CalculadoraArea::h}});
            writeIntermediate((B + b) * h);
            writeArea("TotalAreaTrap", [&] { return ((B + b) * h) * 0.5; });
            break;
        default:
            break;
    }
    countCalculation();
    co_return;
}

platform::StepRoutine CalculadoraArea::CalcularPerimetro() {
    ControladorArea& shapes = *instance<ControladorArea>();
    auto writePerimeter = [&](const char* labelName, auto compute) {
        PerimeterText = findLabel(labelName);
        Perimetro = compute();
        PerimeterText->setText(twoDecimals(Perimetro));
    };

    switch (shapes.Figura) {
        case 1:
            shapes.Part2PTri->setShown(true);
            readInputs({{"NumberL", Slot::B, &CalculadoraArea::B},
                        {"NumberL2", Slot::b, &CalculadoraArea::b},
                        {"NumberL3", Slot::h, &CalculadoraArea::h}});
            writePerimeter("TotalPTriangle", [&] { return (B + b) + h; });
            break;
        case 2:
        case 5:
        case 6:
        case 7: {
            shapes.Part2PSq->setShown(true);
            readInputs({{"NumberLS", Slot::B, &CalculadoraArea::B}});
            // The side count is read after the side is converted, as "NumberTEXT" shows it.
            const double sides = equalSides(instance<ControladorArea>()->Figura);
            writePerimeter("TotalPSquare", [&] { return B * sides; });
            break;
        }
        case 3:
        case 9:
            shapes.Part2PRp->setShown(true);
            readInputs({{"Numberw", Slot::B, &CalculadoraArea::B}, {"Numberb", Slot::b, &CalculadoraArea::b}});
            writePerimeter("TotalPRP", [&] { return (B + B) + (b + b); });
            break;
        case 4:
            shapes.Part2PCir->setShown(true);
            readInputs({{"NumberD", Slot::B, &CalculadoraArea::B}});
            writePerimeter("TotalPCir", [&] { return B * kPi32; });
            break;
        case 8:
            shapes.Part2PTra->setShown(true);
            readInputs({{"NumberL", Slot::B, &CalculadoraArea::B},
                        {"NumberL2", Slot::b, &CalculadoraArea::b},
                        {"NumberL3", Slot::h, &CalculadoraArea::h},
                        {"NumberL4", Slot::H, &CalculadoraArea::H}});
            writePerimeter("TotalPTrap", [&] { return ((B + b) + h) + H; });
            break;
        default:
            break;
    }
    countCalculation();
    co_return;
}

}  // namespace app::area
