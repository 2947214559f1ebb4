// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/area/calculadora_area.h"

#include "app/ads/ad_managers.h"
#include "app/area/controlador_area.h"
#include "app/shell/appreview.h"
#include "app/shell/number_text.h"
#include "app/shell/routine_groups.h"

namespace app::area {

void CalculadoraArea::declare(platform::Declaration& d) { d.operation(PASO_OPERATION(Calcular)); }

void CalculadoraArea::Calcular() {
    endRoutines(shell::kSolutionRoutines);
    if (instance<ControladorArea>()->AoP)
        startRoutine(CalcularArea(), shell::kSolutionRoutines);
    else
        startRoutine(CalcularPerimetro(), shell::kSolutionRoutines);
}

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

std::optional<std::string> CalculadoraArea::readInputs(std::initializer_list<Input> inputs) {
    for (const Input& input : inputs) slotField(input.slot) = find(input.fieldName)->entryField();
    for (const Input& input : inputs) slotText(input.slot) = slotField(input.slot)->text();
    std::optional<std::string> message;
    for (const Input& input : inputs) {
        const shell::TypedNumber typed = shell::readInvariant(std::string_view(slotText(input.slot)));
        this->*(input.value) = typed.value;
        if (message || !typed.outOfRange()) continue;
        message = fillTemplate(typed.kind == shell::TypedNumber::Kind::tooLarge ? tr("%1 is too large to work with")
                                                                                : tr("%1 is too small to work with"),
                               {input.letter});
    }
    return message;
}

platform::Ref<platform::Label> CalculadoraArea::findLabel(const std::string& name) const { return find(name)->label(); }

void CalculadoraArea::countCalculation() {
    // The instance is reached before counting, so a calculation that cannot ask for the
    // review or the ad is not counted either.
    if (Review + 1 == 4) {
        shell::appreview& review = *instance<shell::appreview>();
        ++Review;
        review.MostrarResena();
    } else {
        ads::AdManagerArea& ads = *instance<ads::AdManagerArea>();
        ++Review;
        ads.ShowPantallaCompleta();
    }
}

}  // namespace app::area
