// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/area/register.h"

namespace app::area {

void registerComponents(platform::ComponentRegistry&) {}

}  // namespace app::area
