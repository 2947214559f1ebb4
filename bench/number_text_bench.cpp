// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/shell/number_text.h"

namespace {

using platform::NumberFormat;

// Times the conversions between numbers and text, and one step of fraction reduction. Each
// benchmark but the last runs a whole fixed table per iteration and hands each result to
// DoNotOptimize, so that the compiler cannot drop the call; its item count is iterations times
// table size, which makes the rate one per entry. The last parses a single long text and reports
// bytes instead. The format built here serves the local parse alone.
NumberFormat decimalComma() {
    // Minus sign U+2212, infinity U+221E.
    return {",", ".", "\xE2\x88\x92", "+", "\xE2\x82\xAC", "\xE2\x88\x9E", "\xE2\x88\x92\xE2\x88\x9E", "NaN"};
}

// What users type into the calculators' fields.
constexpr std::array<std::string_view, 6> kInvariantTexts{"2.5", "-17", "1,234.75", "0.125", " 3e2 ", "abc"};
// The literal holding the minus sign is split before its 4 because a hex escape takes in every hex
// digit that follows it.
constexpr std::array<std::string_view, 6> kLocalTexts{"2,5",
                                                      "-17",
                                                      "1.234,75",
                                                      "0,125",
                                                      "\xE2\x88\x92"
                                                      "4",
                                                      "x"};
// What the calculators show: coefficients, roots, areas, discriminants.
constexpr std::array<double, 6> kValues{2.5, -3.146, 0.125, 1500000, 1.0 / 3, -0.005};
// Both forms are covered: 1e-5 and 1.5e20 have exponents outside -4..14 and come out scientific,
// the others as plain decimals.
constexpr std::array<double, 6> kPlainValues{12, 0.1 + 0.2, 1e-5, 1.5e20, 1.0 / 3, -2};

void ParseInvariant(benchmark::State& state) {
    for (auto _ : state) {
        for (auto text : kInvariantTexts) benchmark::DoNotOptimize(app::shell::parseInvariant(text));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kInvariantTexts.size()));
}
BENCHMARK(ParseInvariant);

void ParseLocal(benchmark::State& state) {
    // Built once before the loop, so that its strings are not part of the time measured.
    const NumberFormat f = decimalComma();
    for (auto _ : state) {
        for (auto text : kLocalTexts) benchmark::DoNotOptimize(app::shell::parseLocal(text, f));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kLocalTexts.size()));
}
BENCHMARK(ParseLocal);

void FormatTwoDecimals(benchmark::State& state) {
    const NumberFormat& f = NumberFormat::invariant();
    for (auto _ : state) {
        for (double v : kValues) benchmark::DoNotOptimize(app::shell::formatTwoDecimals(v, f));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kValues.size()));
}
BENCHMARK(FormatTwoDecimals);

void FormatPlain(benchmark::State& state) {
    const NumberFormat& f = NumberFormat::invariant();
    for (auto _ : state) {
        for (double v : kPlainValues) benchmark::DoNotOptimize(app::shell::formatPlain(v, f));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kPlainValues.size()));
}
BENCHMARK(FormatPlain);

void ReduceOnce(benchmark::State& state) {
    // 40/80 divides by 10 at the first try and gives 4/8, 6/-9 gets as far as 3, the last divisor,
    // and 7/14 has none that fits.
    constexpr std::array<std::array<double, 2>, 4> fractions{{{40, 80}, {7, 14}, {6, -9}, {2.5, 5}}};
    for (auto _ : state) {
        for (const auto& f : fractions) benchmark::DoNotOptimize(app::shell::reduceOnce(f[0], f[1]));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(fractions.size()));
}
BENCHMARK(ReduceOnce);

// A hostile text: 10,000 characters of digits and group separators.
void ParseLongText(benchmark::State& state) {
    // One digit plus groups of four characters: the loop stops after 2500 groups, at 10,001
    // characters.
    std::string text = "1";
    while (text.size() < 10'000) text += ",234";
    for (auto _ : state) benchmark::DoNotOptimize(app::shell::parseInvariant(text));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(ParseLongText);

}  // namespace
