// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

// The area screen's test fixture, over the design of area_design.h.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/area/calculadora_area.h"
#include "app/area/controlador_area.h"
#include "app/registry.h"
#include "platform/memory/memory_platform.h"
#include "tests/area/area_design.h"
#include "tests/support/test_support.h"

namespace area_test {

using platform::memory::MemoryEntryField;
using platform::memory::MemoryLabel;
using platform::memory::MemoryNode;
using platform::memory::MemoryPanel;
using platform::memory::MemoryPicture;
using platform::memory::MemoryPlatform;
using platform::memory::MemoryScreen;
using platform::memory::MemorySwitch;

class AreaScreenTest : public ::testing::Test {
protected:
    AreaScreenTest() { p.screens.add("Inicio", {}); }

    // The switch position the screen starts with, and names the design leaves out.
    bool areaSwitch = true;
    std::set<std::string> omitted;
    std::vector<std::string> components = {"ControladorArea", "CalculadoraArea", "AdManagerArea", "appreview"};

    MemoryPlatform p{app::components()};

    // Registers the design as the fields above say, then loads it.
    MemoryScreen& load() {
        p.screens.add(
            "EscenaArea", components, [this](MemoryScreen& s) { build(s); }, false);
        return p.load("EscenaArea");
    }
    MemoryScreen& screen() { return p.screen(); }

    app::area::ControladorArea& controller() { return *p.engine.instance<app::area::ControladorArea>(); }
    app::area::CalculadoraArea& calculator() {
        auto c = std::dynamic_pointer_cast<app::area::CalculadoraArea>(p.engine.component("CalculadoraArea"));
        if (!c) throw std::logic_error("no CalculadoraArea on the screen");
        return *c;
    }

    // The elements on the nodes a look-up by name finds now (only active ones).
    MemoryEntryField* activeField(const std::string& name) {
        return test_support::activeElement<MemoryEntryField>(screen(), name);
    }
    MemoryLabel* activeLabel(const std::string& name) {
        return test_support::activeElement<MemoryLabel>(screen(), name);
    }
    // Types into the field of the active panel, as the user sees only that one.
    void typeActive(const std::string& name, const std::string& text) {
        auto* f = activeField(name);
        ASSERT_NE(f, nullptr) << "no active field " << name;
        f->type(text);
    }
    // The field of that name inside a panel, active or not.
    MemoryEntryField* fieldIn(const std::string& panel, const std::string& name) {
        for (const auto& child : screen().node(panel)->children())
            if (child->name() == name) return dynamic_cast<MemoryEntryField*>(child->element().get());
        return nullptr;
    }
    void setSwitch(bool area) {
        screen().switchElement("ToggleA")->set(area);
        screen().switchElement("ToggleB")->set(!area);
    }
    std::vector<std::string> activePanels() {
        std::vector<std::string> names;
        for (const auto& name : kPanels)
            if (screen().node(name)->isActive()) names.push_back(name);
        return names;
    }
    // What a user sees of the second part: node active, or label shown.
    bool secondPartShown(const std::string& name) {
        for (const auto& d : kPanelDesigns)
            if (name == d.secondPart)
                return d.secondPartIsNode ? screen().node(name)->isActive() : screen().label(name)->isShown();
        throw std::logic_error("no second part " + name);
    }
    void revealSecondPart(const std::string& name) {
        for (const auto& d : kPanelDesigns) {
            if (name != d.secondPart) continue;
            if (d.secondPartIsNode)
                screen().node(name)->setActive(true);
            else
                screen().label(name)->setShown(true);
        }
    }
    // Each ShowPantallaCompleta either shows the loaded ad or logs that none is loaded.
    int adRequests() const {
        int n = 0;
        for (const auto& c : p.ads.calls)
            if (c.rfind("show ", 0) == 0) ++n;
        for (const auto& line : p.log.lines)
            if (line == "full screen ad not loaded") ++n;
        return n;
    }
    int reviewRequests() const {
        int n = 0;
        for (const auto& c : p.review.calls)
            if (c.rfind("createClient", 0) == 0) ++n;
        return n;
    }

private:
    void build(MemoryScreen& s) { buildAreaDesign(s, areaSwitch, omitted); }
};

}  // namespace area_test
