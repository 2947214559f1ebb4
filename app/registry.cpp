// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/registry.h"

#include "app/ads/ad_managers.h"
#include "app/area/calculadora_area.h"
#include "app/area/controlador_area.h"
#include "app/determinant/calculadora_sarrus.h"
#include "app/determinant/symbol_det.h"
#include "app/fractions/calculadora_fracciones.h"
#include "app/fractions/symbol_controller.h"
#include "app/quadratic/calculadora_segundo_grado.h"
#include "app/quadratic/symbol_controller_segundo_grado.h"
#include "app/ruffini/calculadora_ruffini.h"
#include "app/ruffini/symbol_controller_ruffini.h"
#include "app/shell/appreview.h"
#include "app/shell/scenes.h"

namespace app {

// Fills a registry with the component classes of the app's screens and hands out one shared,
// read-only copy of it. components() calls registerComponents() on a local registry the first time
// it is asked; a caller with a registry of its own can fill it the same way. The calls chain
// because add() gives the registry back.
void registerComponents(platform::ComponentRegistry& registry) {
    registry.add<shell::Scenes>()
        .add<shell::Fire>()
        .add<shell::appreview>()
        .add<ads::AdManagerArea>()
        .add<ads::AdManagerFractions>()
        .add<ads::AdManagerQuindel>()
        .add<ads::AdManagerSarrus>()
        .add<quadratic::CalculadoraSegundoGrado>()
        .add<quadratic::SymbolControllerSegundoGrado>()
        .add<ruffini::CalculadoraRuffini>()
        .add<ruffini::SymbolControllerRuffini>()
        .add<fractions::CalculadoraFracciones>()
        .add<fractions::SymbolController>()
        .add<determinant::CalculadoraSarrus>()
        .add<determinant::SymbolDet>()
        .add<area::ControladorArea>()
        .add<area::CalculadoraArea>();
}

const platform::ComponentRegistry& components() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid between calls. Filling a local registry inside the lambda lets the shared one be
    // const.
    static const platform::ComponentRegistry registry = [] {
        platform::ComponentRegistry r;
        registerComponents(r);
        return r;
    }();
    return registry;
}

}  // namespace app
