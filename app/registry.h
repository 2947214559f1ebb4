// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include "platform/engine.h"

namespace app {

// Every component class a screen design may carry, by its class name.
void registerComponents(platform::ComponentRegistry& registry);
const platform::ComponentRegistry& components();

}  // namespace app
