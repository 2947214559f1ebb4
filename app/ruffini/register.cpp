// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ruffini/register.h"

namespace app::ruffini {

void registerComponents(platform::ComponentRegistry&) {}

}  // namespace app::ruffini
