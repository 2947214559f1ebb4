// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The divisor lists' enumeration: from a factorisation, against the count up to the value.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "app/ruffini/divisors.h"

namespace {

struct Input {
    const char* name;
    double value;
};

// The hard cases for a factorisation below 2^53: a large prime (primality test only), two
// primes near the square root (the longest search for a factor; the second is the slowest of
// 20100 such products tried), 2^53 - 1, and the value with the most divisors (41472).
const Input kInputs[] = {
    {"prime 2^53-111", 9007199254740881.0},
    {"94906249*94906247", 9007195909437503.0},
    {"slowest semiprime tried", 9006394150927127.0},
    {"2^53-1", 9007199254740991.0},
    {"most divisors 8086598962041600", 8086598962041600.0},
    {"10^7", 1e7},
    {"12", 12.0},
};

// What the screen runs: the entries a list shows.
void ShownDivisors(benchmark::State& state) {
    const Input& input = kInputs[state.range(0)];
    state.SetLabel(input.name);
    for (auto _ : state) {
        auto shown = app::ruffini::shownDivisors(input.value);
        benchmark::DoNotOptimize(shown.smallest.data());
        benchmark::DoNotOptimize(shown.largest.data());
    }
}
BENCHMARK(ShownDivisors)->DenseRange(0, std::size(kInputs) - 1)->Unit(benchmark::kMicrosecond);

// Every divisor, increasing.
void AllDivisors(benchmark::State& state) {
    const Input& input = kInputs[state.range(0)];
    state.SetLabel(input.name);
    for (auto _ : state) {
        auto divisors = app::ruffini::positiveDivisors(input.value);
        benchmark::DoNotOptimize(divisors.data());
    }
}
BENCHMARK(AllDivisors)->DenseRange(0, std::size(kInputs) - 1)->Unit(benchmark::kMicrosecond);

// Random whole values up to 2^53 - 1: the typical cost.
void ShownDivisorsRandom(benchmark::State& state) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::uint64_t> pick(1, 9007199254740991ULL);
    std::vector<double> values(256);
    for (auto& v : values) v = static_cast<double>(pick(random));
    std::size_t next = 0;
    for (auto _ : state) {
        auto shown = app::ruffini::shownDivisors(values[next++ % values.size()]);
        benchmark::DoNotOptimize(shown.smallest.data());
    }
}
BENCHMARK(ShownDivisorsRandom)->Unit(benchmark::kMicrosecond);

// The straightforward loop: every whole b from 1 to the value, a remainder each.
void CountingLoop(benchmark::State& state) {
    const double value = static_cast<double>(state.range(0));
    for (auto _ : state) {
        std::vector<double> divisors;
        for (double b = 1; b <= value; b += 1)
            if (std::fmod(value, b) == 0) divisors.push_back(b);
        benchmark::DoNotOptimize(divisors.data());
    }
}
BENCHMARK(CountingLoop)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
