// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>

#include "app/shell/calculator.h"

namespace app::area {

// The area screen's calculator. Its element references are not bound by the design: each
// calculation looks the current panel's fields and labels up by name among active nodes.
class CalculadoraArea : public shell::Calculator {
public:
    PASO_COMPONENT(CalculadoraArea)

    void declare(platform::Declaration& d) override;

    void Calcular();

    platform::Ref<platform::EntryField> Numberb;
    std::string numberb;
    platform::Ref<platform::EntryField> Numberh;
    std::string numberh;
    platform::Ref<platform::EntryField> NumberH;
    std::string numberH;
    platform::Ref<platform::EntryField> NumberB;
    std::string numberB;
    double b = 0, B = 0, a = 0, h = 0, H = 0;
    platform::Ref<platform::Label> BHText;
    double Area = 0;
    platform::Ref<platform::Label> AreaText;
    platform::Ref<platform::Label> PerimeterText;
    double Perimetro = 0;
    std::int32_t Review = 0;

private:
    platform::StepRoutine CalcularArea();
    platform::StepRoutine CalcularPerimetro();

    // The four entry-field slots, each a field reference and its text.
    enum class Slot { b, h, H, B };
    struct Input {
        const char* fieldName;
        Slot slot;
        double CalculadoraArea::*value;
        // The letter beside the field, which a message names it by.
        const char* letter;
    };
    platform::Ref<platform::EntryField>& slotField(Slot slot);
    std::string& slotText(Slot slot);
    // Looks every field up, then reads every text, then converts them, in the order given.
    // Gives "b is too large to work with" for the first entry beyond the double range.
    std::optional<std::string> readInputs(std::initializer_list<Input> inputs);
    platform::Ref<platform::Label> findLabel(const std::string& name) const;
    void countCalculation();
};

}  // namespace app::area
