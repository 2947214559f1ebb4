// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/symbol_controller_ruffini.h"

namespace app::ruffini {

void SymbolControllerRuffini::declare(platform::Declaration& d) {
    d.field("Textoh", Textoh)
        .field("Textoj", Textoj)
        .field("Textol", Textol)
        .field("Texton", Texton)
        .field("Textop", Textop)
        .field("Textor", Textor)
        .field("Textoa", Textoa)
        .field("Textoi", Textoi)
        .field("Textok", Textok)
        .field("Textom", Textom)
        .field("Textoo", Textoo)
        .field("Textoq", Textoq)
        .field("Textos", Textos);
    d.operation("ReStart", [this] { ReStart(); });
}

void SymbolControllerRuffini::created() { registerSingleInstance(instance); }

void SymbolControllerRuffini::start() {
    display().setOrientation(platform::ScreenOrientation::LandscapeLeft);
    QuitarSimbolos();
}

void SymbolControllerRuffini::setShown(std::initializer_list<platform::Ref<platform::Label>*> labels, bool shown) {
    for (auto* label : labels) (*label)->setShown(shown);
}

void SymbolControllerRuffini::showAll(bool shown) {
    setShown({&Textoh, &Textoj, &Textol, &Texton, &Textop, &Textor, &Textoa, &Textoi, &Textok, &Textom, &Textoo,
              &Textoq, &Textos},
             shown);
}

void SymbolControllerRuffini::QuitarSimbolos() { showAll(false); }

void SymbolControllerRuffini::SimbolosGrado6() { showAll(true); }

void SymbolControllerRuffini::SimbolosGrado5() {
    showAll(true);
    setShown({&Textor, &Textos}, false);
}

void SymbolControllerRuffini::SimbolosGrado4() {
    showAll(true);
    setShown({&Textop, &Textoq, &Textor, &Textos}, false);
}

void SymbolControllerRuffini::SimbolosGrado3() {
    showAll(true);
    setShown({&Textoo, &Texton, &Textop, &Textoq, &Textor, &Textos}, false);
}

void SymbolControllerRuffini::ReStart() { loadScreen("EscenaRufinni"); }

}  // namespace app::ruffini
