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
    // "es" or "en"; empty: the device's language.
    std::string language;
    std::optional<std::string> script;
};

struct ParseResult {
    Options options;
    // Set when the command line is wrong.
    std::optional<std::string> error;
};

ParseResult parseOptions(const std::vector<std::string>& args);
std::string usage();

// Whether windows need an X or Wayland server: true on Linux and the BSDs, false on a phone,
// macOS and Windows, which draw without one.
constexpr bool needsDisplayServer() {
#if defined(__ANDROID__) || defined(__APPLE__) || defined(_WIN32)
    return false;
#else
    return true;
#endif
}

// Whether a window can be shown: a platform plugin is chosen, or an X or Wayland display exists.
bool hasDisplay();

}  // namespace app_main
