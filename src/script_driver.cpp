// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "script_driver.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "platform/engine.h"
#include "platform/working.h"
#include "script_parser.h"

namespace app_main {

namespace {

// Runs a script against a front end: each line is read, parsed into a command and carried out, and
// the first failure ends the run. run() owns the loop and the exit status; execute() does one
// command and returns an empty string or the reason it failed. Frames are stepped only in
// frames(), and commands that act on the screen settle the front end before the next line looks at
// it. Printed lines go through say(), which remembers a failed write so that run() can stop.
std::string oneLine(std::string text) {
    for (std::size_t at = 0; (at = text.find('\n', at)) != std::string::npos; at += 2) text.replace(at, 1, "\\n");
    return text;
}

// Continuation bytes have the form 10xxxxxx: 0xA9, the second byte of é, gives 0x80, while its
// lead byte 0xC3 gives 0xC0.
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A character of four UTF-8 bytes is two UTF-16 units.
std::size_t unitsOfLead(char c) { return static_cast<unsigned char>(c) >= 0xF0 ? 2 : 1; }

// The first shown element of that name, else the first of that name at all.
std::unique_ptr<ScriptElement> lookup(ScriptFrontEnd& frontEnd, const std::string& name, bool overOverlays) {
    if (auto shown = frontEnd.find(name, true, overOverlays)) return shown;
    // This second search lets a hidden element print "<hidden>" rather than "<missing>".
    return frontEnd.find(name, false, overOverlays);
}

// The order matters: visibility comes first, then text whatever the kind, and "<shown>" is left
// for elements with no value to print.
std::string shownValue(const ScriptElement& element) {
    if (!element.isShown()) return "<hidden>";
    const std::string kind = element.kind();
    if (kind == "EntryField" || element.isText()) return oneLine(element.text());
    if (kind == "Picture") return "[" + element.assetName() + "]";
    if (kind == "ChoiceList") return oneLine(element.shownChoice());
    if (kind == "Switch") return element.isChecked() ? "on" : "off";
    return "<shown>";
}

}  // namespace

// Counts a character at its lead byte, so the text has to be valid UTF-8. "aé😀" is 7 bytes and
// gives 1 + 1 + 2 = 4 units.
std::size_t utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text)
        if (!continuationByte(c)) units += unitsOfLead(c);
    return units;
}

// Cuts before the first character that does not fit, so none is split: for "a😀b" and 2 units the
// count reaches 3 at the emoji, and "a" is returned. The result is a view into `text` and must not
// outlive it.
std::string_view utf16Prefix(std::string_view text, std::size_t units) {
    std::size_t used = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (continuationByte(text[at])) continue;
        used += unitsOfLead(text[at]);
        if (used > units) return text.substr(0, at);
    }
    return text;
}

// One line a text, `NAME: TEXT`, unnamed texts under `unnamed`.
class ScriptDriver::Lines : public TextSink {
public:
    Lines(ScriptDriver& driver, const char* unnamed) : driver_(driver), unnamed_(unnamed) {}
    void text(std::string_view name, std::string_view text) override {
        driver_.say((name.empty() ? std::string(unnamed_) : std::string(name)) + ": " + oneLine(std::string(text)));
    }

private:
    ScriptDriver& driver_;
    const char* unnamed_;
};

// After a failed write further lines are dropped; run() sees the flag when the command returns and
// ends with 2.
void ScriptDriver::say(const std::string& line) {
    // One error line for the first failed write; the script then stops.
    if (!outputFailed_) outputFailed_ = !output_.print(line + "\n");
}

void ScriptDriver::complain(int line, const std::string& why) {
    output_.complain("error: line " + std::to_string(line) + ": " + why + "\n");
}

// Stops early once the session has finished. Settling after each frame lets the work it queued
// take effect before the next one; a count of 0 does nothing.
void ScriptDriver::frames(long long count) {
    for (long long i = 0; i < count && !frontEnd_.hasFinished(); ++i) {
        frontEnd_.stepFrame();
        frontEnd_.settle();
    }
}

int ScriptDriver::run(std::string_view script) {
    ScriptLineReader reader(ScriptLineReader::fromText(script));
    return run(reader);
}

// Returns 0 at the end of the script or when the session finishes with code 0, 2 for a bad line, a
// failed command or failed output, and the session's own code when that is not 0.
int ScriptDriver::run(ScriptLineReader& script) {
    frontEnd_.settle();
    for (;;) {
        const ScriptLine line = script.next();
        if (line.status == ScriptLine::Status::End) return 0;
        if (line.status == ScriptLine::Status::Error) {
            complain(line.number, line.error);
            return 2;
        }
        const std::string why = execute(line.text);
        // Tested before the command's own error: the output has already reported the failed write,
        // and one message is enough.
        if (outputFailed_) return 2;
        if (!why.empty()) {
            complain(line.number, why);
            return 2;
        }
        if (frontEnd_.hasFinished()) {
            if (frontEnd_.exitCode() != 0) return frontEnd_.exitCode();
            say("quit");
            return outputFailed_ ? 2 : 0;
        }
    }
}

std::string ScriptDriver::execute(std::string_view rawLine) {
    const ParsedLine parsed = parseScriptLine(rawLine);
    if (const auto* error = std::get_if<ScriptError>(&parsed)) return error->why;
    const auto* c = std::get_if<ScriptCommand>(&parsed);
    // A line that is neither a command nor an error counts as done.
    if (!c) return {};
    using Kind = ScriptCommand::Kind;
    auto& engine = frontEnd_.engine();
    const std::string name = c->names.empty() ? std::string() : c->names.front();
    const std::string shownName = visible(name);

    // The shown control of that name on the screen, if it is of the kind the command works.
    auto control = [&](const char* kind, const char* noun, const char* article,
                       std::unique_ptr<ScriptElement>& found) -> std::string {
        // Searches active elements of the screen only, so a command cannot work a hidden control
        // or an overlay. Callers may use `found` only when the returned text is empty.
        found = frontEnd_.find(name, true, false);
        if (!found)
            return std::string("no active ") + noun + " " + shownName + " on screen " + engine.currentScreenName();
        if (found->kind() != kind) return shownName + " is not " + article + " " + noun;
        return {};
    };
    auto holdBack = [&](double s) {
        frontEnd_.setBackKeyDown(true);
        // At least one frame passes with the key down, so that Kind::Back, which asks for 0
        // seconds, still makes a press.
        frames(std::max(1LL, std::llround(s / ScriptFrontEnd::kFrameSeconds)));
        frontEnd_.setBackKeyDown(false);
    };

    switch (c->kind) {
        case Kind::Screen: {
            std::string screens = frontEnd_.screenNames();
            // Commas on both sides make this a whole-name match: in "AB,C" the name "C" is found
            // as ",C,", but "B" is not.
            if (("," + screens + ",").find("," + name + ",") == std::string::npos) {
                for (std::size_t at = 0; (at = screens.find(',', at)) != std::string::npos; at += 2)
                    screens.replace(at, 1, ", ");
                return "no screen named " + shownName + " (the screens are " + screens + ")";
            }
            frontEnd_.loadScreen(name);
            frontEnd_.settle();
            return {};
        }
        case Kind::Type: {
            std::unique_ptr<ScriptElement> field;
            if (auto e = control("EntryField", "entry field", "an", field); !e.empty()) return e;
            // A longer text is typed as the keys would type it, its first characters kept, and
            // the line says so: the field would cut it without a word.
            const int most = field->maximumLength();
            const std::size_t length = utf16Length(c->text);
            // A limit of 0 or less means none. With a limit of 3, "12345" has length 5, so "123"
            // is typed and settled, and the reason returned below still ends the run with an
            // error.
            const bool tooLong = most > 0 && length > static_cast<std::size_t>(most);
            field->type(tooLong ? std::string(utf16Prefix(c->text, static_cast<std::size_t>(most))) : c->text);
            frontEnd_.settle();
            if (tooLong)
                return "the text is " + std::to_string(length) + " characters long; " + shownName + " takes at most " +
                       std::to_string(most) + " and keeps the first " + std::to_string(most);
            return {};
        }
        case Kind::Call: {
            // "Area.solve" splits into component "Area" and operation "solve", checked in turn so
            // that each has its own message.
            const auto dot = name.find('.');
            const std::string className = name.substr(0, dot);
            {
                // The block ends the life of the component handle before the operation is called.
                const auto component = engine.component(className);
                if (!component)
                    return "screen " + engine.currentScreenName() + " carries no component " + visible(className);
                if (!component->declaration().findOperation(std::string_view(name).substr(dot + 1)))
                    return "no operation " + shownName + " on screen " + engine.currentScreenName();
            }
            frontEnd_.callOperation(name);
            frontEnd_.settle();
            return {};
        }
        case Kind::Choose: {
            std::unique_ptr<ScriptElement> box;
            if (auto e = control("ChoiceList", "choice list", "a", box); !e.empty()) return e;
            if (!box->choose(c->index)) return shownName + " has no entry " + std::to_string(c->index);
            frontEnd_.settle();
            return {};
        }
        case Kind::Switch: {
            std::unique_ptr<ScriptElement> toggle;
            if (auto e = control("Switch", "switch", "a", toggle); !e.empty()) return e;
            toggle->turn(c->on);
            frontEnd_.settle();
            return {};
        }
        case Kind::Back:
            holdBack(0);
            return {};
        case Kind::BackHold:
            holdBack(c->seconds);
            return {};
        case Kind::Wait:
            // Rounded to the nearest frame, so a wait under half a frame runs none, unlike a press
            // of the back key.
            frames(std::llround(c->seconds / ScriptFrontEnd::kFrameSeconds));
            return {};
        case Kind::AdClose:
            frontEnd_.closeShownAd();
            frontEnd_.settle();
            return {};
        case Kind::Ads:
            // The command says whether loads work and the front end takes whether they fail, hence
            // the negation; review requests below do the same.
            frontEnd_.setAdLoadsFail(!c->on);
            return {};
        case Kind::Review:
            if (c->word == "close") {
                frontEnd_.closeReviewSheet();
                frontEnd_.settle();
            } else {
                frontEnd_.setReviewRequestsFail(!c->on);
            }
            return {};
        case Kind::Print:
            // A name found nowhere prints "<missing>" and does not end the script.
            for (const auto& printed : c->names) {
                auto element = lookup(frontEnd_, printed, false);
                // Then the services' own elements over the screen: fullScreenAd, banner, reviewSheet.
                if (!element) element = lookup(frontEnd_, printed, true);
                say(printed + ": " + (element ? shownValue(*element) : std::string("<missing>")));
            }
            return {};
        case Kind::Dump: {
            Lines lines(*this, "");
            frontEnd_.screenLabels(lines);
            return {};
        }
        case Kind::Texts: {
            // Everything a person reads, the design's words included: screen, then overlays.
            frontEnd_.settle();
            Lines lines(*this, "·");
            frontEnd_.readableTexts(lines);
            return {};
        }
        case Kind::Working:
            // The whole of each working presented since the last solve, revealed or not yet.
            for (const auto& presented : engine.workings()) {
                const std::string lines = platform::toJsonLines(*presented.working);
                // Prints only text closed by a newline: "{a}\n{b}\n" has them at 3 and 7 and gives
                // two lines. say() puts back the newline that substr() leaves out.
                for (std::size_t at = 0, end; (end = lines.find('\n', at)) != std::string::npos; at = end + 1)
                    say(lines.substr(at, end - at));
            }
            return {};
        case Kind::Answer:
            // With no answer the command prints nothing and still succeeds.
            if (const auto* answer = engine.answer()) say(platform::toJson(*answer));
            return {};
        case Kind::Spoken:
            // The words a screen reader is told of the answer, as the screen would announce them.
            frontEnd_.settle();
            say("spoken: " + oneLine(frontEnd_.spokenAnswer()));
            return {};
        case Kind::Accessible: {
            // What a screen reader hears of each working element, description and value.
            frontEnd_.settle();
            Lines lines(*this, "");
            return frontEnd_.accessibleNames(lines);
        }
        case Kind::Log:
            for (const auto& message : frontEnd_.takeLogLines()) say("log: " + message);
            return {};
        case Kind::Shot:
            // Settled first, so that the picture shows what earlier commands changed.
            frontEnd_.settle();
            if (const std::string why = frontEnd_.takePicture(name); !why.empty())
                return "cannot write " + shownName + ": " + why;
            return {};
    }
    return {};
}

}  // namespace app_main
