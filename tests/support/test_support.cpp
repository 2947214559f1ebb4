// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "tests/support/test_support.h"

#include <cctype>
#include <stdexcept>

namespace test_support {

// Shared fixture helpers: tags become names, the clock jumps straight to the next due time before
// one engine frame runs, and null look-ups become exceptions.
std::string caseName(std::string_view tag) {
    std::string name;
    // The cast matters because isalnum is undefined for negative char values; distinct tags can
    // collide, as "a-b" and "a b" both give "a_b".
    for (char ch : tag) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

bool nextStep(platform::memory::MemoryPlatform& p) {
    const auto due = p.engine.nextWakeTime();
    if (!due) return false;
    // Due 2.0 at time 1.5 sets the clock to 2.000001, just past due; a time already reached moves
    // on by kFrame, so the clock never goes back.
    if (*due > p.clock.now())
        p.clock.set(*due + 1e-6);
    else
        p.clock.advance(platform::memory::MemoryPlatform::kFrame);
    p.engine.frame();
    return true;
}

platform::memory::MemoryLabel& label(const platform::memory::MemoryScreen& screen, const std::string& name) {
    auto* l = screen.label(name);
    if (!l) throw std::logic_error("no label " + name + " on " + screen.name());
    return *l;
}

platform::memory::MemoryPanel& panel(const platform::memory::MemoryScreen& screen, const std::string& name) {
    auto* p = screen.panel(name);
    if (!p) throw std::logic_error("no panel " + name + " on " + screen.name());
    return *p;
}

}  // namespace test_support
