// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include "platform/engine.h"

namespace app::ads {

void registerComponents(platform::ComponentRegistry& registry);

}  // namespace app::ads
