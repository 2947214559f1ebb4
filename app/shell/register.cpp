// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/shell/register.h"

#include "app/shell/appreview.h"
#include "app/shell/scenes.h"

namespace app::shell {

void registerComponents(platform::ComponentRegistry& registry) {
    registry.add<Scenes>();
    registry.add<Fire>();
    registry.add<appreview>();
}

}  // namespace app::shell
