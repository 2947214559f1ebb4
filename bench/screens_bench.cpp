// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The heaviest operation or step of each screen on the memory platform: each iteration runs
// one worked example to its end and reports the slowest single piece of work in it (the
// solve press, or one resumed step), as manual time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "app/registry.h"
#include "platform/memory/memory_platform.h"
#include "tests/area/area_design.h"
#include "tests/determinant/determinant_fixture.h"

namespace {

using platform::memory::MemoryPlatform;
using platform::memory::MemoryScreen;
using Clock = std::chrono::steady_clock;

// One worked example as data for runExample. The constants below fill it by position, so a new or
// moved field has to be matched in every initialiser.
struct Example {
    std::string screen;
    std::vector<std::string> components;
    // Adds the nodes the components look for; left empty by the examples that need none.
    std::function<void(MemoryScreen&)> design;
    // Typed before the press, as NAME, TEXT pairs; then the operations that capture them.
    std::vector<std::pair<std::string, std::string>> typed;
    // Operations run in this order before the clock starts, so their cost stays out of the
    // figures.
    std::vector<std::string> prepare;
    std::string press;
};

// Builds the platform once, then reloads the screen in each iteration so that every press starts
// from freshly typed input. Times are in seconds until the counters are written.
void runExample(benchmark::State& state, const Example& example) {
    MemoryPlatform p{app::components()};
    p.screens.add(example.screen, example.components, example.design, true);
    p.screens.add("Inicio", {});
    p.ads.loadDelay = 1e9;  // no ad ever loads: the press logs instead, as on a first visit
    double slowestStep = 0;
    // Runs during loading and preparation too, which is why slowestStep is reset just before the
    // press.
    p.engine.setStepObserver(
        [&](const platform::Engine::StepTiming& t) { slowestStep = std::max(slowestStep, t.duration); });
    double worstPress = 0, worstStep = 0;
    for (auto _ : state) {
        // The reported time comes from SetIterationTime; pausing keeps the set-up and the later
        // steps out of the CPU column.
        state.PauseTiming();
        p.load(example.screen);
        for (const auto& [field, text] : example.typed) p.type(field, text);
        for (const auto& op : example.prepare) p.call(op);
        // Emptied so that lines do not pile up over the iterations.
        p.log.lines.clear();
        slowestStep = 0;
        state.ResumeTiming();
        const auto began = Clock::now();
        p.call(example.press);
        const std::chrono::duration<double> press = Clock::now() - began;
        state.PauseTiming();
        // Virtual time, not waiting: the steps that come due run here and reach the observer. A
        // routine ending 0.65 s after the press takes this call and three of 0.1.
        p.advance(0.4);
        // The cap of 200 turns, 20 s of virtual time, ends the loop even if a routine never
        // finishes.
        for (int i = 0; i < 200 && p.engine.hasRunningRoutines(); ++i) p.advance(0.1);
        state.ResumeTiming();
        // The larger of the two, not their sum: a press of 120 us whose slowest step takes 300 us
        // counts as 300.
        const double heaviest = std::max(press.count(), slowestStep);
        worstPress = std::max(worstPress, press.count());
        worstStep = std::max(worstStep, slowestStep);
        state.SetIterationTime(heaviest);
    }
    // The worst of all iterations, whereas the benchmark's own time is their mean; 1e6 turns
    // seconds into microseconds.
    state.counters["press_us"] = worstPress * 1e6;
    state.counters["step_us"] = worstStep * 1e6;
}

// 3x² + 2x - 2 has discriminant 4 + 24 = 28, positive but no perfect square, so both roots are
// irrational.
const Example kQuadratic{
    "EscenaSegundoGrado",
    {"Scenes", "CalculadoraSegundoGrado", "SymbolControllerSegundoGrado", "AdManagerQuindel", "appreview"},
    {},
    {{"aText", "3"}, {"bText", "2"}, {"cText", "-2"}},
    {"CalculadoraSegundoGrado.Actualizar"},
    "CalculadoraSegundoGrado.AplicarEcuacion"};

// Shared by both Ruffini examples; the nodes are found by name, so the spelling matters.
void ruffiniDesign(MemoryScreen& s) {
    auto root = s.rootNode();
    root->add("TextDp")->carry<platform::memory::MemoryLabel>();
    for (const char* name : {"Raiz1", "Raiz2", "Raiz3", "Raiz4"})
        root->add(name)->carry<platform::memory::MemoryLabel>();
    // Bare nodes, without a label of their own.
    root->add("ContentP");
    root->add("ContentQ");
}

// Degree 6 with roots 1, 2, 3, -1: the first division, the heaviest of the tableau.
const Example kRuffini{"EscenaRufinni",
                       {"Scenes", "CalculadoraRuffini", "SymbolControllerRuffini"},
                       [](MemoryScreen& s) { ruffiniDesign(s); },
                       {{"aText", "1"},
                        {"bText", "-5"},
                        {"cText", "5"},
                        {"dText", "5"},
                        {"eText", "-6"},
                        {"fText", "0"},
                        {"gText", "0"},
                        {"xText", "1"}},
                       {"CalculadoraRuffini.Actualizar"},
                       "CalculadoraRuffini.AplicarEcuacion"};

// The divisors of a large highly composite number: the heaviest list.
const Example kRuffiniDivisors{"EscenaRufinni",
                               {"Scenes", "CalculadoraRuffini", "SymbolControllerRuffini"},
                               [](MemoryScreen& s) { ruffiniDesign(s); },
                               {{"aText", "963761198400"}},
                               {"CalculadoraRuffini.Actualizar"},
                               "CalculadoraRuffini.DividirP"};

// A subtraction with different denominators: the longest of the four routines.
const Example kFractions{"ResolverFracciones",
                         {"Scenes", "CalculadoraFracciones", "SymbolController", "AdManagerFractions", "appreview"},
                         {},
                         {{"aText", "7"}, {"bText", "12"}, {"cText", "5"}, {"dText", "18"}},
                         {"CalculadoraFracciones.ActualizarNumeros"},
                         "CalculadoraFracciones.Resolver"};

// Mixes negatives, a zero and a decimal; read row by row the determinant is 15 + 8 + 0 - 0 - 20 +
// 18 = 21.
const Example kDeterminant{"EscenaSarrus",
                           {"CalculadoraSarrus", "SymbolDet", "AdManagerSarrus"},
                           [](MemoryScreen& s) { determinant_test::buildSarrusScreen(s); },
                           {{"aText", "2"},
                            {"bText", "-3"},
                            {"cText", "1"},
                            {"dText", "4"},
                            {"eText", "0"},
                            {"fText", "5"},
                            {"gText", "-1"},
                            {"hText", "2"},
                            {"iText", "1.5"}},
                           {"CalculadoraSarrus.ActualizarNumeros"},
                           "CalculadoraSarrus.Resolver"};

// The trapezoid's area: three fields found among the active nodes.
const Example kArea{"EscenaArea",
                    {"ControladorArea", "CalculadoraArea", "AdManagerArea", "appreview"},
                    [](MemoryScreen& s) { area_test::buildAreaDesign(s, true); },
                    {},
                    {"ControladorArea.PressTrap"},
                    "CalculadoraArea.Calcular"};

void BM_Quadratic(benchmark::State& s) { runExample(s, kQuadratic); }
// Dividing by x - 1 turns 1, -5, 5, 5, -6, 0, 0 into 1, -4, 1, 6, 0, 0 with remainder 0.
void BM_RuffiniFirstDivision(benchmark::State& s) { runExample(s, kRuffini); }
// 963761198400 has 6720 divisors and does not fit in 32 bits.
void BM_RuffiniDivisorList(benchmark::State& s) { runExample(s, kRuffiniDivisors); }
// 7/12 - 5/18 goes through the common denominator 36: 21/36 - 10/36 = 11/36.
void BM_FractionsSubtraction(benchmark::State& s) { runExample(s, kFractions); }
void BM_Determinant(benchmark::State& s) { runExample(s, kDeterminant); }
void BM_AreaTrapezoid(benchmark::State& s) { runExample(s, kArea); }

// The count is fixed because the library would otherwise choose it from the manual time alone, a
// tiny part of what an iteration really costs, and run far too many. It also takes each worst-case
// counter over equally many samples.
BENCHMARK(BM_Quadratic)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RuffiniFirstDivision)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RuffiniDivisorList)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FractionsSubtraction)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Determinant)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AreaTrapezoid)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
