// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

// The area screen built in memory as the real design is: the twelve input panels with their
// own entry fields and result labels, several of them reusing a name, so that every lookup
// among active nodes has to pick the field of the one active panel. Shared by the tests and
// the benchmarks.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/memory/memory_platform.h"

namespace area_test {

inline const std::vector<std::string> kPanels = {"Triangle", "Square", "RP", "Circle", "Rhomb", "PH",
                                                 "Trap",     "TP",     "SP", "RPR",    "CirP",  "TRAPP"};

struct PanelDesign {
    const char* panel;
    std::vector<const char*> fields;
    // The second part: a node holding the labels, or a label beside them.
    const char* secondPart;
    bool secondPartIsNode;
    std::vector<const char*> labels;
};

inline const std::vector<PanelDesign> kPanelDesigns = {
    {"Triangle", {"Numberb", "Numberh"}, "Part2Tri", true, {"BHNumber", "TotalAreaTri"}},
    {"Square", {"Numberl"}, "Part2Sq", false, {"TotalAreaSq"}},
    {"RP", {"Numberb", "Numberh"}, "Part2Rp", false, {"TotalAreaRP"}},
    {"Circle", {"Numberr"}, "Part2Cir", false, {"TotalAreaCir"}},
    {"Rhomb", {"NumberD", "Numberd"}, "Part2Rh", true, {"BHNumber", "TotalAreaRhomb"}},
    {"PH", {"NumberP", "Numbera"}, "Part2Ph", true, {"BHNumber", "TotalAreaHex"}},
    {"Trap", {"NumberB", "Numberb", "Numberh"}, "Part2Trap", true, {"BHNumber", "TotalAreaTrap"}},
    {"TP", {"NumberL", "NumberL2", "NumberL3"}, "Part2PTri", false, {"TotalPTriangle"}},
    {"SP", {"NumberLS"}, "Part2PSq", false, {"NumberTEXT", "TotalPSquare"}},
    {"RPR", {"Numberw", "Numberb"}, "Part2PRp", false, {"TotalPRP"}},
    {"CirP", {"NumberD"}, "Part2PCir", false, {"TotalPCir"}},
    {"TRAPP", {"NumberL", "NumberL2", "NumberL3", "NumberL4"}, "Part2PTra", false, {"TotalPTrap"}},
};

// Adds the design's nodes; names in `omitted` are left out, as a broken design would.
inline void buildAreaDesign(platform::memory::MemoryScreen& s, bool areaSwitch,
                            const std::set<std::string>& omitted = {}) {
    using namespace platform::memory;
    auto keep = [&](const std::string& name) { return omitted.count(name) == 0; };
    auto root = s.rootNode();
    for (const char* asset : {"T", "SQ", "R", "C", "RH", "P", "H", "TR", "PA"}) s.addAsset(asset);
    root->add("FiguraCan")->carry<MemoryPanel>();
    root->add("ShapeObject")->add("Shape")->carry<MemoryPicture>();
    root->add("Name")->carry<MemoryLabel>();
    root->add("AP")->carry<MemoryLabel>();
    root->add("ToggleA")->carry<MemorySwitch>()->set(areaSwitch);
    root->add("ToggleB")->carry<MemorySwitch>()->set(!areaSwitch);
    for (const auto& d : kPanelDesigns) {
        auto panel = root->add(d.panel);
        for (const char* f : d.fields)
            if (keep(f)) panel->add(f)->carry<MemoryEntryField>();
        std::shared_ptr<MemoryNode> holder = panel;
        if (d.secondPartIsNode) {
            holder = panel->add(d.secondPart);
        } else {
            panel->add(d.secondPart)->carry<MemoryLabel>();
        }
        for (const char* l : d.labels)
            if (keep(l)) holder->add(l)->carry<MemoryLabel>();
    }
}

}  // namespace area_test
