// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "src/script_parser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string_view>

#include "src/script_reader.h"

namespace {

using app_main::NoCommand;
using app_main::parseScriptLine;
using app_main::ScriptCommand;
using app_main::ScriptError;
using Kind = ScriptCommand::Kind;

// A line that parses, or that holds no command, gives "<no error>", so a wrong result shows up as
// a plain mismatch in the expectation.
std::string errorOf(const std::string& line) {
    const auto parsed = parseScriptLine(line);
    const auto* e = std::get_if<ScriptError>(&parsed);
    return e ? e->why : std::string("<no error>");
}

// Throws for an error and for a blank line alike. The test framework reports the exception as a
// failure, and the message names the line that caused it.
ScriptCommand commandOf(const std::string& line) {
    const auto parsed = parseScriptLine(line);
    const auto* c = std::get_if<ScriptCommand>(&parsed);
    if (!c) throw std::logic_error("not a command: " + line);
    return *c;
}

// The lone carriage return matters because the line reader leaves it on lines that end in CRLF, so
// an empty line of such a script reaches the parser as "\r".
TEST(ScriptParser, BlankLinesAndCommentsAreNoCommand) {
    for (const char* line : {"", "   ", "\t", "# a comment", "   # indented comment", "\r"})
        EXPECT_TRUE(std::holds_alternative<NoCommand>(parseScriptLine(line))) << "[" << line << "]";
}

// Every case checks all the fields, so a command must also leave the ones it does not use at zero,
// empty or false. A # starts a comment only at the start of a line or after white space, which is
// why the path /tmp/a#b.png stays whole.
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
        {"texts", Kind::Texts, {}, 0, 0, false},
        {"spoken", Kind::Spoken, {}, 0, 0, false},
        {"accessible", Kind::Accessible, {}, 0, 0, false},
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

// Exactly one white space character after the field name is dropped and the rest is kept as it
// stands. With two spaces before -3, the second becomes part of the text. A missing text is valid
// and means an empty one, while a missing field name is an error.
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

// The number cases cover a sign, trailing letters, a value too large for an int, a value far out
// of range and nan, which a plain comparison against the limits could let through. A call needs a
// name on both sides of the dot. Extra words after a command without arguments are refused with
// its usage.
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
        {"accessible title", "usage: accessible"},
        {"wait 1e300", "SECONDS must be a number of seconds from 0 to 86400"},
        {"wait nan", "SECONDS must be a number of seconds from 0 to 86400"},
        {"ad open", "usage: ad close"},
        {"review later", "usage: review close|fail|ok"},
        {"print", "usage: print NAME..."},
        {"dump all", "usage: dump"},
        {"texts all", "usage: texts"},
        {"spoken aloud", "usage: spoken"},
        {"jump 3", "unknown command jump"},
        // A byte-order mark or an invisible character is shown, not hidden in the message.
        {"\xEF\xBB\xBFscreen Inicio", "unknown command \\u{FEFF}screen"},
        {"\xE2\x80\x8Bprint x", "unknown command \\u{200B}print"},
    };
    // The texts are compared in full, so a changed wording in the parser has to be changed here
    // too.
    for (const auto& c : cases) EXPECT_EQ(errorOf(c.line), c.why) << c.line;
}

using app_main::ScriptLine;
using app_main::ScriptLineReader;
using Status = ScriptLine::Status;
using namespace std::string_literals;

// Hands out `text` at most `chunk` bytes at a time and counts what it gave.
struct CountingSource {
    std::string text;
    // A small chunk forces line ends and multi-byte characters to fall across two reads.
    std::size_t chunk;
    std::size_t given = 0;
    // The returned function captures this object by address, so the source must outlive the reader
    // and must not be moved while the reader uses it.
    ScriptLineReader::Source source() {
        return [this](char* buffer, std::size_t size, std::string&) -> long {
            // Never gives more than the reader's buffer holds. Since given never passes the length
            // of the text, the subtraction cannot wrap. Once the text is used up the result is 0,
            // which the reader takes as the end of the script.
            const std::size_t n = std::min({size, chunk, text.size() - given});
            std::memcpy(buffer, text.data() + given, n);
            given += n;
            return static_cast<long>(n);
        };
    }
};

// Every line the reader gives, then its last step ("end" or "error N: WHY").
std::vector<std::string> readAll(const std::string& text, std::size_t chunk, std::size_t maxLine = 64) {
    CountingSource source{text, chunk};
    ScriptLineReader reader(source.source(), maxLine, 7);
    std::vector<std::string> out;
    // The bound keeps a reader that never ends from hanging the test. If it is reached, the list
    // lacks its final "end" or error entry and the comparison fails.
    for (int guard = 0; guard < 1000; ++guard) {
        const ScriptLine line = reader.next();
        if (line.status == Status::End) {
            out.emplace_back("end");
            break;
        }
        // An error is the last step, because the reader does not go on to later lines after one.
        if (line.status == Status::Error) {
            out.push_back("error " + std::to_string(line.number) + ": " + line.error);
            break;
        }
        out.push_back(std::to_string(line.number) + ":" + line.text);
    }
    return out;
}

// Lines come out without their line feed but with any carriage return, and a last line without a
// line feed still counts. A carriage return does not count towards the limit: 64 bytes and "\r"
// pass, while 65 plain bytes fail.
TEST(ScriptLineReader, SplitsLinesWhereverTheBytesBreak) {
    using Lines = std::vector<std::string>;
    // Byte positions in the messages count from 1 within the line: "type a 1" fills bytes 1 to 8,
    // so the NUL after it is byte 9. The s suffix keeps that NUL inside the string. ED A0 80
    // encodes a surrogate and C0 AF is an overlong form, and UTF-8 allows neither.
    struct Case {
        std::string text;
        Lines lines;
    } cases[] = {
        {"", {"end"}},
        {"a\nbc\n", {"1:a", "2:bc", "end"}},
        {"a\n\nlast without end", {"1:a", "2:", "3:last without end", "end"}},
        {"crlf\r\nnext\r\n", {"1:crlf\r", "2:next\r", "end"}},
        // Only a mark at the very start is skipped; elsewhere it is text for the parser to judge.
        {"\xEF\xBB\xBFscreen Inicio\n\xEF\xBB\xBF"
         "dump",
         {"1:screen Inicio",
          "2:\xEF\xBB\xBF"
          "dump",
          "end"}},
        {"\xEF\xBB\xBF", {"end"}},
        {"\xEF\xBB", {"error 1: the line is not UTF-8 text (from byte 1)"}},
        {"ok\ntype a 1\0002\n"s, {"1:ok", "error 2: the line holds a NUL byte (byte 9); a script is plain text"}},
        {"\xFF\xFEs\0c\0"s,
         {"error 1: the script is UTF-16 text (it starts with a UTF-16 byte-order mark); save it as UTF-8"}},
        {"type a \xC3\xA9\ntype a \xC3(\n", {"1:type a \xC3\xA9", "error 2: the line is not UTF-8 text (from byte 8)"}},
        {"\xED\xA0\x80", {"error 1: the line is not UTF-8 text (from byte 1)"}},
        {"\xC0\xAF", {"error 1: the line is not UTF-8 text (from byte 1)"}},
        {std::string(64, 'x') + "\r\n" + std::string(64, 'y'),
         {"1:" + std::string(64, 'x') + "\r", "2:" + std::string(64, 'y'), "end"}},
        {"ok\n" + std::string(65, 'x') + "\n", {"1:ok", "error 2: the line is longer than 64 bytes"}},
        {std::string(65, 'x'), {"error 1: the line is longer than 64 bytes"}},
    };
    // Each text must give the same lines however its bytes arrive. At one byte per read, even the
    // byte-order mark and the CRLF pairs are split.
    for (const auto& c : cases)
        for (std::size_t chunk : {1, 2, 3, 5, 64, 1000})
            EXPECT_EQ(readAll(c.text, chunk), c.lines) << c.text << " in chunks of " << chunk;
}

// With one byte per read, "print a" and its line feed take 8 reads. A reader that tried to fill
// its buffer first would take more, and on a live pipe it would wait for input that has not been
// written yet.
TEST(ScriptLineReader, GivesEachLineBeforeReadingThePastIt) {
    // A pipe still being written: the first line must run before the rest exists.
    CountingSource source{"print a\nprint b\n", 1};
    ScriptLineReader reader(source.source());
    const ScriptLine first = reader.next();
    EXPECT_EQ(first.text, "print a");
    EXPECT_EQ(source.given, 8u);
}

// The source fills the whole buffer each time and never sends a line feed or an end, so only the
// reader's own checks can stop it. The NUL stream must be reported for its first byte and not for
// its length.
TEST(ScriptLineReader, HoldsNoMoreThanOneLineOfAnEndlessStream) {
    struct Case {
        char byte;
        const char* error;
    } cases[] = {
        {'y', "the line is longer than 1000 bytes"},
        {'\0', "the line holds a NUL byte (byte 1); a script is plain text"},
    };
    for (const auto& c : cases) {
        std::size_t given = 0;
        ScriptLineReader reader(
            [&](char* buffer, std::size_t size, std::string&) -> long {
                std::memset(buffer, c.byte, size);
                given += size;
                return static_cast<long>(size);
            },
            1000, 256);
        const ScriptLine line = reader.next();
        EXPECT_EQ(line.status, Status::Error);
        EXPECT_EQ(line.number, 1);
        EXPECT_EQ(line.error, c.error);
        // The bound is the line limit plus twice 256 bytes, 1512 in all, which leaves room for
        // whole reads past the limit but not for unbounded buffering.
        EXPECT_LE(given, 1000u + 2 * 256u);
    }
}

TEST(ScriptLineReader, AFailedReadIsAnErrorOfTheLineBeingRead) {
    int calls = 0;
    ScriptLineReader reader([&](char* buffer, std::size_t, std::string& why) -> long {
        // The first read brings one full line and the first two bytes of the next, and every later
        // read fails. A negative result signals failure, with the reason left in why.
        if (calls++ == 0) {
            const std::string_view chunk = "dump\nlo";
            std::copy_n(chunk.data(), chunk.size(), buffer);
            return static_cast<long>(chunk.size());
        }
        why = "Input/output error";
        return -1;
    });
    EXPECT_EQ(reader.next().text, "dump");
    // The first line is still delivered. The started "lo" is not passed on as a line, since a
    // cut-off command must not run, and the error carries the number of the line it belonged to.
    const ScriptLine failed = reader.next();
    EXPECT_EQ(failed.status, Status::Error);
    EXPECT_EQ(failed.number, 2);
    EXPECT_EQ(failed.error, "cannot read the script: Input/output error");
    // The error stays: asking again gives Error, not End, so a failed read cannot pass for a
    // finished script.
    EXPECT_EQ(reader.next().status, Status::Error);
}

TEST(ScriptText, InvisibleCharactersAreWrittenOut) {
    EXPECT_EQ(app_main::visible("plain é 😀"), "plain é 😀");
    EXPECT_EQ(app_main::visible("a\tb\x7F\xC2\xAD\xE2\x80\xAE\xEF\xBB\xBF"),
              "a\\u{0009}b\\u{007F}\\u{00AD}\\u{202E}\\u{FEFF}");
    EXPECT_EQ(app_main::visible("bad \xFF"), "bad \\xFF");
    // The offset counts from 0 here, unlike the byte numbers in the reader's messages. F4 90 80 80
    // would be U+110000, one past the last code point, while F4 8F BF BF is U+10FFFF and valid.
    EXPECT_EQ(app_main::firstInvalidUtf8("ok \xF4\x90\x80\x80"), 3u);
    EXPECT_EQ(app_main::firstInvalidUtf8("ok \xF4\x8F\xBF\xBF"), std::string::npos);
}

}  // namespace
