// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/ads/register.h"

#include "app/ads/ad_managers.h"

namespace app::ads {

// Registers the four concrete ad managers; AdPlacement itself is left out, as its protected
// constructor bars creating it alone.
void registerComponents(platform::ComponentRegistry& registry) {
    registry.add<AdManagerArea>();
    registry.add<AdManagerFractions>();
    registry.add<AdManagerQuindel>();
    registry.add<AdManagerSarrus>();
}

}  // namespace app::ads
