// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/fractions/symbol_controller.h"

namespace app::fractions {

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

}  // namespace app::fractions
