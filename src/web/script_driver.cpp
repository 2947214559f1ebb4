// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "script_driver.h"

#include <algorithm>
#include <cmath>

#include "platform/web/bridge.h"
#include "platform/web/session.h"
#include "platform/working.h"
#include "script_parser.h"

namespace app_main {

using platform::web::Session;
using platform::web::taken;

namespace {

// Carries out script commands on a web session. run() reads the script line by line and hands each
// text to execute(), which parses it and acts on the session, its engine or the page's nodes,
// reached by integer handles where a search result of 0 means nothing was found. An empty string
// from execute() means success; any other string is the reason, which run() puts after the line
// number before it ends with 2. Query results gather in out_ and errors in err_. In this code the
// virtual clock is stepped in frames() alone, so waits and back presses are what move time on.
std::string oneLine(std::string text) {
    // Stepping by 2 passes over the backslash and the n just written: in "a⏎b" the line end at 1
    // becomes two characters and the search goes on at 3.
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.replace(at, 1, "\\n");
    return text;
}

std::string property(int handle, const char* name) { return taken(paDomGet(handle, name)); }

// The first shown node of that name, else the first of that name at all; 0 if none.
int lookup(int root, const std::string& name) {
    // The last argument restricts the search to shown nodes, so a hidden node can't mask a shown
    // one of the same name.
    if (int shown = paDomFind(root, name.c_str(), -1, 1)) return shown;
    return paDomFind(root, name.c_str(), -1, 0);
}

// The screens' names, as the page has designs for them.
std::string screenNames() { return taken(paDomQuery("screens", 0)); }

// Adds a line end only where the block lacks one, so the next output starts on its own line; an
// empty block adds nothing, not even a blank line.
void sayLines(std::string& out, const std::string& lines) {
    out += lines;
    if (!lines.empty() && lines.back() != '\n') out += '\n';
}

}  // namespace

// Stops early once the session has finished, so a long wait doesn't step an app that has quit. A
// count of 0 steps nothing.
void WebScriptDriver::frames(long long count) {
    for (long long i = 0; i < count && !session_.hasFinished(); ++i) session_.stepVirtualFrame();
}

int WebScriptDriver::run(std::string_view script) {
    ScriptLineReader reader(ScriptLineReader::fromText(script));
    for (;;) {
        const ScriptLine line = reader.next();
        if (line.status == ScriptLine::Status::End) return 0;
        if (line.status == ScriptLine::Status::Error) {
            err_ += "error: line " + std::to_string(line.number) + ": " + line.error + "\n";
            return 2;
        }
        // A refused command is reported before the session is asked whether it finished, so the
        // result is 2 even if that same command ended the app.
        const std::string why = execute(line.text);
        if (!why.empty()) {
            err_ += "error: line " + std::to_string(line.number) + ": " + why + "\n";
            return 2;
        }
        // The rest of the script is not run once the app has ended. A non-zero exit code is passed
        // on as it is; a normal end prints "quit" and counts as success.
        if (session_.hasFinished()) {
            if (session_.exitCode() != 0) return session_.exitCode();
            say("quit");
            return 0;
        }
    }
}

std::string WebScriptDriver::execute(std::string_view rawLine) {
    const ParsedLine parsed = parseScriptLine(rawLine);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) return error->why;
    const auto* c = std::get_if<ScriptCommand>(&parsed);
    // A line that parses to neither an error nor a command does nothing and succeeds.
    if (!c) return {};
    using Kind = ScriptCommand::Kind;
    auto& engine = session_.engine();
    const auto* screen = session_.screen();
    // Looked up afresh for each command, since an earlier one may have changed the screen. 0 means
    // there is no screen.
    const int root = screen ? screen->rootHandle() : 0;
    const std::string name = c->names.empty() ? std::string() : c->names.front();
    const std::string shownName = visible(name);

    // Finds the shown node called `name` on the current screen and checks its kind; an empty
    // result means `found` may be used. Without a screen it must not search at all, because root 0
    // would take in nodes outside any screen.
    auto control = [&](const char* kind, const char* noun, const char* article, int& found) -> std::string {
        found = root ? paDomFind(root, name.c_str(), -1, 1) : 0;
        if (!found)
            return std::string("no active ") + noun + " " + shownName + " on screen " + engine.currentScreenName();
        if (property(found, "kind") != kind) return shownName + " is not " + article + " " + noun;
        return {};
    };
    // At least one frame passes between press and release, so a plain back with 0 seconds is still
    // seen as down for a frame. At 60 frames per second, 0.5 seconds gives 30 frames.
    auto holdBack = [&](double s) {
        session_.backKey().press();
        frames(std::max(1LL, std::llround(s / Session::kFrameSeconds)));
        session_.backKey().release();
    };

    switch (c->kind) {
        case Kind::Screen: {
            const std::string screens = screenNames();
            // Commas around both the list and the name make only whole names match: ",Area," is
            // not found in ",Areas,".
            std::string list = "," + screens + ",";
            if (list.find("," + name + ",") == std::string::npos) {
                std::string shownList = screens;
                for (std::size_t at = 0; (at = shownList.find(',', at)) != std::string::npos; at += 2)
                    shownList.replace(at, 1, ", ");
                return "no screen named " + shownName + " (the screens are " + shownList + ")";
            }
            session_.loadScreen(name);
            return {};
        }
        case Kind::Type: {
            int field = 0;
            if (auto e = control("EntryField", "entry field", "an", field); !e.empty()) return e;
            // Kept as text for the message as well as parsed for the comparison.
            const std::string most = property(field, "maximumLength");
            // Counted in characters as the field counts them (UTF-16 units), by the page.
            const int length = std::atoi(taken(paDomQuery(("length:" + c->text).c_str(), 0)).c_str());
            const int limit = std::atoi(most.c_str());
            // A limit that is 0, or that is no number and so parses to 0, means no limit.
            const bool tooLong = limit > 0 && length > limit;
            // The text is typed even when it is too long, and the error comes after. With a limit
            // of 5, seven characters reach the field and the script then stops with the reason.
            paDomSet(field, "userType", c->text.c_str());
            if (tooLong)
                return "the text is " + std::to_string(length) + " characters long; " + shownName + " takes at most " +
                       most + " and keeps the first " + most;
            return {};
        }
        case Kind::Call: {
            const auto dot = name.find('.');
            const std::string className = name.substr(0, dot);
            {
                // The operation is checked against the component's declaration first, so a wrong
                // name gives a message instead of a call. The inner block ends this local before
                // the operation runs.
                const auto component = engine.component(className);
                if (!component)
                    return "screen " + engine.currentScreenName() + " carries no component " + visible(className);
                if (!component->declaration().findOperation(std::string_view(name).substr(dot + 1)))
                    return "no operation " + shownName + " on screen " + engine.currentScreenName();
            }
            session_.callOperation(name);
            return {};
        }
        case Kind::Choose: {
            int box = 0;
            if (auto e = control("ChoiceList", "choice list", "a", box); !e.empty()) return e;
            paDomSet(box, "userChoose", std::to_string(c->index).c_str());
            // Must be read after the choice is set: the page's answer tells whether the list had
            // such an entry.
            if (property(box, "chose") != "1") return shownName + " has no entry " + std::to_string(c->index);
            return {};
        }
        case Kind::Switch: {
            int toggle = 0;
            if (auto e = control("Switch", "switch", "a", toggle); !e.empty()) return e;
            paDomSet(toggle, "userSet", c->on ? "1" : "0");
            return {};
        }
        case Kind::Back:
            holdBack(0);
            return {};
        case Kind::BackHold:
            holdBack(c->seconds);
            return {};
        case Kind::Wait:
            // Rounded to the nearest frame, so at 60 frames per second 0.01 seconds steps one
            // frame and 0.004 steps none.
            frames(std::llround(c->seconds / Session::kFrameSeconds));
            return {};
        case Kind::AdClose:
            session_.ads().closeShownAd();
            return {};
        case Kind::Ads:
            // The switch is inverted: turning ads off makes loads fail.
            session_.ads().failLoads = !c->on;
            return {};
        case Kind::Review:
            if (c->word == "close")
                session_.review().closeSheet();
            else
                session_.review().failRequests = !c->on;
            return {};
        case Kind::Print:
            // A name that isn't found is printed as <missing> and does not stop the script, unlike
            // the commands that act on a control.
            for (const auto& printed : c->names) {
                int item = root ? lookup(root, printed) : 0;
                // Then the services' own nodes over the screen: fullScreenAd, banner, reviewSheet.
                if (!item) item = lookup(0, printed);
                std::string shown;
                if (!item) {
                    shown = "<missing>";
                } else if (property(item, "visible") != "1") {
                    // Tested before the kind, so the contents of a hidden node are never printed.
                    shown = "<hidden>";
                } else {
                    const std::string kind = property(item, "kind");
                    // Comes before the isText test so that a field gives its shown text, whatever
                    // isText says of it.
                    if (kind == "EntryField")
                        shown = oneLine(property(item, "shownText"));
                    else if (property(item, "isText") == "1")
                        shown = oneLine(property(item, "text"));
                    else if (kind == "Picture")
                        shown = "[" + property(item, "asset") + "]";
                    else if (kind == "ChoiceList")
                        shown = oneLine(property(item, "displayText"));
                    else if (kind == "Switch")
                        shown = property(item, "checked") == "1" ? "on" : "off";
                    else
                        shown = "<shown>";
                }
                say(printed + ": " + shown);
            }
            return {};
        case Kind::Dump:
            sayLines(out_, taken(paDomQuery("dump", root)));
            return {};
        case Kind::Texts:
            sayLines(out_, taken(paDomQuery("texts", 0)));
            return {};
        case Kind::Working:
            for (const auto& presented : engine.workings()) out_ += platform::toJsonLines(*presented.working);
            return {};
        case Kind::Answer:
            // Without an answer nothing is printed, not even an empty line.
            if (const auto* answer = engine.answer()) say(platform::toJson(*answer));
            return {};
        case Kind::Spoken:
            say("spoken: " + oneLine(taken(paDomQuery("spoken", 0))));
            return {};
        case Kind::Log:
            for (const auto& message : session_.log().takeLines()) say("log: " + message);
            return {};
        case Kind::Shot:
            // The page's picture is the browser's to take (the scenario runner's screenshots).
            return "cannot write " + shownName + ": the web app takes no pictures of itself";
    }
    // Every case above returns, so only a kind without a case gets here, and it counts as success.
    return {};
}

}  // namespace app_main
