// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

// What the core tests' fixtures share: case names, stepping the memory platform to the next
// step, and look-ups that name what is missing instead of dereferencing null.

#include <memory>
#include <string>
#include <string_view>

#include "platform/memory/memory_platform.h"

namespace test_support {

// A test-case name from a case's tag: letters and digits stay, anything else becomes '_'.
std::string caseName(std::string_view tag);

// Runs the next due step in the first frame just after its due time; a routine waiting on a
// service operation gets an ordinary frame. False when nothing is waiting.
bool nextStep(platform::memory::MemoryPlatform& p);

// The element of that name on the screen; throws std::logic_error naming it if there is none.
platform::memory::MemoryLabel& label(const platform::memory::MemoryScreen& screen, const std::string& name);
platform::memory::MemoryPanel& panel(const platform::memory::MemoryScreen& screen, const std::string& name);

// The element of kind E on the active node of that name (what a look-up by name finds now);
// nullptr if there is no such node or it carries another kind.
template <class E>
E* activeElement(platform::memory::MemoryScreen& screen, const std::string& name) {
    auto node = std::dynamic_pointer_cast<platform::memory::MemoryNode>(screen.findActive(name).lock());
    return node ? dynamic_cast<E*>(node->element().get()) : nullptr;
}

}  // namespace test_support
