// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include "platform/component_registry.h"

namespace app {

// Adds every component class a screen design may carry: the one list of the app's classes.
void registerComponents(platform::ComponentRegistry& registry);
const platform::ComponentRegistry& components();

}  // namespace app
