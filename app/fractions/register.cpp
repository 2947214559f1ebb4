// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/fractions/register.h"

#include "app/fractions/calculadora_fracciones.h"
#include "app/fractions/symbol_controller.h"

namespace app::fractions {

// Hands the registry the two component types of the fractions screen, the calculator and the
// controller of its signs.
void registerComponents(platform::ComponentRegistry& registry) {
    registry.add<CalculadoraFracciones>();
    registry.add<SymbolController>();
}

}  // namespace app::fractions
