// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/registry.h"
#include "app/ruffini/calculadora_ruffini.h"
#include "app/ruffini/symbol_controller_ruffini.h"
#include "platform/memory/memory_platform.h"
#include "tests/support/test_support.h"

namespace ruffini_test {

using platform::memory::MemoryLabel;
using platform::memory::MemoryNode;
using platform::memory::MemoryPlatform;
using platform::memory::MemoryScreen;

inline const std::vector<std::string> kCoefficientFields{"aText", "bText", "cText", "dText", "eText", "fText", "gText"};

// The Ruffini screen on the memory platform, with the nodes the code finds by name.
class RuffiniFixture : public ::testing::Test {
protected:
    RuffiniFixture() : p(app::components()) {
        p.screens.add("EscenaRufinni", {"Scenes", "CalculadoraRuffini", "SymbolControllerRuffini"}, design);
        p.screens.add("Inicio", {"Scenes"});
        p.load("EscenaRufinni");
    }

    static void design(MemoryScreen& screen) {
        auto root = screen.rootNode();
        root->add("TextDp")->carry<MemoryLabel>();
        for (const char* name : {"Raiz1", "Raiz2", "Raiz3", "Raiz4"}) root->add(name)->carry<MemoryLabel>();
        root->add("ContentP");
        root->add("ContentQ");
    }

    app::ruffini::CalculadoraRuffini& calc() const {
        auto component = p.engine.component("CalculadoraRuffini");
        if (!component) throw std::logic_error("no CalculadoraRuffini");
        return static_cast<app::ruffini::CalculadoraRuffini&>(*component);
    }

    MemoryScreen& screen() const { return p.screen(); }
    std::string text(const std::string& label) const { return test_support::label(screen(), label).text(); }
    bool shown(const std::string& label) const { return screen().label(label)->isShown(); }

    // Types the coefficients, highest power first (fewer than seven leave the rest as they
    // are), and the trial root, then captures them as every edit does.
    void enter(const std::vector<std::string>& coefficients, const std::string& trialRoot) {
        for (std::size_t i = 0; i < coefficients.size(); ++i) p.type(kCoefficientFields[i], coefficients[i]);
        p.type("xText", trialRoot);
        p.call("CalculadoraRuffini.Actualizar");
    }
    void chooseDegree(int entry) {
        screen().choiceList("Grados")->setSelectedIndex(entry);
        p.call("CalculadoraRuffini.GradosActualizar");
    }
    void solve() { p.call("CalculadoraRuffini.AplicarEcuacion"); }
    // Long enough for any division to end.
    void finish() { p.advance(2.0); }
    void solveAndFinish() {
        solve();
        finish();
    }
    std::vector<std::string> texts(const std::vector<std::string>& labels) const {
        std::vector<std::string> out;
        out.reserve(labels.size());
        for (const auto& l : labels) out.push_back(text(l));
        return out;
    }

    // The texts of a divisor list's entries, in child order.
    std::vector<std::string> entries(const std::string& listNode) const {
        std::vector<std::string> out;
        for (const auto& child : screen().node(listNode)->children()) {
            auto label = std::dynamic_pointer_cast<MemoryLabel>(child->element());
            out.push_back(label ? label->text() : "<no label>");
        }
        return out;
    }

    // Runs `action`, then fine frames for `seconds`, and records for each watched label when
    // its text first changed, in seconds after the action; absent if it never changed.
    template <class Action>
    std::map<std::string, double> watch(const std::vector<std::string>& labels, Action action, double seconds) {
        std::map<std::string, std::string> before;
        std::map<std::string, double> changed;
        for (const auto& l : labels) before[l] = text(l);
        const double start = p.clock.now();
        auto look = [&] {
            for (const auto& l : labels)
                if (!changed.count(l) && text(l) != before[l]) changed[l] = p.clock.now() - start;
        };
        action();
        look();
        while (p.clock.now() - start < seconds) {
            p.step(0.001);
            look();
        }
        return changed;
    }

    mutable MemoryPlatform p;
};

}  // namespace ruffini_test
