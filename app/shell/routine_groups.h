// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

namespace app::shell {

// The routines that write a worked solution: a new solve press ends those of its screen
// before it starts its own, so two solutions never write over each other.
inline constexpr int kSolutionRoutines = 1;

}  // namespace app::shell
