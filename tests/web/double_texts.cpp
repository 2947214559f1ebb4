// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: pasoapaso developers
// Writes the sample doubles with std::to_chars and reads the sample texts with std::from_chars,
// one line each. Built for the desktop and for the web, whose standard library lacks both for
// doubles (platform/web/compat/): the two outputs must be the same, byte for byte.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "tests/support/double_samples.h"

namespace {

// By name: the numbers of errno differ between C libraries.
const char* errorName(std::errc error) {
    if (error == std::errc()) return "ok";
    if (error == std::errc::invalid_argument) return "invalid";
    if (error == std::errc::result_out_of_range) return "out-of-range";
    if (error == std::errc::value_too_large) return "too-large";
    return "other";
}

void write(std::string& line, std::to_chars_result result, const char* buffer) {
    line += ' ';
    if (result.ec != std::errc())
        line += errorName(result.ec);
    else
        line.append(buffer, static_cast<std::size_t>(result.ptr - buffer));
}

}  // namespace

int main() {
    static char buffer[1200];
    char* const end = buffer + sizeof buffer;
    for (double d : double_samples::values(1500)) {
        char bits[24];
        std::snprintf(bits, sizeof bits, "%016llx", static_cast<unsigned long long>(double_samples::bitsOf(d)));
        std::string line = bits;
        write(line, std::to_chars(buffer, end, d), buffer);
        for (auto format : {std::chars_format::fixed, std::chars_format::scientific, std::chars_format::general})
            write(line, std::to_chars(buffer, end, d, format), buffer);
        // As the core writes its fifteen significant digits, and a few more of the library's forms.
        write(line, std::to_chars(buffer, end, d, std::chars_format::scientific, 14), buffer);
        write(line, std::to_chars(buffer, end, d, std::chars_format::scientific, 15), buffer);
        write(line, std::to_chars(buffer, end, d, std::chars_format::fixed, 3), buffer);
        write(line, std::to_chars(buffer, end, d, std::chars_format::general, 17), buffer);
        std::puts(line.c_str());
    }
    for (const auto& text : double_samples::texts(3000)) {
        std::string line = '"' + text + '"';
        for (auto format : {std::chars_format::general, std::chars_format::fixed, std::chars_format::scientific}) {
            double value = -7.25;
            const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value, format);
            std::uint64_t bits = double_samples::bitsOf(value);
            if (std::isnan(value)) bits = std::signbit(value) ? 1 : 2;  // any payload
            char read[80];
            std::snprintf(read, sizeof read, " %016llx %s %d", static_cast<unsigned long long>(bits), errorName(ec),
                          static_cast<int>(ptr - text.data()));
            line += read;
        }
        std::puts(line.c_str());
    }
}
