// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "app/registry.h"

#include "app/ads/register.h"
#include "app/area/register.h"
#include "app/determinant/register.h"
#include "app/fractions/register.h"
#include "app/quadratic/register.h"
#include "app/ruffini/register.h"
#include "app/shell/register.h"

namespace app {

void registerComponents(platform::ComponentRegistry& registry) {
    shell::registerComponents(registry);
    ads::registerComponents(registry);
    quadratic::registerComponents(registry);
    ruffini::registerComponents(registry);
    fractions::registerComponents(registry);
    determinant::registerComponents(registry);
    area::registerComponents(registry);
}

const platform::ComponentRegistry& components() {
    static const platform::ComponentRegistry registry = [] {
        platform::ComponentRegistry r;
        registerComponents(r);
        return r;
    }();
    return registry;
}

}  // namespace app
