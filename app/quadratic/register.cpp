// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/quadratic/register.h"

#include "app/quadratic/quadratic_calculator.h"
#include "app/quadratic/quadratic_symbols.h"

namespace app::quadratic {

// Makes the quadratic screen's calculator and symbol controller known to the platform by adding
// both types to the given registry.
void registerComponents(platform::ComponentRegistry& registry) {
    registry.add<CalculadoraSegundoGrado>();
    registry.add<SymbolControllerSegundoGrado>();
}

}  // namespace app::quadratic
