// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/symbol_controller_ruffini.h"

#include "app/ruffini/ruffini_working.h"

namespace app::ruffini {

// Shows and hides the signs and lines of the first division table. Everything is hidden at start,
// and the calls for each degree then go through showForDegree. That takes its rows from
// firstTableSymbols, so the screen and the recorded working cannot disagree on them.
void SymbolControllerRuffini::declare(platform::Declaration& d) {
    d.field(PASO_FIELD(Textoh))
        .field(PASO_FIELD(Textoj))
        .field(PASO_FIELD(Textol))
        .field(PASO_FIELD(Texton))
        .field(PASO_FIELD(Textop))
        .field(PASO_FIELD(Textor))
        .field(PASO_FIELD(Textoa))
        .field(PASO_FIELD(Textoi))
        .field(PASO_FIELD(Textok))
        .field(PASO_FIELD(Textom))
        .field(PASO_FIELD(Textoo))
        .field(PASO_FIELD(Textoq))
        .field(PASO_FIELD(Textos));
    d.operation(PASO_OPERATION(ReStart));
}

void SymbolControllerRuffini::created() { registerSingleInstance(); }

void SymbolControllerRuffini::start() {
    display().setOrientation(platform::ScreenOrientation::LandscapeLeft);
    QuitarSimbolos();
}

void SymbolControllerRuffini::setShown(std::initializer_list<platform::Ref<platform::Label>*> labels, bool shown) {
    // The list holds pointers to the member references, so no reference is copied.
    for (auto* label : labels) (*label)->setShown(shown);
}

void SymbolControllerRuffini::showAll(bool shown) {
    setShown({&Textoh, &Textoj, &Textol, &Texton, &Textop, &Textor, &Textoa, &Textoi, &Textok, &Textom, &Textoo,
              &Textoq, &Textos},
             shown);
}

void SymbolControllerRuffini::QuitarSimbolos() { showAll(false); }

void SymbolControllerRuffini::showForDegree(std::int32_t degree) {
    // The same rows as the first division's working shows.
    for (const auto& symbol : firstTableSymbols(degree)) {
        auto element = declaredElement(symbol.element);
        // Elements that are not found or are not labels are passed over; the kind check is what
        // makes the cast below valid.
        if (element && element->kind() == platform::ElementKind::Label)
            static_cast<platform::Label&>(*element).setShown(symbol.shown);
    }
}

void SymbolControllerRuffini::SimbolosGrado6() { showForDegree(6); }
void SymbolControllerRuffini::SimbolosGrado5() { showForDegree(5); }
void SymbolControllerRuffini::SimbolosGrado4() { showForDegree(4); }
void SymbolControllerRuffini::SimbolosGrado3() { showForDegree(3); }

// Starts over by loading a screen by name rather than resetting labels here, so the string must
// match that name letter for letter.
void SymbolControllerRuffini::ReStart() { loadScreen("EscenaRufinni"); }

}  // namespace app::ruffini
