// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "app/fractions/calculadora_fracciones.h"
#include "app/fractions/symbol_controller.h"
#include "app/registry.h"
#include "platform/memory/memory_platform.h"
#include "tests/support/test_support.h"

namespace fractions_test {

// Drives the fractions screen on the in-memory platform, for the test files that include this
// header. A test opens the screen, picks an operation, enters four terms and presses solve; work()
// does the last three in that order. The solution then unfolds as a routine over the platform's
// clock, and solveAndRecord() moves from step to step, storing a Snapshot after each. Tests
// compare those snapshots, or read the live screen through text(), shown() and calculator().
inline constexpr const char* kScreen = "ResolverFracciones";
inline const std::vector<std::string> kComponents{"Scenes", "CalculadoraFracciones", "SymbolController",
                                                  "AdManagerFractions", "appreview"};
// The position in this list is the index into Snapshot::values, and tests read the first six
// entries as e to j, so the order must not change.
inline constexpr std::array<const char*, 9> kValueLabels{"eNumber", "fNumber", "gNumber", "hNumber", "iNumber",
                                                         "jNumber", "kNumber", "lNumber", "mNumber"};
// Indexes Snapshot::signsShown. Slide1 has to stay first, because the worked examples expect entry
// 0 hidden and the rest shown at the end. The list mixes pictures with labels, which shown() sorts
// out.
inline constexpr std::array<const char*, 10> kSigns{
    "Slide1",        "Slide2",        "Slide3",        "Slide4",      "SimboloIgual1",
    "SimboloIgual2", "SimboloIgual3", "SimboloIgual4", "SimboloSuma", "SimboloMultiplicar"};

// The numbers are the positions in the choice list Operacion, so an Op can be passed straight to
// choose().
enum Op { kMultiply = 0, kAdd = 1, kSubtract = 2, kDivide = 3 };

// What the screen shows and the controller holds, right after one step of a routine.
struct Snapshot {
    double time;  // since the press
    std::array<std::string, 9> values;
    std::array<bool, 10> signsShown;
    std::string sumSign;
    // Holds "x" or, after a sum with equal denominators, that denominator, such as "4".
    std::string productSign;
    float productSignRotation;
    // The controller's numbers, which can differ from the labels: f stays 4.0 after its label has
    // been emptied.
    app::fractions::CalculadoraFracciones::Values held;

    // An unknown name throws, so a misspelt label fails the test instead of comparing as empty
    // text.
    const std::string& label(const std::string& name) const {
        for (std::size_t n = 0; n < kValueLabels.size(); ++n)
            if (name == kValueLabels[n]) return values[n];
        throw std::logic_error("no value label " + name);
    }
    std::string fraction(const char* numerator, const char* denominator) const {
        return label(numerator) + "/" + label(denominator);
    }
};

class FractionsScreen : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so screens, clock, logs and recorded
    // errors start afresh.
    platform::memory::MemoryPlatform p{app::components()};

    // A test that needs other components or a prepared design adds kScreen again before it calls
    // open().
    void SetUp() override { p.screens.add(kScreen, kComponents); }

    platform::memory::MemoryScreen& open() { return p.load(kScreen); }

    // Looked up by class name at each call, since open() loads the screen anew; don't keep the
    // reference across a load. The static_cast relies on that name belonging to this class.
    app::fractions::CalculadoraFracciones& calculator() const {
        auto c = p.engine.component(app::fractions::CalculadoraFracciones::kClassName);
        if (!c) throw std::logic_error("no CalculadoraFracciones on screen");
        return static_cast<app::fractions::CalculadoraFracciones&>(*c);
    }

    platform::memory::MemoryLabel& label(const std::string& name) const {
        return test_support::label(p.screen(), name);
    }
    std::string text(const std::string& name) const { return label(name).text(); }
    bool shown(const std::string& name) const {
        // Pictures are tried first; a name that isn't a picture is taken for a label.
        if (auto* picture = p.screen().picture(name)) return picture->isShown();
        return label(name).isShown();
    }

    // Types the four terms as a user would; each edit captures the texts.
    void enter(const std::string& a, const std::string& b, const std::string& c, const std::string& d) {
        const std::array<std::pair<const char*, const std::string*>, 4> fields{
            {{"aText", &a}, {"bText", &b}, {"cText", &c}, {"dText", &d}}};
        // Typing alone doesn't reach the calculator: it works with the texts captured by the last
        // ActualizarNumeros, hence the call after each field.
        for (const auto& [field, value] : fields) {
            p.type(field, *value);
            p.call("CalculadoraFracciones.ActualizarNumeros");
        }
    }

    // Setting the index and running the handler are separate steps here. The index isn't checked,
    // which lets a test pass -1 or 4.
    void choose(int index) {
        p.screen().choiceList("Operacion")->setSelectedIndex(index);
        p.call("CalculadoraFracciones.Operaciones");
    }

    void solve() { p.call("CalculadoraFracciones.Resolver"); }

    Snapshot snapshot(double pressedAt) const {
        Snapshot s;
        s.time = p.clock.now() - pressedAt;
        for (std::size_t n = 0; n < kValueLabels.size(); ++n) s.values[n] = text(kValueLabels[n]);
        for (std::size_t n = 0; n < kSigns.size(); ++n) s.signsShown[n] = shown(kSigns[n]);
        s.sumSign = text("SimboloSuma");
        s.productSign = text("SimboloMultiplicar");
        s.productSignRotation = label("SimboloMultiplicar").rotation();
        s.held = calculator().values();
        return s;
    }

    bool nextStep() { return test_support::nextStep(p); }

    // Presses the solve button and records the screen after the press and after every
    // later step, until the calculator's routines have ended. The last entry is that end.
    std::vector<Snapshot> solveAndRecord() {
        // Read before the press, so that Snapshot::time is 0 for whatever happens inside solve()
        // itself.
        const double pressedAt = p.clock.now();
        solve();
        // Its steps would interleave with the solution's and shift the step numbers.
        if (p.engine.component("appreview")->hasRunningRoutines())
            throw std::logic_error("the review flow runs beside this solution: record another press");
        // Entry 0 is the screen after step 1, which runs inside the press, so steps[n] shows step
        // n + 1. A routine of 11 steps leaves 12 entries, the last being its end.
        std::vector<Snapshot> steps{snapshot(pressedAt)};
        while (calculator().hasRunningRoutines() && nextStep()) steps.push_back(snapshot(pressedAt));
        return steps;
    }

    // Choosing comes first because it empties the previous solution, so what the snapshots show
    // was written by this press.
    std::vector<Snapshot> work(Op op, const std::string& a, const std::string& b, const std::string& c,
                               const std::string& d) {
        choose(op);
        enter(a, b, c, d);
        return solveAndRecord();
    }
};

}  // namespace fractions_test
