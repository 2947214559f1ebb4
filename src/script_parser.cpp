// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "script_parser.h"

#include "script_reader.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace app_main {

namespace {

// Turns one line of script text into a variant: nothing to run, a command with its operands filled
// in, or an error text. parseScriptLine trims the line, cuts off a comment, splits the rest into
// words and compares the first word with each command in turn. No state is kept between calls and
// no front end is touched, so a bad line shows only in the return value.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// A '#' at the start or after white space starts a comment.
std::string_view withoutComment(std::string_view s) {
    // A '#' inside a word stays: `print a#b # c` is cut to `print a#b ` and words() passes over
    // the blank left at the end.
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '#' && (i == 0 || s[i - 1] == ' ' || s[i - 1] == '\t')) return s.substr(0, i);
    return s;
}

std::vector<std::string> words(std::string_view s) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && isSpace(s[i])) ++i;
        const std::size_t start = i;
        while (i < s.size() && !isSpace(s[i])) ++i;
        // White space at the end of s leaves start at s.size(), and this test keeps an empty word
        // out.
        if (i > start) out.emplace_back(s.substr(start, i - start));
    }
    return out;
}

// Takes the whole word or nothing: from_chars stops at the first character it cannot use, so
// `1.5s` leaves end short of the word's end and is refused. It also reads `inf` and `nan`, and a
// NaN would pass both range comparisons, hence isfinite.
std::optional<double> seconds(const std::string& text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value < 0 ||
        value > kMaxScriptSeconds)
        return std::nullopt;
    return value;
}

// The braces fill ScriptCommand's members by position, so a member moved or inserted there must be
// matched here.
ScriptCommand make(ScriptCommand::Kind kind, std::vector<std::string> names = {}) {
    ScriptCommand c{kind, std::move(names), {}, 0, 0, false, {}};
    return c;
}

}  // namespace

ParsedLine parseScriptLine(std::string_view rawLine) {
    using Kind = ScriptCommand::Kind;
    const std::string_view line = trim(rawLine);
    if (line.empty() || line.front() == '#') return NoCommand{};

    // `type` keeps the rest of its line as it stands, comments included.
    const bool isType = line.substr(0, 5) == "type " || line.substr(0, 5) == "type\t" || line == "type";
    const auto args = words(isType ? line : withoutComment(line));
    if (args.empty()) return NoCommand{};
    const std::string& command = args[0];
    const auto usage = [](const char* text) { return ScriptError{std::string("usage: ") + text}; };
    // The bound is written out in digits, so this text must change together with
    // kMaxScriptSeconds.
    const char* secondsError = "SECONDS must be a number of seconds from 0 to 86400";

    if (command == "screen") {
        if (args.size() != 2) return usage("screen NAME");
        return make(Kind::Screen, {args[1]});
    }
    if (command == "type") {
        if (args.size() < 2) return usage("type NAME TEXT");
        // Past the four letters of `type`, rest begins at the field name. Only one blank after the
        // name is the separator: `type box  a # b` gives the text ` a # b`, its second blank kept.
        const std::string_view rest = trim(line.substr(4));
        const auto space = rest.find_first_of(" \t");
        auto c = make(Kind::Type, {args[1]});
        if (space != std::string_view::npos) c.text = std::string(rest.substr(space + 1));
        return c;
    }
    if (command == "call") {
        // The dot needs something on both sides: `A.b` passes, `.b` and `A.` do not.
        if (args.size() != 2 || args[1].find('.') == std::string::npos || args[1].front() == '.' ||
            args[1].back() == '.')
            return usage("call CLASS.OPERATION");
        return make(Kind::Call, {args[1]});
    }
    if (command == "choose") {
        if (args.size() != 3) return usage("choose NAME INDEX");
        int index = -1;
        const auto& t = args[2];
        const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), index);
        // `3x` leaves end short of the word's end, and a number too large for int sets ec. The
        // upper bound is left to the element, which alone knows how long its list is.
        if (ec != std::errc() || end != t.data() + t.size() || index < 0)
            return ScriptError{"INDEX must be a whole number from 0"};
        auto c = make(Kind::Choose, {args[1]});
        c.index = index;
        return c;
    }
    if (command == "switch") {
        // The count is tested first, because args[2] exists only when there are three words.
        if (args.size() != 3 || (args[2] != "on" && args[2] != "off")) return usage("switch NAME on|off");
        auto c = make(Kind::Switch, {args[1]});
        c.on = args[2] == "on";
        return c;
    }
    if (command == "back") {
        if (args.size() == 1) return make(Kind::Back);
        if (args.size() == 3 && args[1] == "hold") {
            const auto s = seconds(args[2]);
            if (!s) return ScriptError{secondsError};
            auto c = make(Kind::BackHold);
            c.seconds = *s;
            return c;
        }
        return usage("back | back hold SECONDS");
    }
    if (command == "wait") {
        if (args.size() != 2) return usage("wait SECONDS");
        const auto s = seconds(args[1]);
        if (!s) return ScriptError{secondsError};
        auto c = make(Kind::Wait);
        c.seconds = *s;
        return c;
    }
    if (command == "ad") {
        if (args.size() != 2 || args[1] != "close") return usage("ad close");
        return make(Kind::AdClose);
    }
    if (command == "ads") {
        if (args.size() != 2 || (args[1] != "fail" && args[1] != "ok")) return usage("ads fail|ok");
        auto c = make(Kind::Ads);
        c.on = args[1] == "ok";
        return c;
    }
    if (command == "review") {
        if (args.size() != 2 || (args[1] != "close" && args[1] != "fail" && args[1] != "ok"))
            return usage("review close|fail|ok");
        auto c = make(Kind::Review);
        // `close` and `fail` both leave on false, so whoever runs the command must look at word to
        // tell them apart.
        c.word = args[1];
        c.on = args[1] == "ok";
        return c;
    }
    if (command == "print") {
        if (args.size() < 2) return usage("print NAME...");
        return make(Kind::Print, std::vector<std::string>(args.begin() + 1, args.end()));
    }
    if (command == "dump") {
        // Extra words are refused, not dropped: `dump x` is an error, while `dump # x` has lost
        // its comment by now and passes.
        if (args.size() != 1) return usage("dump");
        return make(Kind::Dump);
    }
    if (command == "texts") {
        if (args.size() != 1) return usage("texts");
        return make(Kind::Texts);
    }
    if (command == "working") {
        if (args.size() != 1) return usage("working");
        return make(Kind::Working);
    }
    if (command == "answer") {
        if (args.size() != 1) return usage("answer");
        return make(Kind::Answer);
    }
    if (command == "spoken") {
        if (args.size() != 1) return usage("spoken");
        return make(Kind::Spoken);
    }
    if (command == "accessible") {
        if (args.size() != 1) return usage("accessible");
        return make(Kind::Accessible);
    }
    if (command == "log") {
        if (args.size() != 1) return usage("log");
        return make(Kind::Log);
    }
    if (command == "shot") {
        // White space splits words and there is no quoting, so a file name with a blank in it ends
        // in the usage text.
        if (args.size() != 2) return usage("shot FILE");
        return make(Kind::Shot, {args[1]});
    }
    // Matching is by exact case, so `Print` lands here too. visible() escapes bytes that would not
    // show in the message.
    return ScriptError{"unknown command " + visible(command)};
}

}  // namespace app_main
