// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/register.h"

#include "app/ruffini/calculadora_ruffini.h"
#include "app/ruffini/symbol_controller_ruffini.h"

namespace app::ruffini {

// Adds the Ruffini calculator and the controller of its first table's signs to the registry the
// caller passes.
void registerComponents(platform::ComponentRegistry& registry) {
    registry.add<CalculadoraRuffini>();
    registry.add<SymbolControllerRuffini>();
}

}  // namespace app::ruffini
