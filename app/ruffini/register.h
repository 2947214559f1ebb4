// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include "platform/engine.h"

namespace app::ruffini {

void registerComponents(platform::ComponentRegistry& registry);

}  // namespace app::ruffini
