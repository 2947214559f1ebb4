// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/fractions/symbol_controller.h"

namespace app {

void SymbolController::declare(platform::Declaration& d) {
    d.field("Slide1", Slide1)
        .field("Slide2", Slide2)
        .field("Slide3", Slide3)
        .field("Slide4", Slide4)
        .field("SimboloIgual1", SimboloIgual1)
        .field("SimboloIgual2", SimboloIgual2)
        .field("SimboloIgual3", SimboloIgual3)
        .field("SimboloIgual4", SimboloIgual4)
        .field("SimboloSuma", SimboloSuma)
        .field("SimboloMultiplicar", SimboloMultiplicar);
    d.operation("DesactivarSimbolos", [this] { DesactivarSimbolos(); })
        .operation("SimbolosSumar", [this] { SimbolosSumar(); })
        .operation("SimbolosMultiplicar", [this] { SimbolosMultiplicar(); })
        .operation("SimbolosRestar", [this] { SimbolosRestar(); });
}

void SymbolController::created() { registerSingleInstance(instance); }

void SymbolController::start() { DesactivarSimbolos(); }

void SymbolController::frame() {
    if (backKey().held()) quitApp();
}

void SymbolController::DesactivarSimbolos() {
    Slide1->setShown(false);
    Slide2->setShown(false);
    Slide3->setShown(false);
    Slide4->setShown(false);
    SimboloIgual1->setShown(false);
    SimboloIgual2->setShown(false);
    SimboloIgual3->setShown(false);
    SimboloIgual4->setShown(false);
    SimboloSuma->setShown(false);
    SimboloMultiplicar->setShown(false);
}

void SymbolController::SimbolosSumar() {
    // Slide1 belongs to no operation's solution: it stays hidden.
    Slide2->setShown(true);
    Slide3->setShown(true);
    Slide4->setShown(true);
    SimboloIgual1->setShown(true);
    SimboloIgual2->setShown(true);
    SimboloIgual3->setShown(true);
    SimboloIgual4->setShown(true);
    SimboloSuma->setShown(true);
    SimboloMultiplicar->setShown(true);
    SimboloSuma->setText("+");
    SimboloMultiplicar->setText("x");
}

void SymbolController::SimbolosMultiplicar() {
    SimbolosSumar();
    SimboloSuma->setText("x");
}

void SymbolController::SimbolosRestar() {
    SimbolosSumar();
    SimboloSuma->setText("-");
}

}  // namespace app
