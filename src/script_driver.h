// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "script_reader.h"

namespace platform::qt {
class Session;
}

namespace app_main {

// Runs a script of user actions against the real screens on a virtual clock at 60 frames
// per second and prints one line per query (see the README).
class ScriptDriver {
public:
    ScriptDriver(platform::qt::Session& session, std::FILE* out, std::FILE* err);
    // Returns the exit status: 0 when the script ran (or the app quit), 2 for a bad line or
    // output that could not be written, 1 when the app failed (a screen did not load). Each line runs as soon as it is
    // read.
    int run(ScriptLineReader& script);
    int run(std::string_view script);

private:
    // Returns an error text for a bad line, or empty.
    std::string execute(std::string_view line);
    void frames(long long count);
    void settle();
    void say(const std::string& line);
    void complain(int line, const std::string& why);

    platform::qt::Session& session_;
    std::FILE* out_;
    std::FILE* err_;
    bool outputFailed_ = false;
};

// `pasoapaso --script FILE`: offscreen, virtual time, then the script. FILE "-" is stdin.
int runScript(int& argc, char** argv, const std::string& file, const std::string& locale, const std::string& language);

}  // namespace app_main
