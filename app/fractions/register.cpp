// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/fractions/register.h"

namespace app::fractions {

void registerComponents(platform::ComponentRegistry&) {}

}  // namespace app::fractions
