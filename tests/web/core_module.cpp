// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The core as the web build will carry it, to weigh it: every component class a screen may
// name is reachable from the registry, and nothing else (no platform, no test framework).
// `cmake --build --preset wasm --target core_size` prints its size gzipped.
#include "app/registry.h"

int main() {
    // A class name that no design uses: the registry is built, and every factory with it.
    return app::components().create("") ? 1 : 0;
}
