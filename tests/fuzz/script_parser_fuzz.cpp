// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Properties of the script's line reader and parser under arbitrary bytes, the first byte
// choosing the line bound and how the bytes arrive:
// - the reader gives lines numbered from 1 without a line end, NUL byte or broken UTF-8, none
//   over the bound, which put back together are the input (less a leading byte-order mark) up
//   to where it stopped; an error stays an error;
// - the parser never crashes and always answers a command, nothing, or an error;
// - white space around a line changes nothing;
// - waits and holds it accepts are finite and within the limit, indices never negative.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "src/script_parser.h"
#include "src/script_reader.h"

namespace {

void checkLine(const std::string& line) {
    const auto parsed = app_main::parseScriptLine(line);
    if (app_main::parseScriptLine(" \t" + line + " \t\r") != parsed) {
        // `type` keeps trailing text as typed, but trailing blanks are trimmed with the line.
        const auto* c = std::get_if<app_main::ScriptCommand>(&parsed);
        if (!c || c->kind != app_main::ScriptCommand::Kind::Type) std::abort();
    }
    if (const auto* c = std::get_if<app_main::ScriptCommand>(&parsed)) {
        if (!std::isfinite(c->seconds) || c->seconds < 0 || c->seconds > app_main::kMaxScriptSeconds) std::abort();
        if (c->index < 0) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t maxLine = 1 + data[0] % 64;
    const std::size_t chunk = 1 + data[0] / 64 * 3;
    std::string_view input(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The parser also takes whatever one line may hold, read or not.
    if (input.find('\n') == std::string_view::npos) checkLine(std::string(input));

    std::size_t given = 0;
    app_main::ScriptLineReader reader(
        [&](char* buffer, std::size_t room, std::string&) -> long {
            const std::size_t n = std::min({room, chunk, input.size() - given});
            std::memcpy(buffer, input.data() + given, n);
            given += n;
            return static_cast<long>(n);
        },
        maxLine, chunk);

    std::string_view expected = input;
    if (expected.substr(0, 3) == "\xEF\xBB\xBF") expected.remove_prefix(3);
    std::string rebuilt;
    for (int number = 1;; ++number) {
        const app_main::ScriptLine line = reader.next();
        using Status = app_main::ScriptLine::Status;
        if (line.status == Status::Error) {
            if (line.number != number || line.error.empty()) std::abort();
            if (reader.next().status != Status::Error) std::abort();
            if (expected.substr(0, rebuilt.size()) != rebuilt) std::abort();
            break;
        }
        if (line.status == Status::End) {
            if (rebuilt != expected && rebuilt != std::string(expected) + "\n") std::abort();
            break;
        }
        const std::string& text = line.text;
        if (line.number != number) std::abort();
        if (text.find('\n') != std::string::npos || text.find('\0') != std::string::npos) std::abort();
        if (app_main::firstInvalidUtf8(text) != std::string::npos) std::abort();
        const std::size_t length = !text.empty() && text.back() == '\r' ? text.size() - 1 : text.size();
        if (length > maxLine) std::abort();
        rebuilt += text;
        rebuilt += '\n';
        if (expected.substr(0, rebuilt.size()) != rebuilt &&
            expected != std::string_view(rebuilt).substr(0, rebuilt.size() - 1))
            std::abort();
        checkLine(text);
    }
    return 0;
}
