// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Properties of the script parser under arbitrary lines:
// - it never crashes and always answers a command, nothing, or an error;
// - white space around a line changes nothing;
// - waits and holds it accepts are finite and within the limit, indices never negative.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "src/script_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    // A script is split into lines before parsing.
    if (line.find('\n') != std::string::npos) return 0;
    const auto parsed = app_main::parseScriptLine(line);
    if (app_main::parseScriptLine(" \t" + line + " \t\r") != parsed) {
        // `type` keeps trailing text as typed, but trailing blanks are trimmed with the line.
        const auto* c = std::get_if<app_main::ScriptCommand>(&parsed);
        if (!c || c->kind != app_main::ScriptCommand::Kind::Type) std::abort();
    }
    if (const auto* c = std::get_if<app_main::ScriptCommand>(&parsed)) {
        if (!std::isfinite(c->seconds) || c->seconds < 0 || c->seconds > app_main::kMaxScriptSeconds) std::abort();
        if (c->index < 0) std::abort();
    }
    return 0;
}
