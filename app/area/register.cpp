// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/area/register.h"

#include "app/area/calculadora_area.h"
#include "app/area/controlador_area.h"

namespace app::area {

void registerComponents(platform::ComponentRegistry& registry) {
    registry.add<ControladorArea>();
    registry.add<CalculadoraArea>();
}

}  // namespace app::area
