// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The exact arithmetic of app/shell/exact.h checked against GMP's rationals, for the fuzz
// target and for the test that replays it under the sanitizers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace exact_reference {

// Works one input through every exact operation and compares each result with GMP's. A value
// the app gives must be exactly GMP's; nothing is allowed only where the exact result (or,
// for a sum, its form over the least common denominator) leaves the 128 bits. Returns the
// first disagreement, or "" when there is none.
std::string check(const std::uint8_t* data, std::size_t size);

}  // namespace exact_reference
