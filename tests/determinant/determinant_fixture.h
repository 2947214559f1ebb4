// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/ads/ad_managers.h"
#include "app/registry.h"
#include "platform/memory/memory_platform.h"
#include "tests/support/test_support.h"

namespace determinant_test {

// Builds the determinant screen on the memory platform and drives it the way a user would. The
// name lists are shared by the layout, the typing and the tests' checks, so a renamed node is
// changed in one place. A test constructs SarrusScreen, calls load(), then enter() and solve(),
// and advances the clock of p before reading labels, because the solution is written in timed
// steps. The helpers act on the current screen of p, so load() has to come first.
inline const std::array<std::string, 9> kEntryFields = {"aText", "bText", "cText", "dText", "eText",
                                                        "fText", "gText", "hText", "iText"};
// The first two rows of the matrix, entries a to f, repeated for the scheme.
inline const std::vector<std::string> kCopies = {"a2Number", "b2Number", "c2Number",
                                                 "d2Number", "e2Number", "f2Number"};
inline const std::vector<std::string> kBars = {"Bar", "Bar2", "Bar3", "Bar4", "Bar5", "Bar6"};
// The first three products are added and the last three subtracted; the tests sum them in this
// order.
inline const std::vector<std::string> kProducts = {"aeiNum", "dhc2Num", "gb2f2Num", "cegNum", "fha2Num", "ib2d2Num"};
inline const std::vector<std::string> kTotals = {"TotalANum",   "TotalBNum", "TotalANum2", "TotalBNum2",
                                                 "TotalABText", "TOTALText", "TotalAB"};

// The determinant screen laid out as the design does: the entries on the start panel, the
// scheme and products under `Steps`, the sums and the determinant under `ScrollTotal`.
inline void buildSarrusScreen(platform::memory::MemoryScreen& screen) {
    using namespace platform::memory;
    auto root = screen.rootNode();
    auto start = root->add("CanvasInicio");
    start->carry<MemoryPanel>();
    for (const auto& name : kEntryFields) start->add(name)->carry<MemoryEntryField>();
    auto steps = root->add("StepCanvas");
    steps->carry<MemoryPanel>();
    auto scheme = steps->add("Steps");
    for (const auto& name : kCopies) scheme->add(name)->carry<MemoryLabel>();
    for (const auto& name : kBars) scheme->add(name)->carry<MemoryPicture>();
    for (const auto& name : kProducts) scheme->add(name)->carry<MemoryLabel>();
    auto totals = steps->add("ScrollTotal");
    for (const auto& name : kTotals) totals->add(name)->carry<MemoryLabel>();
}

class SarrusScreen {
public:
    // Tests pass a shorter component list to see how the solution behaves without one of them.
    // "Inicio" is an empty screen to leave for.
    explicit SarrusScreen(std::vector<std::string> components = {"CalculadoraSarrus", "SymbolDet", "AdManagerSarrus"}) {
        p.screens.add("EscenaSarrus", std::move(components), buildSarrusScreen, false);
        p.screens.add("Inicio", {});
    }

    platform::memory::MemoryScreen& load() { return p.load("EscenaSarrus"); }

    // Takes the entries in the order a to i, row by row, and runs ActualizarNumeros after each
    // one.
    void enter(const std::array<std::string, 9>& entries) {
        for (std::size_t k = 0; k < entries.size(); ++k) {
            p.type(kEntryFields[k], entries[k]);
            p.call("CalculadoraSarrus.ActualizarNumeros");
        }
    }

    // What the design's solve control does.
    void solve() {
        p.call("SymbolDet.CanvasActivador");
        p.call("CalculadoraSarrus.Resolver");
    }

    platform::memory::MemoryLabel& label(const std::string& name) const {
        return test_support::label(p.screen(), name);
    }
    bool panelShown(const std::string& name) const { return test_support::panel(p.screen(), name).isShown(); }
    bool nodeActive(const std::string& name) const { return p.screen().node(name)->isActive(); }

    // How often the placement was asked to show its full-screen ad, loaded or not.
    int fullScreenRequests() const {
        // A request that reached the platform is found among the ad calls, one made before the ad
        // was ready in the log. Adding both makes the count independent of how long loading takes.
        int n = 0;
        for (const auto& call : p.ads.calls)
            if (call == "show " + app::ads::AdUnitSettings::defaults().sarrusFullScreen) ++n;
        for (const auto& line : p.log.lines)
            if (line == "full screen ad not loaded") ++n;
        return n;
    }

    platform::memory::MemoryPlatform p{app::components()};
};

}  // namespace determinant_test
