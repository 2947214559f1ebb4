// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The exact arithmetic against GMP's rationals: any disagreement aborts, and the sanitizers
// of the fuzz build abort on any overflow on the way.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "exact_reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string failure = exact_reference::check(data, size);
    if (!failure.empty()) {
        std::fprintf(stderr, "exact arithmetic disagrees with GMP: %s\n", failure.c_str());
        std::abort();
    }
    return 0;
}
