// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The divisor lists' enumeration: from a factorisation, against the count up to the value.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

bool isPrime(std::uint64_t n) {
    if (n < 2) return false;
    for (std::uint64_t b = 2; b * b <= n; ++b)
        if (n % b == 0) return false;
    return true;
}

// The values whose factorisation takes longest: squares of primes and products of two primes
// near 10^8, the largest whose product stays below 2^53.
std::vector<double> sweepValues() {
    constexpr std::uint64_t limit = 9007199254740991ULL;
    std::vector<std::uint64_t> below, above;
    for (std::uint64_t p = 94906265; below.size() < 40; --p)
        if (isPrime(p)) below.push_back(p);
    for (std::uint64_t p = 100000000; above.size() < 15; ++p)
        if (isPrime(p)) above.push_back(p);
    std::vector<double> values;
    for (std::size_t i = 0; i < below.size(); ++i)
        for (std::size_t j = i; j < below.size(); ++j) values.push_back(static_cast<double>(below[i] * below[j]));
    for (std::uint64_t p : above) {
        std::uint64_t q = limit / p;
        for (int found = 0; found < 15; --q)
            if (isPrime(q)) {
                values.push_back(static_cast<double>(p * q));
                ++found;
            }
    }
    return values;
}

// The slowest list of the sweep: each value timed alone, the best of three tries, so that
// the figure is the value's own cost rather than a pause of the machine.
void ShownDivisorsSweepWorst(benchmark::State& state) {
    static const std::vector<double> values = sweepValues();
    for (auto _ : state) {
        double worst = 0, slowest = 0;
        for (double v : values) {
            double best = 1e9;
            for (int t = 0; t < 3; ++t) {
                const auto start = std::chrono::steady_clock::now();
                auto shown = app::ruffini::shownDivisors(v);
                benchmark::DoNotOptimize(shown.smallest.data());
                best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            }
            if (best > worst) {
                worst = best;
                slowest = v;
            }
        }
        state.SetIterationTime(worst);
        state.SetLabel(std::to_string(values.size()) + " values, slowest " +
                       std::to_string(static_cast<std::uint64_t>(slowest)));
    }
}
BENCHMARK(ShownDivisorsSweepWorst)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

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
