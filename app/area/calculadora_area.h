// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstdint>
#include <string>

#include "app/area/area_working.h"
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

protected:
    // The product and result labels are not fields of the design: the active panel's are
    // found by name, as the panels share their names.
    bool writeWorkingValue(const platform::Step& step) override;
    void setWorkingField(const platform::FieldSetting& setting) override;

private:
    platform::Ref<platform::EntryField>& slotField(Slot slot);
    std::string& slotText(Slot slot);
    double& valueOf(Target target);
    void countCalculation(std::int32_t review);
};

}  // namespace app::area
