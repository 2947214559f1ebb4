// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/qt/session.h"
#include "script_driver.h"

namespace app_main {

// The Qt Quick session and its items as the script driver sees them.
class QtScriptFrontEnd : public SessionFrontEnd<platform::qt::Session> {
public:
    explicit QtScriptFrontEnd(platform::qt::Session& session) : SessionFrontEnd(session) {}

    std::string screenNames() override;
    void settle() override;
    std::unique_ptr<ScriptElement> find(const std::string& name, bool activeOnly, bool overOverlays) override;
    void screenLabels(TextSink& sink) override;
    void readableTexts(TextSink& sink) override;
    std::string spokenAnswer() override;
    std::string accessibleNames(TextSink& sink) override;
    std::string takePicture(const std::string& file) override;
};

// Standard output and standard error; a failed write says so once.
class StandardScriptOutput : public ScriptOutput {
public:
    StandardScriptOutput(std::FILE* out, std::FILE* err) : out_(out), err_(err) {}
    bool print(const std::string& text) override;
    void complain(const std::string& text) override;

private:
    std::FILE* out_;
    std::FILE* err_;
};

// The driver over a Qt session, printing to the streams given.
class QtScriptDriver {
public:
    QtScriptDriver(platform::qt::Session& session, std::FILE* out, std::FILE* err)
        : frontEnd_(session), output_(out, err), driver_(frontEnd_, output_) {}
    int run(ScriptLineReader& script) { return driver_.run(script); }
    int run(std::string_view script) { return driver_.run(script); }

private:
    QtScriptFrontEnd frontEnd_;
    StandardScriptOutput output_;
    ScriptDriver driver_;
};

// `pasoapaso --script FILE`: offscreen, virtual time, then the script. FILE "-" is stdin.
int runScript(int& argc, char** argv, const std::string& file, const std::string& locale, const std::string& language);

}  // namespace app_main
