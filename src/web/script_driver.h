// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <string>
#include <string_view>

#include "script_reader.h"

namespace platform::web {
class Session;
}

namespace app_main {

// Runs a script of user actions against the web screens in the page, on a virtual clock at 60
// frames per second, and prints one line per query: the desktop's commands and lines, so that
// one expected file holds for both front ends.
class WebScriptDriver {
public:
    explicit WebScriptDriver(platform::web::Session& session) : session_(session) {}
    // 0 when the script ran (or the app quit), 2 for a bad line, 1 when the app failed.
    int run(std::string_view script);
    const std::string& out() const { return out_; }
    const std::string& err() const { return err_; }

private:
    std::string execute(std::string_view line);
    void frames(long long count);
    void say(const std::string& line) { out_ += line + "\n"; }

    platform::web::Session& session_;
    std::string out_;
    std::string err_;
};

}  // namespace app_main
