// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The fuzz target's check of the exact arithmetic against GMP, replayed in every build: its
// seeds, then inputs drawn from a fixed sequence, so the sanitizer builds run it too.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/fuzz/exact_reference.h"

namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ExactAgainstGmp, TheSeeds) {
    const std::filesystem::path seeds = PASOAPASO_EXACT_SEEDS;
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        const auto bytes = readFile(entry.path());
        EXPECT_EQ(exact_reference::check(bytes.data(), bytes.size()), "") << entry.path().filename();
        ++count;
    }
    EXPECT_GT(count, 0) << "no seeds in " << seeds;
}

TEST(ExactAgainstGmp, DrawnInputs) {
    // splitmix64: the same inputs on every machine.
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    const auto next = [&state] {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    };
    std::vector<std::uint8_t> bytes(160);
    // A few thousand: a square factor of a large prime is sought up to 10^6, which dominates,
    // and the sanitizer builds run this too. The fuzz target goes further.
    for (int run = 0; run < 3000; ++run) {
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(next());
        const auto failure = exact_reference::check(bytes.data(), bytes.size());
        ASSERT_EQ(failure, "") << "input " << run;
    }
}

}  // namespace
