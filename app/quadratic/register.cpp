// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/quadratic/register.h"

namespace app::quadratic {

void registerComponents(platform::ComponentRegistry&) {}

}  // namespace app::quadratic
