// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/quadratic/symbol_controller_segundo_grado.h"

namespace app::quadratic {

// Controls which parts of the worked quadratic solution can be seen. declare() binds the fields
// and the two operations by name, created() registers the object as the single instance, and
// start() then hides the parts. DeshabilitarTODO() builds on DeshabilitarRaices(), which hides the
// root signs and bars alone. SimboloBien is bound here, but neither method touches it.
void SymbolControllerSegundoGrado::declare(platform::Declaration& d) {
    d.field(PASO_FIELD(SegundaParte))
        .field(PASO_FIELD(TerceraParte))
        .field(PASO_FIELD(CuartaParte))
        .field(PASO_FIELD(QuintaParte))
        .field(PASO_FIELD(SextaParte))
        .field(PASO_FIELD(SimboloBien))
        .field(PASO_FIELD(OneSolution))
        .field(PASO_FIELD(NoSolution))
        .field(PASO_FIELD(AEqualNull))
        .field(PASO_FIELD(Raiz1))
        .field(PASO_FIELD(Raiz2))
        .field(PASO_FIELD(Raiz3))
        .field(PASO_FIELD(Raiz4))
        .field(PASO_FIELD(Raiz5))
        .field(PASO_FIELD(Raiz6))
        .field(PASO_FIELD(Slide1))
        .field(PASO_FIELD(Slide2));
    d.operation(PASO_OPERATION(DeshabilitarRaices));
    d.operation(PASO_OPERATION(DeshabilitarTODO));
}

void SymbolControllerSegundoGrado::created() { registerSingleInstance(); }

void SymbolControllerSegundoGrado::start() {
    DeshabilitarRaices();
    DeshabilitarTODO();
    // Must follow DeshabilitarTODO(), which ends by showing this label; the other way round the
    // screen would open with it visible.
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

void SymbolControllerSegundoGrado::DeshabilitarTODO() {
    DeshabilitarRaices();
    SegundaParte->setShown(false);
    TerceraParte->setShown(false);
    CuartaParte->setShown(false);
    QuintaParte->setShown(false);
    SextaParte->setShown(false);
    OneSolution->setShown(false);
    NoSolution->setShown(false);
    // The one element shown here, so a caller that wants it hidden must do that afterwards.
    AEqualNull->setShown(true);
}

}  // namespace app::quadratic
