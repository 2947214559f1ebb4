// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app_main {

struct Options {
    bool help = false;
    bool version = false;
    std::string locale;
    std::optional<std::string> script;
};

struct ParseResult {
    Options options;
    // Set when the command line is wrong.
    std::optional<std::string> error;
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

// Whether a window can be shown: a platform plugin is chosen, or an X or Wayland display exists.
bool hasDisplay();

}  // namespace app_main
