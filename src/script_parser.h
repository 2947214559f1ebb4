// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app_main {

// One line of a script, read but not yet run. Standard C++ only, so that it can be fuzzed
// apart from the app.
struct ScriptCommand {
    enum class Kind {
        Screen,
        Type,
        Call,
        Choose,
        Switch,
        Back,
        BackHold,
        Wait,
        AdClose,
        Ads,
        Review,
        Print,
        Dump,
        Texts,
        Log,
        Shot,
        Working,
        Answer,
        Spoken,
        Accessible
    };
    Kind kind;
    // Screen, element, Class.Operation, file or print names, as the command takes them.
    std::vector<std::string> names;
    // The text of `type`, as it stands after the field name.
    std::string text;
    double seconds = 0;
    int index = 0;
    // switch on, ads ok / review ok (true) or fail (false); review close is `word`.
    bool on = false;
    std::string word;

    friend bool operator==(const ScriptCommand&, const ScriptCommand&) = default;
};

// Blank lines and comments.
struct NoCommand {
    friend bool operator==(const NoCommand&, const NoCommand&) = default;
};

struct ScriptError {
    std::string why;
    friend bool operator==(const ScriptError&, const ScriptError&) = default;
};

using ParsedLine = std::variant<NoCommand, ScriptCommand, ScriptError>;

// The longest wait or hold a script may ask for: a day, far beyond any exercise.
inline constexpr double kMaxScriptSeconds = 86400;

ParsedLine parseScriptLine(std::string_view line);

}  // namespace app_main
