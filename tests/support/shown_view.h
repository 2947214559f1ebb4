// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <string>

#include "platform/memory/memory_platform.h"

namespace test_support {

// What a user sees of a memory screen, one line per visible text or picture, in tree order:
// two screens that show the same thing give the same view.
inline std::string shownView(const platform::memory::MemoryScreen& screen) {
    using namespace platform::memory;
    std::string out;
    auto walk = [&](auto& self, const MemoryNode& node) -> void {
        if (!node.isActive()) return;
        const auto& element = node.element();
        if (auto* label = dynamic_cast<MemoryLabel*>(element.get()); label && label->visible())
            out += node.name() + ": " + label->text() + "\n";
        if (auto* picture = dynamic_cast<MemoryPicture*>(element.get()); picture && picture->visible())
            out += node.name() + ": [" + (picture->asset() ? picture->asset()->name() : std::string()) + "]\n";
        for (const auto& child : node.children()) self(self, *child);
    };
    walk(walk, *screen.rootNode());
    return out;
}

}  // namespace test_support
