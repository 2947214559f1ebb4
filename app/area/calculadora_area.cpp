// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/area/calculadora_area.h"

#include <memory>

#include "app/ads/ad_managers.h"
#include "app/area/controlador_area.h"
#include "app/shell/appreview.h"
#include "app/shell/number_text.h"
#include "app/shell/routine_groups.h"
#include "platform/errors.h"

namespace app::area {

// Turns a press of the calculate button into a worked calculation: Calcular reads the entry fields
// of the current shape's panel, workArea computes the steps as data, and present() plays them.
// writeWorkingValue and setWorkingField carry those steps over to the labels and members of this
// component. The count is set last and goes through countCalculation, which opens the review
// prompt or the full-screen ad.
void CalculadoraArea::declare(platform::Declaration& d) { d.operation(PASO_OPERATION(Calcular)); }

void CalculadoraArea::Calcular() {
    // This is the group that present() is given below, so a new press ends the earlier
    // presentation before starting its own.
    endRoutines(shell::kSolutionRoutines);
    AreaInputs inputs;
    inputs.measure = instance<ControladorArea>()->AoP ? Measure::area : Measure::perimeter;
    inputs.figura = instance<ControladorArea>()->Figura;
    inputs.review = Review;

    // Every field is looked up, then every text read, then converted, in the panel's order.
    const auto fields = panelFields(inputs.figura, inputs.measure);
    // The lookup stops at the first absent field; the references found before it stay assigned.
    const PanelField* missing = nullptr;
    for (const PanelField& field : fields) {
        auto node = find(field.name);
        if (!node || !node->entryField()) {
            missing = &field;
            break;
        }
        slotField(field.slot) = node->entryField();
    }
    if (!missing) {
        // Skipped as a whole when a field is missing: texts and values keep their old contents,
        // and the empty lengths make workArea stop after revealing the second part. For a shape
        // code outside 1..9 there are no fields, so the loops do nothing and the press still
        // counts.
        for (const PanelField& field : fields) slotText(field.slot) = slotField(field.slot)->text();
        for (const PanelField& field : fields) {
            const std::string& text = slotText(field.slot);
            inputs.lengths.push_back({text, shell::readInvariant(std::string_view(text))});
            valueOf(field.target) = inputs.lengths.back().typed.value;
        }
        // The side count is read after the side is converted, as "NumberTEXT" shows it.
        inputs.sides = equalSides(instance<ControladorArea>()->Figura);
    }

    auto say = [this](std::string_view source, std::initializer_list<std::string_view> values) {
        return fillTemplate(tr(source), values);
    };
    // Presented before the throw below, so the second part is revealed even when a field is
    // missing.
    present(std::make_shared<const platform::Working>(workArea(inputs, currentFormat(), say)),
            shell::kSolutionRoutines);
    // What was revealed stays; the calculation is not counted.
    if (missing) throw platform::NullReferenceError(std::string("null reference to the entry field ") + missing->name);
}

// A declared element is left unwritten and reported with false. For other labels the reference is
// kept in the member that matches the name: "TotalAreaTri" goes to AreaText, "TotalPCir" to
// PerimeterText.
bool CalculadoraArea::writeWorkingValue(const platform::Step& step) {
    if (declaredElement(step.element)) return false;
    platform::Ref<platform::Label> label = find(step.element)->label();
    label->setText(step.value.text);
    if (step.element == "BHNumber")
        BHText = label;
    else if (step.element.starts_with("TotalArea"))
        AreaText = label;
    else
        PerimeterText = label;
    return true;
}

// Review is not simply assigned: it passes through countCalculation, so setting it also triggers
// the prompt or the ad. Names not handled here go to the base class.
void CalculadoraArea::setWorkingField(const platform::FieldSetting& setting) {
    if (setting.field == "Area")
        Area = setting.value;
    else if (setting.field == "Perimetro")
        Perimetro = setting.value;
    else if (setting.field == "Review")
        countCalculation(static_cast<std::int32_t>(setting.value));
    else
        Component::setWorkingField(setting);
}

// Slot::B leaves the switch and is served by the final return, so every path yields a reference;
// slotText and valueOf follow the same pattern.
platform::Ref<platform::EntryField>& CalculadoraArea::slotField(Slot slot) {
    switch (slot) {
        case Slot::b:
            return Numberb;
        case Slot::h:
            return Numberh;
        case Slot::H:
            return NumberH;
        case Slot::B:
            break;
    }
    return NumberB;
}

std::string& CalculadoraArea::slotText(Slot slot) {
    switch (slot) {
        case Slot::b:
            return numberb;
        case Slot::h:
            return numberh;
        case Slot::H:
            return numberH;
        case Slot::B:
            break;
    }
    return numberB;
}

double& CalculadoraArea::valueOf(Target target) {
    switch (target) {
        case Target::b:
            return b;
        case Target::B:
            return B;
        case Target::a:
            return a;
        case Target::h:
            return h;
        case Target::H:
            return H;
        case Target::Perimetro:
            break;
    }
    return Perimetro;
}

// review is the new count, not the old one. With Review at 3 the working sets 4, which opens the
// review prompt instead of an ad; other counts, such as 3 or 5, ask for the ad.
void CalculadoraArea::countCalculation(std::int32_t review) {
    // The instance is reached before counting, so a calculation that cannot ask for the
    // review or the ad is not counted either.
    if (review == 4) {
        shell::appreview& prompt = *instance<shell::appreview>();
        Review = review;
        prompt.MostrarResena();
    } else {
        ads::AdManagerArea& ads = *instance<ads::AdManagerArea>();
        // Stored before the call, which throws if the placement has no ad object yet; the
        // calculation stays counted even then.
        Review = review;
        ads.ShowPantallaCompleta();
    }
}

}  // namespace app::area
