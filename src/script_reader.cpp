// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
#include "script_reader.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace app_main {

namespace {

// Reads a script from a byte source in chunks and hands it out as numbered lines of checked UTF-8;
// the same decoder serves that check and the escaping of text for messages. next() looks for a
// line end in pending_ and calls fill() only when it finds none, so a line can go out before the
// source has ended. start_ marks the first byte not yet delivered and scanned_ the first not yet
// searched. A failure is final: error() drops the buffer, and later calls of next() repeat the
// same error.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// 0xFF and 0xFE never occur in UTF-8, so a valid script cannot be taken for UTF-16.
bool startsUtf16(std::string_view s) {
    return s.size() >= 2 && ((s[0] == '\xFF' && s[1] == '\xFE') || (s[0] == '\xFE' && s[1] == '\xFF'));
}

// Decodes the code point at `i`; 0 bytes if it is not UTF-8 there.
std::size_t decode(std::string_view s, std::size_t i, char32_t& out) {
    // char may be signed; without the cast a byte such as 0xC3 would be negative and pass for
    // ASCII below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char first = byte(i);
    if (first < 0x80) {
        out = first;
        return 1;
    }
    std::size_t length = 0;
    // least is the smallest value that needs this many bytes. It lets the last check refuse
    // overlong forms: C0 80 decodes to 0, which is below 0x80.
    char32_t value = 0, least = 0;
    if ((first & 0xE0) == 0xC0) {
        length = 2, value = first & 0x1F, least = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3, value = first & 0x0F, least = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4, value = first & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (i + length > s.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        // Each further byte adds six bits: C3 A9 starts with 3 and becomes 0xC0 | 0x29 = 0xE9.
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
    out = value;
    return length;
}

// Characters that leave no mark in a message or reorder the text around them, such as controls,
// zero-width characters and direction marks. The plain space is not among them.
bool invisible(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

}  // namespace

std::size_t firstInvalidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = decode(text, i, c);
        if (length == 0) return i;
        i += length;
    }
    return std::string_view::npos;
}

std::string visible(std::string_view text) {
    std::string out;
    char escaped[16];
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = 0;
        const std::size_t length = decode(text, i, c);
        if (length == 0) {
            std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(text[i]));
            out += escaped;
            // Steps over one byte only, so a good character right after a bad byte is kept: C3 28
            // comes out as `\xC3(`.
            ++i;
        } else if (invisible(c)) {
            std::snprintf(escaped, sizeof escaped, "\\u{%04X}", static_cast<unsigned>(c));
            out += escaped;
            i += length;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

// A chunk of 0 would ask the source for no bytes, and a count of 0 is taken as the end of the
// script.
ScriptLineReader::ScriptLineReader(Source source, std::size_t maxLineBytes, std::size_t chunkBytes)
    : source_(std::move(source)), maxLine_(maxLineBytes), chunk_(chunkBytes == 0 ? 1 : chunkBytes) {}

ScriptLine ScriptLineReader::error(std::string why) {
    failed_ = true;
    failure_ = std::move(why);
    pending_.clear();
    pending_.shrink_to_fit();
    start_ = scanned_ = 0;
    // The failing line has not been counted yet, hence number_ + 1.
    return {ScriptLine::Status::Error, number_ + 1, {}, failure_};
}

// Grows the buffer by a chunk, then cuts it back to what arrived: 10 bytes held and 100 read leave
// 110. False means either the end, with ended_ set, or a failure, with failure_ set.
bool ScriptLineReader::fill() {
    const std::size_t old = pending_.size();
    pending_.resize(old + chunk_);
    std::string why;
    const long got = source_(pending_.data() + old, chunk_, why);
    pending_.resize(old + static_cast<std::size_t>(got > 0 ? got : 0));
    if (got < 0) {
        failure_ = "cannot read the script: " + why;
        return false;
    }
    if (got == 0) ended_ = true;
    return got > 0;
}

ScriptLine ScriptLineReader::next() {
    if (failed_) return {ScriptLine::Status::Error, number_ + 1, {}, failure_};
    for (;;) {
        if (atStart_) {
            const std::string_view head(pending_);
            // True while the bytes so far may still grow into a mark: none at all, EF, EF BB, or a
            // lone FF or FE. The decision waits for more, so the chunk size does not change the
            // result.
            const bool maybeMark = (head.size() < kUtf8Mark.size() && kUtf8Mark.substr(0, head.size()) == head) ||
                                   (head.size() == 1 && (head[0] == '\xFF' || head[0] == '\xFE'));
            if (!maybeMark || ended_) {
                atStart_ = false;
                if (head.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
                    pending_.erase(0, kUtf8Mark.size());
                } else if (startsUtf16(head)) {
                    return error(
                        "the script is UTF-16 text (it starts with a UTF-16 byte-order mark); save it as UTF-8");
                }
            }
        }
        if (!atStart_) {
            while (scanned_ < pending_.size() && pending_[scanned_] != '\n') {
                if (pending_[scanned_] == '\0')
                    return error("the line holds a NUL byte (byte " + std::to_string(scanned_ - start_ + 1) +
                                 "); a script is plain text");
                ++scanned_;
            }
            const bool complete = scanned_ < pending_.size();
            // The last line needs no '\n', and a script that ends in one gets no extra empty line.
            if (complete || (ended_ && start_ < pending_.size())) {
                std::string_view line(pending_.data() + start_, scanned_ - start_);
                std::size_t length = line.size();
                // The '\r' is left out of the length only; the delivered text keeps it, and
                // parseScriptLine trims it.
                if (length > 0 && line.back() == '\r') --length;
                if (length > maxLine_) return error("the line is longer than " + std::to_string(maxLine_) + " bytes");
                if (const auto bad = firstInvalidUtf8(line); bad != std::string_view::npos)
                    return error("the line is not UTF-8 text (from byte " + std::to_string(bad + 1) + ")");
                ScriptLine result{ScriptLine::Status::Text, ++number_, std::string(line), {}};
                start_ = scanned_ = complete ? scanned_ + 1 : scanned_;
                return result;
            }
            // One byte more than the bound may be the '\r' of a "\r\n" line end.
            if (scanned_ - start_ > maxLine_ + 1)
                return error("the line is longer than " + std::to_string(maxLine_) + " bytes");
            if (ended_) return {ScriptLine::Status::End, number_, {}, {}};
            // Drops delivered lines before more is read. Both marks move together: start_ 20 and
            // scanned_ 26 become 0 and 6.
            pending_.erase(0, start_);
            scanned_ -= start_;
            start_ = 0;
        }
        if (ended_) continue;
        // The end of the source is no error: the loop turns once more to hand out what is left.
        if (!fill() && !ended_) {
            const std::string why = failure_;
            return error(why);
        }
    }
}

// Only the view is held, so the text must outlive the returned source. Copies of the source share
// one position through the pointer.
ScriptLineReader::Source ScriptLineReader::fromText(std::string_view text) {
    auto rest = std::make_shared<std::string_view>(text);
    return [rest](char* buffer, std::size_t size, std::string&) -> long {
        const std::size_t n = std::min(size, rest->size());
        std::memcpy(buffer, rest->data(), n);
        rest->remove_prefix(n);
        return static_cast<long>(n);
    };
}

}  // namespace app_main
