// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <string>
#include <string_view>

#include "platform/web/session.h"
#include "script_driver.h"

namespace app_main {

// The web session and the page's nodes as the script driver sees them.
class WebScriptFrontEnd : public SessionFrontEnd<platform::web::Session> {
public:
    explicit WebScriptFrontEnd(platform::web::Session& session) : SessionFrontEnd(session) {}

    std::string screenNames() override;
    std::unique_ptr<ScriptElement> find(const std::string& name, bool activeOnly, bool overOverlays) override;
    void screenLabels(TextSink& sink) override;
    void readableTexts(TextSink& sink) override;
    std::string spokenAnswer() override;
    // The page's accessible names are the browser's to compute (its accessibility tree).
    std::string accessibleNames(TextSink& sink) override;
    // The page's picture is the browser's to take (the scenario runner's screenshots).
    std::string takePicture(const std::string& file) override;

private:
    int screenRoot() const;
};

// What a script prints and its errors, kept for the page to take.
class KeptScriptOutput : public ScriptOutput {
public:
    bool print(const std::string& text) override {
        out += text;
        return true;
    }
    void complain(const std::string& text) override { err += text; }
    std::string out;
    std::string err;
};

// The driver over a web session, its output kept.
class WebScriptDriver {
public:
    explicit WebScriptDriver(platform::web::Session& session) : frontEnd_(session), driver_(frontEnd_, output_) {}
    int run(std::string_view script) { return driver_.run(script); }
    const std::string& out() const { return output_.out; }
    const std::string& err() const { return output_.err; }

private:
    WebScriptFrontEnd frontEnd_;
    KeptScriptOutput output_;
    ScriptDriver driver_;
};

}  // namespace app_main
