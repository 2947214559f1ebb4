// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/determinant/register.h"

#include "app/determinant/calculadora_sarrus.h"
#include "app/determinant/symbol_det.h"

namespace app::determinant {

// Adds the determinant screen's two components, its calculator and its panel controller, to the
// registry it is given.
void registerComponents(platform::ComponentRegistry& registry) {
    registry.add<CalculadoraSarrus>();
    registry.add<SymbolDet>();
}

}  // namespace app::determinant
