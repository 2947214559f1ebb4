// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/quadratic/quadratic_symbols.h"

namespace app {

// Holds the symbols and sections of the worked solution and switches them off in groups.
// DeshabilitarRaices covers the root symbols and slides, and DeshabilitarTODO builds on it to
// clear the rest and show the a = 0 message. The calculator reaches these objects through the
// shared instance, so created has to run before it does.
void SymbolControllerSegundoGrado::declare(platform::Declaration& d) {
    d.field("SegundaParte", SegundaParte)
        .field("TerceraParte", TerceraParte)
        .field("CuartaParte", CuartaParte)
        .field("QuintaParte", QuintaParte)
        .field("SextaParte", SextaParte)
        .field("SimboloBien", SimboloBien)
        .field("OneSolution", OneSolution)
        .field("NoSolution", NoSolution)
        .field("AEqualNull", AEqualNull)
        .field("Raiz1", Raiz1)
        .field("Raiz2", Raiz2)
        .field("Raiz3", Raiz3)
        .field("Raiz4", Raiz4)
        .field("Raiz5", Raiz5)
        .field("Raiz6", Raiz6)
        .field("Slide1", Slide1)
        .field("Slide2", Slide2);
    d.operation("DeshabilitarRaices", [this] { DeshabilitarRaices(); });
    d.operation("DeshabilitarTODO", [this] { DeshabilitarTODO(); });
}

void SymbolControllerSegundoGrado::created() { registerSingleInstance(instance); }

void SymbolControllerSegundoGrado::start() {
    DeshabilitarRaices();
    DeshabilitarTODO();
    // Has to come last, because DeshabilitarTODO has just switched this message on and the screen
    // starts without it.
    AEqualNull->setShown(false);
}

void SymbolControllerSegundoGrado::DeshabilitarRaices() {
    Raiz1->setShown(false);
    Raiz2->setShown(false);
    Raiz3->setShown(false);
    Raiz4->setShown(false);
    Raiz5->setShown(false);
    Raiz6->setShown(false);
    Slide1->setShown(false);
    Slide2->setShown(false);
}

// Not a pure hide: it ends by showing AEqualNull, so a caller that wants an empty screen must hide
// that afterwards.
void SymbolControllerSegundoGrado::DeshabilitarTODO() {
    DeshabilitarRaices();
    SegundaParte->setShown(false);
    TerceraParte->setShown(false);
    CuartaParte->setShown(false);
    QuintaParte->setShown(false);
    SextaParte->setShown(false);
    OneSolution->setShown(false);
    NoSolution->setShown(false);
    AEqualNull->setShown(true);
}

}  // namespace app
