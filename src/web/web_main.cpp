// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// The web app: the app's components on the web platform. The page (web/) calls these
// functions; they call it back through platform/web/bridge.h.
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>

#include "app/registry.h"
#include "platform/web/session.h"
#include "web/script_front_end.h"

namespace {

std::unique_ptr<platform::web::Session> running;
std::string scriptOut;
std::string scriptErr;

// The page's number symbols, separated by U+001F: decimal, group, minus, plus, currency,
// infinity, not-a-number, then the ten digits when they are not ASCII.
platform::NumberFormat formatFrom(const char* fields) {
    platform::NumberFormat format = platform::NumberFormat::invariant();
    if (!fields || !*fields) return format;
    std::vector<std::string> parts;
    std::istringstream in(fields);
    std::string part;
    while (std::getline(in, part, '\x1f')) parts.push_back(part);
    if (parts.size() < 7) return format;
    format.decimalSeparator = parts[0];
    format.groupSeparator = parts[1];
    format.negativeSign = parts[2];
    format.positiveSign = parts[3];
    format.currencySymbol = parts[4];
    format.positiveInfinity = parts[5];
    format.negativeInfinity = parts[2] + parts[5];
    format.notANumber = parts[6];
    if (parts.size() >= 17)
        for (std::size_t i = 0; i < 10; ++i) format.digits[i] = parts[7 + i];
    return format;
}

char* copied(const std::string& text) {
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

}  // namespace

extern "C" {

// Starts the app in the page on real time, on the home screen.
EMSCRIPTEN_KEEPALIVE int paStart(const char* format) {
    running = std::make_unique<platform::web::Session>(
        app::components(), platform::web::SessionOptions{.virtualTime = false, .format = formatFrom(format)});
    return running->loadScreen("Inicio") ? 0 : running->exitCode();
}

// Runs a script on a virtual clock in a session of its own; its output stays for paScriptText.
EMSCRIPTEN_KEEPALIVE int paRunScript(const char* script, const char* format) {
    running.reset();
    running = std::make_unique<platform::web::Session>(
        app::components(), platform::web::SessionOptions{.virtualTime = true, .format = formatFrom(format)});
    int status = running->loadScreen("Inicio") ? -1 : running->exitCode();
    app_main::WebScriptDriver driver(*running);
    if (status < 0) status = driver.run(script);
    scriptOut = driver.out();
    scriptErr = driver.err();
    for (const auto& line : running->errors().lines()) scriptErr += "pasoapaso error: " + line + "\n";
    return status;
}

// 0: what the script printed; 1: its errors.
EMSCRIPTEN_KEEPALIVE char* paScriptText(int which) { return copied(which == 0 ? scriptOut : scriptErr); }

EMSCRIPTEN_KEEPALIVE int paCall(const char* operation) { return running && running->callOperation(operation) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void paLoad(const char* screen) {
    if (running) running->loadScreenFromDesign(screen);
}

EMSCRIPTEN_KEEPALIVE void paBack(int down) {
    if (!running) return;
    if (down)
        running->backKey().press();
    else
        running->backKey().release();
    running->inputCame();
}

EMSCRIPTEN_KEEPALIVE void paCloseOverlay(int overlay) {
    if (running) running->closeOverlay(overlay);
}

EMSCRIPTEN_KEEPALIVE void paTick() {
    if (running) running->tick();
}

EMSCRIPTEN_KEEPALIVE void paInput() {
    if (running) running->inputCame();
}
}
