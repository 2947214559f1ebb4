// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "src/script_parser.h"

#include <gtest/gtest.h>

namespace {

using app_main::NoCommand;
using app_main::parseScriptLine;
using app_main::ScriptCommand;
using app_main::ScriptError;
using Kind = ScriptCommand::Kind;

std::string errorOf(const std::string& line) {
    const auto parsed = parseScriptLine(line);
    const auto* e = std::get_if<ScriptError>(&parsed);
    return e ? e->why : std::string("<no error>");
}

ScriptCommand commandOf(const std::string& line) {
    const auto parsed = parseScriptLine(line);
    const auto* c = std::get_if<ScriptCommand>(&parsed);
    if (!c) throw std::logic_error("not a command: " + line);
    return *c;
}

TEST(ScriptParser, BlankLinesAndCommentsAreNoCommand) {
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"})
        EXPECT_TRUE(std::holds_alternative<NoCommand>(parseScriptLine(line))) << "[" << line << "]";
}

TEST(ScriptParser, CommandsAndTheirArguments) {
    struct Case {
        const char* line;
        Kind kind;
        std::vector<std::string> names;
        double seconds;
        int index;
        bool on;
    } cases[] = {
        {"screen EscenaArea", Kind::Screen, {"EscenaArea"}, 0, 0, false},
        {"call CalculadoraSegundoGrado.AplicarEcuacion",
         Kind::Call,
         {"CalculadoraSegundoGrado.AplicarEcuacion"},
         0,
         0,
         false},
        {"choose Grados 3", Kind::Choose, {"Grados"}, 0, 3, false},
        {"switch ToggleB on", Kind::Switch, {"ToggleB"}, 0, 0, true},
        {"switch ToggleB off", Kind::Switch, {"ToggleB"}, 0, 0, false},
        {"back", Kind::Back, {}, 0, 0, false},
        {"back hold 0.5", Kind::BackHold, {}, 0.5, 0, false},
        {"wait 2.5  # a comment after white space", Kind::Wait, {}, 2.5, 0, false},
        {"ad close", Kind::AdClose, {}, 0, 0, false},
        {"ads ok", Kind::Ads, {}, 0, 0, true},
        {"ads fail", Kind::Ads, {}, 0, 0, false},
        {"print aNumber2 Raiz1", Kind::Print, {"aNumber2", "Raiz1"}, 0, 0, false},
        {"dump", Kind::Dump, {}, 0, 0, false},
        {"log", Kind::Log, {}, 0, 0, false},
        {"shot /tmp/a#b.png", Kind::Shot, {"/tmp/a#b.png"}, 0, 0, false},
    };
    for (const auto& c : cases) {
        const auto got = commandOf(c.line);
        EXPECT_EQ(got.kind, c.kind) << c.line;
        EXPECT_EQ(got.names, c.names) << c.line;
        EXPECT_EQ(got.seconds, c.seconds) << c.line;
        EXPECT_EQ(got.index, c.index) << c.line;
        EXPECT_EQ(got.on, c.on) << c.line;
    }
}

TEST(ScriptParser, TypeKeepsTheRestOfItsLineCommentsIncluded) {
    struct Case {
        const char* line;
        const char* field;
        const char* text;
    } cases[] = {
        {"type aText 2,5", "aText", "2,5"},
        {"type aText  -3 # not a comment", "aText", " -3 # not a comment"},
        {"type aText", "aText", ""},
        {"type\tbText 1e3", "bText", "1e3"},
    };
    for (const auto& c : cases) {
        const auto got = commandOf(c.line);
        EXPECT_EQ(got.kind, Kind::Type) << c.line;
        EXPECT_EQ(got.names, std::vector<std::string>{c.field}) << c.line;
        EXPECT_EQ(got.text, c.text) << c.line;
    }
}

TEST(ScriptParser, MalformedLinesSayWhy) {
    struct Case {
        const char* line;
        const char* why;
    } cases[] = {
        {"screen", "usage: screen NAME"},
        {"type", "usage: type NAME TEXT"},
        {"call Scenes", "usage: call CLASS.OPERATION"},
        {"call .SceneBack", "usage: call CLASS.OPERATION"},
        {"choose Grados -1", "INDEX must be a whole number from 0"},
        {"choose Grados 2x", "INDEX must be a whole number from 0"},
        {"choose Grados 99999999999", "INDEX must be a whole number from 0"},
        {"switch ToggleA maybe", "usage: switch NAME on|off"},
        {"back twice", "usage: back | back hold SECONDS"},
        {"back hold -1", "SECONDS must be a number of seconds from 0 to 86400"},
        {"wait", "usage: wait SECONDS"},
        {"wait 1e300", "SECONDS must be a number of seconds from 0 to 86400"},
        {"wait nan", "SECONDS must be a number of seconds from 0 to 86400"},
        {"ad open", "usage: ad close"},
        {"review later", "usage: review close|fail|ok"},
        {"print", "usage: print NAME..."},
        {"dump all", "usage: dump"},
        {"jump 3", "unknown command jump"},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.line), c.why) << c.line;
}

}  // namespace
