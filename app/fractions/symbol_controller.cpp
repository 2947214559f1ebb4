// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/fractions/symbol_controller.h"

#include <string>

namespace app::fractions {

// Switches the signs of the worked solution on and off. A single registered instance serves the
// screen, and the calculator reaches it through instance() to hide the signs. Visibility changes
// go through setShown, which looks elements up by declared name, so the names in kSolutionSigns
// and kShownSigns must match fields declared here.
void SymbolController::declare(platform::Declaration& d) {
    d.field(PASO_FIELD(Slide1))
        .field(PASO_FIELD(Slide2))
        .field(PASO_FIELD(Slide3))
        .field(PASO_FIELD(Slide4))
        .field(PASO_FIELD(SimboloIgual1))
        .field(PASO_FIELD(SimboloIgual2))
        .field(PASO_FIELD(SimboloIgual3))
        .field(PASO_FIELD(SimboloIgual4))
        .field(PASO_FIELD(SimboloSuma))
        .field(PASO_FIELD(SimboloMultiplicar));
    d.operation(PASO_OPERATION(DesactivarSimbolos))
        .operation(PASO_OPERATION(SimbolosSumar))
        .operation(PASO_OPERATION(SimbolosMultiplicar))
        .operation(PASO_OPERATION(SimbolosRestar));
}

void SymbolController::created() { registerSingleInstance(); }

void SymbolController::start() { DesactivarSimbolos(); }

void SymbolController::frame() {
    if (backKey().held()) quitApp();
}

void SymbolController::setShown(std::string_view name, bool shown) {
    // The same lists the workings show and hide, on this controller's own elements.
    const auto element = declaredElement(name);
    // A listed name without a declared element throws instead of being skipped.
    if (!element) throw platform::NullReferenceError("null reference to the element " + std::string(name));
    // Whatever is no Picture is cast to Label without a further test, so the lists may name only
    // pictures and labels.
    if (element->kind() == platform::ElementKind::Picture)
        static_cast<platform::Picture&>(*element).setShown(shown);
    else
        static_cast<platform::Label&>(*element).setShown(shown);
}

void SymbolController::DesactivarSimbolos() {
    for (const char* name : kSolutionSigns) setShown(name, false);
}

// Hides nothing: signs outside kShownSigns stay as they were.
void SymbolController::showSigns(const char* sign) {
    for (const char* name : kShownSigns) setShown(name, true);
    SimboloSuma->setText(sign);
    SimboloMultiplicar->setText("x");
}

void SymbolController::SimbolosSumar() { showSigns("+"); }

void SymbolController::SimbolosMultiplicar() { showSigns("x"); }

void SymbolController::SimbolosRestar() { showSigns("-"); }

}  // namespace app::fractions
