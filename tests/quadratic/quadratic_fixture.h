// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/quadratic/calculadora_segundo_grado.h"
#include "app/registry.h"
#include "platform/memory/memory_platform.h"
#include "tests/support/test_support.h"

namespace quadratic_test {

inline constexpr const char* kScreen = "EscenaSegundoGrado";
inline const std::vector<std::string> kComponents{"Scenes", "CalculadoraSegundoGrado", "SymbolControllerSegundoGrado",
                                                  "AdManagerQuindel", "appreview"};

// The panels are real layers of the design: hiding one hides what it holds, as the screen
// design nests them.
inline void buildPanels(platform::memory::MemoryScreen& screen) {
    using namespace platform::memory;
    struct Layer {
        const char* name;
        std::vector<const char*> labels;
        std::vector<const char*> pictures;
    };
    const Layer layers[] = {
        {"SegundaParte", {"bNumber2", "bNumber3", "aNumber2", "cNumber2", "aNumber3"}, {}},
        {"TerceraParte", {"dNumber", "eNumber", "SimboloPosNe", "fNumber", "gNumber"}, {}},
        {"CuartaParte", {"dNumber2", "hNumber", "gNumber2"}, {"SimboloBien"}},
        {"QuintaParte",
         {"dNumber3", "gNumber3", "gNumber4", "kNumber2", "Result1", "iNumber", "jNumber", "kNumber"},
         {"Slide1", "Raiz1", "Raiz2", "Raiz3"}},
        {"SextaParte",
         {"dNumber4", "gNumber5", "gNumber6", "mNumber2", "Result2", "iNumber2", "lNumber", "mNumber"},
         {"Slide2", "Raiz4", "Raiz5", "Raiz6"}},
    };
    for (const auto& layer : layers) {
        auto node = screen.rootNode()->add(layer.name);
        node->carry<MemoryPanel>();
        for (const char* label : layer.labels) node->add(label)->carry<MemoryLabel>();
        for (const char* picture : layer.pictures) node->add(picture)->carry<MemoryPicture>();
    }
}

using test_support::caseName;

class QuadraticScreen : public ::testing::Test {
protected:
    platform::memory::MemoryPlatform p{app::components()};

    void SetUp() override { p.screens.add(kScreen, kComponents, buildPanels); }

    platform::memory::MemoryScreen& open() { return p.load(kScreen); }

    app::quadratic::CalculadoraSegundoGrado& calculator() const {
        auto c = p.engine.component(app::quadratic::CalculadoraSegundoGrado::kClassName);
        if (!c) throw std::logic_error("no CalculadoraSegundoGrado on screen");
        return static_cast<app::quadratic::CalculadoraSegundoGrado&>(*c);
    }

    std::string text(const std::string& name) const { return test_support::label(p.screen(), name).text(); }

    // Whether the element itself is set shown (a panel: whether the layer is shown).
    bool shown(const std::string& name) const {
        auto& s = p.screen();
        if (auto* panel = s.panel(name)) return panel->isShown();
        if (auto* picture = s.picture(name)) return picture->isShown();
        if (auto* label = s.label(name)) return label->isShown();
        throw std::logic_error("no element " + name);
    }

    std::string verdict() const {
        auto asset = p.screen().picture("SimboloBien")->asset();
        return asset ? asset->name() : std::string("(none)");
    }

    // Types the three coefficients as a user would; every edit captures the texts.
    void enter(const std::string& a, const std::string& b, const std::string& c) {
        for (const auto& [field, value] : {std::pair{"aText", &a}, {"bText", &b}, {"cText", &c}}) {
            p.type(field, *value);
            p.call("CalculadoraSegundoGrado.Actualizar");
        }
    }

    void solve() { p.call("CalculadoraSegundoGrado.AplicarEcuacion"); }
    void toggle() { p.call("CalculadoraSegundoGrado.ShowResults"); }

    bool nextStep() { return test_support::nextStep(p); }

    // Presses solve and runs the steps; returns the seconds from the press to the step in
    // which the controller's last routine ended (0 if it started none).
    double solveAndFinish() {
        const double pressedAt = p.clock.now();
        solve();
        double end = 0;
        while (calculator().hasRunningRoutines() && nextStep()) end = p.clock.now() - pressedAt;
        return end;
    }

    // Requests to show the full-screen ad: each one either shows an ad or logs that none is
    // loaded.
    int adShowRequests() const {
        int n = 0;
        for (const auto& call : p.ads.calls) n += call.rfind("show ", 0) == 0;
        for (const auto& line : p.log.lines) n += line == "full screen ad not loaded";
        return n;
    }

    int reviewsAsked() const {
        int n = 0;
        for (const auto& call : p.review.calls) n += call.rfind("createClient", 0) == 0;
        return n;
    }
};

}  // namespace quadratic_test
