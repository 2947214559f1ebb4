// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace app_main {

// The longest line a script may hold, in bytes without its line end: far beyond any field's
// text, small enough that a stream without line ends cannot exhaust memory.
inline constexpr std::size_t kMaxScriptLineBytes = 65536;

// One step of reading: a line (without its '\n'), the end of the script, or why the script
// cannot be read on.
struct ScriptLine {
    enum class Status { Text, End, Error };
    Status status = Status::End;
    // From 1; for End and Error, the line that was being read.
    int number = 0;
    std::string text;
    std::string error;
};

// Reads a script line by line as its bytes arrive, so that a script from a pipe runs while it
// is still being written, and no more than one line is ever held. A UTF-8 byte-order mark at the
// very start is skipped; a NUL byte, bytes that are not UTF-8 or a line over the bound are errors,
// reported as soon as they are seen.
class ScriptLineReader {
public:
    // Fills up to `size` bytes and returns how many; 0 at the end; a negative number when reading
    // failed, with `why` set.
    using Source = std::function<long(char* buffer, std::size_t size, std::string& why)>;

    explicit ScriptLineReader(Source source, std::size_t maxLineBytes = kMaxScriptLineBytes,
                              std::size_t chunkBytes = 65536);

    ScriptLine next();

    // A source over text held in memory.
    static Source fromText(std::string_view text);

private:
    ScriptLine error(std::string why);
    // Reads more bytes; false at the end or on an error (then `failure_` is set).
    bool fill();

    Source source_;
    std::size_t maxLine_;
    std::size_t chunk_;
    std::string pending_;
    // Bytes of `pending_` before `start_` are read lines; up to `scanned_` there is no '\n' or NUL.
    std::size_t start_ = 0;
    std::size_t scanned_ = 0;
    int number_ = 0;
    bool atStart_ = true;
    bool ended_ = false;
    bool failed_ = false;
    std::string failure_;
};

// Where `text` stops being UTF-8, or npos if it all is.
std::size_t firstInvalidUtf8(std::string_view text);

// `text` with control and invisible formatting characters written as \u{XXXX}, so that an
// error message shows what is really there.
std::string visible(std::string_view text);

}  // namespace app_main
